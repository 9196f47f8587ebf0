// Trains on the track: drift and joining, splitting, placing new trains,
// inserting bombs and jokers, doubles and the nearest flower.
#include "support/BoardTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace BoardTest;

namespace
{
// Distances count one unit per flower, so N is the track length in flowers. The placing tests
// expect new trains to enter half of N from zero on either side.
const double N = gTrack::LENGTH / 40.0;

// Follows the board's own list from the rearmost train to the foremost, so the expected values
// must be given in that order.
std::vector<double> Distances(const gBoard& theBoard)
{
    std::vector<double> distances;
    for (gTrain* train = theBoard.mTrains.First(); train != nullptr; train = theBoard.mTrains.Next(train))
        distances.push_back(train->Distance);
    return distances;
}
} // namespace

// Distance is the rear edge of a train, so its centre is Distance plus half its flower count.
// Three flowers at 10 have their centre at 11.5 and move back by 11.5 / 35 in one tick.
TEST(Drift, ATrainCentredOnZeroStaysAndOthersCloseAThirtyFifthOfTheirOffset)
{
    const struct
    {
        const char* Flowers;
        double Distance, After;
    } cases[] = {
        {"rgbrgbrgbr", -20.0, -20.0 + 15.0 / 35.0}, // centre at -15
        {"rgbrgbrgbr", -5.0, -5.0},                 // centred
        {"rgb", 10.0, 10.0 - 11.5 / 35.0},          // from ahead
    };
    for (const auto& c : cases)
    {
        Game game;
        game.AddTrain(c.Flowers, c.Distance);
        game.Tick();
        ASSERT_EQ(game.mBoard.mTrains.Count(), 1);
        EXPECT_NEAR(game.mBoard.mTrains.First()->Distance, c.After, 1e-12) << c.Flowers << " " << c.Distance;
        // A flower's position is its centre, half a unit ahead of its rear edge. Checking it shows
        // that the tick moves the flowers along with the train's Distance.
        gBall* rear = game.Ball(0, 0);
        EXPECT_NEAR(rear->PosX, c.After + 0.5, 1e-12);
    }
}

// The rear train ends at -0.05 and the other starts at 0, a gap of 0.05. Together they would cover
// about 0.0586 in this step and overlap, so each takes only its part of the gap: the rear train
// moves about 0.0256, to -2.0244.
TEST(Drift, TrainsThatMeetShareTheGapByTheirSpeedsAndJoin)
{
    Game game;
    game.AddTrain("rg", -2.05); // speed 1.05 / 35 = 0.03
    game.AddTrain("by", 0.0);   // speed -1 / 35
    game.mBoard.MoveTrains(false);
    ASSERT_EQ(game.Describe(), "rgby");
    const double share = 0.03 / (0.03 + 1.0 / 35.0) * 0.05;
    EXPECT_NEAR(game.mBoard.mTrains.First()->Distance, -2.05 + share, 1e-12);
    EXPECT_EQ(game.mBoard.mTrains.First()->Speed, 0.0);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_NEAR(game.Ball(0, i)->PosX, -2.05 + share + i + 0.5, 1e-12);
}

TEST(Drift, OverlappingTrainsAtRestJoinWithoutAnUndefinedShare)
{
    // Both speeds are 0: the share of the gap is 0, not 0 / 0.
    Game game;
    // Two flowers starting at -1 are centred on zero, which gives a drift speed of 0. Both trains
    // cover the same two units, so the rear one keeps its place and the other's flowers line up
    // ahead of it.
    game.AddTrain("rg", -1.0);
    game.AddTrain("by", -1.0);
    game.mBoard.MoveTrains(false);
    ASSERT_EQ(game.Describe(), "rgby");
    EXPECT_TRUE(std::isfinite(game.mBoard.mTrains.First()->Distance));
    EXPECT_EQ(game.mBoard.mTrains.First()->Distance, -1.0);
}

// The centres, -9 and 6, are both off zero, so an ordinary move would shift both trains.
TEST(Drift, OnlyIfAloneLeavesSeveralTrainsWhereTheyAre)
{
    Game game;
    game.AddTrain("rg", -10.0);
    game.AddTrain("by", 5.0);
    game.mBoard.MoveTrains(true);
    EXPECT_EQ(Distances(game.mBoard), (std::vector<double>{-10.0, 5.0}));
}

