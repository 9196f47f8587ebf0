// The game controller's own rules, headless: level start, completion and the
// switch of the refill rule, the lock timer, the random bonus draw, the bee
// timer, escapes and giving up, and the start level chosen before a screen.
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gTrain.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>

using namespace GameTest;

namespace
{
// Walks the trains and the balls in each of them, and adds every comparison as 0 or 1. A board
// without trains gives 0.
int32_t CountKind(const gGame& theGame, int32_t theKind)
{
    int32_t count = 0;
    for (gTrain* train = theGame.mTrains.First(); train != nullptr; train = theGame.mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            count += ball->GetKind() == theKind;
    return count;
}
} // namespace

// Each case builds a new rig on its own level text. The single tick makes the game start that
// level, so the row and the counters are read before any play has changed them.
TEST(GameStart, TheStartRowHasTheLevelsShares)
{
    struct Case
    {
        const char* level;
        // The row length counts bombs and jokers as well as coloured flowers. A double is one of
        // the coloured flowers and does not lengthen the row.
        int32_t flowers, doubles, bombs, jokers, minimumPoofs;
    };
    // The minimum poofs are ten for each coloured flower: 3 x 4 gives 120, 5 x 5 gives 250 and 2 x
    // 3 gives 60, and bombs or jokers add nothing. The third row is 25 coloured flowers plus 6
    // bombs, 31 in all; a plain 20 % of the 25 would have been 5. In the last case all 6 flowers
    // are doubles and the row stays at 6.
    const Case cases[] = {
        // 3 x 4, 10 % doubles, 8 % bombs and jokers: 12 + 1 + 1, one of them a double.
        {R"(<level nr="1" doubles="1" bombs="1" jokers="1"/>)", 14, 1, 1, 1, 120},
        {R"(<level nr="1"/>)", 12, 0, 0, 0, 120},
        {R"(<level nr="1" numberOfColors="5" initialFlowersPerColor="5" bombs="1" bombPercentage="20"/>)", 31,
         0, 6, 0, 250},
        {R"(<level nr="1" numberOfColors="2" initialFlowersPerColor="3" doubles="1" doublePercentage="100"/>)",
         6, 6, 0, 0, 60},
    };
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_CLASSIC, c.level);
        rig.Tick();
        const gGame& game = *rig.mGame;
        // Asserted, not just expected, because the checks below dereference the first train.
        ASSERT_EQ(game.mTrains.Count(), 1) << c.level;
        EXPECT_EQ(game.mTrains.First()->GetLength(), c.flowers) << c.level;
        EXPECT_EQ(CountKind(game, gBall::BALL_DOUBLE), c.doubles) << c.level;
        EXPECT_EQ(CountKind(game, gBall::BALL_BOMB), c.bombs) << c.level;
        EXPECT_EQ(CountKind(game, gBall::BALL_JOKER), c.jokers) << c.level;
        EXPECT_EQ(game.mMinimumPoofsForNextLevel, c.minimumPoofs) << c.level;
        EXPECT_EQ(game.mRandomType, RANDOM_EXTRA_ALL_COLOURS) << c.level;
        EXPECT_TRUE(game.mPlaying);
        // The row glides in from behind the visible track.
        EXPECT_LE(game.mTrains.First()->Distance + c.flowers, -game.FlowersPerRevolution() / 2) << c.level;
    }
}

