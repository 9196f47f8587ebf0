// The board's arithmetic without flowers: colour masks, the track mapping and
// its inverse, scores and lock-timer credits.
#include "rules/gColorMask.h"
#include "rules/gScoreRules.h"
#include "rules/gTrack.h"
#include "vpwError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Rada;

namespace
{
constexpr double PI = 3.14159265358979323846;
// The game screen's track with 40-pixel flowers.
const gTrack kTrack(1369.7343969696, 400.0, 300.0, 218.0, -PI / 2, 40.0);
const double N = 1369.7343969696 / 40.0;
} // namespace

TEST(ColorMask, SingleColoursAndNoColourMapToTheirIndex)
{
    const struct
    {
        int32_t Mask;
        int32_t Index;
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(gColorMask::ToIndex(c.Mask), c.Index) << c.Mask;
        if (c.Index >= 0)
        {
            EXPECT_EQ(gColorMask::FromIndex(c.Index), c.Mask);
        }
    }
}

TEST(ColorMask, AMaskOfSeveralColoursIsRefused)
{
    for (int32_t mask : {3, 5, 63, 64, -1, 48})
    {
#ifdef NDEBUG
        EXPECT_EQ(gColorMask::ToIndex(mask), -1) << mask;
#else
        EXPECT_THROW(gColorMask::ToIndex(mask), vpwError) << mask;
#endif
        EXPECT_FALSE(gColorMask::IsSingle(mask)) << mask;
    }
}

TEST(Track, PointsOfTheCircleAtEachQuarterAndAcrossTheTrack)
{
    const struct
    {
        double Distance, Lateral, X, Y;
    } cases[] = {
        {0.0, 0.0, 400.0, 518.0},    // the bottom
        {N / 4, 0.0, 618.0, 300.0},  // counter-clockwise: the right side
        {-N / 4, 0.0, 182.0, 300.0}, // the left side
        {N / 2, 0.0, 400.0, 82.0},   // the top
        {0.0, 1.0, 400.0, 478.0},    // one flower towards the centre
        {N / 4, -0.5, 638.0, 300.0}, // half a flower outwards
        {N / 8, 0.0, 400.0 + 218.0 * std::cos(-PI / 4), 300.0 - 218.0 * std::sin(-PI / 4)},
    };
    for (const auto& c : cases)
    {
        double x = 0.0;
        double y = 0.0;
        kTrack.Point(c.Distance, c.Lateral, x, y);
        EXPECT_NEAR(x, c.X, 1e-6) << c.Distance << " " << c.Lateral;
        EXPECT_NEAR(y, c.Y, 1e-6) << c.Distance << " " << c.Lateral;
        int32_t ix = 0;
        int32_t iy = 0;
        kTrack.Point(c.Distance, c.Lateral, ix, iy);
        EXPECT_EQ(ix, static_cast<int32_t>(std::floor(c.X + 0.5)));
        EXPECT_EQ(iy, static_cast<int32_t>(std::floor(c.Y + 0.5)));
    }
}

TEST(Track, ScreenPointsMapBackToTheirTrackCoordinatesAllRoundTheCircle)
{
    for (double d = -N / 2 + 0.01; d < N / 2; d += 0.37)
        for (double l : {-1.0, 0.0, 0.25, 2.0})
        {
            double x = 0.0;
            double y = 0.0;
            kTrack.Point(d, l, x, y);
            double distance = 0.0;
            double lateral = 0.0;
            kTrack.Coords(x, y, distance, lateral);
            EXPECT_NEAR(distance, d, 1e-9) << d << " " << l;
            EXPECT_NEAR(lateral, l, 1e-9) << d << " " << l;
        }
}

