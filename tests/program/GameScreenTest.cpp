// Whole-program tests of the game screen, played by the computer player at
// the mouse (-autoplay) from the menu, with a seeded demo file so that every
// run plays the same game: a classic game is saved on quitting and continued
// from the menu; every mode plays level after level; a game that gets stuck
// without keys ends, enters its highscore and starts again; short levels of
// the test's own lead to the next level, the game's end or a bonus level; a
// key gets a stuck game going again; a pause stops the game's time; the
// computer player gives games up after a number of levels. Some
// leave screenshots in the build's screenshots folder to look at. The saved
// game keeps its form byte for byte.
#include "program/ProgramFixture.h"

#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct GamePlay : Program
{
    void SetUp() override
    {
        Program::SetUp();
        if (!HasGeneratedResources())
            GTEST_SKIP() << "no generated resources in this build";
        fs::create_directories(DataFolder());
    }

    // Plays theMode for theTicks updates as fast as possible with the demo
    // lines theLines after a fixed seed; returns the exit status.
    int Autoplay(const char* theMode, int theTicks, const std::string& theLines = "",
                 const std::string& theSwitches = "")
    {
        // The loading's end at a fixed update too: every run takes the same updates.
        WriteDemo("run.dmo", theLines, 42);
        return Run(std::string("-autoplay=") + theMode + " -fast -ticks=" + std::to_string(theTicks) +
                       " -play -demofile=run.dmo" + theSwitches,
                   mExecutable.string());
    }

    // Plays from a program folder of the test's own whose level file
    // theFile holds only theLevels.
    void UseLevels(const char* theFile, const std::string& theLevels)
    {
        if (mExecutable == TOMOMA_EXECUTABLE)
            mExecutable = MakeProgramFolder();
        WriteFile(mExecutable.parent_path() / "properties" / theFile,
                  "<?xml version=\"1.0\"?>\n<levels startLevel=\"1\">\n" + theLevels + "</levels>\n");
    }

    // The session log's events, in order, each with its attributes.
    std::vector<const vpwXMLEntity*> Events(vpwXMLDocument& theLog)
    {
        std::vector<const vpwXMLEntity*> events;
        std::string text = ReadFile(DataFolder() / "data.xml");
        EXPECT_NO_THROW(theLog.Parse(text.c_str())) << text;
        if (theLog.Root() != nullptr)
            for (const vpwXMLEntity* event = theLog.Root()->FirstChild(); event != nullptr;
                 event = theLog.Root()->NextChild(event))
                events.push_back(event);
        return events;
    }
    // The names of the events, with the level number or id of those that have one ("Level 2", "Dialog 6").
    std::vector<std::string> EventNames()
    {
        vpwXMLDocument log;
        std::vector<std::string> names;
        for (const vpwXMLEntity* event : Events(log))
        {
            std::string name = event->Name.Text();
            if (const vpwXMLAttribute* nr = event->Attributes.Find("Nr"))
                name += std::string(" ") + nr->Value.Text();
            else if (const vpwXMLAttribute* id = event->Attributes.Find("Id"))
                name += std::string(" ") + id->Value.Text();
            names.push_back(name);
        }
        return names;
    }
    // The events named among theNames ("Level" is every "Level N", "Dialog 6" only that one), in order.
    std::vector<std::string> EventsAmong(const std::vector<std::string>& theNames)
    {
        std::vector<std::string> found;
        for (const std::string& name : EventNames())
            for (const std::string& wanted : theNames)
                if (name == wanted || name.rfind(wanted + " ", 0) == 0)
                {
                    found.push_back(name);
                    break;
                }
        return found;
    }
    // An attribute of the first event named theName; -1 when there is none.
    int FirstEventAttribute(const char* theName, const char* theAttribute)
    {
        vpwXMLDocument log;
        for (const vpwXMLEntity* event : Events(log))
            if (std::string(event->Name.Text()) == theName)
                return Attribute(event, theAttribute);
        return -1;
    }

    fs::path mExecutable = TOMOMA_EXECUTABLE;

    vpwXMLEntity* Player(vpwXMLDocument& thePlayers)
    {
        std::string text = ReadFile(DataFolder() / "players.xml");
        thePlayers.Parse(text.c_str());
        vpwXMLEntity* players = thePlayers.Root()->FirstChild("Players");
        return players != nullptr ? players->FirstChild("Player") : nullptr;
    }

    static int Attribute(const vpwXMLEntity* theElement, const char* theName)
    {
        auto* attribute = theElement != nullptr ? theElement->Attributes.Find(theName) : nullptr;
        return attribute != nullptr ? std::atoi(attribute->Value.Text()) : -1;
    }
};

