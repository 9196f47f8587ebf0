// properties/config.xml as written: every theme reads, the positions agree
// with the placements the asset generator draws from, and the values are
// ones the game can use.
#include "app/GameApp.h"
#include "app/cConfiguration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using namespace Rada;

namespace
{

// Each test parses the project's own settings file into a fresh document through
// GameApp::LoadDocument, so the tests share nothing but this path. Two of them then run
// cConfiguration::Read once for each theme, the first only to see that it does not throw, the last
// to judge the values it produced. The position test goes past the reader and compares the XML
// elements themselves.
const std::string CONFIG_FILE = std::string(TOMOMA_SOURCE_DIR) + "/properties/config.xml";

TEST(ConfigFile, EveryThemeReads)
{
    vpwXMLDocument document;
    // An assertion, not an expectation, because the reads below mean nothing without a parsed
    // document.
    ASSERT_NO_THROW(GameApp::LoadDocument(document, CONFIG_FILE));
    for (int32_t theme : {THEME_SUMMER, THEME_WINTER, THEME_BONUS})
    {
        cConfiguration configuration;
        EXPECT_NO_THROW(configuration.Read(document, theme)) << "theme " << theme;
    }
}

TEST(ConfigFile, PositionsAreThoseTheArtIsDrawnFor)
{
    vpwXMLDocument document;
    GameApp::LoadDocument(document, CONFIG_FILE);
// Expanded by the SCENE_VALUE entries of the included list. SECTION and KEY must be string
// literals, since they are joined with "/" at compile time into one element path. The emptiness
// check tells a missing key apart from one with a wrong number.
#define SCENE_VALUE(SECTION, KEY, VALUE)                                                                     \
    {                                                                                                        \
        vpwString text = ElementValue(document.Root(), SECTION "/" KEY);                                     \
        EXPECT_FALSE(text.IsEmpty()) << SECTION "/" KEY " is missing";                                       \
        EXPECT_EQ(text.ToInt(), VALUE) << SECTION "/" KEY;                                                   \
    }
#include "../../../tools/SceneLayout.def"
}

TEST(ConfigFile, ValuesTheGameCanUse)
{
    vpwXMLDocument document;
    GameApp::LoadDocument(document, CONFIG_FILE);
    for (int32_t theme : {THEME_SUMMER, THEME_WINTER, THEME_BONUS})
    {
        cConfiguration c;
        c.Read(document, theme);
        SCOPED_TRACE("theme " + std::to_string(theme));
        // Times are in hundredths of a second, so 500 is five seconds. Zero is refused as well as
        // negative values.
        for (int32_t time :
             {c.mScreenFadeTime, c.mMenuRainbowFadeTime, c.mGameRainbowFadeTime, c.mRainbowDimTime,
              c.mFlowerSwapTime, c.mPauseRainbowFadeTime, c.mSunDownTime, c.mSunUpTime})
        {
            EXPECT_GT(time, 0);
            EXPECT_LE(time, 500) << "a transition of more than five seconds";
        }
        EXPECT_GE(c.mRainbowDimAlpha, 64) << "the dimmed rainbow still shows the track";
        EXPECT_LE(c.mRainbowDimAlpha, 255);
        // Flowers are told apart by colour alone: opaque and clearly different.
        for (int32_t i = 0; i < cConfiguration::FLOWER_COLOR_COUNT; ++i)
        {
            const Color& a = c.mFlowerColors[i];
            EXPECT_EQ(a.mAlpha, 255) << "flower colour " << i + 1;
            // Comparing only with earlier colours visits each pair once.
            for (int32_t j = 0; j < i; ++j)
            {
                const Color& b = c.mFlowerColors[j];
                // The sum of the channel differences: (255,0,0) and (255,60,20) are 80 apart and
                // would fail.
                int32_t distance =
                    std::abs(a.mRed - b.mRed) + std::abs(a.mGreen - b.mGreen) + std::abs(a.mBlue - b.mBlue);
                EXPECT_GE(distance, 90) << "flower colours " << j + 1 << " and " << i + 1;
            }
        }
        // The set drops equal positions, so two buttons on the same spot leave three entries. Only
        // identical coordinates count as equal.
        std::set<std::tuple<int32_t, int32_t>> buttons = {{c.mMenuButtonX, c.mMenuButtonY},
                                                          {c.mHelpButtonX, c.mHelpButtonY},
                                                          {c.mSettingsButtonX, c.mSettingsButtonY},
                                                          {c.mPauseButtonX, c.mPauseButtonY}};
        EXPECT_EQ(buttons.size(), 4u) << "two game buttons on one place";
        for (auto [x, y] : buttons)
        {
            // The whole 100 by 34 button must fit the 800 by 600 screen, so x may reach 700 and y
            // 566.
            EXPECT_TRUE(x >= 0 && x + 100 <= 800 && y >= 0 && y + 34 <= 600) << x << "," << y;
        }
        // Only the hive's own position has to be on the screen, while the key ring below must fit
        // with its full 64 pixels.
        EXPECT_TRUE(c.mBeeHiveX >= 0 && c.mBeeHiveX < 800 && c.mBeeHiveY >= 0 && c.mBeeHiveY < 600);
        EXPECT_TRUE(c.mKeyRingX >= 0 && c.mKeyRingX + 64 <= 800 && c.mKeyRingY >= 0 &&
                    c.mKeyRingY + 64 <= 600);
    }
}

} // namespace
