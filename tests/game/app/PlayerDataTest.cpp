// The player document: reading players.xml and its faults, players,
// highscore lists, feature flags and saved-game queries.
#include "app/cPlayerData.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include "fuzz/XmlRoundTrip.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Rada;

namespace
{

// Player ids are fixed so that files can be compared.
class Players : public cPlayerData
{
protected:
    // CreatePlayer takes its ids from here in place of the random ones the base class makes, so a
    // test can name the id it expects: FirstPlayerOfAFirstInstallation looks for "id-1" in the
    // written root.
    vpwString NewPlayerId() override
    {
        vpwString id;
        id.Format(16, "id-%d", ++mIds);
        return id;
    }
    // The count belongs to the object and not to the class, so each new Players begins at "id-1"
    // again, whatever tests ran before.
    int32_t mIds = 0;
};

// Both arguments go into the text as they stand, without escaping, so callers must pass finished
// markup. Empty root attributes give a file without a version, and an empty second argument gives
// an empty "Players" element; the table of faulty files uses both.
std::string File(const std::string& theRootAttributes, const std::string& thePlayers)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PlayerData " + theRootAttributes + "><Players>" +
           thePlayers + "</Players></PlayerData>";
}

// Ann and Bob share the score 500 at levels 3 and 4, which lets the order of the joined list show
// how ties are settled. Only Ann has "Features" and only Bob has an action score, so anything that
// leaks from one player to the other shows up.
const std::string TWO_PLAYERS =
    "<Player Id=\"A-1\" Theme=\"1\"><Name>Ann</Name><Features><jokers NoShow=\"1\"/></Features>"
    "<Highscores><ClassicGame><Highscore Score=\"500\" LevelNr=\"3\"/></ClassicGame></Highscores></Player>"
    "<Player Id=\"b-2\" Theme=\"0\"><Name>Bob</Name>"
    "<Highscores><ClassicGame><Highscore Score=\"500\" LevelNr=\"4\"/><Highscore Score=\"90\" LevelNr=\"1\"/>"
    "</ClassicGame><ActionGame><Highscore Score=\"7\" LevelNr=\"1\"/></ActionGame></Highscores></Player>";

// After any result but Loaded the object must look as if there had been no file: no players, no
// current player, mode 1 and no highscores.
TEST(PlayerFile, ReadingSortsOutEveryKindOfFile)
{
    // The good row asks for "B-2" while the file says "b-2", so ids match regardless of case. An
    // unknown or absent id selects the first player, Ann. The cut at 120 characters falls just
    // behind Ann's name, so a player who had already been read in full view must still not survive
    // the failure.
    struct Case
    {
        const char* mWhat;
        std::string mText;
        // Separates a null pointer from an empty text: null means Missing, while "" is a file that
        // holds nothing and is Unreadable.
        bool mMissing;
        cPlayerData::FileState mState;
        const char* mCurrent; // name of the current player, "" for none
        int32_t mGameMode;
    } cases[] = {
        {"good", File("FileVersion=\"13\" CurrentPlayer=\"B-2\" CurrentGameMode=\"2\"", TWO_PLAYERS), false,
         cPlayerData::FileState::Loaded, "Bob", 2},
        {"unknown current player", File("FileVersion=\"13\" CurrentPlayer=\"zz\"", TWO_PLAYERS), false,
         cPlayerData::FileState::Loaded, "Ann", 1},
        {"mode out of range", File("FileVersion=\"13\" CurrentGameMode=\"9\"", TWO_PLAYERS), false,
         cPlayerData::FileState::Loaded, "Ann", 1},
        {"no file", "", true, cPlayerData::FileState::Missing, "", 1},
        {"truncated", File("FileVersion=\"13\"", TWO_PLAYERS).substr(0, 120), false,
         cPlayerData::FileState::Unreadable, "", 1},
        {"empty", "", false, cPlayerData::FileState::Unreadable, "", 1},
        {"not ours", "<?xml version=\"1.0\"?><Settings FileVersion=\"13\"><Players/></Settings>", false,
         cPlayerData::FileState::Unreadable, "", 1},
        {"no Players", "<?xml version=\"1.0\"?><PlayerData FileVersion=\"13\"/>", false,
         cPlayerData::FileState::Unreadable, "", 1},
        {"newer version", File("FileVersion=\"14\"", TWO_PLAYERS), false, cPlayerData::FileState::Unreadable,
         "", 1},
        {"no version", File("", TWO_PLAYERS), false, cPlayerData::FileState::Unreadable, "", 1},
        {"older version", File("FileVersion=\"12\"", TWO_PLAYERS), false,
         cPlayerData::FileState::OlderVersion, "", 1},
        {"no players", File("FileVersion=\"13\"", ""), false, cPlayerData::FileState::NoPlayers, "", 1},
    };
    for (const Case& c : cases)
    {
        Players data;
        EXPECT_EQ(data.ReadPlayers(c.mMissing ? nullptr : c.mText.c_str()), c.mState) << c.mWhat;
        // This runs after failed reads too, when there is no player, so PlayerName has to give an
        // empty name for what mCurrentPlayer holds then.
        EXPECT_STREQ(cPlayerData::PlayerName(data.mCurrentPlayer).Text(), c.mCurrent) << c.mWhat;
        // Older files and files without players are well-formed XML, yet they count as no player
        // file just like damaged ones.
        EXPECT_EQ(data.mNoPlayerFile, c.mState != cPlayerData::FileState::Loaded) << c.mWhat;
        EXPECT_EQ(data.mGameMode, c.mGameMode) << c.mWhat;
        if (c.mState != cPlayerData::FileState::Loaded)
        {
            // A first installation: an empty document ready for the first player.
            EXPECT_EQ(data.PlayerCount(), 0) << c.mWhat;
            EXPECT_TRUE(data.mClassicHighscores.IsEmpty()) << c.mWhat;
        }
    }
}