TEST_F(GamePlay, AClassicGameIsSavedOnQuittingAndContinuedFromTheMenu)
{
    WritePlayers(0);
    ASSERT_EQ(Autoplay("classic", 3000), 0) << Errors();
    vpwXMLDocument first;
    vpwXMLEntity* player = Player(first);
    ASSERT_NE(player, nullptr);
    vpwXMLEntity* game = player->FirstChild("ClassicGame");
    ASSERT_NE(game, nullptr) << "the running game was not saved on quitting";
    vpwXMLEntity* screen = game->FirstChild("Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Attribute(screen, "Theme"), 0);
    EXPECT_NE(screen->FirstChild("Children"), nullptr);
    EXPECT_NE(screen->FirstChild("Sun"), nullptr);
    EXPECT_EQ(Attribute(game, "GameOver"), 0);
    const int score = Attribute(game, "GameScore");
    const int time = Attribute(game, "GameTime");
    EXPECT_GT(score, 0) << "the computer player made no run";
    EXPECT_GT(time, 1000);

    // The menu offers the saved game and the player continues it: the game's
    // time goes on from where it stood (a new game could not reach it).
    ASSERT_EQ(Autoplay("classic", 1500), 0) << Errors();
    vpwXMLDocument second;
    game = Player(second)->FirstChild("ClassicGame");
    ASSERT_NE(game, nullptr);
    EXPECT_GT(Attribute(game, "GameTime"), time);
    EXPECT_GE(Attribute(game, "GameScore"), score);
}

TEST_F(GamePlay, EveryModeIsPlayedLevelAfterLevel)
{
    struct Case
    {
        const char* mMode;
        int mTheme;
        const char* mHighest;
        const char* mGame;
    } cases[] = {
        {"classic", 0, "HighestClassicLevel", "ClassicGame"},
        {"action", 1, "HighestActionLevel", "ActionGame"},
        {"puzzle", 0, "HighestPuzzleLevel", "PuzzleGame"},
    };
    for (const Case& c : cases)
    {
        WritePlayers(c.mTheme);
        ASSERT_EQ(Autoplay(c.mMode, 9000), 0) << c.mMode << Errors();
        vpwXMLDocument players;
        vpwXMLEntity* player = Player(players);
        ASSERT_NE(player, nullptr) << c.mMode;
        // The level end records the next level as reached.
        EXPECT_GE(Attribute(player, c.mHighest), 2) << c.mMode;
        vpwXMLEntity* game = player->FirstChild(c.mGame);
        ASSERT_NE(game, nullptr) << c.mMode;
        EXPECT_EQ(Attribute(game->FirstChild("Screen"), "Theme"), c.mTheme) << c.mMode;
        EXPECT_GE(Attribute(game, "LevelNr"), 1) << c.mMode;
    }
}

TEST_F(GamePlay, AStuckGameWithoutKeysEndsWithAHighscoreAndStartsAgain)
{
    WritePlayers(0);
    // The developer word that bars the keys and makes the game stuck at once.
    ASSERT_EQ(Autoplay("classic", 2600, "at 1500 text yompel\nat 1501 char 13\n"), 0) << Errors();
    vpwXMLDocument players;
    vpwXMLEntity* player = Player(players);
    ASSERT_NE(player, nullptr);
    vpwXMLEntity* highscores = player->FirstChild("Highscores");
    ASSERT_NE(highscores, nullptr) << "game over entered no highscore";
    vpwXMLEntity* classic = highscores->FirstChild("ClassicGame");
    ASSERT_NE(classic, nullptr);
    vpwXMLEntity* entry = classic->FirstChild("Highscore");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Attribute(entry, "LevelNr"), 1);
    EXPECT_GT(Attribute(entry, "Score"), 0);
    std::string log = ReadFile(DataFolder() / "data.xml");
    EXPECT_NE(log.find("<GameOver "), std::string::npos);
    // The game-over box tells the score the game ended with, as the highscores list has it.
    std::string score = std::to_string(Attribute(entry, "Score"));
    for (int i = static_cast<int>(score.size()) - 3; i > 0; i -= 3)
        score.insert(static_cast<size_t>(i), ",");
    vpwXMLDocument events;
    std::string shown;
    for (const vpwXMLEntity* event : Events(events))
        if (const vpwXMLAttribute* header = event->Attributes.Find("Header");
            header != nullptr && std::string(header->Value.Text()) == "Game over")
            shown = event->Attributes.Find("Message")->Value.Text();
    EXPECT_NE(shown.find("\nYour final score: " + score), std::string::npos) << shown;
    // "Try again" started a new game, which the quit saved.
    vpwXMLEntity* game = player->FirstChild("ClassicGame");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Attribute(game, "GameOver"), 0);
    EXPECT_LT(Attribute(game, "GameTime"), 1000);
}