// The level has the default 12 coloured flowers, so its minimum is 120 poofs. Until that is passed
// the refill rule is the common starting one; the level's own randomType takes over afterwards.
TEST(GameStart, CompletionSwitchesTheRefillRuleAfterTheMinimumPoofs)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" randomType="b"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    struct Step
    {
        int32_t poofs;
        double completion;
        int32_t randomType;
        int32_t sunStep;
    };
    // Completion is poofs x 100 / 120, held at 100, and the sun step is the whole part of 24 times
    // that share: 119 poofs give 23.8, so step 23. The rule changes when the minimum is exceeded,
    // not when it is reached: 120 keeps the first rule and 121 switches.
    const Step steps[] = {
        {1, 100.0 / 120, RANDOM_EXTRA_ALL_COLOURS, 0},
        {60, 50.0, RANDOM_EXTRA_ALL_COLOURS, 12},
        {119, 119 * 100.0 / 120, RANDOM_EXTRA_ALL_COLOURS, 23},
        {120, 100.0, RANDOM_EXTRA_ALL_COLOURS, 24},
        {121, 100.0, RANDOM_EXTRA_KNOWN, 24},
    };
    for (const Step& step : steps)
    {
        // The poof total is set by hand, so one game can be taken through the steps in rising
        // order without playing them.
        game.mTotalNumberOfPoofs = step.poofs;
        game.UpdateCompletion();
        EXPECT_DOUBLE_EQ(game.mLevelCompletion, step.completion) << step.poofs;
        EXPECT_EQ(game.mRandomType, step.randomType) << step.poofs;
        EXPECT_EQ(rig.mScreen->mCompletionStep, step.sunStep) << step.poofs;
    }
}

TEST(LockTimer, CountsDownLocksAndIsCreditedBack)
{
    // Start 5 s, reset 3 s, a lock credits 2.5 s, never above the 4 s maximum.
    Rig rig(gBoard::GAME_CLASSIC,
            R"(<level nr="1" locks="1" lockStartTime="5" lockResetTime="3" lockMaxTime="4"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rgbrgbrgb");
    // Times are kept in ticks, 100 to the second. The start time of 500 is kept although the
    // maximum is 400; the cap shows up when the timer is reset and credited.
    EXPECT_EQ(game.mLockTimeout, 500);
    game.Tick();
    EXPECT_EQ(game.mLockTimeout, 499);
    // The bar is a percentage of the maximum time, not of the start time, so here it stands at
    // 124.75, above 100.
    EXPECT_DOUBLE_EQ(rig.mScreen->mLockBar, 499 * 100.0 / 400);
    // One tick left makes the next Tick the expiry, without waiting out the countdown.
    game.mLockTimeout = 1;
    game.Tick();
    EXPECT_EQ(game.mLockTimeout, 400) << "reset 300 plus the score credit 250, capped at 400";
    // In the board text an exclamation mark stands before a locked flower.
    EXPECT_EQ(rig.Describe().find('!') != std::string::npos, true) << rig.Describe();
    EXPECT_EQ(rig.Count("SOUND_GAME_LOCK"), 1);

    // With two trains at expiry the timer waits at 0 until one train is left.
    gTrain* second = game.NewTrain();
    BoardTest::AddToken(second, "y");
    second->Distance = 10.0;
    game.mTrains.AddTail(second);
    second->PositionBalls();
    // The first Tick brings the timer to 0. The second shows that it stays there, neither going
    // below 0 nor restarting while both trains exist.
    game.mLockTimeout = 1;
    game.Tick();
    game.Tick();
    EXPECT_EQ(game.mLockTimeout, 0);
}

TEST(LockTimer, WithNothingToLockTheLockIsSkippedAndRetried)
{
    Rig rig(gBoard::GAME_CLASSIC,
            R"(<level nr="1" locks="1" lockStartTime="1" lockResetTime="2" lockMaxTime="2"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("!r!g!b");
    game.mLockTimeout = 1;
    EXPECT_NO_THROW(game.Tick());
    EXPECT_EQ(game.mLockTimeout, 200) << "restarted without a lock or its credit";
    EXPECT_EQ(rig.Describe(), "!r!g!b");
    // Frees the middle flower alone, so the next expiry has one candidate and the resulting board
    // does not depend on chance.
    rig.Ball(0, 1)->Unlock(false);
    game.mLockTimeout = 1;
    game.Tick();
    EXPECT_EQ(rig.Describe(), "!r!g!b") << "the next expiry locks the flower that became free";
}

TEST(LockTimer, WithoutLocksTheScreenShowsNoLockBar)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
    rig.Ticks(3);
    // A bar value of -1 means that there is no lock timer to show, as distinct from 0, a timer
    // that has run out.
    EXPECT_EQ(rig.mScreen->mLockBar, -1.0);
}