// A train that loses its rear flower must raise its Distance by one, or the remaining flowers
// would jump back. In the middle case r covers -1.5 to -0.5 and b starts at 0.5, where it already
// stood.
TEST(Split, RemovingAFlowerLeavesTheRestInPlace)
{
    const struct
    {
        int32_t Place;
        const char* After;
        std::vector<double> Distances;
    } cases[] = {
        {0, "gb", {-0.5}},         // the rear flower: the train starts one unit later
        {2, "rg", {-1.5}},         // the front flower
        {1, "r | b", {-1.5, 0.5}}, // the middle: two trains with a one-unit gap
    };
    for (const auto& c : cases)
    {
        Game game;
        game.AddTrain("rgb", -1.5);
        game.Ball(0, c.Place)->Poof(gColorMask::COLOR_ALL, true, false);
        EXPECT_EQ(game.Describe(), c.After) << c.Place;
        EXPECT_EQ(Distances(game.mBoard), c.Distances) << c.Place;
    }
    // A train that loses its last flower leaves the board's list instead of staying there empty.
    Game single;
    single.AddTrain("r", 3.0);
    single.Ball(0, 0)->Poof(1, true, false);
    EXPECT_TRUE(single.mBoard.mTrains.IsEmpty());
}

// The halves have their centres at -2 and 2 and touch when these reach -1.5 and 1.5. Each tick
// leaves 34/35 of the offset, and 2 x (34/35)^n falls to 1.5 at about n = 10, hence the bound of
// 15. No swap is made: joining alone must start the check that finds the four b.
TEST(Split, TheHalvesDriftTogetherAndTheJointFindsTheRunItMakes)
{
    Game game;
    game.AddCentredTrain("rbbgbbr");
    game.Ball(0, 3)->Poof(gColorMask::COLOR_ALL, true, false);
    ASSERT_EQ(game.Describe(), "rbb | bbr");
    EXPECT_EQ(Distances(game.mBoard), (std::vector<double>{-3.5, 0.5}));
    int32_t ticks = 0;
    // The cap ends the loop if the halves never meet, so the test fails instead of hanging.
    while (game.mBoard.mTrains.Count() > 1 && ticks < 30)
    {
        game.Tick();
        ++ticks;
    }
    EXPECT_LT(ticks, 15);
    EXPECT_EQ(game.Describe(), "rb~b~b~b~r");
    game.Settle();
    EXPECT_EQ(game.Describe(), "rr");
    EXPECT_EQ(game.mBoard.mGameScore, 30);
}

// The bomb is the front flower of the rear train, so it has a neighbour on one side only until the
// trains join. Afterwards it alone is gone and the flowers around it close up.
TEST(Join, ABombAtTheJointExplodesWhenTheTrainsTouch)
{
    Game game;
    game.mBoard.mLockTimeout = 100;
    game.AddTrain("rg#", -10.0);
    game.AddTrain("bp", 5.0);
    while (game.mBoard.mTrains.Count() > 1)
        game.Tick();
    EXPECT_EQ(game.Describe(), "rg#~bp");
    EXPECT_EQ(game.mBoard.mLockTimeout, 300); // the bomb's time is credited
    ASSERT_FALSE(game.mScreen.mSounds.empty());
    EXPECT_EQ(game.mScreen.mSounds.back(), "SOUND_GAME_EXPLODE");
    game.Settle();
    EXPECT_EQ(game.Describe(), "rgbp");
    EXPECT_EQ(game.mBoard.mTotalNumberOfPoofs, 0); // a bomb is no poof
}