// The theme and the features of the current player are worked on in the data object itself.
// SelectPlayer has to store them with the player being left before it fetches those of the player
// chosen; the steps below change values on both sides to catch a missing half.
TEST(PlayerFile, CurrentPlayerBringsItsThemeAndFeatures)
{
    Players data;
    ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\" CurrentPlayer=\"A-1\"", TWO_PLAYERS).c_str()),
              cPlayerData::FileState::Loaded);
    EXPECT_EQ(data.mPlayerTheme, 1);
    EXPECT_TRUE(data.FindFeature("jokers")->mNoShow);
    // The file says nothing about "bombs" for Ann. FindFeature must still return an entry, since
    // the result is used without a null check, and that entry must be off.
    EXPECT_FALSE(data.FindFeature("bombs")->mNoShow);

    // Switching keeps each player's own choices: Ann's winter and jokers stay hers.
    data.FindFeature("bombs")->mShown = true;
    // PlayerAt counts from 0 in the order of the file, so 1 is Bob.
    data.SelectPlayer(data.PlayerAt(1));
    EXPECT_EQ(data.mPlayerTheme, 0);
    // Bob has no "Features" element at all, so SelectPlayer must reset the flags and not merely
    // overwrite those it finds.
    EXPECT_FALSE(data.FindFeature("jokers")->mNoShow);
    EXPECT_FALSE(data.FindFeature("bombs")->mShown);
    // Both values are changed before the switch because the switch is what stores them for Bob.
    data.FindFeature("locks")->mNoShow = true;
    data.mPlayerTheme = 1;
    data.SelectPlayer(data.PlayerAt(0));
    EXPECT_EQ(data.mPlayerTheme, 1);
    EXPECT_TRUE(data.FindFeature("jokers")->mNoShow);
    EXPECT_FALSE(data.FindFeature("locks")->mNoShow);
    data.SelectPlayer(data.PlayerAt(1));
    EXPECT_EQ(data.mPlayerTheme, 1) << "Bob's theme was kept when Ann was chosen";
    EXPECT_TRUE(data.FindFeature("locks")->mNoShow);

    // A new player starts fresh, whatever the player before had switched off.
    data.CreatePlayer("Cy");
    // Bob was current with "locks" switched off, so this fails if CreatePlayer leaves the flags of
    // the previous player in place.
    EXPECT_FALSE(data.FindFeature("locks")->mNoShow);
    EXPECT_FALSE(data.FindFeature("jokers")->mNoShow);
}

