/*
 * A constant table ties each XML key to a part and to the member it fills, and Read is a single
 * loop over that table. The theme and the part select the section through SectionName, so the same
 * keys serve all themes. Colours pass through ParseColor, which tolerates short or malformed text,
 * while a missing section or key raises an error. Adding a setting takes a member and a table row,
 * with no change to Read.
 */
#include "app/cConfiguration.h"

#include "vpwError.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Rada
{

namespace
{

using C = cConfiguration;
using P = cConfiguration::Part;

// A row has exactly one target. These helpers leave the other member pointers null and the flower
// index at -1, which is what Read tests to tell the kinds apart.
constexpr C::Key Int(P thePart, const char* theName, int32_t C::*theMember, bool theWinterOnly = false)
{
    return C::Key{thePart, theName, theWinterOnly, theMember, nullptr, -1};
}

constexpr C::Key Colour(P thePart, const char* theName, Color C::*theMember)
{
    return C::Key{thePart, theName, false, nullptr, theMember, -1};
}

constexpr C::Key FlowerColour(const char* theName, int32_t theIndex)
{
    return C::Key{P::Game, theName, false, nullptr, nullptr, theIndex};
}

// A name is unique only within its part: "rainbowFadeTime" occurs under Menu, Game and Pause and
// fills three different members. The trailing true on the carrot and lantern rows marks them as
// winter-only.
const C::Key KEYS[] = {
    Int(P::General, "screenFadeTime", &C::mScreenFadeTime),
    Colour(P::General, "errorBoxColor", &C::mErrorBoxColor),
    Colour(P::General, "dialogBoxColor", &C::mDialogBoxColor),
    Colour(P::General, "gameBoxColor", &C::mGameBoxColor),
    Colour(P::General, "settingsBoxColor", &C::mSettingsBoxColor),
    Colour(P::General, "helpBoxColor", &C::mHelpBoxColor),
    Colour(P::General, "playerBoxColor", &C::mPlayerBoxColor),
    Colour(P::General, "latestHighscoreColor", &C::mLatestHighscoreColor),
    Int(P::General, "sunEyesOffsetX", &C::mSunEyesOffsetX),
    Int(P::General, "sunEyesOffsetY", &C::mSunEyesOffsetY),
    Int(P::General, "sunIrisesOffsetX", &C::mSunIrisesOffsetX),
    Int(P::General, "sunIrisesOffsetY", &C::mSunIrisesOffsetY),
    Int(P::General, "sunIrisesDistX", &C::mSunIrisesDistX),
    Int(P::General, "sunIrisesDistY", &C::mSunIrisesDistY),
    Int(P::General, "sunIrisesRadiusX", &C::mSunIrisesRadiusX),
    Int(P::General, "sunIrisesRadiusY", &C::mSunIrisesRadiusY),
    Int(P::General, "sunRadius", &C::mSunRadius),

    Int(P::Menu, "rainbowFadeTime", &C::mMenuRainbowFadeTime),
    Colour(P::Menu, "disabledButtonColor", &C::mDisabledButtonColor),
    Colour(P::Menu, "quitButtonColor", &C::mQuitButtonColor),
    Colour(P::Menu, "settingsButtonColor", &C::mSettingsButtonColor),
    Colour(P::Menu, "helpButtonColor", &C::mHelpButtonColor),
    Colour(P::Menu, "classicGameButtonColor", &C::mClassicGameButtonColor),
    Colour(P::Menu, "actionGameButtonColor", &C::mActionGameButtonColor),
    Colour(P::Menu, "puzzleGameButtonColor", &C::mPuzzleGameButtonColor),
    Colour(P::Menu, "changePlayerButtonColor", &C::mChangePlayerButtonColor),
    Colour(P::Menu, "highscoresButtonColor", &C::mHighscoresButtonColor),

    Int(P::Game, "rainbowFadeTime", &C::mGameRainbowFadeTime),
    Int(P::Game, "rainbowDimTime", &C::mRainbowDimTime),
    Int(P::Game, "rainbowDimAlpha", &C::mRainbowDimAlpha),
    Int(P::Game, "flowerSwapTime", &C::mFlowerSwapTime),
    FlowerColour("flowerColor1", 0),
    FlowerColour("flowerColor2", 1),
    FlowerColour("flowerColor3", 2),
    FlowerColour("flowerColor4", 3),
    FlowerColour("flowerColor5", 4),
    FlowerColour("flowerColor6", 5),
    Colour(P::Game, "scoreColor", &C::mScoreColor),
    Colour(P::Game, "bonusScoreColor", &C::mBonusScoreColor),
    Colour(P::Game, "comboScoreColor", &C::mComboScoreColor),
    Colour(P::Game, "jokerScoreColor", &C::mJokerScoreColor),
    Colour(P::Game, "bombScoreColor", &C::mBombScoreColor),
    Colour(P::Game, "infoShadowColor", &C::mInfoShadowColor),
    Int(P::Game, "keyRingX", &C::mKeyRingX),
    Int(P::Game, "keyRingY", &C::mKeyRingY),
    Int(P::Game, "carrotX", &C::mCarrotX, true),
    Int(P::Game, "carrotY", &C::mCarrotY, true),
    Int(P::Game, "lanternX", &C::mLanternX, true),
    Int(P::Game, "lanternY", &C::mLanternY, true),
    Int(P::Game, "beeHiveX", &C::mBeeHiveX),
    Int(P::Game, "beeHiveY", &C::mBeeHiveY),
    Int(P::Game, "menuButtonX", &C::mMenuButtonX),
    Int(P::Game, "menuButtonY", &C::mMenuButtonY),
    Int(P::Game, "helpButtonX", &C::mHelpButtonX),
    Int(P::Game, "helpButtonY", &C::mHelpButtonY),
    Int(P::Game, "settingsButtonX", &C::mSettingsButtonX),
    Int(P::Game, "settingsButtonY", &C::mSettingsButtonY),
    Int(P::Game, "pauseButtonX", &C::mPauseButtonX),
    Int(P::Game, "pauseButtonY", &C::mPauseButtonY),

    Int(P::Pause, "rainbowFadeTime", &C::mPauseRainbowFadeTime),
    Int(P::Pause, "sunDownTime", &C::mSunDownTime),
    Int(P::Pause, "sunUpTime", &C::mSunUpTime),
    Colour(P::Pause, "airColor", &C::mAirColor),
    Colour(P::Pause, "foregroundColor", &C::mForegroundColor),
    Colour(P::Pause, "emitterColor", &C::mEmitterColor),
    Colour(P::Pause, "sunColor", &C::mSunColor),
};

// Rows follow the GameTheme values and columns the order of Part, so reordering either enum means
// reordering this table.
const char* const SECTIONS[3][4] = {
    {"summerGeneral", "summerMenu", "summerGame", "summerPause"},
    {"winterGeneral", "winterMenu", "winterGame", "winterPause"},
    {"bonusGeneral", "summerMenu", "bonusGame", "bonusPause"},
};

} // namespace

std::span<const cConfiguration::Key> cConfiguration::Keys()
{
    return KEYS;
}

const char* cConfiguration::SectionName(int32_t theTheme, Part thePart)
{
    VPW_ASSERT(theTheme >= THEME_SUMMER && theTheme <= THEME_BONUS);
    return SECTIONS[theTheme][static_cast<int32_t>(thePart)];
}

void cConfiguration::Read(const vpwXMLDocument& theDocument, int32_t theTheme)
{
    // All four sections are looked up before any value is stored, so a missing section leaves the
    // object unchanged. A missing key, by contrast, is found midway, after earlier rows have been
    // written.
    const vpwXMLEntity* xSections[4];
    for (Part part : {Part::General, Part::Menu, Part::Game, Part::Pause})
    {
        const vpwXMLEntity* xSection = theDocument.Root()->FirstChild(SectionName(theTheme, part));
        VPW_ASSERT(xSection);
        xSections[static_cast<int32_t>(part)] = xSection;
    }
    for (const Key& key : KEYS)
    {
        // The skip comes before the lookup, so summer and bonus sections may lack these keys
        // without an error.
        if (key.mWinterOnly && theTheme != THEME_WINTER)
            continue;
        const vpwXMLEntity* xValue = xSections[static_cast<int32_t>(key.mPart)]->FirstChild(key.mName);
        VPW_ASSERT(xValue);
        vpwString text = ElementValue(xValue, nullptr);
        // The member pointer is applied to this object. A row with neither pointer set is a flower
        // colour, so mFlowerIndex must then lie within mFlowerColors.
        if (key.mInteger != nullptr)
            this->*key.mInteger = text.ToInt();
        else if (key.mColor != nullptr)
            this->*key.mColor = ParseColor(text);
        else
            mFlowerColors[key.mFlowerIndex] = ParseColor(text);
    }
}

Color cConfiguration::ParseColor(const vpwString& theText)
{
    // Components that are never reached keep 255: "10,20,30" gives 10, 20, 30 and an alpha of 255.
    int32_t parts[4] = {255, 255, 255, 255};
    const char* text = theText.Text();
    for (int32_t& part : parts)
    {
        char* end = nullptr;
        long value = std::strtol(text, &end, 10);
        // When strtol finds no number it leaves end at the start of the text, so "red" stops at
        // once and a trailing comma, as in "10,20,", adds nothing.
        if (end == text)
            break;
        // long may be wider than int32_t, so the value is limited before the cast. It is not held
        // to 0 to 255; "300" stays 300.
        part = static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
        // Only a comma directly after the digits continues the list. "10, 20" reads both numbers,
        // since strtol skips leading spaces, but "10 ,20" ends after 10.
        if (*end != ',')
            break;
        text = end + 1;
    }
    return Color(parts[0], parts[1], parts[2], parts[3]);
}

} // namespace Rada
