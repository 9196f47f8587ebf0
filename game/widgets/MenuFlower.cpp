/*
 * Holds the flower table and looks entries up by button id. Tints are stored as pointers to
 * cConfiguration members, so a caller needs a configuration object to read the colour.
 */
#include "widgets/MenuFlower.h"

#include "core/ButtonIds.h"
#include "vpwError.h"

namespace Rada
{

namespace
{
// The flower colours in the order of the configuration's flowerColor1 to 6.
enum FlowerColor : int32_t
{
    // Counts from 0, so flowerColor1 is 0 and flowerColor6 is 5; reordering these would change the
    // symbols shown.
    FLOWER_RED,
    FLOWER_YELLOW,
    FLOWER_GREEN,
    FLOWER_BLUE,
    FLOWER_PURPLE,
    FLOWER_ORANGE
};
} // namespace

const std::array<MenuFlower, MenuFlower::COUNT>& MenuFlower::All()
{
    using C = cConfiguration;
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // The settings entry, for example, has place 0 and flower colour 3, blue.
    static const std::array<MenuFlower, COUNT> flowers = {{
        // Grey and pink are no flower colours.
        {BUTTON_QUIT, "quit", -1, &C::mQuitButtonColor, -1},
        {BUTTON_SETTINGS, "settings", 0, &C::mSettingsButtonColor, FLOWER_BLUE},
        {BUTTON_HELP, "help", 1, &C::mHelpButtonColor, FLOWER_PURPLE},
        {BUTTON_HIGHSCORES, "highscores", 2, &C::mHighscoresButtonColor, -1},
        {BUTTON_CHANGE_PLAYER, "changeplayer", 3, &C::mChangePlayerButtonColor, FLOWER_GREEN},
        {BUTTON_CLASSIC_GAME, "classicgame", 4, &C::mClassicGameButtonColor, FLOWER_RED},
        {BUTTON_ACTION_GAME, "actiongame", 5, &C::mActionGameButtonColor, FLOWER_ORANGE},
        {BUTTON_PUZZLE_GAME, "puzzlegame", 6, &C::mPuzzleGameButtonColor, FLOWER_YELLOW},
    }};
    return flowers;
}

const MenuFlower& MenuFlower::Of(int32_t theId)
{
    for (const MenuFlower& flower : All())
        if (flower.mId == theId)
            return flower;
    VPW_ASSERT_TEXT(false, "false");
    // If the assertion returns, an unknown id gets the first entry, the quit flower.
    return All().front();
}

} // namespace Rada
