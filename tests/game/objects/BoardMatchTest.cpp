// Runs, chains and combos: which flowers vanish when a flower is checked, how
// waves are scored, colour crackers, trains of specials and the reachable
// count of the stuck test.
#include "support/BoardTestKit.h"

#include <gtest/gtest.h>

using namespace BoardTest;

namespace
{
// A board of one centred train whose flowers at thePlaces are marked for the
// next match check, played until it settles.
struct Played
{
    std::string Board;
    int32_t Score;
    int32_t Poofs;
};

Played Play(Game& theGame, const char* theFlowers, std::vector<int32_t> thePlaces)
{
    theGame.AddCentredTrain(theFlowers);
    for (int32_t place : thePlaces)
        theGame.Ball(0, place)->CheckNext = true;
    theGame.Settle();
    return {theGame.Describe(), theGame.mBoard.mGameScore, theGame.mBoard.mTotalNumberOfPoofs};
}
} // namespace

TEST(Matches, RunsOfThreeOrMoreVanishWhenAFlowerInThemIsChecked)
{
    const struct
    {
        const char* Flowers;
        std::vector<int32_t> Checked;
        const char* After;
        int32_t Score;
    } cases[] = {
        {"grrrg", {3}, "gg", 15},   // examined from the front
        {"grrrg", {2}, "gg", 15},   // ... or the middle
        {"grrrg", {1}, "grrrg", 0}, // from its rear flower only: nothing behind matches
        {"grrg", {2}, "grrg", 0},   // two are no run
        {"grrrrrg", {3}, "gg", 45}, // a run of five
        {"gr*rg", {3}, "gg", 15},   // a joker matches every colour
        {"g*rr", {3}, "g", 15},       {"gr#rrg", {4}, "gr#rrg", 0}, // a bomb matches none
        {"brr[rg]b", {3}, "bgb", 15}, // a double in a run of its first colour keeps the second
        {"brr[gr]b", {3}, "bgb", 15}, // ... or of its second colour, the first
        {"bgg[rg]b", {3}, "brb", 15},
    };
    for (const auto& c : cases)
    {
        Game game;
        const Played played = Play(game, c.Flowers, c.Checked);
        EXPECT_EQ(played.Board, c.After) << c.Flowers << " " << c.Checked[0];
        EXPECT_EQ(played.Score, c.Score) << c.Flowers;
    }
}

TEST(Matches, AFlowerThatMetABusyNeighbourIsCheckedAgainOnceItSettles)
{
    Game game;
    game.mScreen.mRunRules = false;
    game.AddCentredTrain("rrrg");
    gBall* rear = game.Ball(0, 0);
    rear->Swapping = true;
    game.Ball(0, 2)->CheckNext = true;
    EXPECT_FALSE(game.mBoard.CheckMatches());
    EXPECT_TRUE(rear->CheckNext);
    EXPECT_TRUE(game.Ball(0, 2)->CheckNext);
    rear->Swapping = false;
    EXPECT_TRUE(game.mBoard.CheckMatches());
    EXPECT_EQ(game.Describe(), "r~r~r~g");
    game.mScreen.mRunRules = true;
    game.Settle();
    EXPECT_EQ(game.Describe(), "g");
}

TEST(Matches, WavesAfterTheFirstAreChainsAndCountInTheStatistics)
{
    const struct
    {
        const char* Flowers;
        int32_t Checked;
        const char* After;
        int32_t Score, Chain, Chains, Longest;
    } cases[] = {
        // bbb vanish; the halves join and make rrr: 15, then 15 + 30.
        {"grbbbrrg", 3, "gg", 60, 2, 1, 2},
        // three waves: 15; 15 + 30; four flowers 30 + 4 x 30.
        {"grrbbyyybrrg", 6, "gg", 210, 3, 1, 3},
    };
    for (const auto& c : cases)
    {
        Game game;
        const Played played = Play(game, c.Flowers, {c.Checked});
        EXPECT_EQ(played.Board, c.After) << c.Flowers;
        EXPECT_EQ(played.Score, c.Score) << c.Flowers;
        EXPECT_EQ(game.mBoard.mChainCount, c.Chain) << c.Flowers;
        EXPECT_EQ(game.mBoard.mStatsChainCount, c.Chains) << c.Flowers;
        EXPECT_EQ(game.mBoard.mStatsLongestChain, c.Longest) << c.Flowers;
        EXPECT_EQ(game.mBoard.mFlyers.size(), static_cast<size_t>(c.Chain)) << c.Flowers;
    }
}

