// Bees, the laser bolt and the flyers, headless: steering and pollinating,
// the bolt's run and its scores, rising and fading scores, coins and letters
// on their way, and everything standing still while the game is paused.
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gBonusFlyer.h"
#include "objects/gLaserBolt.h"
#include "objects/gLetterFlyer.h"
#include "objects/gScoreFlyer.h"
#include "objects/gTrain.h"
#include "objects/gWordLetter.h"
#include "objects/wTextBox.h"
#include "rules/gColorMask.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace GameTest;

namespace
{
template <class T> T* FindChild(gHeadlessScreen& theScreen)
{
    for (cAsset* child = theScreen.Children.First(); child != nullptr; child = theScreen.Children.Next(child))
        if (T* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

void PointOf(gGame& theGame, gBall* theBall, double& theX, double& theY)
{
    theGame.TrackPoint(theBall->PosX, theBall->PosY, theX, theY);
}
} // namespace

TEST(Bee, TurnsTowardsItsTarget)
{
    struct Case
    {
        double x, y;  // target, the bee at (100, 100) heading 0 degrees
        double sweep; // degrees still to turn
        int32_t turn;
    };
    const Case cases[] = {{200, 100, 0.0, gBee::TURN_RIGHT},
                          {100, 0, 90.0, gBee::TURN_LEFT},
                          {100, 200, 90.0, gBee::TURN_RIGHT},
                          // Straight behind: atan2 of (-0, -100) is -180 degrees.
                          {0, 100, 180.0, gBee::TURN_RIGHT},
                          {200, 0, 45.0, gBee::TURN_LEFT}};
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" coinBonus="1"/>)");
    rig.Tick();
    for (const Case& c : cases)
    {
        gBee bee(rig.mGame.get(), 1);
        bee.mPosX = 100;
        bee.mPosY = 100;
        bee.mAngle = 0;
        bee.mGoHome = true; // the short way, always
        bee.Target(c.x, c.y);
        EXPECT_NEAR(bee.mAngleSweep, c.sweep, 1e-9) << c.x << "," << c.y;
        EXPECT_EQ(bee.mTurnDirection, c.turn) << c.x << "," << c.y;
        EXPECT_EQ(bee.mAngleSpeed, 0.0);
    }
    // Not going home, one turn in five takes the long way round.
    int32_t longWay = 0;
    for (int32_t i = 0; i < 500; ++i)
    {
        gBee bee(rig.mGame.get(), 1);
        bee.mPosX = 100;
        bee.mPosY = 100;
        bee.mAngle = 0;
        bee.Target(100, 0);
        longWay += bee.mTurnDirection == gBee::TURN_RIGHT;
    }
    EXPECT_NEAR(longWay, 100, 30);
}

TEST(Bee, PollinatesTheFlowerUnderItOrWaits)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" coinBonus="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rgbrg");
    double x = 0.0, y = 0.0;
    PointOf(game, rig.Ball(0, 2), x, y);
    EXPECT_EQ(game.Pollinate(x, y), 0);
    EXPECT_EQ(rig.Ball(0, 2)->Bonus, gBall::BONUS_COIN);
    EXPECT_EQ(game.mBonusesGiven, 1);
    EXPECT_EQ(rig.Count("SOUND_GAME_POLLINATE"), 1);
    EXPECT_EQ(game.Pollinate(x, y), 1) << "that flower has a bonus already";
    game.TrackPoint(rig.Ball(0, 1)->PosX, 1.0, x, y);
    EXPECT_EQ(game.Pollinate(x, y), 1) << "beside the track";

