// gGame's saved form: its counters and flags as attributes of the game's
// element, then the trains with their flowers, the bees, the bee timer and
// the queued actions. A saved game is outside input: what is read back is
// held within the ranges the rules rely on.
#include "app/GameApp.h"
#include "core/cSignalAction.h"
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gGame.h"
#include "objects/gLaserBolt.h"
#include "objects/gLaserShot.h"
#include "objects/gSwap.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
double Finite(double theValue, double theLow, double theHigh)
{
    return std::isfinite(theValue) ? std::clamp(theValue, theLow, theHigh) : theLow;
}
} // namespace

vpwXMLEntity* gGame::FindSavedState(vpwXMLEntity* theParent) const
{
    return theParent != nullptr ? theParent->FirstChild(mSectionName.Text()) : nullptr;
}

void gGame::DeleteSavedState(vpwXMLEntity* theParent) const
{
    if (vpwXMLEntity* element = FindSavedState(theParent))
        delete element;
}

vpwXMLEntity* gGame::SaveState(vpwXMLEntity* theParent) const
{
    vpwXMLEntity* element = FindSavedState(theParent);
    if (element != nullptr)
        element->Clear();
    else
        element = theParent->AddChild(mSectionName.Text());
    element->SetAttribute("LevelNr", LevelIndex());
    element->SetAttribute("StartNumberOfBalls", mStartNumberOfBalls);
    element->SetAttribute("TotalNumberOfBallsCreated", mTotalNumberOfBallsCreated);
    element->SetAttribute("TotalNumberOfDoublesCreated", mTotalNumberOfDoublesCreated);
    element->SetAttribute("TotalNumberOfJokersCreated", mTotalNumberOfJokersCreated);
    element->SetAttribute("TotalNumberOfBombsCreated", mTotalNumberOfBombsCreated);
    element->SetAttribute("TotalNumberOfPoofs", mTotalNumberOfPoofs);
    element->SetAttribute("MinimumPoofsForNextLevel", mMinimumPoofsForNextLevel);
    element->SetAttribute("GameTime", mGameTime);
    element->SetAttribute("LevelTime", mLevelTime);
    element->SetAttribute("LockTimeout", mLockTimeout);
    element->SetAttribute("LevelCompletion", mLevelCompletion);
    element->SetAttribute("RandomType", mRandomType);
    element->SetAttribute("GameScore", mGameScore);
    element->SetAttribute("LevelScore", mLevelScore);
    element->SetAttribute("ChainCount", mChainCount);
    element->SetAttribute("StatsCoinCount", mStatsCoinCount);
    element->SetAttribute("StatsJewelCount", mStatsJewelCount);
    element->SetAttribute("StatsChainCount", mStatsChainCount);
    element->SetAttribute("StatsLongestChain", mStatsLongestChain);
    element->SetAttribute("StatsComboCount", mStatsComboCount);
    element->SetAttribute("MinPoofDistance", mMinPoofDistance);
    element->SetAttribute("MaxPoofDistance", mMaxPoofDistance);
    element->SetAttribute("ColorCrackerColors", mColorCrackerColors);
    element->SetAttribute("Paused", mPaused);
    element->SetAttribute("PausePending", mPausePending);
    element->SetAttribute("Playing", mPlaying);
    element->SetAttribute("GameOver", mGameOver);
    element->SetAttribute("HighscoreType", mHighscoreType);
    element->SetAttribute("FirstTimeInGame", mFirstTimeInGame);
    element->SetAttribute("FirstTimeInLevel", mFirstTimeInLevel);
    element->SetAttribute("Stuck", mStuck);
    // Written as not shown, so that every text is written again after loading.
    element->SetAttribute("LevelHasBeenDisplayed", false);
    element->SetAttribute("ScoreHasBeenDisplayed", false);
    element->SetAttribute("TimeHasBeenDisplayed", false);
    if (mLaserBolt != nullptr)
        element->SetAttribute("LaserBoltId", static_cast<const cAsset*>(mLaserBolt)->UniqueId);

    SaveTrains(element);
    vpwXMLEntity* bees = element->AddChild("Bees");
    for (gBee* bee = mBees.First(); bee != nullptr; bee = mBees.Next(bee))
        bee->Save(bees, "Bee");
    if (mBeeTimer)
        mBeeTimer->Save(element, "BeeTimer");
    // Swaps save themselves; a queued signal is written with its number, a
    // laser signal as the shot it stands for.
    vpwXMLEntity* actions = element->AddChild("GameActions");
    for (cAction* action = mGameActions.First(); action != nullptr; action = mGameActions.Next(action))
    {
        auto* signal = dynamic_cast<cSignalAction*>(action);
        if (signal == nullptr)
            action->Save(actions);
        else if (signal->Signal == SIGNAL_LASER_BOLT)
        {
            const gBall* ball = reinterpret_cast<const gBall*>(signal->Data);
            gLaserShot(const_cast<gGame*>(this), ball->PosX, ball->PosY, ball->Direction).Save(actions);
        }
        else if (signal->Signal != 0)
        {
            vpwXMLEntity* saved = action->Save(actions);
            saved->SetAttribute("ActionType", "Signal");
            saved->SetAttribute("Signal", signal->Signal);
        }
    }
    element->SetAttribute("FirstBonusLevel", mFirstBonusLevel);
    return element;
}

