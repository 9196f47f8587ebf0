// The move finder and the row model it thinks with: what a swap clears, which
// swap a good player takes, preparing moves, locks and forces, puzzles.
#include "objects/gMoveFinder.h"
#include "rules/gRowModel.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

using namespace GameTest;

namespace
{
// A row in the board notation (r g b y p o, [xy] a double, * joker, # bomb,
// ! locked, a digit after a flower its bonus).
gRowModel Row(const std::string& theFlowers)
{
    static const std::string letters = "rgbypo";
    gRowModel row;
    for (const std::string& token : BoardTest::Tokens(theFlowers))
    {
        gRowModel::Flower flower;
        size_t at = 0;
        flower.Locked = token[at] == '!';
        at += flower.Locked ? 1 : 0;
        if (token[at] == '*')
        {
            flower.Joker = true;
            flower.Colours = 63;
            ++at;
        }
        else if (token[at] == '#')
        {
            flower.Bomb = true;
            ++at;
        }
        else if (token[at] == '[')
        {
            flower.Colours = (1 << letters.find(token[at + 1])) | (1 << letters.find(token[at + 2]));
            at += 4;
        }
        else
            flower.Colours = 1 << letters.find(token[at++]);
        if (at < token.size())
            flower.Bonus = token[at] - '0';
        row.Flowers.push_back(flower);
    }
    return row;
}
} // namespace

TEST(RowModel, ASwapPlaysOutToRest)
{
    struct Case
    {
        const char* row;
        int32_t rear;
        const char* after;
        int32_t vanished, waves, combos;
    };
    const Case cases[] = {
        {"rgrr", 0, "g", 3, 1, 0},
        // The reds go, the halves join and the greens follow as a chain.
        {"ggrrgrg", 4, "", 7, 2, 0},
        // A run that the swap's checks do not reach stays where it is.
        {"grrrbg", 4, "grrrgb", 0, 0, 0},
        // A double in a run of its first colour stays as its second; the greens
        // it then leads are examined from it, their rear, and so stay too.
        {"rr[rg]gg", 0, "ggg", 2, 1, 0},
        // Two runs at once: a combo.
        {"rrbrbb", 2, "", 6, 1, 1},
        // A bomb at the joint explodes; the greens meet as two.
        {"g#rrgr", 4, "gg", 4, 1, 0},
        // The joker runs with the reds; the bomb left alone clears itself.
        {"*rr#r", 3, "", 5, 1, 0},
    };
    for (const Case& c : cases)
    {
        gRowModel row = Row(c.row);
        const gRowModel::Outcome outcome = row.Swap(c.rear);
        EXPECT_EQ(row.Key(), c.after) << c.row;
        EXPECT_EQ(outcome.Vanished, c.vanished) << c.row;
        EXPECT_EQ(outcome.Waves, c.waves) << c.row;
        EXPECT_EQ(outcome.Combos, c.combos) << c.row;
    }
}

