// The configuration reader, the number and time formats, the texts of
// strings.xml and the themed lookups of the application.
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "app/SunIrisesInfo.h"
#include "app/cConfiguration.h"
#include "app/cTextFormat.h"
#include "support/GameTestApp.h"
#include "vpwError.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

using namespace Rada;

namespace
{

// Feeds small hand-written inputs to the parsers and formatters and compares the results case by
// case. FullConfiguration builds a settings text whose values reveal their section, and the theme,
// missing-key and failed-reload tests read it back through cConfiguration or the application. The
// AppTexts fixture points the global PropertiesFolder at a temporary folder, so its tests write a
// file first and call LoadStrings or LoadConfig afterwards. The sound test also changes global
// handles and puts them back, and the last test moves an iris over a plain widget.
TEST(Configuration, ColourTexts)
{
    struct Case
    {
        const char* mText;
        Color mExpected;
    } cases[] = {
        {"10,20,30,40", Color(10, 20, 30, 40)}, {"200,100", Color(200, 100, 255, 255)},
        {"255", Color(255, 255, 255, 255)},     {"", Color(255, 255, 255, 255)},
        {"red", Color(255, 255, 255, 255)},     {"1,2,3,4,5", Color(1, 2, 3, 4)},
        {" 7, 8", Color(7, 8, 255, 255)},       {"7;8", Color(7, 255, 255, 255)},
        {"9,x,3", Color(9, 255, 255, 255)},     {"99999999999,0", Color(INT32_MAX, 0, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cConfiguration::ParseColor(c.mText), c.mExpected) << '"' << c.mText << '"';
}

TEST(TextFormat, NumbersAndTimes)
{
    // Groups are counted from the right and the sign is not a digit, so -999 gets no separator.
    // INT32_MIN is included because its positive counterpart does not fit in 32 bits. A '\0'
    // separator turns grouping off.
    struct NumberCase
    {
        int32_t mValue;
        char mSeparator;
        const char* mExpected;
    } numbers[] = {
        {0, ',', "0"},
        {999, ',', "999"},
        {1000, ',', "1,000"},
        {1000000, ',', "1,000,000"},
        {123456, ',', "123,456"},
        {-999, ',', "-999"},
        {-1234, ',', "-1,234"},
        {INT32_MIN, ',', "-2,147,483,648"},
        {1234567, '.', "1.234.567"},
        {1234567, '\0', "1234567"},
    };
    for (const NumberCase& c : numbers)
        EXPECT_STREQ(cTextFormat::FormatNumber(c.mValue, c.mSeparator).Text(), c.mExpected) << c.mValue;

    // Hours appear only from 3600 seconds on and are not padded: 36061 is 10 hours, 1 minute and 1
    // second. A negative time shows as zero.
    struct TimeCase
    {
        int32_t mSeconds;
        const char* mExpected;
    } times[] = {
        {0, "00:00"},      {59, "00:59"},       {61, "01:01"}, {3599, "59:59"},
        {3600, "1:00:00"}, {36061, "10:01:01"}, {-5, "00:00"},
    };
    for (const TimeCase& c : times)
        EXPECT_STREQ(cTextFormat::FormatTime(c.mSeconds).Text(), c.mExpected) << c.mSeconds;

    // An empty label has no place either, so the number stands alone.
    struct LabelCase
    {
        const char* mLabel;
        const char* mExpected; // with the number "1,500"
    } labels[] = {
        {"Combo +%s", "Combo +1,500"},
        {"%s!", "1,500!"},
        {"Bombs ", "Bombs 1,500"},     // no place: the number goes after
        {"%s and %s", "1,500 and %s"}, // only the first place is filled
        {"", "1,500"},
    };
    for (const LabelCase& c : labels)
        EXPECT_STREQ(cTextFormat::FillLabel(c.mLabel, "1,500").Text(), c.mExpected) << c.mLabel;
}

// A document holding every key of every section, each integer key the
// section's number times 1000 plus the key's place in the table, so a value
// tells which section it was read from.
std::string FullConfiguration(const char* theLeftOut = "")
{
    // The order fixes the section numbers the tests rely on, from summerGeneral as 1 to bonusPause
    // as 11. Each section gets the full key table, even keys its theme does not use, so a value
    // taken from the wrong section shows up as a wrong number and not as a missing key.
    const char* sections[] = {"summerGeneral", "summerMenu", "summerGame", "summerPause",
                              "winterGeneral", "winterMenu", "winterGame", "winterPause",
                              "bonusGeneral",  "bonusGame",  "bonusPause"};
    std::string text = "<?xml version=\"1.0\"?><Config>";
    int32_t sectionNumber = 0;
    for (const char* section : sections)
    {
        // Counted before the skip, so leaving a section out does not renumber those after it. The
        // key's place below follows the same rule.
        ++sectionNumber;
        // A bare section name drops the whole section, and "section/key" drops a single key
        // further down. The empty default matches neither.
        if (std::string(section) == theLeftOut)
            continue;
        text += std::string("<") + section + ">";
        int32_t place = 0;
        for (const cConfiguration::Key& key : cConfiguration::Keys())
        {
            ++place;
            std::string name = key.mName;
            if (std::string(section) + "/" + name == theLeftOut)
                continue;
            // A key without an integer member is a colour, written with the section number as red
            // and the place as green. The fifth key of the third section becomes 3005 or "3,5".
            // Places must stay below 1000, or dividing by 1000 would no longer give the section.
            std::string value = key.mInteger != nullptr
                                    ? std::to_string(sectionNumber * 1000 + place)
                                    : std::to_string(sectionNumber) + "," + std::to_string(place);
            text += "<" + name + ">" + value + "</" + name + ">";
        }
        text += std::string("</") + section + ">";
    }
    return text + "</Config>";
}

TEST(Configuration, EachThemeReadsItsSections)
{
    vpwXMLDocument document;
    document.Parse(FullConfiguration().c_str());
    // All three read the same document, so any difference between them comes from the theme alone.
    cConfiguration summer, winter, bonus;
    summer.Read(document, THEME_SUMMER);
    winter.Read(document, THEME_WINTER);
    bonus.Read(document, THEME_BONUS);
    // Section numbers: summer 1-4, winter 5-8, bonus general 9, game 10, pause 11.
    EXPECT_EQ(summer.mScreenFadeTime / 1000, 1);
    // Integer division drops the key's place: any value from 2001 to 2999 gives section 2,
    // summerMenu.
    EXPECT_EQ(summer.mMenuRainbowFadeTime / 1000, 2);
    EXPECT_EQ(summer.mFlowerSwapTime / 1000, 3);
    EXPECT_EQ(summer.mSunUpTime / 1000, 4);
    EXPECT_EQ(winter.mScreenFadeTime / 1000, 5);
    EXPECT_EQ(winter.mMenuRainbowFadeTime / 1000, 6);
    EXPECT_EQ(winter.mPauseRainbowFadeTime / 1000, 8);
    EXPECT_EQ(bonus.mSunRadius / 1000, 9);
    EXPECT_EQ(bonus.mMenuRainbowFadeTime / 1000, 2) << "the bonus theme has no menu of its own";
    // Colours carry their section in the red channel, so 2 is again summerMenu and the 11 below is
    // bonusPause.
    EXPECT_EQ(bonus.mClassicGameButtonColor.mRed, 2);
    EXPECT_EQ(bonus.mKeyRingX / 1000, 10);
    EXPECT_EQ(bonus.mAirColor.mRed, 11);
    // The three rainbow fades of one theme are three different keys.
    EXPECT_NE(winter.mGameRainbowFadeTime, winter.mPauseRainbowFadeTime);
    // Flower colours in colour order.
    for (int32_t i = 1; i < cConfiguration::FLOWER_COLOR_COUNT; ++i)
        EXPECT_EQ(summer.mFlowerColors[i].mGreen, summer.mFlowerColors[i - 1].mGreen + 1);
    // Only winter has a carrot and a lantern.
    EXPECT_EQ(winter.mCarrotX / 1000, 7);
    EXPECT_EQ(winter.mLanternY / 1000, 7);
    // The document does hold carrotX in summerGame, as 3000 plus its place, so zero shows that the
    // summer theme does not take that key.
    EXPECT_EQ(summer.mCarrotX, 0);
    EXPECT_EQ(bonus.mLanternX, 0);
}

TEST(Configuration, MissingSectionOrKeyIsAnError)
{
    // A missing section reports "xSection" and a missing key "xValue", but only when the theme
    // needs it. The bonus theme fails without summerMenu, which it borrows, and reads fine without
    // winterMenu.
    struct Case
    {
        const char* mLeftOut;
        int32_t mTheme;
        const char* mMessage; // empty: reads fine
    } cases[] = {
        {"summerGame", THEME_SUMMER, "xSection"},
        {"summerMenu", THEME_BONUS, "xSection"},
        {"winterMenu", THEME_BONUS, ""},
        {"bonusPause", THEME_WINTER, ""},
        {"winterGame/carrotX", THEME_WINTER, "xValue"},
        {"summerGame/carrotX", THEME_SUMMER, ""},
        {"bonusGeneral/sunRadius", THEME_BONUS, "xValue"},
        {"summerPause/sunColor", THEME_SUMMER, "xValue"},
        {"winterGame/flowerColor6", THEME_WINTER, "xValue"},
    };
    for (const Case& c : cases)
    {
        vpwXMLDocument document;
        document.Parse(FullConfiguration(c.mLeftOut).c_str());
        cConfiguration configuration;
        try
        {
            configuration.Read(document, c.mTheme);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_STREQ(c.mMessage, "") << c.mLeftOut;
        }
        catch (const vpwError& error)
        {
            EXPECT_STREQ(error.Message.Text(), c.mMessage) << c.mLeftOut;
            EXPECT_EQ(error.Code, ERR_ASSERT);
        }
    }
}

// The application with its data files in a folder of the test's own.
class AppTexts : public ::testing::Test
{
protected:
    // The fixture's members, mApp among them, are built before this runs, so only loads made
    // afterwards use the temporary folder.
    void SetUp() override
    {
        mSavedFolder = PropertiesFolder;
        PropertiesFolder = mFolder.Path().string() + "/";
    }
    // Runs even after a failed assertion in the test body, so later tests get the original folder
    // back.
    void TearDown() override { PropertiesFolder = mSavedFolder; }

    void Write(const char* theName, const std::string& theText)
    {
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the next load. Writing the same name again replaces the old content.
        std::ofstream(mFolder.File(theName)) << theText;
    }

    // Declared first and therefore destroyed last, after the application that read from it.
    TempFolder mFolder;
    std::string mSavedFolder;
    GameTest::GameTestApp mApp;
};

TEST_F(AppTexts, NamesIgnoreCaseSectionsAndTagsDoNot)
{
    // "Quit" is capitalised here and looked up as "quit" below. The translations are found by
    // their english attribute, not by a name.
    Write("strings.xml",
          "<?xml version=\"1.0\"?><Strings>"
          "<General><character name=\"thousands\">.</character>"
          "<button name=\"yes\">Yes</button><button name=\"ok\">Fine</button></General>"
          "<MenuScreen><text name=\"welcome\">Hello %s</text><button name=\"Quit\">Bye</button></MenuScreen>"
          "<VerUvi><text english=\"Yes\">Ja</text><text english=\"OK\">Gut</text></VerUvi>"
          "</Strings>");
    ASSERT_TRUE(mApp.LoadStrings());
    struct Case
    {
        const char *mSection, *mTag, *mName, *mExpected;
    } cases[] = {
        {"MenuScreen", "text", "welcome", "Hello %s"}, {"MenuScreen", "text", "WELCOME", "Hello %s"},
        {"menuscreen", "text", "welcome", ""},         {"MenuScreen", "button", "quit", "Bye"},
        {"MenuScreen", "label", "welcome", ""},        {"MenuScreen", "text", "nothing", ""},
        {"NoSection", "text", "welcome", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(mApp.GetText(c.mSection, c.mTag, c.mName).Text(), c.mExpected) << c.mSection << c.mName;
    EXPECT_STREQ(mApp.mOkText.Text(), "Fine");
    EXPECT_STREQ(mApp.mNoText.Text(), "") << "a missing caption is empty, not an error";
    // The separator is the "thousands" character from the file, a point here and not a comma.
    EXPECT_STREQ(mApp.FormatNumber(1234567).Text(), "1.234.567");
    // Case is ignored here too, and a word without an entry, like "Cancel" below, comes back
    // unchanged.
    EXPECT_STREQ(mApp.TranslateText("yes").Text(), "Ja");
    EXPECT_STREQ(mApp.TranslateText("Cancel").Text(), "Cancel");
}

TEST_F(AppTexts, WithoutAThousandsEntryNumbersHaveNoSeparator)
{
    Write("strings.xml", "<?xml version=\"1.0\"?><Strings><General/></Strings>");
    ASSERT_TRUE(mApp.LoadStrings());
    EXPECT_STREQ(mApp.FormatNumber(-1234567).Text(), "-1234567");
}

TEST_F(AppTexts, UnreadableFilesAreReported)
{
    // Nothing has been written yet, so both files are absent. The loaders answer with false and
    // let no exception out.
    EXPECT_FALSE(mApp.LoadStrings());
    EXPECT_FALSE(mApp.LoadConfig());
    // This time the file exists but its elements are never closed, so parsing it fails.
    Write("strings.xml", "<?xml version=\"1.0\"?><Strings><General>");
    EXPECT_FALSE(mApp.LoadStrings());
}

TEST_F(AppTexts, AFailedConfigurationKeepsThePreviousValues)
{
    Write("config.xml", FullConfiguration());
    ASSERT_TRUE(mApp.LoadConfig());
    int32_t fade = mApp.Config().mScreenFadeTime;
    // Section 1 times 1000 plus place 1: the fade is the first key of summerGeneral, so the load
    // used the summer theme without being told to.
    EXPECT_EQ(fade, 1001);
    // Without the switch to winter the missing winter key would not matter and the second load
    // would succeed.
    mApp.mLoadedTheme = THEME_WINTER;
    Write("config.xml", FullConfiguration("winterPause/airColor"));
    EXPECT_FALSE(mApp.LoadConfig());
    // Had the failed load passed on its winter values, this would be 5001.
    EXPECT_EQ(mApp.Config().mScreenFadeTime, fade);
}

TEST_F(AppTexts, ThemedSoundsAndFlowerNames)
{
    struct Case
    {
        int32_t mTheme;
        const char* mFlower;
    } cases[] = {
        {THEME_SUMMER, "IMAGE_SUMMER_GAME_FLOWER"},
        {THEME_WINTER, "IMAGE_WINTER_GAME_FLOWER"},
        {THEME_BONUS, "IMAGE_BONUS_GAME_FLOWER"},
    };
    for (const Case& c : cases)
    {
        // The flower name depends on the loaded theme, while GetThemedSound below takes its theme
        // as an argument.
        mApp.mLoadedTheme = c.mTheme;
        EXPECT_STREQ(mApp.FlowerImageName(), c.mFlower);
    }
    // Sound handles are bound per group; give the three dialog clicks distinct ones.
    SOUND_SUMMER_DIALOG_BUTTON = 1;
    SOUND_WINTER_DIALOG_BUTTON = 2;
    SOUND_BONUS_DIALOG_BUTTON = 3;
    SOUND_GAME_POOF1 = 4;
    // Callers pass the summer ID for every theme, and the theme argument picks the matching
    // handle. The poof sound further down keeps its own handle under the winter theme.
    EXPECT_EQ(mApp.GetThemedSound(THEME_SUMMER, SOUND_SUMMER_DIALOG_BUTTON_ID), 1);
    EXPECT_EQ(mApp.GetThemedSound(THEME_WINTER, SOUND_SUMMER_DIALOG_BUTTON_ID), 2);
    EXPECT_EQ(mApp.GetThemedSound(THEME_BONUS, SOUND_SUMMER_DIALOG_BUTTON_ID), 3);
    EXPECT_EQ(mApp.GetThemedSound(THEME_WINTER, SOUND_GAME_POOF1_ID), 4);
    // The handles are globals shared with other tests, so they must not keep these made-up
    // numbers.
    SOUND_SUMMER_DIALOG_BUTTON = SOUND_WINTER_DIALOG_BUTTON = SOUND_BONUS_DIALOG_BUTTON = SOUND_GAME_POOF1 =
        -1;
}

TEST(EyeTracking, TheIrisFollowsThePointerButNeverPassesIt)
{
    struct Case
    {
        int32_t mMouseX, mMouseY;
        int32_t mUpdates;
        double mOffsetX, mOffsetY;
    } cases[] = {
        // Far to the right: half way to the 4 pixel radius, then half of the rest.
        {500, 100, 1, 2.0, 0.0},
        {500, 100, 2, 3.0, 0.0},
        {100, -900, 1, 0.0, -2.5},
        // Two pixels left: the target is the pointer itself, not the radius.
        {98, 100, 1, -1.0, 0.0},
        {98, 100, 30, -2.0, 0.0},
        // On the centre: no direction, the iris keeps its place.
        {100, 100, 3, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        Widget sprite;
        sprite.Width = 12;
        sprite.Height = 12;
        SunIrisesInfo iris;
        // The radii differ, so a mix-up of the axes shows: straight up the target is 5 pixels away
        // and the first step covers 2.5, while to the right it is 4 and the first step covers 2.
        iris.mCenterX = 100;
        iris.mCenterY = 100;
        iris.mRadiusX = 4;
        iris.mRadiusY = 5;
        iris.mSprite = &sprite;
        // Each call closes half of the remaining distance, so the offset to the right goes from 0
        // to 2 and then 3. From two pixels left, 30 calls leave about two billionths of a pixel,
        // well inside the tolerance below.
        for (int32_t i = 0; i < c.mUpdates; ++i)
            iris.Track(c.mMouseX, c.mMouseY);
        EXPECT_NEAR(iris.mOffsetX, c.mOffsetX, 1e-6) << c.mMouseX << "," << c.mMouseY << " x" << c.mUpdates;
        EXPECT_NEAR(iris.mOffsetY, c.mOffsetY, 1e-6) << c.mMouseX << "," << c.mMouseY << " x" << c.mUpdates;
        // The sprite is centred on the iris by taking off half its 12 pixels, then rounded to the
        // nearest pixel. An offset of -2.5 gives 91.5, which becomes 92.
        EXPECT_EQ(sprite.X, static_cast<int32_t>(std::floor(100 + c.mOffsetX - 6 + 0.5)));
        EXPECT_EQ(sprite.Y, static_cast<int32_t>(std::floor(100 + c.mOffsetY - 6 + 0.5)));
    }
}

} // namespace
