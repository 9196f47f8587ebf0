// Whole-program tests of start-up and shut-down: a data file that is missing
// or broken ends the run with an "Error" message naming it and a non-zero
// exit, without touching the player file; SIGTERM ends the run the way a
// normal quit does, saving the player file; -verbose prints the milestones.
#include "program/ProgramFixture.h"

#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace
{

// Ann in winter, last playing the action mode.
const std::string PLAYERS = GameTest::OnePlayerFile(1, "", 2);

// A program folder of the test's own, whose data files are copies to be broken.
struct Startup : Program
{
    void SetUp() override
    {
        Program::SetUp();
        if (!HasGeneratedResources())
            GTEST_SKIP() << "no generated resources in this build";
        MakeProgramFolder();
        fs::create_directories(DataFolder());
        WriteFile(DataFolder() / "players.xml", PLAYERS);
        // Ends any run that does not fail by itself. A bad data file ends the
        // run as soon as loading reaches it; the quit comes late so that a slow,
        // loaded machine (or the sanitizers) still gets there first.
        WriteFile(mFolder / "quit.dmo", "tomoma-demo 1\nseed 3\nat 6000 quit\n");
        // Clicks "continue" on the title screen once loading has finished.
        WriteDemo("continue.dmo", GameTest::DemoLine(60, "click 400 300"));
    }
    fs::path Executable() const { return mFolder / "game" / "tomoma"; }
    // Starts the game with -verbose (playing the demo that clicks "continue"), waits (up to a minute on a
    // busy machine) until it reports the menu, sends SIGTERM and returns the wait status.
    int RunUntilMenuThenTerminate()
    {
        std::string errors = (mFolder / "stderr.txt").string();
        pid_t child = fork();
        if (child < 0)
            return -1;
        if (child == 0)
        {
            std::string command = "cd '" + mFolder.string() + "' && exec " + Environment() + " '" +
                                  Executable().string() + "' -verbose -play -demofile=continue.dmo 2>'" +
                                  errors + "'";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 600 && ReadFile(errors).find("tomoma: menu") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_NE(ReadFile(errors).find("tomoma: menu"), std::string::npos) << ReadFile(errors);
        kill(child, SIGTERM);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return status;
    }
    fs::path Properties() const { return mFolder / "game" / "properties"; }
};

TEST_F(Startup, ABadDataFileIsReportedAndNothingIsWritten)
{
    struct Case
    {
        const char* mFile;
        const char* mContents; // null: the file is missing
        const char* mMessage;
    } cases[] = {
        {"strings.xml", nullptr, "Error: Can't load strings.xml"},
        {"strings.xml", "<?xml version=\"1.0\"?><Strings><General>", "Error: Can't load strings.xml"},
        {"config.xml", nullptr, "Error: config.xml: "},
        {"config.xml", "<?xml version=\"1.0\"?><Config><summerGeneral/></Config>", "Error: config.xml: "},
        {"classiclevels.xml", nullptr, "Error: Can't load classiclevels.xml"},
        {"helplevels.xml", "<?xml version=\"1.0\"?><Levels", "Error: Can't load helplevels.xml"},
    };
    for (const Case& c : cases)
    {
        fs::path file = Properties() / c.mFile;
        std::string original = ReadFile(file);
        fs::remove(file);
        if (c.mContents != nullptr)
            WriteFile(file, c.mContents);
        EXPECT_NE(Run("-play -demofile=quit.dmo", Executable().string()), 0) << c.mFile;
        EXPECT_NE(Errors().find(c.mMessage), std::string::npos) << c.mFile << ": " << Errors();
        EXPECT_EQ(ReadFile(DataFolder() / "players.xml"), PLAYERS) << c.mFile;
        EXPECT_FALSE(fs::exists(DataFolder() / "data.xml")) << c.mFile;
        WriteFile(file, original);
    }
}

TEST_F(Startup, SigtermSavesLikeANormalQuit)
{
    int status = RunUntilMenuThenTerminate();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    vpwXMLDocument players;
    std::string text = ReadFile(DataFolder() / "players.xml");
    ASSERT_NO_THROW(players.Parse(text.c_str())) << text;
    EXPECT_STREQ(ElementValue(players.Root(), "Players/Player/Name").Text(), "Ann");
    EXPECT_STREQ(players.Root()->Attributes.Find("CurrentGameMode")->Value.Text(), "2");
    EXPECT_EQ(ReadFile(DataFolder() / "players.xml.bak"), PLAYERS);
    EXPECT_TRUE(fs::exists(DataFolder() / "data.xml"));
}

TEST_F(Startup, VerboseMilestonesInOrder)
{
    RunUntilMenuThenTerminate();
    std::string errors = Errors();
    size_t previous = 0;
    for (const char* milestone : {"tomoma: window ", "tomoma: title ", "tomoma: loaded ", "tomoma: menu "})
    {
        size_t at = errors.find(milestone);
        ASSERT_NE(at, std::string::npos) << milestone << errors;
        EXPECT_GE(at, previous) << milestone;
        previous = at;
        EXPECT_NE(errors.find(" ms\n", at), std::string::npos);
    }
}

} // namespace
