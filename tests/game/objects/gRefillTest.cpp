// The refill by random type and the stuck test by mode, headless, with boards
// in the notation of BoardTestKit.h (r g b y p o: colours 0 to 5).
#include "objects/gBall.h"
#include "objects/gTrain.h"
#include "rules/gColorMask.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

#include <array>

using namespace GameTest;

namespace
{
// Flowers per colour index over every train, and the number of each kind.
struct Census
{
    std::array<int32_t, 6> colours{};
    int32_t flowers = 0;
    int32_t bombs = 0;
    int32_t jokers = 0;
    int32_t doubles = 0;
    int32_t withBonus = 0;
};

Census Count(const gGame& theGame)
{
    Census census;
    for (gTrain* train = theGame.mTrains.First(); train != nullptr; train = theGame.mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
        {
            ball->CountColours(census.colours.data());
            ++census.flowers;
            census.bombs += ball->IsBomb();
            census.jokers += ball->IsJoker();
            census.doubles += ball->IsDouble();
            census.withBonus += ball->Bonus != 0;
        }
    return census;
}

std::array<int32_t, 6> Minus(const std::array<int32_t, 6>& theAfter, const std::array<int32_t, 6>& theBefore)
{
    std::array<int32_t, 6> added{};
    for (size_t i = 0; i < added.size(); ++i)
        added[i] = theAfter[i] - theBefore[i];
    return added;
}
} // namespace

TEST(Refill, NewFlowersByRandomType)
{
    struct Case
    {
        const char* level;
        const char* board;
        int32_t randomType;
        std::array<int32_t, 6> completed; // flowers added per colour before the extras
        int32_t extras;                   // added in colours the case checks below
    };
    const Case cases[] = {
        // Type 1: red x 2 and green x 1 are completed to three; nothing more.
        {R"(<level nr="1"/>)", "rrbbbg", RANDOM_COMPLETE, {1, 2, 0, 0, 0, 0}, 0},
        // Type 4: an absent colour is completed too, then as many again.
        {R"(<level nr="1"/>)", "rrrggg", RANDOM_EXTRA_ALL_COLOURS, {0, 0, 3, 0, 0, 0}, 3},
        // Type 2 and 3: completion, then as many again.
        {R"(<level nr="1"/>)", "rrbbb", RANDOM_EXTRA_KNOWN, {1, 0, 0, 0, 0, 0}, 1},
        {R"(<level nr="1"/>)", "rrbbb", RANDOM_EXTRA_ANY, {1, 0, 0, 0, 0, 0}, 1},
        // Every colour at three or more: nothing is needed.
        {R"(<level nr="1"/>)", "rrrgggbbb", RANDOM_EXTRA_ALL_COLOURS, {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_CLASSIC, c.level);
        rig.Tick();
        gGame& game = *rig.mGame;
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            rig.mGenerator.Seed(seed);
            rig.Board(c.board);
            game.mRandomType = c.randomType;
            const Census before = Count(game);
            const int32_t created = game.mTotalNumberOfBallsCreated;
            const bool refilled = game.Refill();
            const Census after = Count(game);
            std::array<int32_t, 6> added = Minus(after.colours, before.colours);
            int32_t total = 0;
            for (int32_t n : added)
                total += n;
            int32_t completed = 0;
            for (int32_t n : c.completed)
                completed += n;
            SCOPED_TRACE(std::string(c.board) + " type " + std::to_string(c.randomType) + " seed " +
                         std::to_string(seed));
            EXPECT_EQ(refilled, completed > 0);
            EXPECT_EQ(total, completed + c.extras);
            EXPECT_EQ(game.mTotalNumberOfBallsCreated - created, total);
            for (size_t i = 0; i < added.size(); ++i)
                EXPECT_GE(added[i], c.completed[i]) << "colour " << i;
            if (c.randomType == RANDOM_EXTRA_KNOWN)
            {
                EXPECT_EQ(added[1], 0) << "type 2 adds only colours already on the board";
            }
            EXPECT_EQ(added[3] + added[4] + added[5], 0) << "only the level's three colours";
            // One to three new flowers enter all from one side; more from both.
            const int32_t trains = game.mTrains.Count();
            EXPECT_EQ(trains, total == 0 ? 1 : total <= 3 ? 2 : 3);
        }
    }
}

TEST(Refill, TypeThreeReachesColoursTypeTwoDoesNot)
{
    int32_t greenSeen[2] = {0, 0};
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
    rig.Tick();
    for (int32_t type : {RANDOM_EXTRA_KNOWN, RANDOM_EXTRA_ANY})
        for (uint32_t seed = 1; seed <= 40; ++seed)
        {
            rig.mGenerator.Seed(seed);
            rig.Board("rrbbb");
            rig.mGame->mRandomType = type;
            rig.mGame->Refill();
            greenSeen[type - RANDOM_EXTRA_KNOWN] += Count(*rig.mGame).colours[1];
        }
    EXPECT_EQ(greenSeen[0], 0);
    EXPECT_GT(greenSeen[1], 0);
}

TEST(Refill, TypeFiveFillsAnEmptyBoardWithBonuses)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" coinBonus="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    game.ClearBoard();
    game.mRandomType = RANDOM_FILL;
    ASSERT_TRUE(game.Refill());
    const Census census = Count(game);
    // Up to the start number (12), then as many again, within the 29 the track holds.
    EXPECT_EQ(census.flowers, 24);
    EXPECT_EQ(census.withBonus, 24);
    EXPECT_EQ(game.mTrains.Count(), 2);