// A player's theme is 0 or 1. Any other number, and text that is no number, reads as 0, and the
// file still counts as Loaded.
TEST(PlayerFile, ThemeOutsideTheTwoChoicesIsSummer)
{
    for (const char* theme : {"2", "-1", "77", "winter"})
    {
        Players data;
        std::string player = std::string("<Player Id=\"x\" Theme=\"") + theme + "\"><Name>Z</Name></Player>";
        ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\"", player).c_str()),
                  cPlayerData::FileState::Loaded);
        EXPECT_EQ(data.mPlayerTheme, 0) << theme;
    }
}

// Reading joins the scores of all players into one sorted list for each game mode, and
// AddHighscore places new ones among everybody's.
TEST(PlayerFile, HighscoreListsAndPlaces)
{
    Players data;
    ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\" CurrentPlayer=\"b-2\"", TWO_PLAYERS).c_str()),
              cPlayerData::FileState::Loaded);
    // Equal scores: the higher level first.
    cHighscore* first = data.mClassicHighscores.First();
    // Stops here on an empty list, as the next lines use the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->mName.Text(), "Bob");
    EXPECT_EQ(first->mLevel, 4);
    EXPECT_STREQ(data.mClassicHighscores.Next(first)->mName.Text(), "Ann");
    EXPECT_EQ(data.mActionHighscores.Count(), 1);

    // The rows build on each other, so their order matters. The list starts as 500, 500, 90. The
    // score 1000 becomes the first entry and gives 2; 95 lands fourth and gives 1, as do the other
    // rows down to seventh place; 0 lands twelfth and gives 0.
    struct Case
    {
        int32_t mScore, mLevel, mPlace;
    } cases[] = {{1000, 1, 2}, {95, 2, 1}, {500, 4, 1}, {1, 1, 1}, {2, 1, 1},
                 {3, 1, 1},    {4, 1, 1},  {5, 1, 1},   {0, 9, 0}, {6, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(data.AddHighscore(c.mScore, c.mLevel), c.mPlace) << c.mScore;
    // Only the entry added last is marked, and the eleventh is stored all the same.
    std::vector<int32_t> latest;
    // Walks the whole list, so a mark left on an earlier entry would show as a second number in
    // the result.
    for (cHighscore* e = data.mClassicHighscores.First(); e != nullptr; e = data.mClassicHighscores.Next(e))
        if (e->mLatest)
            latest.push_back(e->mScore);
    // 6 is the score in the last row of the table, although it stands in the middle of the list.
    EXPECT_EQ(latest, std::vector<int32_t>{6});
    EXPECT_EQ(data.mClassicHighscores.Last()->mScore, 0);
    // Three entries came from the file and ten from the table; the list is not cut at ten.
    EXPECT_EQ(data.mClassicHighscores.Count(), 13);
    EXPECT_NE(FindElement(data.mCurrentPlayer, "Highscores/ClassicGame"), nullptr);

    // AddHighscore chooses its list by mGameMode. The file named no mode, so the scores above went
    // by the default, 1, into the classic list.
    data.mGameMode = cPlayerData::MODE_PUZZLE;
    EXPECT_THROW(data.AddHighscore(1, 1), vpwError) << "puzzles have no highscores";
}

// List entries carry the player's name in mName, so a change to a player has to reach the lists of
// both modes, not just the player's own element.
TEST(PlayerFile, RenamingOrDeletingRebuildsTheLists)
{
    Players data;
    ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\" CurrentPlayer=\"b-2\"", TWO_PLAYERS).c_str()),
              cPlayerData::FileState::Loaded);
    // 9999 beats both 500s, so this entry is the first one in the checks that follow.
    data.AddHighscore(9999, 7);
    data.RenamePlayer(data.mCurrentPlayer, "Robert");
    EXPECT_STREQ(data.mClassicHighscores.First()->mName.Text(), "Robert");
    EXPECT_TRUE(data.mClassicHighscores.First()->mLatest) << "the newest entry stays marked";
    EXPECT_STREQ(data.mActionHighscores.First()->mName.Text(), "Robert");

    // The current player is the one deleted, so DeletePlayer must also choose a successor and
    // bring in that player's theme. Code that held the old pointer has to read mCurrentPlayer
    // again.
    data.DeletePlayer(data.mCurrentPlayer);
    EXPECT_EQ(data.PlayerCount(), 1);
    EXPECT_STREQ(cPlayerData::PlayerName(data.mCurrentPlayer).Text(), "Ann");
    EXPECT_EQ(data.mPlayerTheme, 1) << "the remaining player's own theme";
    // Bob's 9999, 500 and 90 are gone and Ann's 500 is left. The one action score was his too,
    // which empties that list.
    EXPECT_EQ(data.mClassicHighscores.Count(), 1);
    EXPECT_TRUE(data.mActionHighscores.IsEmpty());
}

