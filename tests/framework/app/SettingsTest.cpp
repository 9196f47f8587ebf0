// Settings: the XML settings file, malformed and missing values leaving
// members unchanged, the application's value table read and written, and an
// empty settings key reading and writing nothing.
#include "app/RadaAppBase.h"
#include "app/SettingsStore.h"
#include "platform/UserFolders.h"

#include "vpwErrorCodes.h"

#include <gtest/gtest.h>

#include <random>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{

using namespace Rada;

// Points XDG_CONFIG_HOME at a temporary folder for the length of each test, so that the
// applications and stores under test never touch the settings of the user who runs them.
struct TempConfig : ::testing::Test
{
    std::filesystem::path mFolder;
    std::string mOldConfig;
    void SetUp() override
    {
        // Unique per run: other test runs may share the temporary folder.
        std::random_device seed;
        mFolder = std::filesystem::temp_directory_path() / ("tomoma-settings-" + std::to_string(seed()));
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied before setenv below, which may invalidate the pointer that getenv returned.
        mOldConfig = old != nullptr ? old : "";
        setenv("XDG_CONFIG_HOME", mFolder.c_str(), 1);
    }
    void TearDown() override
    {
        // A variable that was not set is saved as an empty string, so empty means removing it
        // again instead of setting it to nothing.
        if (mOldConfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", mOldConfig.c_str(), 1);
        std::filesystem::remove_all(mFolder);
    }
    // Asks the same function that the path test below checks, so the tests here need not repeat
    // how a key maps to a file.
    std::string SettingsPath(const char* theKey) { return UserFolders::SettingsFile(theKey).Text(); }
    void WriteFile(const std::string& thePath, const std::string& theText)
    {
        // An ofstream creates the file but not its folders, and for a settings key there are
        // several levels of them.
        std::filesystem::create_directories(std::filesystem::path(thePath).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the code under test reads it.
        std::ofstream(thePath) << theText;
    }
    std::string ReadFile(const std::string& thePath)
    {
        std::ifstream file(thePath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// Accepts decimal numbers from -2147483648 to 4294967295 and keeps their low 32 bits, so values
// stored as unsigned also fit: 4294967295 reads as -1 and 2147483648 as INT32_MIN. Blanks around
// the number are allowed; hex, fractions and trailing letters are not.
TEST(SettingsStore, NumbersMustBeWholeAndInRange)
{
    struct Case
    {
        const char* Text;
        bool Ok;
        int32_t Value;
    } cases[] = {
        {"85", true, 85},
        {" 7 ", true, 7},
        {"-1", true, -1},
        {"4294967295", true, -1},
        {"2147483648", true, INT32_MIN},
        {"4294967296", false, 0},
        {"12abc", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
        {"-2147483649", false, 0},
    };
    for (const Case& c : cases)
    {
        // A start value that no case expects, which shows that a refused text leaves the output
        // untouched.
        int32_t value = 12345;
        EXPECT_EQ(SettingsStore::ParseNumber(c.Text, value), c.Ok) << c.Text;
        EXPECT_EQ(value, c.Ok ? c.Value : 12345) << c.Text;
    }
}

TEST_F(TempConfig, FileRoundTripAndDamagedFiles)
{
    // SetUp does not create the folder "a", so Save has to make it.
    std::string path = (mFolder / "a" / "settings.xml").string();
    SettingsStore store;
    store.SetFileName(path.c_str());
    store.WriteInt("MusicVolume", 40);
    store.WriteString("ReportHost", "reports.example.org");
    ASSERT_EQ(store.Save(), ERR_OK);

    // A second store, so the values can only come from the file and not from the first one's
    // memory.
    SettingsStore again;
    again.SetFileName(path.c_str());
    ASSERT_EQ(again.Load(), ERR_OK);
    int32_t volume = 0;
    vpwString host;
    EXPECT_TRUE(again.ReadInt("MusicVolume", volume));
    EXPECT_EQ(volume, 40);
    EXPECT_TRUE(again.ReadString("ReportHost", host));
    EXPECT_STREQ(host.Text(), "reports.example.org");

    // Empty, wrongly nested, not XML at all, and cut off. The second holds a readable volume of 1,
    // yet a damaged file must yield no values, not even those before the fault.
    const char* damaged[] = {"", "<Settings><MusicVolume>1</Settings>", "\x01\x02garbage", "<Settings"};
    for (const char* text : damaged)
    {
        WriteFile(path, text);
        SettingsStore store2;
        store2.SetFileName(path.c_str());
        store2.Load();
        // Differs from the 1 in the damaged text, so a value taken from it would show.
        int32_t value = 77;
        EXPECT_FALSE(store2.ReadInt("MusicVolume", value)) << text;
        EXPECT_EQ(value, 77);
    }
}

TEST_F(TempConfig, ApplicationReadsItsValuesAndKeepsMembersOnBadOnes)
{
    // Mixes good values with bad ones, to show that each is judged alone: a bad SfxVolume or
    // PreferredY does not stop the values after it from being read.
    WriteFile(SettingsPath("Verdant Pixel Works\\Tomoma deluxe"), "<?xml version=\"1.0\"?>\n<Settings>\n"
                                                                  "  <MusicVolume>40</MusicVolume>\n"
                                                                  "  <SfxVolume>loud</SfxVolume>\n"
                                                                  "  <Muted>2</Muted>\n"
                                                                  "  <ScreenMode>1</ScreenMode>\n"
                                                                  "  <PreferredX>-1</PreferredX>\n"
                                                                  "  <PreferredY>99999999999</PreferredY>\n"
                                                                  "  <CustomCursors>1</CustomCursors>\n"
                                                                  "</Settings>\n");
    RadaAppBase app;
    app.mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
    // Set before reading, because an unchanged member can only be told from an overwritten one if
    // its value is known.
    app.mPreferredY = 17;
    app.ReadSettings();
    // Volumes are stored as whole percent and held as fractions, so 40 becomes 0.40.
    EXPECT_DOUBLE_EQ(app.mMusicVolume, 0.40);
    EXPECT_DOUBLE_EQ(app.mSfxVolume, 0.85); // malformed: unchanged
    EXPECT_EQ(app.mMuteCount, 2);
    // ScreenMode has the opposite sense to the member: 1 means not windowed.
    EXPECT_FALSE(app.mWindowed);
    EXPECT_EQ(app.mPreferredX, -1);
    EXPECT_EQ(app.mPreferredY, 17); // out of range: unchanged
    EXPECT_TRUE(app.mCustomCursors);
    EXPECT_FALSE(app.mWaitForVSync); // missing: unchanged
    // A run in progress is marked on disk at once.
    EXPECT_NE(ReadFile(SettingsPath("Verdant Pixel Works\\Tomoma deluxe")).find("<InProgress>1</InProgress>"),
              std::string::npos);
}

TEST_F(TempConfig, ApplicationWritesItsValueTable)
{
    RadaAppBase app;
    app.mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
    // Reading marks the run as in progress on disk; WriteSettings has to clear that mark, which
    // the InProgress value of 0 in the table below checks.
    app.ReadSettings();
    // The percentage is cut, not rounded: 56.7 is stored as 56.
    app.mMusicVolume = 0.567;
    app.mSfxVolume = 1.0;
    app.mMuteCount = 2;
    app.mAutoMuteCount = 1; // one of the mutes is automatic: still muted by the user
    app.mWindowed = true;
    app.mPreferredX = 30;
    app.mPreferredY = 40;
    app.WriteSettings();
    // Reads the file through a store of its own, so the names and numbers on disk are checked
    // without relying on the application's reading code.
    SettingsStore store;
    store.SetFileName(SettingsPath("Verdant Pixel Works\\Tomoma deluxe").c_str());
    ASSERT_EQ(store.Load(), ERR_OK);
    struct Expect
    {
        const char* Name;
        int32_t Value;
    } expected[] = {{"MusicVolume", 56}, {"SfxVolume", 100}, {"Muted", 1},      {"ScreenMode", 0},
                    {"PreferredX", 30},  {"PreferredY", 40}, {"InProgress", 0}, {"CustomCursors", 0}};
    for (const Expect& e : expected)
    {
        // No row expects -99, so a value that was never filled in cannot match.
        int32_t value = -99;
        EXPECT_TRUE(store.ReadInt(e.Name, value)) << e.Name;
        EXPECT_EQ(value, e.Value) << e.Name;
    }
    // Now both mutes are automatic: 2 - 2 leaves none made by the user, where 2 - 1 left one
    // before.
    app.mAutoMuteCount = 2;
    app.WriteSettings();
    store.Load();
    // Starts at -1 because the expected result is 0, which a missing value must not be able to
    // imitate.
    int32_t muted = -1;
    store.ReadInt("Muted", muted);
    EXPECT_EQ(muted, 0); // only automatic mutes: not stored as muted
}

TEST_F(TempConfig, EveryValueWrittenAtExitReadsBackTheSame)
{
    // Each case changes one value away from its default; a value the table
    // writes but reads differently (or not at all) comes back wrong.
    struct Case
    {
        const char* Name;
        // Set changes the member before the write and Check looks at it in a fresh application.
        // The volumes are whole percents, since finer ones would be cut on writing, and are
        // compared with a small tolerance because they pass through a division. A new row in the
        // value table needs a case here too.
        std::function<void(RadaAppBase&)> Set;
        std::function<bool(const RadaAppBase&)> Check;
    } cases[] = {
        {"MusicVolume", [](RadaAppBase& a) { a.mMusicVolume = 0.31; },
         [](const RadaAppBase& a) { return std::abs(a.mMusicVolume - 0.31) < 1e-9; }},
        {"SfxVolume", [](RadaAppBase& a) { a.mSfxVolume = 0.07; },
         [](const RadaAppBase& a) { return std::abs(a.mSfxVolume - 0.07) < 1e-9; }},
        {"Muted", [](RadaAppBase& a) { a.mMuteCount = 1; },
         [](const RadaAppBase& a) { return a.mMuteCount == 1; }},
        {"ScreenMode", [](RadaAppBase& a) { a.mWindowed = false; },
         [](const RadaAppBase& a) { return !a.mWindowed; }},
        {"PreferredX", [](RadaAppBase& a) { a.mPreferredX = 123; },
         [](const RadaAppBase& a) { return a.mPreferredX == 123; }},
        {"PreferredY", [](RadaAppBase& a) { a.mPreferredY = 45; },
         [](const RadaAppBase& a) { return a.mPreferredY == 45; }},
        {"CustomCursors", [](RadaAppBase& a) { a.mCustomCursors = true; },
         [](const RadaAppBase& a) { return a.mCustomCursors; }},
        {"WaitForVSync", [](RadaAppBase& a) { a.mWaitForVSync = true; },
         [](const RadaAppBase& a) { return a.mWaitForVSync; }},
    };
    for (const Case& c : cases)
    {
        // Removes the file of the case before; otherwise its changed value would be read back in
        // and this case would no longer test a single change.
        std::filesystem::remove_all(mFolder / "Verdant Pixel Works");
        {
            RadaAppBase app;
            app.mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
            // Has to come before Set, as reading afterwards could replace the value under test
            // with a stored one.
            app.ReadSettings();
            c.Set(app);
            app.WriteSettings();
        }
        // Starts from the defaults, so the changed value can only arrive through the file.
        RadaAppBase again;
        again.mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
        again.ReadSettings();
        EXPECT_TRUE(c.Check(again)) << c.Name;
    }
}

TEST_F(TempConfig, EmptyKeyReadsAndWritesNothing)
{
    RadaAppBase app;
    app.ReadSettings();
    app.mMusicVolume = 0.1;
    app.WriteSettings();
    // SetUp left the folder empty, so this also catches a settings folder created without a file
    // in it.
    EXPECT_TRUE(std::filesystem::is_empty(mFolder));
    EXPECT_DOUBLE_EQ(app.mMusicVolume, 0.1);
}

TEST_F(TempConfig, SettingsFileStaysBelowTheConfigFolder)
{
    // Backslashes in a key separate folders. A key with ".." parts that climb out gives an empty
    // path, even when it starts with a normal name as in "a\..\..\b". A leading backslash is
    // dropped, so "\abs" stays below the config folder instead of becoming an absolute path.
    struct Case
    {
        const char* Key;
        std::string Expected;
    } cases[] = {
        {"Verdant Pixel Works\\Tomoma deluxe",
         (mFolder / "Verdant Pixel Works/Tomoma deluxe/settings.xml").string()},
        {"", ""},
        {"..\\..\\etc", ""},
        {"a\\..\\..\\b", ""},
        {"\\abs", (mFolder / "abs/settings.xml").string()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(UserFolders::SettingsFile(c.Key).Text()), c.Expected) << c.Key;
}

} // namespace
