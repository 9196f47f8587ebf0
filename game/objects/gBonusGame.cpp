/*
 * Runs a board against a clock instead of a poof target: Tick counts mLevelTime down from
 * LEVEL_TICKS, and UpdateCompletion shows what is left as a falling percentage. StuckCheck does
 * nothing until the clock is at zero; it then sets mStuck and, once the flowers are out of sight,
 * clears mPlaying. StartLevel has to set the clock through ResetLevelCounters before the first
 * Tick.
 */
#include "objects/gBonusGame.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "sound/sSoundOutput.h"

#include <algorithm>

namespace Rada
{

gBonusGame::gBonusGame(GameApp* theApp, vpwXMLDocument* theLevels) : gGame(theApp, GAME_BONUS, theLevels) {}

void gBonusGame::ResetLevelCounters()
{
    gGame::ResetLevelCounters();
    mRandomType = RANDOM_FILL;
    // Set after the base call, which zeroes the time.
    mLevelTime = LEVEL_TICKS;
}

void gBonusGame::StartLevel()
{
    LogEvent("BonusLevel", "Nr", LevelIndex() + 1);
    ResetLevelCounters();
    mLevelCompletion = 100.0;
    if (mCurrentLevel == nullptr)
        return;
    mStartNumberOfBalls = mCurrentLevel->StartFlowers();
    mMinimumPoofsForNextLevel = 0;
    mTotalNumberOfPoofs = 0;
    BuildStartTrain();
    ResetLevelState();
    mStuck = false;
    RestartBees();
    if (mScreen != nullptr)
    {
        mScreen->SetLevelCompletion(100.0);
        if (WantsFeature("bonusLevel"))
            mScreen->ShowFeature("bonusLevel");
    }
}

void gBonusGame::StartMusic()
{
    if (auto* sound = dynamic_cast<sSoundOutput*>(mApp->mSoundOutput);
        sound != nullptr && SOUND_BONUS_GAME_MUSIC > 0)
        sound->Music().PlayTrack(SOUND_BONUS_GAME_MUSIC);
}

void gBonusGame::StopMusic()
{
    if (auto* sound = dynamic_cast<sSoundOutput*>(mApp->mSoundOutput);
        sound != nullptr && SOUND_BONUS_GAME_MUSIC > 0)
        sound->Music().StopTrack(SOUND_BONUS_GAME_MUSIC);
}

vpwString gBonusGame::TimeText() const
{
    return FormatTime(std::max(mLevelTime, 0));
}

void gBonusGame::Tick()
{
    // The clock rests at zero, so the cuckoo sounds once; before that the tick-tock comes at 1000,
    // 900 and so on down to 100.
    if (mLevelTime > 0)
    {
        --mLevelTime;
        if (mLevelTime == 0)
        {
            StopMusic();
            PlaySound("SOUND_BONUS_GAME_CUCKOO");
        }
        else if (mLevelTime <= TICKING_TICKS && mLevelTime % 100 == 0)
            PlaySound("SOUND_BONUS_GAME_TICK_TOCK");
    }
    ++mGameTime;
    if (mScreen != nullptr)
        mScreen->SetLockBarPercentage(-1.0);
    UpdateCompletion();
    if (mLevelTime % 100 == 0)
        mTimeHasBeenDisplayed = false;
}

void gBonusGame::UpdateCompletion()
{
    const double remaining = std::clamp(mLevelTime * 100.0 / LEVEL_TICKS, 0.0, 100.0);
    if (remaining != mLevelCompletion)
    {
        mLevelCompletion = remaining;
        if (mScreen != nullptr)
            mScreen->SetLevelCompletion(remaining);
    }
}

void gBonusGame::StuckCheck()
{
    if (mLevelTime > 0 || !mPlaying)
        return;
    const bool several = !mTrains.IsEmpty() && mTrains.Next(mTrains.First()) != nullptr;
    if (!mStuck)
    {
        // The end waits until nothing is busy and the trains have joined, so that what is under
        // way can finish first.
        if (AnyBusy() || several)
            return;
        // Time is up: the trains run off the track (gBoard::MoveTrains).
        mStuck = true;
        if (mScreen != nullptr)
            mScreen->SetStuckViewDelay(0);
    }
    // Later calls, with mStuck set, come straight to this wait; play ends below only when no
    // flower is busy or visible.
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        if (train->AnyBusy() || train->AnyVisible())
            return;
    if (several)
        return;
    mPlaying = false;
}

} // namespace Rada
