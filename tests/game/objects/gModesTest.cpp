// The game modes headless: the puzzle generator and a puzzle played to its
// end, the bonus level's countdown and its end, the credits' cycle, and the
// help boards.
#include "objects/gBall.h"
#include "objects/gTrain.h"
#include "objects/wTextBox.h"
#include "support/GameTestKit.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

using namespace GameTest;

namespace
{
// Waits until the board is idle: nothing busy, one train, no queued action.
void Swap(Rig& theRig, int32_t theRearPlace)
{
    theRig.Settle();
    theRig.mGame->RequestSwap(theRig.Ball(0, theRearPlace), theRig.Ball(0, theRearPlace + 1));
    ASSERT_FALSE(theRig.mGame->mGameActions.IsEmpty()) << "swap " << theRearPlace;
}
} // namespace

TEST(PuzzleGame, TheTwoColourPuzzlePlayedToItsEnd)
{
    Rig rig(gBoard::GAME_PUZZLE, R"(<level nr="1" numberOfColors="2" initialFlowersPerColor="4"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    EXPECT_EQ(rig.Describe(), "rgrrgrg");
    EXPECT_EQ(game.mMinimumPoofsForNextLevel, 7);
    rig.Ticks(400); // the row glides in
    // Red must go in one run of four; the greens are freed without a check
    // touching three reds: rgrrgrg, rgrrggr, rrgrggr, rrggrgr, rrgggrr.
    for (int32_t place : {5, 1, 3})
    {
        Swap(rig, place);
        rig.Settle();
        EXPECT_EQ(game.mTrains.First()->GetLength(), 7) << "nothing vanished yet";
    }
    EXPECT_EQ(rig.Describe(), "rrggrgr");
    Swap(rig, 4);
    rig.Settle();
    // The greens vanish, the two halves join and the four reds follow as a chain.
    rig.Ticks(50);
    EXPECT_TRUE(game.mTrains.IsEmpty()) << rig.Describe();
    EXPECT_FALSE(game.mPlaying);
    EXPECT_FALSE(game.mStuck);
    EXPECT_EQ(game.mTotalNumberOfPoofs, 7);
    EXPECT_EQ(rig.mScreen->mCompletionStep, gHeadlessScreen::COMPLETION_STEPS);
    EXPECT_EQ(game.mGameScore, 0) << "puzzles score nothing";
    EXPECT_EQ(rig.mScreen->mExtraEscapeCount, 0) << "no key for a puzzle";
}

TEST(PuzzleGame, ALeftoverColourEndsThePuzzle)
{
    Rig rig(gBoard::GAME_PUZZLE, R"(<level nr="1" numberOfColors="2" initialFlowersPerColor="4"/>)");
    rig.Tick();
    rig.Ticks(400);
    // rgrrgrg: the first swap makes grrr.. and three of the four reds vanish.
    Swap(rig, 0);
    rig.Ticks(100);
    EXPECT_TRUE(rig.mGame->mStuck);
    EXPECT_FALSE(rig.mGame->mPlaying);
    EXPECT_EQ(rig.Count("SOUND_GAME_UH_OH"), 1);
}

TEST(PuzzleGame, TheGeneratorFollowsTheLevel)
{
    struct Case
    {
        const char* level;
        int32_t length;
        int32_t doubles, jokers, bombs;
        int32_t forceLeft, forceRight; // -1: either side, once
    };
    const Case cases[] = {
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3"/>)", 9, 0, 0, 0, 0, 0},
        {R"(<level nr="1" numberOfColors="4" initialFlowersPerColor="4"/>)", 15, 0, 0, 0, 0, 0},
        {R"(<level nr="1" numberOfColors="4" initialFlowersPerColor="4" doubles="1"/>)", 12, 3, 0, 0, 0, 0},
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="4" doubles="1" jokers="1"/>)", 9, 2, 1,
         0, 0, 0},
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3" bombs="1" bombPercentage="1"/>)", 11,
         0, 0, 1, 0, 0},
        {R"(<level nr="1" numberOfColors="4" initialFlowersPerColor="3" bombs="1" bombPercentage="2"/>)", 16,
         0, 0, 2, 0, 0},
        // Fewer than four colours have room for one bomb only; the second is not looped for.
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3" bombs="1" bombPercentage="2"/>)", 11,
         0, 0, 1, 0, 0},
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3" forces="1" numberOfForces="2" bonusTimeout="0"/>)",
         9, 0, 0, 0, 1, 1},
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3" forces="1" numberOfForces="4" bonusTimeout="0"/>)",
         9, 0, 0, 0, 2, 2},
        {R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3" forces="1" numberOfForces="1" bonusTimeout="0"/>)",
         9, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_PUZZLE, c.level);
        gGame& game = *rig.mGame;
        for (uint32_t seed = 1; seed <= 25; ++seed)
        {
            rig.mGenerator.Seed(seed);
            game.ClearBoard();
            game.StartLevel();
            SCOPED_TRACE(std::string(c.level) + " seed " + std::to_string(seed));
            ASSERT_EQ(game.mTrains.Count(), 1);
            const gTrain* train = game.mTrains.First();
            EXPECT_EQ(train->GetLength(), c.length);
            std::array<int32_t, 6> colours{};
            int32_t doubles = 0, jokers = 0, bombs = 0, left = 0, right = 0;
            for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            {
                ball->CountColours(colours.data());
                doubles += ball->IsDouble();
                jokers += ball->IsJoker();
                bombs += ball->IsBomb();
                left += ball->Bonus == gBall::BONUS_FORCE_LEFT;
                right += ball->Bonus == gBall::BONUS_FORCE_RIGHT;
            }
            EXPECT_EQ(doubles, c.doubles);
            EXPECT_EQ(jokers, c.jokers);
            EXPECT_EQ(bombs, c.bombs);
            // No colour starts with one or two flowers (that would be stuck at once).
            for (int32_t n : colours)
                EXPECT_TRUE(n == 0 || n >= 3) << rig.Describe();
            if (c.forceLeft >= 0)
            {
                EXPECT_EQ(left, c.forceLeft) << rig.Describe();
                EXPECT_EQ(right, c.forceRight) << rig.Describe();
            }
            else
            {
                EXPECT_EQ(left + right, 1) << rig.Describe();
            }
            if (c.forceRight > 0)
            {
                EXPECT_EQ(train->Balls.First()->Bonus, gBall::BONUS_FORCE_RIGHT) << rig.Describe();
            }
            EXPECT_EQ(game.mTotalNumberOfBallsCreated, c.length);
            EXPECT_EQ(train->GetLength(), game.mCurrentLevel->PuzzleRowLength());
        }
    }
}

