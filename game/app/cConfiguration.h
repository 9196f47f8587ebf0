// cConfiguration: the look and timing of one theme, read from config.xml.
// The document has one section per theme and part (general, menu, game,
// pause); each key is a child element whose text is an integer or a colour
// "red,green,blue,alpha" (missing components at the end are 255). One table
// (Keys()) lists every key with its part and member, so reading, the
// completeness test of the data file and the generator's placements share it.
//
//     cConfiguration config;
//     config.Read(document, THEME_WINTER);   // throws vpwError "xSection" / "xValue"
//     int32_t ticks = config.mFlowerSwapTime;
//
// Rule: a missing section or key is an error; a failed Read leaves the values
// it had already read, so keep the previous object when it throws.
#pragma once

#include "graphics/Color.h"
#include "vpwString.h"

#include <cstdint>
#include <span>

class vpwXMLDocument;
class vpwXMLEntity;

namespace Rada
{

// Themes: the player chooses summer or winter; bonus levels have their own.
enum GameTheme : int32_t
{
    THEME_SUMMER = 0,
    THEME_WINTER = 1,
    THEME_BONUS = 2,
};

class cConfiguration
{
public:
    static constexpr int32_t FLOWER_COLOR_COUNT = 6;

    enum class Part
    {
        General,
        Menu,
        Game,
        Pause,
    };

    // One key of the table: its part, its element name, whether only winter
    // reads it, and the member it fills (an integer or a colour).
    struct Key
    {
        Part mPart;
        const char* mName;
        bool mWinterOnly;
        int32_t cConfiguration::*mInteger;
        Color cConfiguration::*mColor;
        // For the six flower colours: the index into mFlowerColors.
        int32_t mFlowerIndex;
    };

    // Every key in the order it is read.
    static std::span<const Key> Keys();
    // The section name of a part for theme 0, 1 or 2 (bonus reads the summer menu).
    static const char* SectionName(int32_t theTheme, Part thePart);

    // Reads every key of theTheme from theDocument's root; throws vpwError
    // (ERR_ASSERT "xSection" or "xValue") when a section or key is missing.
    void Read(const vpwXMLDocument& theDocument, int32_t theTheme);

    // "r,g,b,a": up to four leading integers, the rest 255; a text that does
    // not begin with a number is opaque white.
    static Color ParseColor(const vpwString& theText);

    // [SECTION] general
    int32_t mScreenFadeTime = 0;
    Color mErrorBoxColor;
    Color mDialogBoxColor;
    Color mGameBoxColor;
    Color mSettingsBoxColor;
    Color mHelpBoxColor;
    Color mPlayerBoxColor;
    Color mLatestHighscoreColor;
    int32_t mSunEyesOffsetX = 0;
    int32_t mSunEyesOffsetY = 0;
    int32_t mSunIrisesOffsetX = 0;
    int32_t mSunIrisesOffsetY = 0;
    int32_t mSunIrisesDistX = 0;
    int32_t mSunIrisesDistY = 0;
    int32_t mSunIrisesRadiusX = 0;
    int32_t mSunIrisesRadiusY = 0;
    int32_t mSunRadius = 0;

    // [SECTION] menu
    int32_t mMenuRainbowFadeTime = 0;
    Color mDisabledButtonColor;
    Color mQuitButtonColor;
    Color mSettingsButtonColor;
    Color mHelpButtonColor;
    Color mClassicGameButtonColor;
    Color mActionGameButtonColor;
    Color mPuzzleGameButtonColor;
    Color mChangePlayerButtonColor;
    Color mHighscoresButtonColor;

    // [SECTION] game
    int32_t mGameRainbowFadeTime = 0;
    int32_t mRainbowDimTime = 0;
    int32_t mRainbowDimAlpha = 0;
    int32_t mFlowerSwapTime = 0;
    Color mFlowerColors[FLOWER_COLOR_COUNT];
    Color mScoreColor;
    Color mBonusScoreColor;
    Color mComboScoreColor;
    Color mJokerScoreColor;
    Color mBombScoreColor;
    Color mInfoShadowColor;
    int32_t mKeyRingX = 0;
    int32_t mKeyRingY = 0;
    // Winter only; the other themes leave them as they were.
    int32_t mCarrotX = 0;
    int32_t mCarrotY = 0;
    int32_t mLanternX = 0;
    int32_t mLanternY = 0;
    int32_t mBeeHiveX = 0;
    int32_t mBeeHiveY = 0;
    int32_t mMenuButtonX = 0;
    int32_t mMenuButtonY = 0;
    int32_t mHelpButtonX = 0;
    int32_t mHelpButtonY = 0;
    int32_t mSettingsButtonX = 0;
    int32_t mSettingsButtonY = 0;
    int32_t mPauseButtonX = 0;
    int32_t mPauseButtonY = 0;

    // [SECTION] pause
    int32_t mPauseRainbowFadeTime = 0;
    int32_t mSunDownTime = 0;
    int32_t mSunUpTime = 0;
    Color mAirColor;
    Color mForegroundColor;
    Color mEmitterColor;
    Color mSunColor;
};

} // namespace Rada
