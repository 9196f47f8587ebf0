// players.xml and data.xml on disk: the player folder of a test's own, names
// that must come back exactly, files that cannot be used and are kept, the
// backup of the previous file, and a write that fails half-way.
#include "app/GameApp.h"
#include "vpwXMLEntity.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>

using namespace Rada;
namespace fs = std::filesystem;

namespace
{

// GameApp finds its player folder through XDG_DATA_HOME, so each test points that variable at a
// temporary folder of its own before it creates a GameApp. Without this the tests would read and
// overwrite the real player file of whoever runs them.
class PlayerFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* saved = std::getenv("XDG_DATA_HOME");
        // Copied at once, because the pointer from getenv may no longer hold after the setenv
        // below. A variable that is not set is remembered as empty.
        mSavedDataHome = saved != nullptr ? saved : "";
        setenv("XDG_DATA_HOME", mFolder.Path().c_str(), 1);
    }
    // Runs when the test body has ended, so the GameApp objects in it have already shut down and
    // saved into the temporary folder. A variable that was unset comes back empty, which the XDG
    // rules treat the same way.
    void TearDown() override { setenv("XDG_DATA_HOME", mSavedDataHome.c_str(), 1); }

    // Must match the path GameApp builds below XDG_DATA_HOME; otherwise the tests would look where
    // nothing is written.
    fs::path Folder() const { return mFolder.Path() / "Verdant Pixel Works" / "Tomoma deluxe"; }
    fs::path PlayerFile() const { return Folder() / "players.xml"; }
    // Binary mode keeps each byte as it is on disk, which the exact comparisons need. A file that
    // cannot be opened reads as an empty string.
    std::string Read(const fs::path& thePath)
    {
        std::ifstream file(thePath, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void Write(const fs::path& thePath, const std::string& theText)
    {
        // Opening a stream does not create folders, and the player folder does not exist until
        // something makes it.
        fs::create_directories(thePath.parent_path());
        // The stream is a temporary and closes at the end of this statement, so a GameApp created
        // next sees the complete file.
        std::ofstream(thePath, std::ios::binary) << theText;
    }
    // Files in the player folder whose names start with thePrefix.
    std::vector<std::string> FilesStartingWith(const std::string& thePrefix)
    {
        std::vector<std::string> names;
        // The iterator throws if the folder does not exist, so call this only after Write or a
        // successful save.
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename().string().rfind(thePrefix, 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder mFolder;
    std::string mSavedDataHome;
};

const char* GOOD_FILE =
    "<?xml version=\"1.0\"?><PlayerData FileVersion=\"13\" CurrentPlayer=\"p1\">"
    "<Players><Player Id=\"p1\" Theme=\"1\"><Name>Ann</Name></Player></Players></PlayerData>";

TEST_F(PlayerFolderTest, HostileNamesComeBackExactly)
{
    // Markup, quotes, path and format characters, edge spaces and bytes above 7F all have to pass
    // through the XML. "Tom & Jerry &amp; co" must not be decoded twice, which would turn its
    // "&amp;" into a plain "&".
    const char* names[] = {
        "Ann \"the Quick\" O'Neil",
        "<Player Id=\"x\">",
        "Tom & Jerry &amp; co",
        "/etc/passwd",
        "..\\..\\boot.ini",
        "]]> <!-- -->",
        "  spaced out  ",
        "caf\xE9 cr\xE8me",
        "\x80 100",
        "%s%n%d",
        "\xA0nbsp\xA0",
        "",
        "a\tb",
    };
    {
        // The inner block ends this GameApp before the next one starts, like leaving the program
        // and starting it again.
        GameApp app;
        ASSERT_TRUE(app.mNoPlayerFile);
        for (const char* name : names)
            app.CreatePlayer(name);
        ASSERT_TRUE(app.SavePlayers());
    }
    GameApp again;
    ASSERT_FALSE(again.mNoPlayerFile) << Read(PlayerFile());
    // Checked with ASSERT because the loop below uses the player's index in names[] as well; it
    // relies on players being kept in the order they were created.
    ASSERT_EQ(again.PlayerCount(), static_cast<int32_t>(std::size(names)));
    for (int32_t i = 0; i < again.PlayerCount(); ++i)
        EXPECT_EQ(std::string(cPlayerData::PlayerName(again.PlayerAt(i)).Text()), names[i]) << i;
    EXPECT_STREQ(cPlayerData::PlayerName(again.mCurrentPlayer).Text(), "a\tb")
        << "the last one created is current";
}

TEST_F(PlayerFolderTest, AnUnusableFileIsKeptAndTheGameStartsAfresh)
{
    // The binary row gives its length, 10, because the text ends in two zero bytes that a plain C
    // string would lose. A readable file without players is set aside just like a damaged one.
    struct Case
    {
        const char* mWhat;
        std::string mText;
    } cases[] = {
        {"truncated", std::string(GOOD_FILE).substr(0, 70)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"no players", "<?xml version=\"1.0\"?><PlayerData FileVersion=\"13\"><Players/></PlayerData>"},
        {"newer version", "<?xml version=\"1.0\"?><PlayerData FileVersion=\"99\"><Players/></PlayerData>"},
    };
    for (const Case& c : cases)
    {
        // Clears the files of the previous case, so the count of kept files below concerns this
        // case alone.
        fs::remove_all(Folder());
        Write(PlayerFile(), c.mText);
        {
            GameApp app;
            EXPECT_TRUE(app.mNoPlayerFile) << c.mWhat;
            EXPECT_TRUE(app.mNewInstallation) << c.mWhat;
            // The file was moved aside while the GameApp was being created, before any save could
            // overwrite it.
            EXPECT_FALSE(fs::exists(PlayerFile())) << c.mWhat;
            std::vector<std::string> kept = FilesStartingWith("players.xml.unreadable-");
            // The part of the name after the dash is not fixed, so the file is found by its
            // beginning. ASSERT protects the use of kept[0] below.
            ASSERT_EQ(kept.size(), 1u) << c.mWhat;
            EXPECT_EQ(Read(Folder() / kept[0]), c.mText) << c.mWhat;
            // The first player of the fresh start is written beside the kept file.
            app.CreatePlayer("New");
            EXPECT_TRUE(app.SavePlayers());
        }
        // Checked again after saving and shut-down: neither may remove the kept file or set aside
        // another.
        EXPECT_EQ(FilesStartingWith("players.xml.unreadable-").size(), 1u) << c.mWhat;
        GameApp again;
        EXPECT_STREQ(cPlayerData::PlayerName(again.mCurrentPlayer).Text(), "New") << c.mWhat;
    }
}

TEST_F(PlayerFolderTest, AnOlderVersionIsKeptBeforeItIsOverwritten)
{
    std::string old = "<?xml version=\"1.0\"?><PlayerData FileVersion=\"12\"><Players><Player Id=\"o\">"
                      "<Name>Old</Name></Player></Players></PlayerData>";
    Write(PlayerFile(), old);
    {
        GameApp app;
        EXPECT_TRUE(app.mNoPlayerFile);
        // Unlike an unreadable file, an older one stays in its place until the first save.
        EXPECT_EQ(Read(PlayerFile()), old) << "nothing is written before there is a player";
        app.CreatePlayer("Fresh");
        ASSERT_TRUE(app.SavePlayers());
    }
    // The copy is named after the version in the old file, 12, and holds its exact bytes.
    EXPECT_EQ(Read(Folder() / "players.xml.v12"), old);
    GameApp again;
    EXPECT_STREQ(cPlayerData::PlayerName(again.mCurrentPlayer).Text(), "Fresh");
}

TEST_F(PlayerFolderTest, ThePreviousFileStaysAsBackup)
{
    Write(PlayerFile(), GOOD_FILE);
    GameApp app;
    ASSERT_FALSE(app.mNoPlayerFile);
    EXPECT_EQ(app.mPlayerTheme, 1);
    app.CreatePlayer("Second");
    ASSERT_TRUE(app.SavePlayers());
    // The backup is the old file byte for byte. It also shows that CreatePlayer does not save by
    // itself, as a save there would have pushed the original out of the single backup.
    EXPECT_EQ(Read(Folder() / "players.xml.bak"), GOOD_FILE);
    // Read before the second save, which turns this very file into the backup.
    std::string first = Read(PlayerFile());
    app.CreatePlayer("Third");
    ASSERT_TRUE(app.SavePlayers());
    EXPECT_EQ(Read(Folder() / "players.xml.bak"), first);
    EXPECT_TRUE(FilesStartingWith("players.xml.tmp").empty());
}

TEST_F(PlayerFolderTest, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    Write(PlayerFile(), GOOD_FILE);
    GameApp app;
    // 200 of these names alone need several thousand bytes, so the write is sure to pass the limit
    // of 300 in the middle.
    for (int32_t i = 0; i < 200; ++i)
        app.CreatePlayer("A player with a rather long name to fill the disk");
    // The file system takes 300 bytes and refuses the rest, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    limit.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept in a variable and checked after the limit is lifted, so the test's own
    // output cannot run into it.
    bool written = app.SavePlayers();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(PlayerFile()), GOOD_FILE);
    EXPECT_TRUE(FilesStartingWith("players.xml.tmp").empty()) << "the half-written file is removed";
    EXPECT_TRUE(app.SavePlayers()) << "with room again, saving works";
    // Shut-down saves again; keep the test's folder the only one written.
}

TEST_F(PlayerFolderTest, SessionLogIsWrittenOnlyWithAPlayerFile)
{
    {
        GameApp app;
        app.LogEvent("MenuScreen");
    }
    EXPECT_FALSE(fs::exists(Folder() / "data.xml")) << "a first installation left without a player";

    {
        GameApp app;
        int32_t tick = 0;
        // Each call gives a stamp one second later, ending in 00, 01 and so on. The order of
        // events can then be checked without waiting for real time to pass.
        app.mSessionLog.SetClock(
            [&tick]
            {
                vpwString stamp;
                stamp.Format(24, "20240101-1200%02d", tick++);
                return stamp;
            });
        // Comes after SetClock, so that the start of the session is stamped by the test's clock
        // too.
        app.mSessionLog.Start("Tomoma deluxe", "v0.9");
        // Without a player there would be no data.xml, as the first half of the test shows.
        app.CreatePlayer("Logger");
        // LogEvent returns the new entry, and attributes set on it afterwards still reach the
        // file, because the log is read only after the program has shut down.
        app.LogEvent("Button")->SetAttribute("Id", 103);
        app.LogEvent("Dialog")->SetAttribute("Id", 12);
    }
    vpwXMLDocument log;
    GameApp::LoadDocument(log, (Folder() / "data.xml").string());
    const vpwXMLEntity* root = log.Root();
    EXPECT_STREQ(root->Name.Text(), "Session");
    EXPECT_STREQ(root->Attributes.Find("ProductName")->Value.Text(), "Tomoma deluxe");
    EXPECT_STREQ(root->Attributes.Find("ProductVersion")->Value.Text(), "v0.9");
    std::string start = root->Attributes.Find("SessionStart")->Value.Text();
    std::string end = root->Attributes.Find("SessionEnd")->Value.Text();
    std::vector<std::string> events;
    for (const vpwXMLEntity* e = root->FirstChild(); e != nullptr; e = root->NextChild(e))
    {
        // Passes over nodes that are not elements, such as white space between the entries.
        if (!e->IsElement())
            continue;
        events.push_back(e->Name.Text());
        ASSERT_NE(e->Attributes.Find("Stamp"), nullptr) << e->Name.Text();
        std::string stamp = e->Attributes.Find("Stamp")->Value.Text();
        // The stamps have a fixed width with the largest unit first, so comparing them as text
        // compares them as times.
        EXPECT_LE(start, stamp);
        EXPECT_LE(stamp, end);
    }
    // Creating a player and starting the session add no entries of their own, and entries stay in
    // the order they were logged.
    EXPECT_EQ(events, (std::vector<std::string>{"Button", "Dialog"}));
    EXPECT_STREQ(FindElement(root, "Button")->Attributes.Find("Id")->Value.Text(), "103");
}

} // namespace