TEST(Place, NewTrainsEnterBehindAndAheadOfAllOthers)
{
    Game game;
    gTrain* first = game.mBoard.NewTrain();
    AddToken(first, "r");
    AddToken(first, "g");
    first->PlaceAtEnd();
    EXPECT_DOUBLE_EQ(first->Distance, N / 2);
    gTrain* rear = game.mBoard.NewTrain();
    for (const char* token : {"r", "g", "b"})
        AddToken(rear, token);
    rear->PlaceAtStart();
    // The three flowers are subtracted because Distance is the rear edge: the front edge then lies
    // at -N / 2.
    EXPECT_DOUBLE_EQ(rear->Distance, -N / 2 - 3);
    EXPECT_EQ(game.mBoard.mTrains.First(), rear);

    // Beyond the visible ends when the trains already reach past them.
    Game far;
    far.AddTrain("rg", 28.0); // ends at 30
    gTrain* ahead = far.mBoard.NewTrain();
    AddToken(ahead, "b");
    ahead->PlaceAtEnd();
    // One unit stays free between the trains: 30 + 1 ahead, and below -20 - 1 - 2 = -23 behind,
    // where the new train's own two flowers count as well.
    EXPECT_DOUBLE_EQ(ahead->Distance, 31.0);
    far.mBoard.mTrains.First()->Distance = -20.0;
    gTrain* behind = far.mBoard.NewTrain();
    AddToken(behind, "b");
    AddToken(behind, "y");
    behind->PlaceAtStart();
    EXPECT_DOUBLE_EQ(behind->Distance, -23.0);
}

TEST(Train, BombsAndJokersAreNeverInsertedAtAnEnd)
{
    Game game;
    std::set<std::string> seen;
    // Three flowers have two inner places, so bombs and jokers give four layouts. Twenty draws of
    // each kind make it very unlikely that one is missed.
    for (int32_t i = 0; i < 40; ++i)
    {
        gTrain* train = game.AddCentredTrain("rgb");
        gBall* bomb = i % 2 == 0 ? train->AddBombAtRandom() : train->AddJokerAtRandom();
        ASSERT_NE(bomb, nullptr);
        seen.insert(game.Describe());
        // The train must go before the next round, or Describe and the flower lookup would see
        // more than one.
        delete train;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"r#gb", "rg#b", "r*gb", "rg*b"}));
    gTrain* single = game.AddTrain("r", 10.0);
    EXPECT_EQ(single->AddBombAtRandom(), nullptr);
}

TEST(Train, RandomDoublesStopWhenNoNormalFlowerIsLeft)
{
    Game game;
    // With two colours the second colour of a double can only be the other one, so the result is
    // fixed although the flower is picked at random.
    game.mBoard.mColorCount = 2;
    gTrain* train = game.AddCentredTrain("r*#g");
    EXPECT_TRUE(train->MakeRandomDouble(false));
    EXPECT_TRUE(train->MakeRandomDouble(false));
    EXPECT_EQ(game.Describe(), "[rg]*#[rg]");
    EXPECT_FALSE(train->MakeRandomDouble(false));
    gTrain* specials = game.AddTrain("*##", 10.0);
    EXPECT_FALSE(specials->MakeRandomDouble(true));
}

// At 1.0 the centres 0.5 and 1.5 are equally near and the rear one wins; 1.01 already tips to the
// next. Distances beyond the train give its end flower.
TEST(Train, NearestBallPrefersTheRearmostOfEquallyNearFlowers)
{
    Game game;
    gTrain* train = game.AddTrain("rgb", 0.0); // centres 0.5, 1.5, 2.5
    const struct
    {
        double Distance;
        int32_t Place;
    } cases[] = {{1.0, 0}, {1.01, 1}, {-5.0, 0}, {9.0, 2}, {2.0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(train->NearestBall(c.Distance), game.Ball(0, c.Place)) << c.Distance;
    // With no flower to return, the search throws instead of giving null.
    gTrain empty(&game.mBoard);
    EXPECT_THROW(empty.NearestBall(0.0), vpwError);
}

TEST(Train, LockingPicksAFreeFlowerAndCreditsTheTimer)
{
    Game game;
    game.mBoard.mLockTimeout = 0;
    // Only b is free, so the random pick is certain and the second call finds nothing to lock.
    gTrain* train = game.AddCentredTrain("!r!gb");
    EXPECT_TRUE(train->LockRandomBall());
    EXPECT_EQ(game.Describe(), "!r!g!b");
    EXPECT_EQ(game.mBoard.mLockTimeout, 250);
    EXPECT_FALSE(train->LockRandomBall());
    train->UnlockAll();
    // An opened lock keeps its sprite while its animation runs, so the test waits one tick more
    // than the animation's cels before it expects null.
    game.Ticks(BoardTestApp::LOCK_POOF_CELS + 1);
    EXPECT_EQ(game.Describe(), "rgb");
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(game.Ball(0, i)->LockSprite, nullptr);
}
