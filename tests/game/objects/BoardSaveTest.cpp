// A board saved in the middle of a swap and of a poof, restored into a fresh
// game, plays on exactly as the game it was saved from.
#include "core/cAsset.h"
#include "fuzz/XmlRoundTrip.h"
#include "support/BoardTestKit.h"
#include "vpwXMLDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace BoardTest;

namespace
{
// The process id in the name keeps test processes running at the same time from overwriting each
// other's file.
std::string Scratch()
{
    return (std::filesystem::temp_directory_path() / ("tomoma-board-" + std::to_string(getpid()) + ".xml"))
        .string();
}

// The board's whole state as the saved text: trains with their flowers and
// sprites, queued swaps, and the counters the rules change.
std::string Saved(const Game& theGame)
{
    vpwXMLDocument document;
    document.Root()->Name = "Board";
    const TestBoard& board = theGame.mBoard;
    vpwXMLEntity* root = document.Root();
    // Restore reads these attributes back under the same names, so a counter added here has to be
    // added there too.
    root->SetAttribute("GameScore", board.mGameScore);
    root->SetAttribute("ChainCount", board.mChainCount);
    root->SetAttribute("TotalNumberOfPoofs", board.mTotalNumberOfPoofs);
    root->SetAttribute("LockTimeout", board.mLockTimeout);
    root->SetAttribute("StatsChainCount", board.mStatsChainCount);
    root->SetAttribute("StatsLongestChain", board.mStatsLongestChain);
    root->SetAttribute("BonusesCollected", board.mBonusesCollected);
    board.SaveTrains(root);
    board.SaveGameActions(root);
    return XmlRoundTrip::WriteToText(document, Scratch());
}

// The reverse of Saved, for a game with no trains of its own yet. The random generator's state is
// not part of the text; the caller has to carry it over.
void Restore(Game& theGame, const std::string& theText)
{
    vpwXMLDocument document;
    document.Parse(theText.c_str());
    vpwXMLEntity* root = document.Root();
    TestBoard& board = theGame.mBoard;
    root->GetAttribute("GameScore", board.mGameScore);
    root->GetAttribute("ChainCount", board.mChainCount);
    root->GetAttribute("TotalNumberOfPoofs", board.mTotalNumberOfPoofs);
    root->GetAttribute("LockTimeout", board.mLockTimeout);
    root->GetAttribute("StatsChainCount", board.mStatsChainCount);
    root->GetAttribute("StatsLongestChain", board.mStatsLongestChain);
    root->GetAttribute("BonusesCollected", board.mBonusesCollected);
    board.LoadTrains(root->FirstChild("Trains"));
    board.LoadGameActions(root->FirstChild("GameActions"));
    // Must come last: a queued swap names its two flowers by id, and they can be found only once
    // the trains are loaded.
    theGame.mScreen.ResolveReferences();
}

// A board with a swap (o, p), a run of three red flowers poofing, a coin
// with a bonus timer and a padlock on its way in. The poof's halves join into
// a second run (bbb) later.
void Start(Game& theGame)
{
    // Longer than the at most 20 + 300 ticks the test plays, so the coin is still on its flower at
    // the end.
    theGame.mBoard.mBonusTimeout = 500;
    theGame.AddCentredTrain("bbrrrby1opg");
    // Places count from 0 and the digit belongs to the flower before it: y1 is place 6, o and p
    // are 7 and 8, and the last g is 9.
    theGame.Ball(0, 9)->Lock();
    theGame.mBoard.RequestSwap(theGame.Ball(0, 7), theGame.Ball(0, 8));
    theGame.Ball(0, 3)->CheckNext = true;
}
} // namespace

// The original plays 300 ticks past the save and so does the restored game; their saved texts must
// then be equal. Random numbers and new object ids have to start from the same point in both, or
// the texts would differ for reasons unrelated to saving.
TEST(SaveBoard, AGameSavedMidSwapAndMidPoofPlaysOnIdentically)
{
    const uint32_t kIdSeed = 900000;
    for (int32_t savedAt : {3, 6, 20})
    {
        std::string snapshot;
        std::string expected;
        uint32_t generatorState = 0;
        {
            // The original lives in its own block and is gone before the restored game is built,
            // so only the two texts and the generator state carry over.
            Game original;
            Start(original);
            original.Ticks(savedAt);
            // Makes sure the earliest save really falls within the swap and the first half of the
            // poof, should the timing ever change.
            if (savedAt == 3)
            {
                ASSERT_NE(original.Ball(0, 3)->Glitter, nullptr) << "mid-poof";
                ASSERT_FALSE(original.Ball(0, 3)->Hidden) << "before the poof's middle";
                ASSERT_FALSE(original.mBoard.mGameActions.IsEmpty()) << "mid-swap";
            }
            snapshot = Saved(original);
            // Taken at the moment of the snapshot, before the further ticks draw more numbers.
            generatorState = original.mBoard.mGenerator.State();
            cAsset::SetUniqueIdSeed(kIdSeed);
            original.Ticks(300);
            expected = Saved(original);
        }
        Game restored;
        Restore(restored, snapshot);
        // Compared before any tick, which tells a loss in loading from a difference that only
        // arises in play.
        EXPECT_EQ(Saved(restored), snapshot)
            << "saved at " << savedAt << ": the restored board saves as it was saved";
        restored.mBoard.mGenerator.Seed(generatorState);
        // Set again because the counter has moved on since the original used it.
        cAsset::SetUniqueIdSeed(kIdSeed);
        restored.Ticks(300);
        EXPECT_EQ(Saved(restored), expected) << "saved at " << savedAt;
        EXPECT_EQ(restored.Describe(), "y1po!g") << "saved at " << savedAt;
        // The red run scores 15. Then places 0, 1 and 5 meet as bbb, a second wave worth 15 + 30,
        // which makes 60.
        EXPECT_EQ(restored.mBoard.mGameScore, 60);
    }
    std::filesystem::remove(Scratch());
}

TEST(SaveBoard, ABrokenSaveLoadsIntoABoardTheRulesCanPlay)
{
    // The trains stand out of order at 5, -8 and 0, and the last has no flowers. After loading,
    // the one at -8 comes first and the empty one is gone.
    const char* saved =
        "<?xml version=\"1.0\"?><Board><Trains>"
        "<Train Distance=\"5\" Speed=\"nan\"><Balls>"
        "<Ball Type=\"77\" FirstColor=\"12\"/><Ball Type=\"2\" FirstColor=\"1\" SecondColor=\"3\"/>"
        "<Ball Type=\"1\" FirstColor=\"4\" Bonus=\"99\" Direction=\"-4\"/></Balls></Train>"
        "<Train Distance=\"-8\"><Balls><Ball Type=\"512\"/></Balls></Train>"
        "<Train Distance=\"0\"><Balls/></Train>"
        "</Trains><GameActions><Action ActionType=\"Swap\" FirstBall=\"4\" SecondBall=\"5\"/>"
        "</GameActions></Board>";
    Game game;
    vpwXMLDocument document;
    document.Parse(saved);
    game.mBoard.LoadTrains(document.Root()->FirstChild("Trains"));
    EXPECT_EQ(game.Describe(), "* | rrb9")
        << "sorted by distance; unknown kinds and colours become plain flowers";
    // The bonus number 99 in the text ends up as this kind, the 9 in the description above.
    EXPECT_EQ(game.Ball(1, 2)->Bonus, gBall::BONUS_FORCE_RIGHT);
    EXPECT_NO_THROW(game.Settle());
}