    // Fewer than six flowers: a budget of 0, so every bonus takes it below 0
    // and the bee goes home only when nothing is left to give.
    game.SpawnBee();
    gBee* bee = game.mBees.First();
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->mPollinateCount, 0);
    PointOf(game, rig.Ball(0, 0), bee->mPosX, bee->mPosY);
    bee->mAirSpeed = 0.0;
    while (!bee->PollinateTimer->IsAtEnd())
        bee->PollinateTimer->Advance();
    bee->Update();
    EXPECT_EQ(bee->mPollinateCount, -1);
    EXPECT_FALSE(bee->mGoHome);
    // Over a flower that already has its bonus the bee tries again every tick.
    while (!bee->PollinateTimer->IsAtEnd())
        bee->PollinateTimer->Advance();
    for (int32_t i = 0; i < 5; ++i)
        bee->Update();
    EXPECT_TRUE(bee->PollinateTimer->IsAtEnd());
    EXPECT_EQ(bee->mPollinateCount, -1);
    // Only keys, and nothing locked: nothing to give, the bee goes home.
    game.mCurrentLevel->mCoinBonus = false;
    game.mCurrentLevel->mKeyBonus = true;
    game.mCurrentLevel->BuildBonusKinds();
    bee->Update();
    EXPECT_TRUE(bee->mGoHome);
    EXPECT_EQ(bee->mPollinateCount, 0);
}

TEST(Bee, LeavesAtTheHiveAndTheNextWaitBegins)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" coinBonus="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    game.SpawnBee();
    game.mBeeTimer->Stop();
    gBee* bee = game.mBees.First();
    bee->mGoHome = true;
    bee->mAirSpeed = 0.0;
    bee->mPosX = rig.mApp.Config().mBeeHiveX + 3;
    bee->mPosY = rig.mApp.Config().mBeeHiveY;
    bee->Update();
    EXPECT_TRUE(game.mBees.IsEmpty());
    EXPECT_TRUE(game.mBeeTimer->IsPlaying());
    rig.Tick(); // deleted after the update
}

TEST(LaserBolt, BurnsFlowersForRisingPointsAndRunsItsDirection)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rgbypogbrypo");
    const int32_t before = game.mGameScore;
    game.FireLaserBolt(rig.Ball(0, 5)->PosX, 0.0, gBall::DIRECTION_BACKWARD);
    gLaserBolt* bolt = game.mLaserBolt;
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(rig.Count("SOUND_GAME_LASER_BOLT"), 1);
    // A second bolt while one flies is lost.
    game.FireLaserBolt(0.0, 0.0, gBall::DIRECTION_FORWARD);
    EXPECT_EQ(game.mLaserBolt, bolt);
    std::vector<int32_t> points;
    int32_t score = 0;
    const double start = bolt->StartX;
    double lowest = start;
    for (int32_t i = 0; i < 300 && game.mLaserBolt != nullptr; ++i)
    {
        rig.Tick();
        if (game.mLaserBolt == nullptr)
            break;
        lowest = std::min(lowest, game.mLaserBolt->WorldX);
        EXPECT_LE(game.mLaserBolt->WorldX, start) << "direction 1 runs to smaller distances";
        if (game.mLaserBolt->Score != score)
        {
            points.push_back(game.mLaserBolt->Score - score);
            score = game.mLaserBolt->Score;
        }
    }
    EXPECT_LT(lowest, start - game.FlowersPerRevolution() / 2 + 1.0)
        << "it ran to the end of the visible track";
    // The n-th flower burnt in the first classic level scores 5 x 1 x n.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0], 5);
    EXPECT_EQ(points[1], 10);
    EXPECT_EQ(points[2], 15);
    EXPECT_EQ(game.mGameScore - before, score);
    // The bolt ends; its score flyer fades and lets it go.
    rig.Ticks(600);
    EXPECT_EQ(game.mLaserBolt, nullptr);
    EXPECT_FALSE(rig.mScreen->FlyersAlive());
}

TEST(LaserBolt, AFlowerThatLeavesAtOnceStillFiresFromItsPlace)
{
    // The collected laser bonus queues a signal naming its flower. A poof
    // without animation takes the flower off the board at once (and the
    // application deletes it after the tick), before the signal's turn: the
    // bolt must come from where the flower was, never from the freed flower.
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1" laserBonus="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rgbyp4ogbryp");
    gBall* carrier = rig.Ball(0, 4);
    const double x = carrier->PosX;
    const int32_t direction = carrier->Direction;
    carrier->Poof(gColorMask::COLOR_ALL, false, false);
    EXPECT_EQ(rig.Describe(), "rgby | ogbryp");
    rig.Ticks(2);
    ASSERT_NE(game.mLaserBolt, nullptr);
    EXPECT_DOUBLE_EQ(game.mLaserBolt->StartX, x);
    EXPECT_EQ(game.mLaserBolt->Direction, direction);
}