// A name reads as the texts of its "Name" joined, and whatever the file held
// there (markup inside, a second "Name", white space written as references)
// is written back as that one text and reads back the same; so do names
// given to new and renamed players. A name of white space only is empty.
// "Symbols on flowers" belongs to each player, survives the file, and reads
// as off from a file written before it existed or holding a value of nothing.
TEST(PlayerFile, FlowerSymbolsAreEachPlayersOwnAndSurviveTheFile)
{
    struct Case
    {
        // Placed inside the tag as it stands; the empty string gives a player without the
        // attribute.
        const char* mAttribute; // what Ann's "Player" holds
        bool mOn;
    } cases[] = {
        {"", false},
        {"FlowerSymbols=\"1\"", true},
        {"FlowerSymbols=\"true\"", true},
        {"FlowerSymbols=\"0\"", false},
        {"FlowerSymbols=\"yes please\"", false},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        Players data;
        const std::string players = std::string("<Player Id=\"A-1\" ") + c.mAttribute +
                                    "><Name>Ann</Name></Player><Player Id=\"b-2\"><Name>Bob</Name></Player>";
        ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\" CurrentPlayer=\"A-1\"", players).c_str()),
                  cPlayerData::FileState::Loaded);
        EXPECT_EQ(data.mFlowerSymbols, c.mOn) << c.mAttribute;

        // Bob turns his on; Ann keeps hers as it was.
        data.SelectPlayer(data.PlayerAt(1));
        EXPECT_FALSE(data.mFlowerSymbols) << c.mAttribute << ": Bob's file has none";
        data.mFlowerSymbols = true;
        data.SelectPlayer(data.PlayerAt(0));
        EXPECT_EQ(data.mFlowerSymbols, c.mOn) << c.mAttribute;
        // Ann is current at this point, so in the rows where hers is on, the new player would
        // inherit it if CreatePlayer did not clear the flag.
        data.CreatePlayer("Cy");
        EXPECT_FALSE(data.mFlowerSymbols) << "a new player starts without symbols";
        // Cy became current when created. Going back to Bob makes his the id that is written as
        // the current player.
        data.SelectPlayer(data.PlayerAt(1));
        // Needed before writing: it puts values held in the data object, such as the current
        // player's id, into the document. The argument ends up in the root's "UniqueIdSeed".
        data.PrepareForSave(1);
        const std::string written = XmlRoundTrip::WriteToText(data.mPlayers, folder.File("players.xml"));

        Players again;
        ASSERT_EQ(again.ReadPlayers(written.c_str()), cPlayerData::FileState::Loaded) << written;
        EXPECT_TRUE(again.mFlowerSymbols) << written << ": Bob was current";
        // Index 0 is Ann and 2 is Cy; Bob, at 1, was checked above as the current player. Taking
        // Cy after Ann also shows that Ann's choice does not carry over.
        for (const auto& [index, on] : {std::pair{0, c.mOn}, std::pair{2, false}})
        {
            again.SelectPlayer(again.PlayerAt(index));
            EXPECT_EQ(again.mFlowerSymbols, on) << written << " player " << index;
        }
    }
}