// The pool holds a kind as many times as its place among the kinds available now, so a uniform
// draw from it is weighted. With eight kinds it has 36 entries: the letter is drawn 1 time in 36,
// the last force 8 times in 36. A kind that is left out moves those behind it up one place.
TEST(BonusDraw, KindsAreWeightedByTheirPlaceInTheLevelsList)
{
    const std::string all =
        R"(<level nr="1" coinBonus="1" jewelBonus="1" colorCrackerBonus="1" keyBonus="1" )"
        R"(laserBonus="1" shuffleBonus="1" letterBonus="1" forces="1"/>)";
    struct Case
    {
        const char* board;
        bool laserFlying;
        std::map<int32_t, int32_t> weights;
    };
    const Case cases[] = {
        // No lock: the key is left out; letter 1, shuffle 2, laser 3 ... force right 8.
        {"rgbrgb", false, {{7, 1}, {6, 2}, {4, 3}, {5, 4}, {2, 5}, {1, 6}, {8, 7}, {9, 8}}},
        // A locked flower brings the key in at its place.
        {"r!gbrgb", false, {{7, 1}, {6, 2}, {3, 3}, {4, 4}, {5, 5}, {2, 6}, {1, 7}, {8, 8}, {9, 9}}},
        // A laser bonus on the board (or a bolt in flight) leaves the laser out.
        {"r4gbrgb", false, {{7, 1}, {6, 2}, {5, 3}, {2, 4}, {1, 5}, {8, 6}, {9, 7}}},
    };
    for (const Case& c : cases)
    {
        // The action game is used because it still has letters to collect; the classic game
        // further down drops them from the pool.
        Rig rig(gBoard::GAME_ACTION, all);
        rig.Tick();
        rig.Board(c.board);
        std::map<int32_t, int32_t> weights;
        for (int32_t kind : rig.mGame->BonusKindPool())
            ++weights[kind];
        EXPECT_EQ(weights, c.weights) << c.board;
    }
    // Without letters still to collect the letter is left out.
    Rig classic(gBoard::GAME_CLASSIC, all);
    classic.Tick();
    classic.Board("rgb");
    EXPECT_EQ(classic.mGame->BonusKindPool().front(), gBall::BONUS_SHUFFLE);
    Rig none(gBoard::GAME_CLASSIC, R"(<level nr="1" keyBonus="1"/>)");
    none.Tick();
    none.Board("rgb");
    // The level's one bonus is the key, and nothing is locked, so the pool is empty and the draw
    // answers 0 for no bonus.
    EXPECT_EQ(none.mGame->RandomBonusKind(), 0);
}

TEST(BeeTimer, BeesComeWhenThereIsSomethingToBring)
{
    // Only keys, and nothing locked: the timer runs out with nothing to give
    // and starts again, neither stopping for the level nor spawning bees.
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" keyBonus="1" locks="1" lockStartTime="100"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rgbrgbrgb");
    // Restarts the wait from this board, so the loop below outlasts a full delay, even the
    // longest.
    game.mBeeTimer->Reset();
    game.mBeeTimer->Play();
    for (int32_t i = 0; i < gGame::BEE_DELAY_MAX + 5; ++i)
        game.Update();
    EXPECT_TRUE(game.mBees.IsEmpty());
    EXPECT_TRUE(game.mBeeTimer->IsPlaying()) << "the wait starts again";
    // A locked flower makes the key available: the next expiry sends a bee.
    rig.Ball(0, 4)->Lock();
    // Stops at the first bee, so it is checked as it was spawned.
    for (int32_t i = 0; i < gGame::BEE_DELAY_MAX + 5 && game.mBees.IsEmpty(); ++i)
        game.Update();
    ASSERT_EQ(game.mBees.Count(), 1);
    // Integer division: nine flowers on the board give 1.
    EXPECT_EQ(game.mBees.First()->mPollinateCount, 9 / 6);
    EXPECT_FALSE(game.mBeeTimer->IsPlaying()) << "no second bee while one flies";

    Rig quiet(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
    quiet.Tick();
    EXPECT_FALSE(quiet.mGame->mBeeTimer->IsPlaying()) << "a level without bonuses never starts the bee timer";
}