// With a number of levels per game the computer player finishes that many
// levels, then gives the game up, so that game overs and new games get played
// (the soak relies on it): in classic and action every game over comes right
// after one finished level, and the next game goes on.
TEST_F(GamePlay, TheComputerPlayerGivesEachGameUpAfterItsLevels)
{
    for (const char* mode : {"classic", "action"})
    {
        WritePlayers(0);
        ASSERT_EQ(Autoplay(mode, 20000, "", " -autoplay-levels=1"), 0) << mode << Errors();
        const std::vector<std::string> events = EventsAmong({"LevelComplete", "GameOver", "Level"});
        int gameOvers = 0;
        int finished = 0;
        for (size_t i = 0; i < events.size(); ++i)
        {
            if (events[i] == "LevelComplete")
                ++finished;
            if (events[i] != "GameOver")
                continue;
            ++gameOvers;
            EXPECT_EQ(finished, 1) << mode << ": levels finished before game over " << gameOvers;
            finished = 0;
            EXPECT_LT(i + 1, events.size()) << mode << ": the next game starts";
        }
        EXPECT_GE(gameOvers, 1) << mode;
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
    }
}

// Short levels from level files of the test's own, played to where each
// mode's level list leads: the last classic level completes the game and
// records it as the highest level (not the one after it) with a highscore;
// the bonus word complete at an action level's end leads to a bonus level,
// which hands play back to the action game at its next level, or, after its
// last level, completes the game, which is then tried again in the action
// game; the two-colour puzzle, alone in its list, ends the puzzle game
// without a highscore.
TEST_F(GamePlay, ShortLevelsArePlayedToWhereTheirListLeads)
{
    const std::string shortLevel =
        "<level nr=\"1\" numberOfColors=\"2\" initialFlowersPerColor=\"3\" randomType=\"a\"/>\n";
    const std::string twoShortLevels = shortLevel + "<level nr=\"2\"/>\n";
    // The developer word that collects every letter of the bonus word.
    const std::string allLetters = "at 700 text hexfig\nat 701 char 13\n";
    struct Case
    {
        const char* mMode;
        int mTheme;
        int mTicks;
        const char* mLevelFile;
        std::string mLevels;
        std::string mDemo;
        std::vector<std::string> mEvents; // the first level and end events, in order
        const char* mHighest;
        int mHighestLevel;       // 0: not checked
        const char* mHighscores; // the highscore table the game enters, or null for none
    } cases[] = {
        {"classic",
         0,
         2600,
         "classiclevels.xml",
         twoShortLevels,
         "",
         {"Level 1", "LevelComplete", "Level 2", "GameComplete", "Dialog 6"},
         "HighestClassicLevel",
         2,
         "ClassicGame"},
        {"action",
         1,
         12000,
         "actionlevels.xml",
         twoShortLevels,
         allLetters + Shot(690, "action-winter.png") + Shot(1600, "bonus-level.png"),
         {"Level 1", "LevelComplete", "BonusLevel 1", "BonusLevelComplete", "Level 2", "GameComplete",
          "Dialog 6"},
         "HighestActionLevel",
         2,
         "ActionGame"},
        {"action",
         1,
         8500,
         "actionlevels.xml",
         shortLevel,
         allLetters,
         {"Level 1", "LevelComplete", "BonusLevel 1", "GameComplete", "Dialog 6", "Level 1"},
         "HighestActionLevel",
         0,
         "ActionGame"},
        {"puzzle",
         0,
         2600,
         "puzzlelevels.xml",
         "<level nr=\"1\" numberOfColors=\"2\" initialFlowersPerColor=\"4\" randomType=\"a\" "
         "bonusTimeout=\"0\"/>\n",
         Shot(800, "puzzle.png"),
         {"PuzzleLevel 1", "Dialog 6"},
         "HighestPuzzleLevel",
         1,
         nullptr},
    };
    for (const Case& c : cases)
    {
        const std::string row = std::string(c.mMode) + " " + c.mLevelFile + " ending " + c.mEvents.back();
        WritePlayers(c.mTheme);
        UseLevels(c.mLevelFile, c.mLevels);
        ASSERT_EQ(Autoplay(c.mMode, c.mTicks, c.mDemo), 0) << row << Errors();
        std::vector<std::string> events =
            EventsAmong({"Level", "PuzzleLevel", "BonusLevel", "LevelComplete", "BonusLevelComplete",
                         "GameComplete", "GameOver", "Dialog 6"});
        ASSERT_GE(events.size(), c.mEvents.size()) << row;
        events.resize(c.mEvents.size());
        EXPECT_EQ(events, c.mEvents) << row;
        vpwXMLDocument players;
        vpwXMLEntity* player = Player(players);
        ASSERT_NE(player, nullptr) << row;
        if (c.mHighestLevel != 0)
        {
            EXPECT_EQ(Attribute(player, c.mHighest), c.mHighestLevel) << row;
        }
        vpwXMLEntity* highscores = player->FirstChild("Highscores");
        if (c.mHighscores != nullptr)
        {
            ASSERT_NE(highscores, nullptr) << row;
            vpwXMLEntity* table = highscores->FirstChild(c.mHighscores);
            ASSERT_NE(table, nullptr) << row;
            // The best entry is the first completed game's score.
            EXPECT_EQ(Attribute(table->FirstChild("Highscore"), "Score"),
                      FirstEventAttribute("GameComplete", "Score"))
                << row;
        }
        else if (highscores != nullptr)
        {
            EXPECT_EQ(highscores->FirstChild("PuzzleGame"), nullptr) << row;
        }
    }
    ExpectShots({"action-winter.png", "bonus-level.png", "puzzle.png"});
}

