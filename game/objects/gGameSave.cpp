// gGame's saved form: its counters and flags as attributes of the game's
// element, then the trains with their flowers, the bees, the bee timer and
// the queued actions. A saved game is outside input: what is read back is
// held within the ranges the rules rely on.
#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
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
#include <memory>

namespace Rada
{

namespace
{
// std::clamp would pass a NaN through, since every comparison with it is false, so a value that is
// not finite becomes theLow first. This holds for plus infinity too: with bounds 0 and 100, 150
// gives 100 but infinity gives 0.
double Finite(double theValue, double theLow, double theHigh)
{
    return std::isfinite(theValue) ? std::clamp(theValue, theLow, theHigh) : theLow;
}
} // namespace

// A null parent counts as nothing saved, so DeleteSavedState can be called without a test. The
// element is found by mSectionName alone.
vpwXMLEntity* gGame::FindSavedState(vpwXMLEntity* theParent) const
{
    return theParent != nullptr ? theParent->FirstChild(mSectionName.Text()) : nullptr;
}

void gGame::DeleteSavedState(vpwXMLEntity* theParent) const
{
    if (vpwXMLEntity* element = FindSavedState(theParent))
        delete element;
}

// An element already there is emptied and used again, so that saving twice leaves one element for
// this section. theParent must not be null: the lookup accepts null, but AddChild is then called
// on it.
vpwXMLEntity* gGame::SaveState(vpwXMLEntity* theParent) const
{
    vpwXMLEntity* element = FindSavedState(theParent);
    if (element != nullptr)
        element->Clear();
    else
        element = theParent->AddChild(mSectionName.Text());
    cArchive archive(element, cArchive::Direction::WRITE, mApp);
    // Writing leaves the game as it is; one Serialize serves both directions.
    const_cast<gGame*>(this)->Serialize(archive);
    // The caller may add its own children to this element, as gHeadlessScreen::SaveGame does with
    // "Screen".
    return element;
}

// Loading is not complete when this returns. References still have to be resolved and
// FinishRestore called after that, in the order gHeadlessScreen::RestoreOrThrow keeps.
void gGame::LoadState(vpwXMLEntity* theElement)
{
    cArchive archive(theElement, cArchive::Direction::READ, mApp);
    Serialize(archive);
}

// The attribute names are the file format, shared by both directions, so renaming one cuts off
// older saves. Values are read raw first and then forced into range in the reading block below,
// before trains, bees and actions are loaded.
void gGame::Serialize(cArchive& theArchive)
{
    const bool reading = theArchive.Reading();
    // The level is saved as its position in mLevels, not by content. With 12 levels a saved 40
    // becomes 11. The inner std::max keeps the upper bound at 0 for an empty list, because
    // std::clamp needs its low bound not above its high one.
    int32_t place = LevelIndex();
    theArchive.Value("LevelNr", place);
    // A level beyond the list (a file of another version) is its last level.
    if (reading)
        mCurrentLevel = mLevels.At(std::clamp(place, 0, std::max(0, mLevels.Count() - 1)));
    theArchive.Value("StartNumberOfBalls", mStartNumberOfBalls);
    theArchive.Value("TotalNumberOfBallsCreated", mTotalNumberOfBallsCreated);
    theArchive.Value("TotalNumberOfDoublesCreated", mTotalNumberOfDoublesCreated);
    theArchive.Value("TotalNumberOfJokersCreated", mTotalNumberOfJokersCreated);
    theArchive.Value("TotalNumberOfBombsCreated", mTotalNumberOfBombsCreated);
    theArchive.Value("TotalNumberOfPoofs", mTotalNumberOfPoofs);
    theArchive.Value("MinimumPoofsForNextLevel", mMinimumPoofsForNextLevel);
    theArchive.Value("GameTime", mGameTime);
    theArchive.Value("LevelTime", mLevelTime);
    theArchive.Value("LockTimeout", mLockTimeout);
    theArchive.Value("LevelCompletion", mLevelCompletion);
    theArchive.Value("RandomType", mRandomType);
    theArchive.Value("GameScore", mGameScore);
    theArchive.Value("LevelScore", mLevelScore);
    theArchive.Value("ChainCount", mChainCount);
    theArchive.Value("StatsCoinCount", mStatsCoinCount);
    theArchive.Value("StatsJewelCount", mStatsJewelCount);
    theArchive.Value("StatsChainCount", mStatsChainCount);
    theArchive.Value("StatsLongestChain", mStatsLongestChain);
    theArchive.Value("StatsComboCount", mStatsComboCount);
    theArchive.Value("MinPoofDistance", mMinPoofDistance);
    theArchive.Value("MaxPoofDistance", mMaxPoofDistance);
    theArchive.Value("ColorCrackerColors", mColorCrackerColors);
    theArchive.Value("Paused", mPaused);
    theArchive.Value("PausePending", mPausePending);
    theArchive.Value("Playing", mPlaying);
    theArchive.Value("GameOver", mGameOver);
    theArchive.Value("HighscoreType", mHighscoreType);
    theArchive.Value("FirstTimeInGame", mFirstTimeInGame);
    theArchive.Value("FirstTimeInLevel", mFirstTimeInLevel);
    theArchive.Value("Stuck", mStuck);
    // Written as not shown, so that every text is written again after loading.
    theArchive.Value("LevelHasBeenDisplayed", mLevelHasBeenDisplayed, false);
    theArchive.Value("ScoreHasBeenDisplayed", mScoreHasBeenDisplayed, false);
    theArchive.Value("TimeHasBeenDisplayed", mTimeHasBeenDisplayed, false);
    if (reading)
    {
        // Counters the rules divide by or count down from stay where play can go on.
        mStartNumberOfBalls = std::clamp(mStartNumberOfBalls, 0, 1000);
        // Only the lower side is limited here; a large value is kept.
        mMinimumPoofsForNextLevel = std::max(mMinimumPoofsForNextLevel, 0);
        mLevelCompletion = Finite(mLevelCompletion, 0.0, 100.0);
        mRandomType =
            std::clamp(mRandomType, static_cast<int32_t>(RANDOM_NONE), static_cast<int32_t>(RANDOM_FILL));
        // A distance that is not finite becomes -1000, the low end, and not 0.
        mMinPoofDistance = Finite(mMinPoofDistance, -1000.0, 1000.0);
        mMaxPoofDistance = Finite(mMaxPoofDistance, -1000.0, 1000.0);
        // Keeps the low six bits, so the result is 0 to 63 whatever was read: 200 becomes 8 and 64
        // becomes 0.
        mColorCrackerColors &= 63;
        mHighscoreType = std::clamp(mHighscoreType, 0, 2);
        // The inner std::max keeps the range valid should LockTimerMax() be negative.
        mLockTimeout = std::clamp(mLockTimeout, 0, std::max(0, LockTimerMax()));
        mChainCount = std::clamp(mChainCount, 0, 1000);
    }
    // A bolt in flight only: none is written as no attribute.
    if (reading || mLaserBolt != nullptr)
        if (std::unique_ptr<cResolver> bolt =
                theArchive.Reference("LaserBoltId", mLaserBolt, ASSET_LASER_BOLT);
            bolt != nullptr && mScreen != nullptr)
            mScreen->AddPendingReference(bolt.release());

    // Reading passes the element itself to LoadTrains, while writing wraps it in an archive of its
    // own for SerializeTrains.
    vpwXMLEntity* trains = theArchive.Child("Trains");
    if (reading)
        LoadTrains(trains);
    else
    {
        cArchive list = theArchive.For(trains);
        SerializeTrains(list);
    }
    // Bees come before the bee timer for a reason: on reading, removing the last old bee can reset
    // and start mBeeTimer, and the saved timer has to take effect after that.
    SerializeBees(theArchive);
    // A save without a bee timer keeps the running one.
    tPtr<cFunction> timer = mBeeTimer;
    // The archive works on a local pointer, so that a null result never reaches mBeeTimer, which
    // RemoveBee uses without a test.
    theArchive.Function("BeeTimer", timer);
    if (timer)
        mBeeTimer = timer;
    // The old queue is emptied even if the save has no "GameActions" element; otherwise actions of
    // the previous board would run on the loaded one.
    if (reading)
        mGameActions.DeleteAll();
    if (vpwXMLEntity* actions = theArchive.Child("GameActions"))
    {
        cArchive list = theArchive.For(actions);
        SerializeGameActions(list);
    }
    theArchive.Value("FirstBonusLevel", mFirstBonusLevel);
}

// Reading replaces the bees completely: the present ones are removed before the element is even
// tested, so a save without "Bees" leaves none.
void gGame::SerializeBees(cArchive& theArchive)
{
    vpwXMLEntity* bees = theArchive.Child("Bees");
    if (theArchive.Writing())
    {
        for (gBee* bee = mBees.First(); bee != nullptr; bee = mBees.Next(bee))
            bee->Save(bees, "Bee");
        return;
    }
    // RemoveBee takes the bee out of mBees, so the loop asks for the first one again each time
    // instead of stepping from a removed bee.
    while (gBee* bee = mBees.First())
        RemoveBee(bee);
    if (bees == nullptr)
        return;
    for (vpwXMLEntity* saved = bees->FirstChild("Bee"); saved != nullptr;
         saved = bees->NextChild(saved, "Bee"))
    {
        gBee* bee = new gBee(mApp, this);
        mBees.AddTail(bee);
        // The saved state is loaded before the screen receives the bee as a widget.
        bee->Load(saved);
        if (mScreen != nullptr)
            mScreen->AddPlayfieldWidget(bee);
    }
}

void gGame::SaveGameAction(vpwXMLEntity* theActions, cAction* theAction) const
{
    // A queued signal is written with its number, a laser signal as the shot it stands for.
    auto* signal = dynamic_cast<cSignalAction*>(theAction);
    // An ordinary action saves itself. A signal numbered 0 matches neither branch below and is
    // left out of the file.
    if (signal == nullptr)
        theAction->Save(theActions, mApp);
    else if (signal->Signal == SIGNAL_LASER_BOLT)
    {
        // Data holds the flower's address, which would mean nothing in a file, so position and
        // direction are written instead. The flower must still exist here; KeepLaserShot sees to
        // that by replacing the signal when a flower goes.
        const gBall* ball = reinterpret_cast<const gBall*>(signal->Data);
        // This shot is a temporary made for Save alone and is never queued.
        gLaserShot(const_cast<gGame*>(this), ball->PosX, ball->PosY, ball->Direction).Save(theActions, mApp);
    }
    else if (signal->Signal != 0)
        signal->Save(theActions, mApp);
}

// Null means that the saved action is not to be restored. Types not handled here go on to gBoard.
cAction* gGame::MakeGameAction(const vpwString& theType, vpwXMLEntity* theElement)
{
    if (theType.Equals("LaserShot"))
        return new gLaserShot(this);
    if (theType.Equals("Signal"))
    {
        // Only a queued shuffle is restored.
        int32_t signal = 0;
        theElement->GetAttribute("Signal", signal);
        return signal == SIGNAL_SHUFFLE ? new cSignalAction(mApp, SIGNAL_SHUFFLE, 0, this) : nullptr;
    }
    return gBoard::MakeGameAction(theType, theElement);
}

// Brings queued swaps and the flowers' Swapping flags into agreement. It must run after references
// are resolved, since it reads FirstBall and SecondBall. The first pass drops unusable swaps and
// collects the flowers of the rest; the second corrects the flags.
void gGame::FinishRestore()
{
    std::vector<gBall*> turning;
    for (cAction* action = mGameActions.First(); action != nullptr;)
    {
        // Fetched before the swap may be deleted.
        cAction* next = mGameActions.Next(action);
        if (auto* swap = dynamic_cast<gSwap*>(action))
        {
            gBall* first = swap->FirstBall;
            gBall* second = swap->SecondBall;
            // SecondBall must stand directly before FirstBall in the same train. In a train A, B,
            // C a swap with first B and second A is kept; first A and second B, or first C and
            // second A, is dropped.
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
            // The kept swaps decide, not the saved flag. A flower marked as swapping without a
            // swap is put back to rest with no offset, and one that has a swap is marked even if
            // the save said otherwise.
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

// These are the objects asked, in this order, to settle a saved reference; the first that can do
// so ends the search. The pointers are borrowed and hold only while no flower or bee is removed.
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