TEST(Track, TheVisibleRangeIsOpenAtBothEnds)
{
    const struct
    {
        double Distance;
        bool Visible;
    } cases[] = {{0.0, true},     {N / 2 - 1e-6, true},  {N / 2, false},
                 {-N / 2, false}, {-N / 2 + 1e-6, true}, {40.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(kTrack.IsOnTrack(c.Distance), c.Visible) << c.Distance;
}

TEST(Track, SizesAnglesAndPointsTowardsTheCentre)
{
    EXPECT_EQ(gTrack(1600.0, 0, 0, 250, 0, 40.0).MaxBalls(), 34);
    EXPECT_EQ(kTrack.MaxBalls(), 29);
    EXPECT_NEAR(kTrack.RadiusInFlowers(), 5.45, 1e-12);
    EXPECT_NEAR(kTrack.DrawAngle(0.0), 0.0, 1e-12);
    EXPECT_NEAR(kTrack.DrawAngle(N / 4), PI / 2, 1e-12);
    EXPECT_NEAR(kTrack.DrawAngle(-N / 4), -PI / 2, 1e-12);
    EXPECT_NEAR(std::fabs(kTrack.DrawAngle(N / 2)), PI, 1e-12);
    int32_t x = 0;
    int32_t y = 0;
    kTrack.PointTowardsCentre(0.0, 0.5, x, y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 409);
    kTrack.PointTowardsCentre(N / 4, 0.0, x, y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
}

TEST(ScoreRules, LevelFactorGrowsWithTheLevelAndDoublesInTheActionGame)
{
    const struct
    {
        int32_t Mode, Place, Factor;
    } cases[] = {{gScoreRules::GAME_CLASSIC, 0, 1},
                 {gScoreRules::GAME_CLASSIC, 4, 9},
                 {gScoreRules::GAME_ACTION, 0, 2},
                 {gScoreRules::GAME_ACTION, 4, 18},
                 {3, 2, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(gScoreRules::LevelFactor(c.Mode, c.Place), c.Factor) << c.Mode << " " << c.Place;
}

TEST(ScoreRules, WorkedExamplesOfWaves)
{
    const struct
    {
        int32_t Factor, Poofs, Chain, Combo, Base, ChainBonus, ComboBonus;
    } cases[] = {
        {1, 3, 1, 0, 15, 0, 0},     // a run of 3 right after a swap
        {1, 5, 1, 0, 45, 0, 0},     // a run of 5
        {1, 3, 2, 0, 15, 30, 0},    // a second wave of 3
        {1, 3, 3, 0, 15, 60, 0},    // a third: four times the base
        {1, 6, 1, 1, 60, 0, 100},   // two runs of 3 at once
        {1, 6, 2, 1, 60, 120, 300}, // the same as a second wave
        {2, 3, 1, 0, 30, 0, 0},     // first action level
        {9, 4, 1, 0, 270, 0, 0},    // fifth classic level
        {1, -3, 1, 0, 15, 0, 0},    // the third flower burnt by a laser bolt
    };
    for (const auto& c : cases)
    {
        const gWaveScore score = gScoreRules::Wave(c.Factor, c.Poofs, c.Chain, c.Combo);
        EXPECT_EQ(score.Base, c.Base) << c.Factor << " " << c.Poofs << " " << c.Chain << " " << c.Combo;
        EXPECT_EQ(score.ChainBonus, c.ChainBonus) << c.Poofs << " " << c.Chain;
        EXPECT_EQ(score.ComboBonus, c.ComboBonus) << c.Poofs << " " << c.Combo;
    }
}

TEST(ScoreRules, LockCreditsNeverPassTheMaximum)
{
    const gLockTimes times; // max 1000, bomb 200, score 250, chain 333, combo 500
    const struct
    {
        int32_t Timeout, Combo, Chain, Expected;
    } cases[] = {
        {0, 0, 1, 250},    // a plain wave
        {0, 1, 1, 1000},   // a combo of two runs: 2 x 500
        {0, 0, 2, 333},    // a chain
        {100, 0, 3, 433},  // a longer chain earns the same
        {0, 1, 2, 1000},   // chain and combo: 333 + 1000, capped
        {900, 0, 1, 1000}, // capped
        {0, 0, 0, 250},    // a wave without a swap before it counts as a first wave
    };
    for (const auto& c : cases)
        EXPECT_EQ(gScoreRules::CreditLockTime(times, c.Timeout, c.Combo, c.Chain), c.Expected)
            << c.Timeout << " " << c.Combo << " " << c.Chain;
    EXPECT_EQ(gScoreRules::CreditBomb(times, 100), 300);
    EXPECT_EQ(gScoreRules::CreditBomb(times, 900), 1000);
}