// A level whose lock timer locks the flowers faster than the computer player
// can free them gets stuck; with the level's one key the escape offer comes,
// the key is used and play goes on until the board is stuck again, now
// without a key: the game is over and its score is the highscore. Without
// the key the same game ends at the first stuck board.
TEST_F(GamePlay, AStuckGameUsesItsKeyAndPlaysOnUntilTheGameIsOver)
{
    const char* level = "<level nr=\"1\" numberOfColors=\"5\" initialFlowersPerColor=\"4\" randomType=\"d\" "
                        "locks=\"true\" lockStartTime=\"1\" lockResetTime=\"0.3\" lockMaxTime=\"2\" "
                        "lockScoreTime=\"0.1\" lockChainTime=\"0.1\" lockComboTime=\"0.1\" escapeCount=\"";
    WritePlayers(0);
    UseLevels("classiclevels.xml", std::string(level) + "0\"/>\n");
    ASSERT_EQ(Autoplay("classic", 1500), 0) << Errors();
    std::vector<std::string> events = EventsAmong({"StuckEscape", "Dialog 26", "GameOver"});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "GameOver") << "no key, no escape offer";
    const int keylessTime = FirstEventAttribute("GameOver", "GameTime");
    const int keylessScore = FirstEventAttribute("GameOver", "Score");

    WritePlayers(0);
    UseLevels("classiclevels.xml", std::string(level) + "1\"/>\n");
    ASSERT_EQ(Autoplay("classic", 2500,
                       Shot(800, "classic-summer-locks.png") + Shot(1300, "stuck-board.png") +
                           Shot(1400, "stuck-key-offer.png") + Shot(2400, "game-over.png")),
              0)
        << Errors();
    events = EventsAmong({"StuckEscape", "Dialog 26", "GameOver"});
    ASSERT_GE(events.size(), 3u);
    events.resize(3);
    EXPECT_EQ(events, (std::vector<std::string>{"StuckEscape", "Dialog 26", "GameOver"}))
        << "one key: one offer, then the game is over";
    // The same game as without the key up to the stuck board, then more.
    EXPECT_GT(FirstEventAttribute("GameOver", "GameTime"), keylessTime) << "play did not go on after the key";
    EXPECT_GT(FirstEventAttribute("GameOver", "Score"), keylessScore);
    EXPECT_EQ(FirstEventAttribute("GameOver", "HighscoreType"), 2) << "the only score is the best";
    vpwXMLDocument players;
    vpwXMLEntity* player = Player(players);
    ASSERT_NE(player, nullptr);
    vpwXMLEntity* entry = FindElement(player, "Highscores/ClassicGame/Highscore");
    ASSERT_NE(entry, nullptr) << "game over entered no highscore";
    EXPECT_EQ(Attribute(entry, "Score"), FirstEventAttribute("GameOver", "Score"));
    EXPECT_EQ(Attribute(entry, "LevelNr"), 1);
    ExpectShots({"classic-summer-locks.png", "stuck-board.png", "stuck-key-offer.png", "game-over.png"});
}

