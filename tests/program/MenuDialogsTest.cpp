// Whole-program tests of the menu's dialogs, played by demo files that click
// where the generated art puts the controls: a second player is added and the
// first chosen again; a player is renamed; the only player cannot be
// removed; winter is chosen in the settings and kept in the player file; the
// credits run to their end and close by themselves. Each run starts at the
// menu of a known player and leaves screenshots in the build's screenshots
// folder to look at.
#include "program/ProgramFixture.h"

#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <string>
#include <vector>

namespace
{

// Where the controls lie, at 800 x 600.
const char* CONTINUE = "400 300";
const char* PLAYERS_FLOWER = "400 82";
const char* OPTIONS_FLOWER = "554 454";
const char* QUIT_FLOWER = "400 518";
const char* QUESTION_YES = "281 348";
// The player list: its first two rows and its buttons.
const char* FIRST_ROW = "300 197";
const char* NEW_PLAYER = "549 200";
const char* RENAME = "549 240";
const char* REMOVE = "549 280";
const char* LIST_MENU = "399 473";
// The settings: the winter box (under the symbols box) and the buttons.
const char* WINTER_BOX = "197 405";
const char* SETTINGS_OK = "220 461";
const char* ABOUT = "369 461";
const char* SETTINGS_CANCEL = "549 461";

struct MenuDialogs : Program
{
    void SetUp() override
    {
        Program::SetUp();
        if (!HasGeneratedResources())
            GTEST_SKIP() << "no generated resources in this build";
        WritePlayers(0);
    }
    // At update theUpdate, theWhat (one demo event).
    static std::string At(int theUpdate, const std::string& theWhat)
    {
        return GameTest::DemoLine(theUpdate, theWhat);
    }
    // Plays theLines from the menu on (continue is clicked first) and ends with a quit at theEnd.
    void Play(const std::string& theLines, int theEnd)
    {
        WriteDemo("menu.dmo", At(60, std::string("click ") + CONTINUE) + theLines + At(theEnd, "quit"));
        ASSERT_EQ(Run("-play -fast -demofile=menu.dmo -verbose"), 0) << Errors();
        ASSERT_NE(Errors().find("tomoma: menu"), std::string::npos) << Errors();
    }

    struct Player
    {
        std::string mName;
        std::string mTheme;
    };
    // The players of players.xml in order, and the current one's name.
    std::vector<Player> Players(std::string& theCurrent)
    {
        std::vector<Player> players;
        vpwXMLDocument file;
        std::string text = ReadFile(DataFolder() / "players.xml");
        EXPECT_NO_THROW(file.Parse(text.c_str())) << text;
        if (file.Root() == nullptr)
            return players;
        std::string current;
        if (const vpwXMLAttribute* id = file.Root()->Attributes.Find("CurrentPlayer"))
            current = id->Value.Text();
        const vpwXMLEntity* list = file.Root()->FirstChild("Players");
        for (const vpwXMLEntity* player = list != nullptr ? list->FirstChild("Player") : nullptr;
             player != nullptr; player = list->NextChild(player, "Player"))
        {
            const vpwXMLAttribute* id = player->Attributes.Find("Id");
            const vpwXMLAttribute* theme = player->Attributes.Find("Theme");
            players.push_back(
                {ElementValue(player, "Name").Text(), theme != nullptr ? theme->Value.Text() : ""});
            if (id != nullptr && current == id->Value.Text())
                theCurrent = players.back().mName;
        }
        return players;
    }
    std::vector<std::string> Names(const std::vector<Player>& thePlayers)
    {
        std::vector<std::string> names;
        for (const Player& player : thePlayers)
            names.push_back(player.mName);
        return names;
    }
};

TEST_F(MenuDialogs, ASecondPlayerIsAddedThenTheFirstChosenAgain)
{
    Play(At(320, std::string("click ") + PLAYERS_FLOWER) + At(450, std::string("click ") + NEW_PLAYER) +
             At(520, "text Bob") + At(530, "char 13") + Shot(600, "players-bob-added.png") +
             At(620, std::string("click ") + FIRST_ROW) + Shot(660, "players-ann-again.png") +
             At(680, std::string("click ") + LIST_MENU),
         760);
    std::string current;
    std::vector<Player> players = Players(current);
    EXPECT_EQ(Names(players), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(current, "Ann");
    std::vector<std::string> events = SessionEvents();
    EXPECT_TRUE(Has(events, "Dialog 10")) << "the player list";
    EXPECT_TRUE(Has(events, "Dialog 3")) << "the name input";
}

TEST_F(MenuDialogs, RenamingKeepsThePlayerAndChangesItsName)
{
    // The field holds "Ann", all of it selected: typing replaces it.
    Play(At(320, std::string("click ") + PLAYERS_FLOWER) + At(450, std::string("click ") + RENAME) +
             At(520, "text Annie") + Shot(525, "players-renaming.png") + At(530, "char 13") +
             Shot(600, "players-renamed.png") + At(620, std::string("click ") + LIST_MENU),
         700);
    std::string current;
    std::vector<Player> players = Players(current);
    EXPECT_EQ(Names(players), std::vector<std::string>{"Annie"});
    EXPECT_EQ(current, "Annie");
}

TEST_F(MenuDialogs, TheOnlyPlayerCannotBeRemoved)
{
    Play(At(320, std::string("click ") + PLAYERS_FLOWER) + At(450, std::string("click ") + REMOVE) +
             Shot(520, "players-only-one.png") + At(540, std::string("click ") + LIST_MENU),
         620);
    std::string current;
    EXPECT_EQ(Names(Players(current)), std::vector<std::string>{"Ann"});
    std::vector<std::string> events = SessionEvents();
    EXPECT_TRUE(Has(events, "Dialog 10")) << "the player list opened";
    EXPECT_FALSE(Has(events, "Dialog 13")) << "no question to remove the only player";
}

TEST_F(MenuDialogs, WinterChosenInTheSettingsIsKeptForThePlayer)
{
    Play(At(320, std::string("click ") + OPTIONS_FLOWER) + At(450, std::string("click ") + WINTER_BOX) +
             Shot(460, "settings-winter-ticked.png") + At(470, std::string("click ") + SETTINGS_OK) +
             Shot(900, "menu-winter-from-settings.png"),
         920);
    std::string current;
    std::vector<Player> players = Players(current);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].mTheme, "1");
}

TEST_F(MenuDialogs, TheCreditsRunToTheirEndAndCloseByThemselves)
{
    // Cancel on the settings can only be clicked once the credits have gone;
    // then the Quit flower and "Yes" end the run before the safety net.
    Play(At(320, std::string("click ") + OPTIONS_FLOWER) + At(450, std::string("click ") + ABOUT) +
             Shot(900, "credits-running.png") + At(4700, std::string("click ") + SETTINGS_CANCEL) +
             At(4800, std::string("click ") + QUIT_FLOWER) + At(4900, std::string("click ") + QUESTION_YES),
         6000);
    EXPECT_LT(UpdateCount(), 6000) << "the credits did not close by themselves";
    std::vector<std::string> events = SessionEvents();
    EXPECT_TRUE(Has(events, "Credits"));
    EXPECT_TRUE(Has(events, "Dialog 12")) << "the quit question after the credits";
}

} // namespace
