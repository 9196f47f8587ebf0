// Whole-program tests of the way into the game: a first start in an empty
// data folder asks about full screen and for a name, writes the new player at
// once and reaches the menu; a later start shows "continue" and goes to the
// menu on a click (and not before), here in the winter theme; on the menu both the window's close
// request and the Quit flower ask first, and "Yes" ends the run normally.
// The demos click where the generated art puts the buttons, and leave
// screenshots of each step in the build's screenshots folder to look at.
#include "program/GoldenPictures.h"
#include "program/ProgramFixture.h"

#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace
{

// Where the buttons of the two-button questions and the Quit flower lie.
const char* QUESTION_NO = "530 347";
const char* QUESTION_YES = "281 348";
const char* QUIT_FLOWER = "400 518";

struct FirstStart : Program
{
    void SetUp() override
    {
        Program::SetUp();
        if (!HasGeneratedResources())
            GTEST_SKIP() << "no generated resources in this build";
    }
    // The pictures that must not change by accident. The loading bar follows
    // the real loading time, and a dialog's leaves appear in an order drawn
    // from the game's random numbers, of which the loading's updates take a
    // varying share: the title while loading and the name input are looked
    // at, not compared.
    static void ExpectReferences(std::initializer_list<const char*> theNames)
    {
        for (const char* name : theNames)
            GoldenPictures::ExpectMatchesReference(TOMOMA_SCREENSHOT_DIR, name);
    }
};

TEST_F(FirstStart, AsksTheQuestionsWritesThePlayerAtOnceAndAsksBeforeClosing)
{
    // The quit marker at 2000 is only the safety net: "Yes" to the close question ends the run.
    WriteDemo("first.dmo", std::string("at 85 click ") + QUESTION_NO +
                               "\n"
                               "at 150 text Anna\n"
                               "at 160 char 13\n"
                               "at 500 close\n"
                               "at 580 click " +
                               QUESTION_YES + "\nat 2000 quit\n" + Shot(10, "title-loading.png") +
                               Shot(80, "first-start-question.png") + Shot(155, "name-input.png") +
                               Shot(490, "menu-summer-welcome.png") + Shot(570, "quit-question.png"));
    // Run it in the background to look at players.xml while the menu shows.
    std::string errors = (mFolder / "stderr.txt").string();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::string command = "cd '" + mFolder.string() + "' && exec " + Environment() + " '" +
                              TOMOMA_EXECUTABLE + "' -play -demofile=first.dmo -verbose 2>'" + errors + "'";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 600 && ReadFile(errors).find("tomoma: menu") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string written = ReadFile(DataFolder() / "players.xml");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Errors();
    EXPECT_NE(Errors().find("tomoma: menu"), std::string::npos) << Errors();
    EXPECT_LT(UpdateCount(), 2000) << "\"Yes\" to the close question quits";

    vpwXMLDocument players;
    ASSERT_NO_THROW(players.Parse(written.c_str())) << "players.xml while the menu shows: " << written;
    EXPECT_STREQ(ElementValue(players.Root(), "Players/Player/Name").Text(), "Anna");

    // The question (2), the name input (3), the menu, the close question (12) and its "Yes" (button 2).
    std::vector<std::string> events = SessionEvents();
    std::vector<std::string> expected = {"TitleScreen", "Dialog 2",   "Button 3",  "Dialog 3",
                                         "Button 2",    "MenuScreen", "Dialog 12", "Button 2"};
    std::vector<std::string> seen;
    for (const std::string& event : events)
        if (event != "Message")
            seen.push_back(event);
    EXPECT_EQ(seen, expected);
    ExpectShots({"title-loading.png", "first-start-question.png", "name-input.png", "menu-summer-welcome.png",
                 "quit-question.png"});
    ExpectReferences({"first-start-question.png", "menu-summer-welcome.png", "quit-question.png"});
}

TEST_F(FirstStart, LaterStartsContinueOnAClickAndTheQuitFlowerAsksFirst)
{
    WritePlayers(1);

    // Clicks while loading runs and before "continue" shows do nothing.
    WriteDemo("early.dmo", "at 5 click 400 300\nat 15 click 400 300\nat 300 quit\n");
    ASSERT_EQ(Run("-play -demofile=early.dmo"), 0) << Errors();
    std::vector<std::string> events = SessionEvents();
    EXPECT_FALSE(Has(events, "MenuScreen")) << "no way to the menu before continue shows";
    EXPECT_EQ(UpdateCount(), 300);

    // "continue", then the menu; the Quit flower asks, and "Yes" ends the run.
    WriteDemo("later.dmo", std::string("at 60 click 400 300\n"
                                       "at 300 click ") +
                               QUIT_FLOWER + "\nat 380 click " + QUESTION_YES + "\nat 2000 quit\n" +
                               Shot(50, "title-continue.png") + Shot(290, "menu-winter-welcome-back.png"));
    ASSERT_EQ(Run("-play -demofile=later.dmo -verbose"), 0) << Errors();
    EXPECT_NE(Errors().find("tomoma: menu"), std::string::npos) << Errors();
    EXPECT_LT(UpdateCount(), 2000) << "\"Yes\" to the quit question quits";
    events = SessionEvents();
    EXPECT_FALSE(Has(events, "Dialog 2")) << "no first-start question";
    EXPECT_TRUE(Has(events, "Button 100")) << "continue clicked";
    EXPECT_TRUE(Has(events, "MenuScreen"));
    EXPECT_TRUE(Has(events, "Button 110")) << "the Quit flower";
    EXPECT_TRUE(Has(events, "Dialog 12")) << "the quit question";
    ExpectShots({"title-continue.png", "menu-winter-welcome-back.png"});
    ExpectReferences({"title-continue.png", "menu-winter-welcome-back.png"});
}

} // namespace