TEST(Matches, SeveralRunsInOneWaveAreACombo)
{
    Game game;
    game.mBoard.mLockTimeout = 0;
    const Played played = Play(game, "brrrgggb", {2, 5});
    EXPECT_EQ(played.Board, "bb");
    EXPECT_EQ(played.Score, 160); // 60 + 0 + 100
    EXPECT_EQ(played.Poofs, 6);
    EXPECT_EQ(game.mBoard.mStatsComboCount, 1);
    EXPECT_EQ(game.mBoard.mLockTimeout, 1000); // (1 + 1) x 500
    ASSERT_EQ(game.mBoard.mFlyers.size(), 1u);
    const std::vector<gScoreLineText>& lines = game.mBoard.mFlyers[0];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_STREQ(lines[0].Text.Text(), "60");
    EXPECT_STREQ(lines[1].Text.Text(), "Combo 100");
    EXPECT_NEAR(game.mBoard.mFlyerDistances[0], 0.0, 1e-12); // between the outermost flowers
    const std::vector<std::string>& sounds = game.mScreen.mSounds;
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "SOUND_GAME_POOF1");
    EXPECT_EQ(sounds[1], "SOUND_GAME_COMBO");
}

TEST(Matches, TheLevelFactorScalesEveryPart)
{
    const struct
    {
        int32_t Factor;
        const char* Flowers;
        int32_t Checked;
        int32_t Score;
    } cases[] = {
        {2, "grrrg", 3, 30},     // first action level
        {3, "grrrrg", 3, 90},    // second classic level, a run of four
        {2, "grbbbrrg", 3, 120}, // a chain in the action game: 30 + 30 + 60
    };
    for (const auto& c : cases)
    {
        Game game;
        game.mBoard.mFactor = c.Factor;
        EXPECT_EQ(Play(game, c.Flowers, {c.Checked}).Score, c.Score) << c.Flowers << " " << c.Factor;
    }
}

TEST(Matches, AColourCrackerTakesEveryIdleFlowerOfItsColourButNoSpecials)
{
    Game game;
    game.mBoard.mLook.ColorCrackerLabel = "Cracked %s";
    const Played played = Play(game, "brr5rgr*rb", {2});
    EXPECT_EQ(played.Board, "bg*b");
    EXPECT_EQ(played.Poofs, 5);
    EXPECT_EQ(played.Score, 45);
    ASSERT_FALSE(game.mBoard.mFlyers.empty());
    EXPECT_STREQ(game.mBoard.mFlyers[0][0].Text.Text(), "Cracked 45");
    EXPECT_EQ(game.mBoard.mBonusesCollected, 1);
}

TEST(Matches, CollectedBonusesCountAndKeysOpenEveryLock)
{
    Game game;
    const Played played = Play(game, "g!bgrr1r3rg!b", {4});
    EXPECT_EQ(played.Board, "gbggb");
    EXPECT_EQ(game.mBoard.mStatsCoinCount, 1);
    EXPECT_EQ(game.mBoard.mBonusesCollected, 2);
    EXPECT_EQ(game.mBoard.mBonusFlyers, (std::vector<std::string>{"IMAGE_GAME_BONUS_COIN_FLY"}));
}

TEST(Specials, ATrainOfBombsAndJokersOnlyIsClearedWithABonus)
{
    const struct
    {
        int32_t Mode;
        const char* Flowers;
        int32_t Score;
    } cases[] = {
        {gBoard::GAME_CLASSIC, "#*#", 4000},
        {gBoard::GAME_CLASSIC, "**", 4000},
        {gBoard::GAME_PUZZLE, "#*#", 0},
        {gBoard::GAME_CLASSIC, "#*r", 0}, // not only specials: nothing happens
    };
    for (const auto& c : cases)
    {
        Game game(c.Mode);
        game.mBoard.mLockTimeout = 0;
        game.AddCentredTrain(c.Flowers);
        game.Settle();
        EXPECT_EQ(game.mBoard.mGameScore, c.Score) << c.Mode << " " << c.Flowers;
        EXPECT_EQ(game.mBoard.mTrains.IsEmpty(), c.Score > 0 || c.Mode == gBoard::GAME_PUZZLE) << c.Flowers;
    }
}

TEST(Reachable, CountsTheFlowersOfAColourThatCouldStillComeTogether)
{
    const struct
    {
        const char* Flowers;
        int32_t Place;
        int32_t Count;
    } cases[] = {
        {"grrg", 1, 2},       // a block that can move
        {"rgrgr", 0, 3},      // scattered: every one counts
        {"r!gr", 0, 0},       // a lock behind a gap ends the walk; the block cannot move
        {"!rgrr", 2, 2},      // the locked flower beyond the gap is not counted
        {"r!rr", 0, 0},       // a locked direct neighbour counts but blocks every swap
        {"!r!g!r!g!r", 0, 0}, // all locked: stuck
        {"!gr8g", 1, 0},      // force left cannot move to the only free side
        {"!gr9g", 1, 1},      // force right can
    };
    for (const auto& c : cases)
    {
        Game game;
        gTrain* train = game.AddCentredTrain(c.Flowers);
        gBall* ball = game.Ball(0, c.Place);
        EXPECT_EQ(game.mBoard.CountReachable(train, ball, 1), c.Count) << c.Flowers << " " << c.Place;
    }
}