TEST(PlayerFile, NamesSurviveWritingAndReadingAgain)
{
    struct Case
    {
        const char* mNameXml; // what the file holds inside "Player"
        const char* mName;
    };
    // Text inside a child element is not part of the name, so "<b>x</b>Bo" gives "Bo". A space
    // written as a reference adds to the plain one behind it, hence two spaces before "lead". The
    // last row shows that names are held with one byte per character: the reference for e9 becomes
    // the single byte E9, not UTF-8.
    const Case cases[] = {
        {"<Name>Ann</Name>", "Ann"},
        {"<Name>An<b/>n</Name>", "Ann"},
        {"<Name><b>x</b>Bo</Name>", "Bo"},
        {"<Name>first</Name><Name>second</Name>", "first"},
        {"<Name>&#x20; lead</Name>", "  lead"},
        {"<Name>trail &#x0a;</Name>", "trail \n"},
        {"<Name>&#x20;</Name>", ""},
        {"<Name>&#x20;<b/>&#x0a;&#x0d;</Name>", ""},
        {"<Name>   </Name>", ""},
        {"<Name/>", ""},
        {"", ""},
        {"<Name>&#x2f;root &amp; &lt;x&gt; &#xe9;</Name>", "/root & <x> \xE9"},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        Players data;
        std::string player = std::string("<Player Id=\"p\">") + c.mNameXml + "</Player>";
        // A player with an empty or absent name is still a player, so each of these files must
        // load.
        ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\"", player).c_str()),
                  cPlayerData::FileState::Loaded)
            << c.mNameXml;
        EXPECT_STREQ(cPlayerData::PlayerName(data.mCurrentPlayer).Text(), c.mName) << c.mNameXml;
        // The new player becomes current, so the rename in the next line touches only the second
        // one. The first keeps what the file gave it.
        data.CreatePlayer(c.mName);
        // For an empty name this gives " 2", so a leading space has to survive in a renamed player
        // as well.
        data.RenamePlayer(data.mCurrentPlayer, vpwString(c.mName) + vpwString(" 2"));
        // PrepareForSave is not called here: names must already be in the document when
        // CreatePlayer and RenamePlayer return.
        std::string written = XmlRoundTrip::WriteToText(data.mPlayers, folder.File("players.xml"));

        Players again;
        ASSERT_EQ(again.ReadPlayers(written.c_str()), cPlayerData::FileState::Loaded) << written;
        ASSERT_EQ(again.PlayerCount(), 2) << written;
        EXPECT_STREQ(cPlayerData::PlayerName(again.PlayerAt(0)).Text(), c.mName) << written;
        EXPECT_EQ(std::string(cPlayerData::PlayerName(again.PlayerAt(1)).Text()), std::string(c.mName) + " 2")
            << written;
    }
}

TEST(PlayerFile, FirstPlayerOfAFirstInstallation)
{
    Players data;
    ASSERT_EQ(data.ReadPlayers(nullptr), cPlayerData::FileState::Missing);
    // Set before there is a player; it must turn up both in the root as "CurrentGameMode" and in
    // the player as "GameMode".
    data.mGameMode = 2;
    vpwXMLEntity* player = data.CreatePlayer("Dee");
    EXPECT_FALSE(data.mNoPlayerFile);
    EXPECT_EQ(data.mCurrentPlayer, player);
    data.PrepareForSave(77);
    const vpwXMLEntity* root = data.mPlayers.Root();
    // The version written must be the one ReadPlayers accepts: 12 counts as older and 14 as
    // unreadable.
    EXPECT_STREQ(root->Attributes.Find("FileVersion")->Value.Text(), "13");
    EXPECT_STREQ(root->Attributes.Find("UniqueIdSeed")->Value.Text(), "77");
    EXPECT_STREQ(root->Attributes.Find("CurrentPlayer")->Value.Text(), "id-1");
    EXPECT_STREQ(root->Attributes.Find("CurrentGameMode")->Value.Text(), "2");
    EXPECT_STREQ(player->Attributes.Find("GameMode")->Value.Text(), "2");
    // A new player gets feature elements even though no feature was changed.
    EXPECT_NE(FindElement(player, "Features/forces"), nullptr);
}

