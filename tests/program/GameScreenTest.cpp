// Whole-program tests of the game screen, played by the computer player at
// the mouse (-autoplay) from the menu, with a seeded demo file so that every
// run plays the same game: a classic game is saved on quitting and continued
// from the menu; every mode plays level after level; a game that gets stuck
// without keys ends, enters its highscore and starts again.
#include "program/ProgramFixture.h"

#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <cstdlib>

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

    // A player "Ann" in theTheme (0 summer, 1 winter).
    void WritePlayers(int theTheme)
    {
        WriteFile(DataFolder() / "players.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<PlayerData FileVersion=\"13\" CurrentPlayer=\"p1\" CurrentGameMode=\"1\">\n"
                  "  <Players><Player Id=\"p1\" Theme=\"" +
                      std::to_string(theTheme) +
                      "\"><Name>Ann</Name></Player></Players>\n"
                      "</PlayerData>\n");
    }

    // Plays theMode for theTicks updates as fast as possible with the demo
    // lines theLines after a fixed seed; returns the exit status.
    int Autoplay(const char* theMode, int theTicks, const std::string& theLines = "")
    {
        WriteFile(mFolder / "run.dmo", "tomoma-demo 1\nseed 42\n" + theLines);
        return Run(std::string("-autoplay=") + theMode + " -fast -ticks=" + std::to_string(theTicks) +
                   " -play -demofile=run.dmo");
    }

    vpwXMLEntity* Player(vpwXMLDocument& thePlayers)
    {
        std::string text = ReadFile(DataFolder() / "players.xml");
        thePlayers.Parse(text.c_str());
        vpwXMLEntity* players = thePlayers.Root()->FirstChild("Players");
        return players != nullptr ? players->FirstChild("Player") : nullptr;
    }

    static int Attribute(vpwXMLEntity* theElement, const char* theName)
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
    // "Try again" started a new game, which the quit saved.
    vpwXMLEntity* game = player->FirstChild("ClassicGame");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Attribute(game, "GameOver"), 0);
    EXPECT_LT(Attribute(game, "GameTime"), 1000);
}

} // namespace