TEST(ScoreFlyer, RisesByItsLinesThenFades)
{
    struct Case
    {
        int32_t lines;
        double rise; // in radii (in flowers)
    };
    const Case cases[] = {{1, 0.2}, {2, 0.3}, {3, 0.4}};
    for (const Case& c : cases)
    {
        Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
        rig.Tick();
        gGame& game = *rig.mGame;
        std::vector<gScoreLineText> lines(
            static_cast<size_t>(c.lines),
            {"15", Color(255, 255, 255, 255), "FONT_DEFAULT9", "FONT_DEFAULT9_SHADOW"});
        game.StartScoreFlyer(lines, 3.0);
        gScoreFlyer* flyer = FindChild<gScoreFlyer>(*rig.mScreen);
        ASSERT_NE(flyer, nullptr);
        EXPECT_EQ(flyer->TextBoxes.size(), static_cast<size_t>(c.lines));
        rig.Ticks(gScoreFlyer::MOVE_TICKS);
        EXPECT_NEAR(flyer->WorldY, c.rise * game.RadiusInFlowers(), 1e-9);
        EXPECT_EQ(flyer->WorldX, 3.0);
        EXPECT_EQ(flyer->TextBoxes[0]->ColorizeColor.mAlpha, 255);
        // Paused, nothing moves.
        game.mPaused = true;
        rig.Ticks(50);
        EXPECT_EQ(flyer->TextBoxes[0]->ColorizeColor.mAlpha, 255);
        game.mPaused = false;
        rig.Ticks(50);
        EXPECT_LT(flyer->TextBoxes[0]->ColorizeColor.mAlpha, 255);
        rig.Ticks(60);
        EXPECT_EQ(FindChild<gScoreFlyer>(*rig.mScreen), nullptr) << "gone after its fade";
    }
}

TEST(BonusFlyer, ACollectedCoinFliesInSoundsAndFades)
{
    Rig rig(gBoard::GAME_CLASSIC, R"(<level nr="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rr1r");
    rig.Ball(0, 2)->CheckNext = true;
    rig.Tick();
    ASSERT_NE(FindChild<gBonusFlyer>(*rig.mScreen), nullptr);
    EXPECT_EQ(game.mStatsCoinCount, 1);
    int32_t ticks = 0;
    for (; ticks < 200 && rig.Count("SOUND_GAME_COIN") == 0; ++ticks)
        rig.Tick();
    EXPECT_NEAR(ticks, gBonusFlyer::MOVE_TICKS, 2) << "the coin sounds on arrival";
    for (ticks = 0; ticks < 200 && FindChild<gBonusFlyer>(*rig.mScreen) != nullptr; ++ticks)
        rig.Tick();
    EXPECT_NEAR(ticks, gBonusFlyer::FADE_TICKS, 2) << "then fades out";
}

TEST(LetterFlyer, ALetterFliesToItsPlaceInTheWord)
{
    Rig rig(gBoard::GAME_ACTION, R"(<level nr="1" letterBonus="1"/>)");
    rig.Tick();
    gGame& game = *rig.mGame;
    rig.Board("rr7r");
    ASSERT_EQ(rig.Ball(0, 1)->LetterBonusLetter.Length(), 1);
    const vpwString letter = rig.Ball(0, 1)->LetterBonusLetter;
    rig.Ball(0, 2)->CheckNext = true;
    rig.Tick();
    gLetterFlyer* flyer = FindChild<gLetterFlyer>(*rig.mScreen);
    ASSERT_NE(flyer, nullptr);
    gWordLetter* target = flyer->WordLetter;
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->Letter.Equals(letter.Text()));
    EXPECT_EQ(target->State, gWordLetter::STATE_FLYING);
    EXPECT_EQ(game.mBonusesCollected, 1);
    rig.Ticks(300);
    EXPECT_EQ(target->State, gWordLetter::STATE_COLLECTED);
    EXPECT_EQ(rig.Count("SOUND_GAME_LETTER"), 1);
    EXPECT_EQ(FindChild<gLetterFlyer>(*rig.mScreen), nullptr);
}