    // Without a train only type 5 refills.
    game.ClearBoard();
    game.mRandomType = RANDOM_EXTRA_ALL_COLOURS;
    EXPECT_FALSE(game.Refill());
    EXPECT_TRUE(game.mTrains.IsEmpty());
}

TEST(Refill, AFullTrackTakesNothingAndSpecialsShareTheRoomLeft)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" numberOfColors="4" bombs="1" jokers="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    ASSERT_EQ(game.MaxBalls(), 29);
    rig.Board("rrbbbbbbbbbbbbbbbbbbbbbbbbbbg"); // 29 flowers, red and green short
    EXPECT_FALSE(game.Refill());
    EXPECT_EQ(game.mTrains.Count(), 1);

    // 20 flowers, two of each short colour to add, and nine bombs and nine
    // jokers due: they share the five places left, Round(9 / 18 x 5) = 3 bombs.
    rig.Board("rgbbbbbbbbbyyyyyyyyy");
    game.mTotalNumberOfBallsCreated = 100;
    game.mTotalNumberOfBombsCreated = 0;
    game.mTotalNumberOfJokersCreated = 0;
    game.mRandomType = RANDOM_COMPLETE;
    ASSERT_TRUE(game.Refill());
    const Census census = Count(game);
    EXPECT_EQ(census.flowers, 29);
    EXPECT_EQ(census.bombs, 3);
    EXPECT_EQ(census.jokers, 2);
    EXPECT_EQ(game.mTotalNumberOfBombsCreated, 3);
    EXPECT_EQ(game.mTotalNumberOfJokersCreated, 2);
}

TEST(Refill, DoublesFollowTheirShareOfEverythingCreated)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" doubles="1" doublePercentage="50"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rrbbbg");
    game.mTotalNumberOfBallsCreated = 3;
    game.mTotalNumberOfDoublesCreated = 2;
    game.mRandomType = RANDOM_COMPLETE;
    ASSERT_TRUE(game.Refill());
    // Six created in all, half of them doubles: one more than the two made.
    EXPECT_EQ(Count(game).doubles, 1);
    EXPECT_EQ(game.mTotalNumberOfDoublesCreated, 3);
}

TEST(Refill, APuzzleThatWouldNeedFlowersIsStuck)
{
    Rig rig(gBoard::GAME_PUZZLE, R"(<level nr="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rrrggbbb");
    ASSERT_TRUE(game.Refill());
    EXPECT_EQ(rig.Describe(), "rrrggbbb") << "nothing is added";
    EXPECT_TRUE(game.mStuck);
    EXPECT_FALSE(game.mPlaying);
    EXPECT_EQ(rig.Count("SOUND_GAME_UH_OH"), 1);
    EXPECT_EQ(rig.mScreen->mStuckViewDelay, gGame::STUCK_VIEW_DELAY);
    game.Refill();
    EXPECT_EQ(rig.Count("SOUND_GAME_UH_OH"), 1) << "once";
}

TEST(StuckTest, ByMode)
{
    struct Case
    {
        int32_t mode;
        const char* board;
        bool movePossible;
        bool stuck;
    };
    const Case cases[] = {
        {gBoard::GAME_CLASSIC, "rgbrgbrgb", true, false},
        // Locked flowers of scattered colours leave no move.
        {gBoard::GAME_CLASSIC, "!rg!b!r!g!bgbr", false, true},
        {gBoard::GAME_ACTION, "!rg!b!r!g!bgbr", false, true},
        // A block of three with a free swap inside it (two reds) is a move.
        {gBoard::GAME_CLASSIC, "!rrr!g", true, false},
        {gBoard::GAME_CLASSIC, "g!rrrb", true, false},
        // Every flower locked.
        {gBoard::GAME_CLASSIC, "!g!r!g!r", false, true},
        // Puzzles are never declared stuck here (their refill decides).
        {gBoard::GAME_PUZZLE, "!rg!b!r!g!bgbr", false, false},
    };
    for (const Case& c : cases)
    {
        Rig rig(c.mode, R"(<level nr="1"/>)");
        rig.Tick();
        rig.Board(c.board);
        EXPECT_EQ(rig.mGame->IsMovePossible(), c.movePossible) << c.board;
        rig.mGame->StuckCheck();
        EXPECT_EQ(rig.mGame->mStuck, c.stuck) << c.mode << " " << c.board;
    }
}