// The pause, by the pause button or by the window losing the focus (and
// getting it back), stops the game's time until the computer player answers
// the pause box; then the game plays on. The same seeded game without a
// pause is the measure.
TEST_F(GamePlay, TheGameTimeStandsStillWhilePaused)
{
    struct Case
    {
        const char* mName;
        const char* mPause; // demo lines after update 1000, when the game is in play
    } cases[] = {
        {"pause button", "at 1000 click 168 560\n"},
        {"focus lost", "at 1000 blur\nat 1010 focus\n"},
    };
    const int ticks = 2000;
    WritePlayers(0);
    ASSERT_EQ(Autoplay("classic", ticks), 0) << Errors();
    vpwXMLDocument plain;
    const int plainTime = Attribute(Player(plain)->FirstChild("ClassicGame"), "GameTime");
    ASSERT_GT(plainTime, ticks - 1000) << "the game must be in play at the pause";
    for (const Case& c : cases)
    {
        WritePlayers(0);
        ASSERT_EQ(Autoplay("classic", ticks, c.mPause), 0) << c.mName << Errors();
        std::vector<std::string> events = EventsAmong({"Dialog 16"});
        EXPECT_EQ(events.size(), 1u) << c.mName << ": the pause box";
        vpwXMLDocument players;
        vpwXMLEntity* game = Player(players)->FirstChild("ClassicGame");
        ASSERT_NE(game, nullptr) << c.mName;
        EXPECT_EQ(Attribute(game, "Paused"), 0) << c.mName << ": not resumed";
        const int pausedTime = Attribute(game, "GameTime");
        // The box stands at least the computer player's reading time, the
        // pause's animations add more; the resumed game ran for most of the
        // updates after the pause (without the resume it would lose them all).
        EXPECT_LE(pausedTime, plainTime - 40) << c.mName << ": the game time ran while paused";
        EXPECT_GE(pausedTime, plainTime - 800) << c.mName << ": the game did not play on";
    }
}

// The game screen saves its game with everything around it (the display
// objects, their functions, the buttons, the flyers) as players.xml holds it:
// byte for byte as the reference written by the code the saved games of
// players came from. Setting TOMOMA_RENEW_SAVED_FORMS=1 writes it afresh.
TEST_F(GamePlay, TheSavedGameOfTheScreenKeepsItsForm)
{
    WritePlayers(0);
    ASSERT_EQ(Autoplay("classic", 1500), 0) << Errors();
    const std::string players = ReadFile(DataFolder() / "players.xml");
    const size_t begin = players.find("<ClassicGame ");
    const std::string close = "</ClassicGame>";
    const size_t end = players.find(close);
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << players;
    const std::string saved = players.substr(begin, end + close.size() - begin);
    EXPECT_NE(saved.find("<MenuButton "), std::string::npos) << "the screen's objects are saved";
    const fs::path golden = fs::path(TOMOMA_TEST_DATA_DIR) / "golden" / "classic-screen.xml";
    if (std::getenv("TOMOMA_RENEW_SAVED_FORMS") != nullptr)
        WriteFile(golden, saved);
    const std::string reference = ReadFile(golden);
    ASSERT_FALSE(reference.empty()) << golden;
    EXPECT_EQ(saved, reference) << "the screen saves its game differently from the reference";
}

} // namespace