// Uses cPlayerData itself, because Players replaces the very method under test.
TEST(PlayerFile, RealPlayerIdsAreVersionFourUuids)
{
    cPlayerData data;
    data.ReadPlayers(nullptr);
    vpwString first = data.CreatePlayer("A")->Attributes.Find("Id")->Value;
    vpwString second = data.CreatePlayer("B")->Attributes.Find("Id")->Value;
    for (const vpwString& id : {first, second})
    {
        // 32 hexadecimal digits and four dashes. The digit at index 14 is the UUID version, and
        // the one at 19 holds the variant, whose top bits 10 leave only 8, 9, a or b.
        ASSERT_EQ(id.Length(), 36) << id.Text();
        EXPECT_EQ(id.Text()[14], '4') << id.Text();
        EXPECT_NE(std::string("89ab").find(id.Text()[19]), std::string::npos) << id.Text();
        for (int32_t dash : {8, 13, 18, 23})
            EXPECT_EQ(id.Text()[dash], '-');
    }
    EXPECT_FALSE(first.Equals(second.Text()));
}

// Themes 0 to 2 are good in a saved game, one more than a player may choose, since a game can be
// saved in a bonus level.
TEST(PlayerFile, SavedGamesAreCheckedBeforeUse)
{
    struct Case
    {
        const char* mWhat;
        const char* mSavedGame;
        bool mUsable;
        int32_t mTheme;
    } cases[] = {
        {"winter game", "<ClassicGame><Screen Theme=\"1\"/></ClassicGame>", true, 1},
        {"bonus level", "<ClassicGame><Screen Theme=\"2\"/></ClassicGame>", true, 2},
        {"no Screen", "<ClassicGame/>", false, 0},
        {"no theme", "<ClassicGame><Screen/></ClassicGame>", false, 0},
        {"theme 3", "<ClassicGame><Screen Theme=\"3\"/></ClassicGame>", false, 0},
        {"theme -1", "<ClassicGame><Screen Theme=\"-1\"/></ClassicGame>", false, 0},
        {"no game", "<ActionGame><Screen Theme=\"0\"/></ActionGame>", false, 0},
    };
    for (const Case& c : cases)
    {
        Players data;
        std::string player = std::string("<Player Id=\"p\"><Name>P</Name>") + c.mSavedGame + "</Player>";
        ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\"", player).c_str()),
                  cPlayerData::FileState::Loaded);
        int32_t theme = 0;
        // The last row does have a saved game, but for another mode, so the search must go by the
        // element name given.
        EXPECT_EQ(data.SavedGameTheme("ClassicGame", theme), c.mUsable) << c.mWhat;
        if (c.mUsable)
        {
            EXPECT_EQ(theme, c.mTheme) << c.mWhat;
        }
    }
}

// The value is held between 0 and the number of levels passed in, here 20. The last row does not
// fit into 32 bits and must end at 20, not wrap round to something small or negative.
TEST(PlayerFile, HighestLevelStaysWithinTheLevelList)
{
    struct Case
    {
        const char* mValue;
        int32_t mExpected;
    } cases[] = {{"5", 5}, {"30", 20}, {"-4", 0}, {"", 0}, {"99999999999", 20}};
    for (const Case& c : cases)
    {
        Players data;
        std::string player =
            std::string("<Player Id=\"p\" HighestActionLevel=\"") + c.mValue + "\"><Name>P</Name></Player>";
        ASSERT_EQ(data.ReadPlayers(File("FileVersion=\"13\"", player).c_str()),
                  cPlayerData::FileState::Loaded);
        EXPECT_EQ(data.HighestLevel(cPlayerData::MODE_ACTION, 20), c.mExpected) << c.mValue;
        // The file has only the action attribute, so this shows that each mode reads its own and
        // that a missing one means 0.
        EXPECT_EQ(data.HighestLevel(cPlayerData::MODE_CLASSIC, 20), 0) << "absent";
    }
}

} // namespace
