// gGame, its bonus side: the random picks of bonus kinds, bees and their
// pollinating, the laser and shuffle signals, and the flyers a poof sends off.
#include "objects/gGame.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "core/cSignalAction.h"
#include "core/cTimerFunction.h"
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gBonusFlyer.h"
#include "objects/gLaserBolt.h"
#include "objects/gLaserShot.h"
#include "objects/gLetterFlyer.h"
#include "objects/gScoreFlyer.h"
#include "objects/gSwap.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "rules/gColorMask.h"
#include "sound/sSoundOutput.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <string>

namespace Rada
{

// [SECTION] Random picks

std::vector<int32_t> gGame::BonusKindPool() const
{
    // The pool holds a kind once for each unit of its weight, so a plain even pick from it is a
    // weighted pick. It is empty without a level or when every kind is ruled out.
    std::vector<int32_t> pool;
    if (mCurrentLevel == nullptr)
        return pool;
    // A laser is ruled out while a bolt flies or any flower already carries one. A key is ruled
    // out unless some flower is locked.
    bool laser = mLaserBolt != nullptr;
    bool locked = false;
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
        {
            laser = laser || ball->Bonus == gBall::BONUS_LASER;
            locked = locked || ball->IsLocked();
        }
    // Without a screen no letter can be collected, so letters are not offered.
    const bool lettersNeeded = mScreen != nullptr && mScreen->HasUncollectedLetter();
    int32_t weight = 0;
    const vpwIntArray& kinds = mCurrentLevel->mBonusKinds;
    for (int32_t i = 0; i < kinds.Count(); ++i)
    {
        const int32_t kind = kinds.Get(i);
        if ((kind == gBall::BONUS_LASER && laser) || (kind == gBall::BONUS_KEY && !locked) ||
            (kind == gBall::BONUS_LETTER && !lettersNeeded))
            continue;
        // The weight grows only for kinds that are let in, so later kinds in the level's list are
        // likelier. Three accepted kinds fill 1 + 2 + 3 = 6 places, with chances 1/6, 2/6 and 3/6;
        // if the second is ruled out, the others get 1/3 and 2/3.
        ++weight;
        pool.insert(pool.end(), static_cast<size_t>(weight), kind);
    }
    return pool;
}

// Returns 0 when there is nothing to give, which Pollinate tests for.
int32_t gGame::RandomBonusKind()
{
    const std::vector<int32_t> pool = BonusKindPool();
    if (pool.empty())
        return 0;
    return pool[static_cast<size_t>(Random(static_cast<int32_t>(pool.size())))];
}

// [SECTION] Bees

void gGame::SpawnBee()
{
    // The division is whole: 20 flowers give 3, fewer than 6 give 0.
    gBee* bee = new gBee(this, CountBalls() / 6);
    mBees.AddTail(bee);
    if (mScreen != nullptr)
    {
        mScreen->AddPlayfieldWidget(bee);
        // The bee is raised to the front only once it really belongs to a manager.
        if (WidgetManager* manager = mScreen->GetWidgetManager();
            manager != nullptr && bee->Manager != nullptr)
            manager->MoveToFront(bee);
    }
}

// Takes the bee off the list and cuts its link to the game before handing the widget over for
// removal, to the screen if there is one and otherwise to the application. Callers must not use
// theBee afterwards.
void gGame::RemoveBee(gBee* theBee)
{
    mBees.Remove(theBee);
    theBee->mGame = nullptr;
    if (mScreen != nullptr)
        mScreen->RemovePlayfieldWidget(theBee);
    else
        mApp->SafeDeleteWidget(theBee);
    // The wait for the next bee starts only when the last one has gone, and only on a level that
    // has bonus kinds to bring.
    if (mBees.IsEmpty() && mCurrentLevel != nullptr && mCurrentLevel->mBonusKinds.Count() > 0)
    {
        mBeeTimer->Reset();
        mBeeTimer->Play();
    }
}

// Picks a visible train first and then a flower in it, so each visible train is equally likely
// however long it is. With no visible flower the target is the track's centre.
void gGame::BeeTarget(double& theX, double& theY)
{
    std::vector<gTrain*> visible;
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        if (train->AnyVisible())
            visible.push_back(train);
    if (!visible.empty())
    {
        gTrain* train = visible[static_cast<size_t>(Random(static_cast<int32_t>(visible.size())))];
        if (gBall* ball = train->RandomVisibleBall())
        {
            // Flowers are placed in track coordinates; TrackPoint turns them into the point the
            // bee heads for.
            TrackPoint(ball->PosX + ball->ModPosX, ball->PosY + ball->ModPosY, theX, theY);
            return;
        }
    }
    theX = mTrack.CentreX();
    theY = mTrack.CentreY();
}

// Returns 0 when a flower took the bonus, 1 when none at this point could, and 2 when no bonus
// kind is available at all. The kind is drawn before the position is tested, so a miss also uses
// up a random number.
int32_t gGame::Pollinate(double theX, double theY)
{
    const int32_t kind = RandomBonusKind();
    if (kind == 0)
        return 2;
    double distance = 0.0;
    double lateral = 0.0;
    TrackCoords(theX, theY, distance, lateral);
    // Written as a negated range so that a NaN also counts as off the track. The limits themselves
    // are outside.
    if (!(lateral > -0.5 && lateral < 0.5))
        return 1;
    // The first flower in train order that is near and can take this kind gets it; the search
    // stops there.
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            if (ball->CanTakeBonus(kind) && ball->IsNear(distance, lateral))
            {
                ball->SetBonus(kind);
                PlaySound("SOUND_GAME_POLLINATE");
                ++mBonusesGiven;
                if (mScreen != nullptr)
                    gBee::PlayPoofAt(mApp, mScreen, ball);
                return 0;
            }
    return 1;
}

// [SECTION] Signals and flyers

int32_t gGame::OnSignal(int32_t theSignal, intptr_t theData)
{
    // The result tells whether the signal is done: 0 ends it, 1 has it asked again. Unknown
    // signals count as done.
    switch (theSignal)
    {
    case SIGNAL_LASER_BOLT:
    {
        // The flower is still on the board: one that left had its signal made a shot.
        const gBall* ball = reinterpret_cast<const gBall*>(theData);
        FireLaserBolt(ball->PosX, ball->PosY, ball->Direction);
        return 0;
    }
    case SIGNAL_BALL_GONE:
        // The flower must still be readable at this point, because its position and direction are
        // copied into the shot.
        KeepLaserShot(reinterpret_cast<gBall*>(theData));
        return 0;
    case SIGNAL_SHUFFLE:
        // Shuffling waits until nothing on the board is busy. With no trains there is nothing to
        // wait for.
        if (!mTrains.IsEmpty() && AnyBusy())
            return 1; // asked again next tick
        for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
            train->Shuffle(true);
        PlaySound("SOUND_GAME_SHUFFLE");
        return 0;
    default:
        return 0;
    }
}

void gGame::FireLaserBolt(double theX, double theY, int32_t theDirection)
{
    if (mLaserBolt != nullptr)
        return; // a second bolt while one flies is lost
    // mLaserBolt stays set until ForgetLaserBolt, and while it is set no other bolt is fired and
    // no laser bonus is offered.
    mLaserBolt = new gLaserBolt(this, theX, theY, theDirection);
    if (mScreen != nullptr)
        mScreen->AddOverlayObject(mLaserBolt);
    mLaserBolt->StartScoreFlyer();
    PlaySound("SOUND_GAME_LASER_BOLT");
}

// Queued laser signals hold only the flower's address, which is of no use once the flower has
// gone. Each one naming theBall is replaced by a shot with its own copy of position and direction,
// at the same place in the queue.
void gGame::KeepLaserShot(gBall* theBall)
{
    for (cAction* action = mGameActions.First(); action != nullptr; action = mGameActions.Next(action))
    {
        auto* signal = dynamic_cast<cSignalAction*>(action);
        if (signal == nullptr || signal->Signal != SIGNAL_LASER_BOLT ||
            signal->Data != reinterpret_cast<intptr_t>(theBall))
            continue;
        gLaserShot* shot = new gLaserShot(this, theBall->PosX, theBall->PosY, theBall->Direction);
        mGameActions.InsertBefore(action, shot);
        delete action;
        // The loop goes on from the new shot, since the old action has been deleted.
        action = shot;
    }
}

void gGame::ForgetLaserBolt(gLaserBolt* theBolt)
{
    // A bolt that is no longer the current one must not clear the pointer to its successor.
    if (mLaserBolt == theBolt)
        mLaserBolt = nullptr;
}

// Burns at most one flower per call and returns whether it did. thePoints stays 0 when nothing was
// hit or the flower was a bomb.
bool gGame::LaserBurn(double theDistance, double theLateral, int32_t thePoofCount, int32_t& thePoints)
{
    thePoints = 0;
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
        {
            if (ball->IsBusy() || !ball->IsOnTrack() || !ball->IsNear(theDistance, theLateral))
                continue;
            // A bomb credits its own time as it explodes (gBall::Poof); a
            // flower scores like the bolt's n-th flower and credits a score.
            if (!ball->IsBomb())
            {
                thePoints = AddScore(-thePoofCount, 1, 0).Total();
                const gLockTimes times = LevelLockTimes();
                // The time gained is capped: with 95 on the clock, a ScoreTime of 10 and a MaxTime
                // of 100, the result is 100.
                mLockTimeout = std::min(mLockTimeout + times.ScoreTime, times.MaxTime);
            }
            // The loops are left straight after Poof, so neither steps on from a flower that has
            // just been changed by it.
            ball->Poof(gColorMask::COLOR_ALL, true, false);
            return true;
        }
    return false;
}

void gGame::StartBonusFlyer(gBall* theBall, const char* theImageId, const char* theSoundId)
{
    if (mScreen == nullptr)
        return;
    mScreen->AddOverlayObject(new gBonusFlyer(this, theBall->PosX, theImageId, theSoundId));
}

// True means that a flyer is on its way. False means there is no screen or no place in the word
// waiting for this letter, and nothing was started.
bool gGame::StartLetterFlyer(gBall* theBall)
{
    if (mScreen == nullptr)
        return false;
    gWordLetter* letter = mScreen->FindUncollectedLetter(theBall->LetterBonusLetter);
    if (letter == nullptr)
        return false;
    mScreen->AddOverlayObject(new gLetterFlyer(this, theBall, letter));
    return true;
}

void gGame::StartScoreFlyer(const std::vector<gScoreLineText>& theLines, double theDistance)
{
    // The test for no lines also protects the size() - 1 below, which is unsigned and would wrap
    // round to a huge number.
    if (mScreen == nullptr || theLines.empty())
        return;
    const double radius = RadiusInFlowers();
    const double rise = 0.2 * radius + 0.1 * radius * static_cast<double>(theLines.size() - 1);
    mScreen->AddOverlayObject(new gScoreFlyer(this, theLines, theDistance, 0.0, theDistance, rise));
}

} // namespace Rada