TEST(GameFlow, AnEmptiedBoardEndsTheLevelWithAKeyBeforeTheSunIsFull)
{
    struct Case
    {
        int32_t mode;
        double completion;
        int32_t keysFlying;
    };
    // The key is given in the classic and action games while completion is below 100. A full sun
    // or a puzzle game gives none.
    const Case cases[] = {{gBoard::GAME_CLASSIC, 50.0, 1},
                          {gBoard::GAME_ACTION, 50.0, 1},
                          {gBoard::GAME_CLASSIC, 100.0, 0},
                          {gBoard::GAME_PUZZLE, 50.0, 0}};
    for (const Case& c : cases)
    {
        Rig rig(c.mode, R"(<level nr="1"/>)");
        rig.Tick();
        gGame& game = *rig.mGame;
        game.ClearBoard();
        rig.mScreen->SetLevelCompletion(c.completion);
        game.Update();
        EXPECT_FALSE(game.mPlaying);
        // An emptied board ends play without counting as stuck, yet the stuck view's delay is set
        // here too.
        EXPECT_FALSE(game.mStuck);
        EXPECT_EQ(rig.mScreen->mStuckViewDelay, gGame::STUCK_VIEW_DELAY);
        // A key in flight is held in the extra count and moves to the escape count when it lands.
        // The level grants no keys itself, so both counts can be compared with the same number.
        EXPECT_EQ(rig.mScreen->mExtraEscapeCount, c.keysFlying) << c.mode << " " << c.completion;
        EXPECT_EQ(std::count(rig.mApp.mEvents.begin(), rig.mApp.mEvents.end(), "AddEscape"), c.keysFlying)
            << "the session log records each key given";
        // The key flies to the ring and is counted there.
        rig.Ticks(200);
        EXPECT_EQ(rig.mScreen->mEscapeCount, c.keysFlying);
        EXPECT_FALSE(rig.mScreen->FlyersAlive());
    }
}

TEST(GameFlow, StuckGiveUpAndEscape)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" locks="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    // Locked flowers of scattered colours: no move is left.
    rig.Board("!rg!b!r!g!bgbr");
    game.Update();
    EXPECT_TRUE(game.mStuck);
    EXPECT_FALSE(game.mPlaying);
    EXPECT_EQ(rig.Count("SOUND_GAME_UH_OH"), 1);
    // UseEscape needs a key to spend, and this level gives none.
    rig.mScreen->AddEscapes(1, false, true);
    ASSERT_TRUE(rig.mScreen->UseEscape());
    EXPECT_FALSE(game.mStuck);
    EXPECT_TRUE(game.mPlaying);
    EXPECT_EQ(game.mLockTimeout, 1000);
    // The unlocking takes some ticks to finish, so the board is read after them.
    rig.Ticks(40);
    EXPECT_EQ(rig.Describe().find('!'), std::string::npos) << rig.Describe();
    EXPECT_EQ(rig.Count("SOUND_GAME_KEY"), 1);

    // Giving up leaves the same state as running out of moves, even though play had resumed. The
    // sound count is cumulative, hence 2.
    game.GiveUp();
    EXPECT_TRUE(game.mStuck);
    EXPECT_FALSE(game.mPlaying);
    EXPECT_EQ(rig.Count("SOUND_GAME_UH_OH"), 2);
}