void gGame::LoadState(vpwXMLEntity* theElement)
{
    vpwXMLEntity* trains = theElement->FirstChild("Trains");
    vpwXMLEntity* bees = theElement->FirstChild("Bees");
    vpwXMLEntity* actions = theElement->FirstChild("GameActions");

    int32_t place = LevelIndex();
    theElement->GetAttribute("LevelNr", place);
    // A level beyond the list (a file of another version) is its last level.
    mCurrentLevel = mLevels.At(std::clamp(place, 0, std::max(0, mLevels.Count() - 1)));

    theElement->GetAttribute("StartNumberOfBalls", mStartNumberOfBalls);
    theElement->GetAttribute("TotalNumberOfBallsCreated", mTotalNumberOfBallsCreated);
    theElement->GetAttribute("TotalNumberOfDoublesCreated", mTotalNumberOfDoublesCreated);
    theElement->GetAttribute("TotalNumberOfJokersCreated", mTotalNumberOfJokersCreated);
    theElement->GetAttribute("TotalNumberOfBombsCreated", mTotalNumberOfBombsCreated);
    theElement->GetAttribute("TotalNumberOfPoofs", mTotalNumberOfPoofs);
    theElement->GetAttribute("MinimumPoofsForNextLevel", mMinimumPoofsForNextLevel);
    theElement->GetAttribute("GameTime", mGameTime);
    theElement->GetAttribute("LevelTime", mLevelTime);
    theElement->GetAttribute("LockTimeout", mLockTimeout);
    theElement->GetAttribute("LevelCompletion", mLevelCompletion);
    theElement->GetAttribute("RandomType", mRandomType);
    theElement->GetAttribute("GameScore", mGameScore);
    theElement->GetAttribute("LevelScore", mLevelScore);
    theElement->GetAttribute("ChainCount", mChainCount);
    theElement->GetAttribute("StatsCoinCount", mStatsCoinCount);
    theElement->GetAttribute("StatsJewelCount", mStatsJewelCount);
    theElement->GetAttribute("StatsChainCount", mStatsChainCount);
    theElement->GetAttribute("StatsLongestChain", mStatsLongestChain);
    theElement->GetAttribute("StatsComboCount", mStatsComboCount);
    theElement->GetAttribute("MinPoofDistance", mMinPoofDistance);
    theElement->GetAttribute("MaxPoofDistance", mMaxPoofDistance);
    theElement->GetAttribute("ColorCrackerColors", mColorCrackerColors);
    theElement->GetAttribute("Paused", mPaused);
    theElement->GetAttribute("PausePending", mPausePending);
    theElement->GetAttribute("Playing", mPlaying);
    theElement->GetAttribute("GameOver", mGameOver);
    theElement->GetAttribute("HighscoreType", mHighscoreType);
    theElement->GetAttribute("FirstTimeInGame", mFirstTimeInGame);
    theElement->GetAttribute("FirstTimeInLevel", mFirstTimeInLevel);
    theElement->GetAttribute("Stuck", mStuck);
    theElement->GetAttribute("LevelHasBeenDisplayed", mLevelHasBeenDisplayed);
    theElement->GetAttribute("ScoreHasBeenDisplayed", mScoreHasBeenDisplayed);
    theElement->GetAttribute("TimeHasBeenDisplayed", mTimeHasBeenDisplayed);
    // Counters the rules divide by or count down from stay where play can go on.
    mStartNumberOfBalls = std::clamp(mStartNumberOfBalls, 0, 1000);
    mMinimumPoofsForNextLevel = std::max(mMinimumPoofsForNextLevel, 0);
    mLevelCompletion = Finite(mLevelCompletion, 0.0, 100.0);
    mRandomType =
        std::clamp(mRandomType, static_cast<int32_t>(RANDOM_NONE), static_cast<int32_t>(RANDOM_FILL));
    mMinPoofDistance = Finite(mMinPoofDistance, -1000.0, 1000.0);
    mMaxPoofDistance = Finite(mMaxPoofDistance, -1000.0, 1000.0);
    mColorCrackerColors &= 63;
    mHighscoreType = std::clamp(mHighscoreType, 0, 2);
    mLockTimeout = std::clamp(mLockTimeout, 0, std::max(0, LockTimerMax()));
    mChainCount = std::clamp(mChainCount, 0, 1000);

    mLaserBolt = nullptr;
    uint32_t bolt = 0;
    theElement->GetAttribute("LaserBoltId", bolt);
    if (bolt != 0 && mScreen != nullptr)
        mScreen->CreateReference(&mLaserBolt, ASSET_LASER_BOLT, bolt);

    LoadTrains(trains);
    while (gBee* bee = mBees.First())
        RemoveBee(bee);
    if (bees != nullptr)
        for (vpwXMLEntity* saved = bees->FirstChild("Bee"); saved != nullptr;
             saved = bees->NextChild(saved, "Bee"))
        {
            gBee* bee = new gBee(mApp, this);
            mBees.AddTail(bee);
            bee->Load(saved);
            if (mScreen != nullptr)
                mScreen->AddPlayfieldWidget(bee);
        }
    if (tPtr<cFunction> timer = cFunction::CreateFunction(mApp, theElement->FirstChild("BeeTimer")))
        mBeeTimer = timer;

    mGameActions.DeleteAll();
    if (actions != nullptr)
        for (vpwXMLEntity* saved = actions->FirstChild("Action"); saved != nullptr;
             saved = actions->NextChild(saved, "Action"))
        {
            vpwString type;
            saved->GetAttribute("ActionType", type);
            cAction* action = nullptr;
            if (type.Equals("Swap"))
                action = new gSwap(this);
            else if (type.Equals("LaserShot"))
                action = new gLaserShot(this);
            else if (type.Equals("Signal"))
            {
                int32_t signal = 0;
                saved->GetAttribute("Signal", signal);
                if (signal == SIGNAL_SHUFFLE)
                    action = new cSignalAction(mApp, SIGNAL_SHUFFLE, 0, this);
            }
            if (action == nullptr)
                continue;
            mGameActions.AddTail(action);
            action->Load(saved);
        }
    theElement->GetAttribute("FirstBonusLevel", mFirstBonusLevel);
}