TEST(PuzzleGame, TheRowOfAFixedRandomSequence)
{
    // Seed 7: the colour shuffle (300 exchanges) gives the entries red, blue,
    // green. Red: three at the rear end: rrr. Blue: anchors 1 and
    // (1 + 1 + 1) mod 3 = 0: one blue behind the middle red, two at the rear
    // end: bbrbrr. Green: anchors 5 and (2 + 5 + 1) mod 6 = 2: one green
    // behind the front red, two behind the red at place 2: bbggrbrgr.
    Rig rig(gBoard::GAME_PUZZLE, R"(<level nr="1" numberOfColors="3" initialFlowersPerColor="3"/>)", 7);
    rig.Tick();
    EXPECT_EQ(rig.Describe(), "bbggrbrgr");
}

TEST(BonusGame, TheCountdownTicksTenTimesThenTheCuckooEndsTheLevel)
{
    Rig rig(gBoard::GAME_BONUS, R"(<level nr="1" coinBonus="1"/>)");
    rig.mScreen->mRecordSounds = true;
    rig.Tick();
    gGame& game = *rig.mGame;
    EXPECT_EQ(game.mLevelTime, gBonusGame::LEVEL_TICKS);
    EXPECT_EQ(game.mRandomType, RANDOM_FILL);
    EXPECT_EQ(rig.mScreen->mCompletionStep, 24);
    rig.Ticks(3000);
    EXPECT_EQ(game.mLevelTime, 3000);
    EXPECT_EQ(rig.mScreen->mCompletionStep, 12) << "the sun shows the time left";
    EXPECT_EQ(rig.Count("SOUND_BONUS_GAME_TICK_TOCK"), 0);
    rig.Ticks(3000);
    EXPECT_EQ(game.mLevelTime, 0);
    EXPECT_EQ(rig.Count("SOUND_BONUS_GAME_TICK_TOCK"), 10);
    EXPECT_EQ(rig.Count("SOUND_BONUS_GAME_CUCKOO"), 1);
    const auto tick =
        std::find(rig.mScreen->mSounds.rbegin(), rig.mScreen->mSounds.rend(), "SOUND_BONUS_GAME_TICK_TOCK");
    const auto cuckoo =
        std::find(rig.mScreen->mSounds.rbegin(), rig.mScreen->mSounds.rend(), "SOUND_BONUS_GAME_CUCKOO");
    EXPECT_LT(cuckoo, tick) << "the cuckoo comes last";
    // Time is up: no flower enters any more and the trains run off the track.
    for (int32_t i = 0; i < 2000 && game.mPlaying; ++i)
        rig.Tick();
    EXPECT_FALSE(game.mPlaying);
    EXPECT_TRUE(game.mStuck);
    for (gTrain* train = game.mTrains.First(); train != nullptr; train = game.mTrains.Next(train))
        EXPECT_FALSE(train->AnyVisible());
}