TEST(GameFlow, NextLevelStopsAtTheLastLevel)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/><level nr="2"/>)");
    gGame& game = *rig.mGame;
    EXPECT_EQ(game.LevelIndex(), 0);
    game.NextLevel();
    EXPECT_EQ(game.LevelIndex(), 1);
    EXPECT_TRUE(game.mFirstTimeInLevel);
    // At the last level a further call leaves the index where it is and does not wrap to the
    // first.
    game.NextLevel();
    EXPECT_EQ(game.LevelIndex(), 1);
    // The action game doubles the level factor: 2i + 1, then 4i + 2.
    EXPECT_EQ(game.LevelFactor(), 3);
    Rig action(gBoard::GAME_ACTION, R"(<level nr="1"/><level nr="2"/>)");
    action.mGame->NextLevel();
    EXPECT_EQ(action.mGame->LevelFactor(), 6);
}

TEST(StartLevel, AChosenLevelBeforeAScreenExistsKeepsItsKeysForTheScreen)
{
    BoardTest::BoardTestApp app;
    vpwXMLDocument levels;
    levels.Parse(R"(<?xml version="1.0"?><levels><level nr="1" escapeCount="2"/><level nr="2"/>)"
                 R"(<level nr="3" escapeCount="1"/></levels>)");
    gGame game(&app, gBoard::GAME_CLASSIC, &levels);
    // The chosen level counts from 1 and the index from 0, so 3 becomes index 2.
    game.mChosenStartLevel = 3;
    EXPECT_NO_THROW(game.ChooseStartLevel()) << "no screen to hand the keys to yet";
    EXPECT_EQ(game.LevelIndex(), 2);
    {
        gHeadlessScreen screen(&app, &game, app.mWidgetManager.get());
        // The count is 2, not the third level's 1 nor the sum 3: skipping ahead still grants what
        // the first level gives.
        EXPECT_EQ(screen.mEscapeCount, 2) << "the first level's keys, given when the screen attaches";
        // Detaches the game before the screen goes out of scope, because the game outlives it and
        // would keep a pointer to a destroyed screen.
        game.SetScreen(nullptr);
    }
    app.ProcessDeferredDeletions();
}

TEST(StartLevel, NewThingsAreIntroducedOnce)
{
    struct Case
    {
        int32_t mode;
        const char* level;
        std::vector<std::string> features;
        std::string logEvent;
    };
    // The cases keep a pointer into this string, so it must outlive them.
    const std::string both = R"(<level nr="1" doubles="1" locks="1" letterBonus="1" shuffleBonus="1"/>)";
    const Case cases[] = {
        // Shuffles have no introduction; the action game introduces letters only.
        {gBoard::GAME_CLASSIC, both.c_str(), {"doubles", "locks", "letterBonus"}, "Level Nr=1"},
        {gBoard::GAME_ACTION, both.c_str(), {"letterBonus"}, "Level Nr=1"},
        {gBoard::GAME_PUZZLE,
         R"(<level nr="1" forces="1" doubles="1" initialFlowersPerColor="4"/>)",
         {"puzzleLevel", "forces"},
         "PuzzleLevel Nr=1"},
        {gBoard::GAME_BONUS, R"(<level nr="1" coinBonus="1"/>)", {"bonusLevel"}, "BonusLevel Nr=1"},
    };
    for (const Case& c : cases)
    {
        Rig rig(c.mode, c.level);
        rig.Tick();
        EXPECT_EQ(rig.mScreen->mFeatures, c.features) << c.level;
        ASSERT_FALSE(rig.mApp.mEvents.empty());
        EXPECT_EQ(rig.mApp.mEvents.back(), c.logEvent) << "the session log opens the level's entry";
        rig.mGame->ClearBoard();
        // Starting the same level a second time must leave the list as it was; a repeated
        // introduction would lengthen it.
        rig.mGame->StartLevel();
        EXPECT_EQ(rig.mScreen->mFeatures, c.features) << "not again: " << c.level;
    }
}