void gGame::FinishRestore()
{
    std::vector<gBall*> turning;
    for (cAction* action = mGameActions.First(); action != nullptr;)
    {
        cAction* next = mGameActions.Next(action);
        if (auto* swap = dynamic_cast<gSwap*>(action))
        {
            gBall* first = swap->FirstBall;
            gBall* second = swap->SecondBall;
            const bool neighbours = first != nullptr && second != nullptr && first->Train != nullptr &&
                                    first->Train == second->Train &&
                                    first->Train->Balls.Prev(first) == second;
            if (!neighbours || !swap->Function)
                delete swap;
            else
            {
                turning.push_back(first);
                turning.push_back(second);
            }
        }
        action = next;
    }
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
        {
            const bool turned = std::find(turning.begin(), turning.end(), ball) != turning.end();
            if (ball->Swapping && !turned)
            {
                ball->Swapping = false;
                ball->SetOffset(0.0, 0.0);
            }
            else if (turned)
                ball->Swapping = true;
        }
}

std::vector<cAsset*> gGame::ResolutionRoots() const
{
    std::vector<cAsset*> roots;
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            roots.push_back(ball);
    for (gBee* bee = mBees.First(); bee != nullptr; bee = mBees.Next(bee))
        roots.push_back(bee);
    return roots;
}

} // namespace Rada