TEST(BonusGame, ScoresWithTheFactorOfItsGame)
{
    Rig action(gBoard::GAME_ACTION, R"(<level nr="1"/><level nr="2"/><level nr="3"/>)");
    action.mGame->NextLevel();
    action.mGame->NextLevel();
    action.mGame->mGameScore = 1000;
    Rig bonus(gBoard::GAME_BONUS, R"(<level nr="1" coinBonus="1"/>)");
    bonus.mGame->mParentGame = action.mGame.get();
    EXPECT_EQ(bonus.mGame->LevelFactor(), 10);
    bonus.mGame->mGameScore = 234;
    EXPECT_EQ(bonus.mGame->TotalScore(), 1234);
}

TEST(CreditsGame, EachCreditIsWrittenAroundTheTrackThenTheNextFollows)
{
    Rig rig(gBoard::GAME_CREDITS, R"(<level nr="1" numberOfColors="6"/>)");
    auto& credits = static_cast<gCreditsGame&>(*rig.mGame);
    EXPECT_FALSE(credits.IsInteractive());
    rig.Tick();
    ASSERT_EQ(credits.mTrains.Count(), 2);
    EXPECT_EQ(rig.Describe().size(), std::string("xxxxx | xxxxx").size());
    // The trains meet and vanish; at the poof's middle the name appears.
    for (int32_t i = 0; i < 1000 && credits.mLetters.empty(); ++i)
        rig.Tick();
    const char* name = "Verdant Pixel Works";
    ASSERT_EQ(credits.mLetters.size(), std::strlen(name));
    double first = 0.0, last = 0.0, lateral = 0.0;
    credits.TrackCoords(credits.mLetters.front()->X + credits.mLetters.front()->Width * 0.5,
                        credits.mLetters.front()->Y + credits.mLetters.front()->Height * 0.5, first, lateral);
    credits.TrackCoords(credits.mLetters.back()->X + credits.mLetters.back()->Width * 0.5,
                        credits.mLetters.back()->Y + credits.mLetters.back()->Height * 0.5, last, lateral);
    EXPECT_NEAR(first, -last, 0.1) << "centred on distance 0";
    EXPECT_LT(first, last);
    EXPECT_EQ(credits.mCredit, 0u);
    // The role rises, lingers and fades; then the second credit starts.
    for (int32_t i = 0; i < 1000 && credits.mCredit == 0; ++i)
        rig.Tick();
    EXPECT_EQ(credits.mCredit, 1u);
    EXPECT_TRUE(credits.mPlaying);
    EXPECT_TRUE(credits.mLetters.empty());
    EXPECT_EQ(credits.mGameScore, 0);
    // All credits of strings.xml run to the end.
    size_t count = 0;
    vpwXMLEntity* xCredits = rig.mApp.mStrings.Root()->FirstChild("Credits");
    for (vpwXMLEntity* x = xCredits->FirstChild("credit"); x != nullptr; x = xCredits->NextChild(x, "credit"))
        ++count;
    for (int32_t i = 0; i < 30000 && credits.mCredit < count; ++i)
        rig.Tick();
    EXPECT_EQ(credits.mCredit, count);
    rig.Ticks(100);
    EXPECT_TRUE(credits.mTrains.IsEmpty());
}

TEST(HelpGame, EachKindShowsItsRow)
{
    struct Case
    {
        const char* function;
        const char* row;
    };
    const Case cases[] = {{"drag", "brbgb"},    {"serie", "pyppyy"}, {"double", "r[go]goo"},
                          {"joker", "bbp*r"},   {"bomb", "rgg#go"},  {"puzzle", "rgrrgrg"},
                          {"triplet", "gpppgg"}};
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_HELP, R"(<level nr="1"/>)", 1, c.function);
        rig.Tick();
        auto& help = static_cast<gHelpGame&>(*rig.mGame);
        EXPECT_FALSE(help.IsInteractive());
        EXPECT_EQ(rig.Describe(), c.row) << c.function;
        const int32_t length = help.mTrains.First()->GetLength();
        EXPECT_EQ(help.mStartNumberOfBalls, length);
        EXPECT_EQ(help.RowFlower(1), rig.Ball(0, 0)) << c.function;
        EXPECT_EQ(help.RowFlower(length), rig.Ball(0, length - 1)) << c.function;
        EXPECT_EQ(help.RowFlower(length + 1), nullptr);
        // The place in the row is a name of its own: a flower stays of the flower kind.
        EXPECT_EQ(rig.Ball(0, 0)->AssetId, ASSET_BALL) << c.function;
    }
    BoardTest::BoardTestApp app;
    vpwXMLDocument levels;
    levels.Parse(R"(<?xml version="1.0"?><levels><level nr="1"/></levels>)");
    EXPECT_THROW(gHelpGame(&app, &levels, "swap"), vpwError);
}