TEST(RowModel, LocksAndForcesHoldFlowers)
{
    struct Case
    {
        const char* row;
        int32_t rear;
        bool allowed;
    };
    const Case cases[] = {{"rg", 0, true},  {"!rg", 0, false}, {"r!g", 0, false}, {"r8g", 0, false},
                          {"r9g", 0, true}, {"rg9", 0, false}, {"rg8", 0, true},  {"rg", 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Row(c.row).CanSwap(c.rear), c.allowed) << c.row << " " << c.rear;
    EXPECT_TRUE(Row("rrgg").HasStrandedColour());
    EXPECT_FALSE(Row("rrrggg").HasStrandedColour());
    EXPECT_TRUE(Row("rr[rg]gg*").HasStrandedColour() == false) << "a double counts in both colours";
}

TEST(MoveFinder, TakesTheSwapAGoodPlayerWould)
{
    struct Case
    {
        const char* row;
        bool puzzle;
        int32_t rear; // -1: no move
    };
    const Case cases[] = {
        {"rgrr", false, 0},
        // A chain beats a plain run of three elsewhere.
        {"ggrrgrgbbyb", false, 4},
        // No single swap makes a run: the first swap that prepares one.
        {"rgbrr", false, 0},
        // A force left holds the red in front of it; the run is made the other way.
        {"r8grr", false, 1},
        // Locked out, or colours too few: no move.
        {"r!grr", false, -1},
        {"rgbrgb", false, -1},
        // A puzzle without a way to clear it (two greens): the player still
        // makes the run there is, or waits when no run can come.
        {"rrgrg", true, 2},
        {"rgbrgb", true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gMoveFinder::BestSwap(Row(c.row), c.puzzle), c.rear) << c.row;
}

TEST(MoveFinder, PreparingMovesReachARun)
{
    // Rows where no single swap makes a run: each preparing move must bring
    // the run nearer, not swap a pair back and forth.
    // The last two need more swaps than the finder looks ahead: it gathers
    // three of a colour step by step.
    for (const char* start : {"rggbbgrbbgrr", "bgrgrgrbb", "rgbrr", "grbgybgrryybbrg", "rgbyrgbyrgby"})
    {
        gRowModel row = Row(start);
        const int32_t limit = static_cast<int32_t>(row.Flowers.size());
        int32_t moves = 0;
        int32_t vanished = 0;
        while (vanished == 0 && moves < limit)
        {
            const int32_t rear = gMoveFinder::BestSwap(row, false);
            ASSERT_GE(rear, 0) << start << " at " << row.Key();
            vanished = row.Swap(rear).Vanished;
            ++moves;
        }
        EXPECT_GT(vanished, 0) << start << " ends at " << row.Key();
    }
}

TEST(MoveFinder, PuzzleRowsAreClearedByItsMoves)
{
    // The two-colour row, the generator's row of seed 7, and rows of four
    // colours that need a long way round (a run made early strands a colour).
    for (const char* start : {"rgrrgrg", "bbggrbrgr", "rgrrbbbgbggyryy", "byyygggrbbbgyrr"})
    {
        gRowModel row = Row(start);
        int32_t moves = 0;
        while (!row.IsEmpty() && moves < 40)
        {
            const int32_t rear = gMoveFinder::BestSwap(row, true);
            ASSERT_GE(rear, 0) << start << " at " << row.Key();
            row.Swap(rear);
            ASSERT_FALSE(!row.IsEmpty() && row.HasStrandedColour()) << start << " at " << row.Key();
            ++moves;
        }
        EXPECT_TRUE(row.IsEmpty()) << start;
    }
}

TEST(MoveFinder, FindsTheMoveOnTheBoard)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" numberOfColors="5"/>)");
    rig.Tick();
    rig.Board("ggrrgrgbbyb");
    gBall* from = nullptr;
    gBall* to = nullptr;
    ASSERT_TRUE(gMoveFinder::FindMove(*rig.mGame, from, to));
    EXPECT_EQ(from, rig.Ball(0, 4));
    EXPECT_EQ(to, rig.Ball(0, 5));
    // Played through the game, the chain clears seven flowers.
    rig.mGame->RequestSwap(from, to);
    rig.Settle();
    rig.Ticks(60);
    EXPECT_EQ(rig.mGame->mTotalNumberOfPoofs, 7);
    EXPECT_EQ(rig.mGame->mStatsLongestChain, 2);
    // A stuck game or a busy train offers no move.
    rig.Board("rgrr");
    rig.mGame->mStuck = true;
    EXPECT_FALSE(gMoveFinder::FindMove(*rig.mGame, from, to));
    rig.mGame->mStuck = false;
    rig.Ball(0, 1)->Poofing = true;
    EXPECT_FALSE(gMoveFinder::FindMove(*rig.mGame, from, to));
    rig.Ball(0, 1)->Poofing = false;
}

TEST(RowModel, KeyCodesTellApartWhatTheKeyTellsApart)
{
    // The puzzle search tells positions apart by their flowers' key codes:
    // they must differ exactly where the rows' keys differ, or the search
    // merges positions that play differently or looks at one position twice.
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"rgb", "rgb", true},   {"rgb", "rbg", false}, {"r", "!r", false}, // a lock holds the flower
        {"r8", "r", false},                                                // a force holds the flower
        {"r8", "r9", false},                                               // ... each way its own
        {"r1", "r", true},                                                 // a coin does not change the play
        {"r2g", "r7g", true},                                              // nor a jewel or a letter
        {"[rg]", "r", false},                                              // a double
        {"[rg]", "[gr]", true},                                            // ... in either order
        {"*", "#", false},                                                 // joker and bomb
        {"!*8", "!*8", true},   {"rr", "r", false},                        // one flower more
    };
    auto codes = [](const gRowModel& theRow)
    {
        std::vector<uint16_t> result;
        for (const gRowModel::Flower& flower : theRow.Flowers)
            result.push_back(flower.KeyCode());
        return result;
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Row(c.a).Key() == Row(c.b).Key(), c.same) << c.a << " " << c.b;
        EXPECT_EQ(codes(Row(c.a)) == codes(Row(c.b)), c.same) << c.a << " " << c.b;
    }
    // A joker's colours and a bomb's do not show in the key.
    gRowModel joker = Row("*");
    joker.Flowers[0].Colours = 1;
    EXPECT_EQ(joker.Flowers[0].KeyCode(), Row("*").Flowers[0].KeyCode());
    gRowModel bomb = Row("#");
    bomb.Flowers[0].Colours = 4;
    EXPECT_EQ(bomb.Flowers[0].KeyCode(), Row("#").Flowers[0].KeyCode());
}

TEST(MoveFinder, PuzzleSearchTakesTheSameFirstMove)
{
    // The first move of the search on rows with every kind of flower, as the
    // search has always chosen it (the level tool's tables rest on these
    // choices): a change in what the search keeps of a position, in the order
    // it looks at positions or in how it tells them apart shows here. The
    // last row looks at every position the search allows.
    struct Case
    {
        const char* row;
        int32_t rear;
    };
    const Case cases[] = {
        {"rgrrbbbgbggyryy", 1},
        {"byyygggrbbbgyrr", 7},
        {"r1rgr1ggbgbb", 3},
        {"rg[rb]bgrbg*", 4},
        {"r#grrgbgbb#b", 0},
        {"rr8gr!gggbrbb", 2},
        // A run the board has not taken, next to a coin of its colour.
        {"gr1rrbgbrbgg1", 6},
        {"yb[rg]ry*gbg[by]rbyr", 4},
        {"ggyyryygbbryggbbrb", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gMoveFinder::BestSwap(Row(c.row), true), c.rear) << c.row;
}
