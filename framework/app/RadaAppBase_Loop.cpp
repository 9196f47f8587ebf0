// RadaAppBase, main loop and pacing: a fixed update every mUpdateIntervalMs
// (scaled by the playback speed), drawing in the spare time, presenting at
// most when something changed or once a second, sleeping when nothing is
// due, and giving the loading thread time while it runs.
#include "app/RadaAppBase.h"

#include "graphics/Graphics.h"
#include "platform/Platform.h"
#include "sound/SoundOutput.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

void RadaAppBase::PumpEvents()
{
    InputEvent event;
    while (!mShuttingDown && mPlatform->PollEvent(event))
        HandleEvent(event);
}

void RadaAppBase::RunUntil(int32_t theDialogId)
{
    while (!mShuttingDown)
    {
        PumpEvents();
        if (mShuttingDown)
            break;
        LoopStep(true);
        if (theDialogId >= 0)
        {
            Dialog* dialog = GetDialog(theDialogId);
            if (dialog == nullptr || dialog->Result() != -1)
                return;
        }
    }
}

void RadaAppBase::RestartUpdateClock()
{
    mUpdateClock = 0.0;
    mLastStepTime = Now();
    mClockStarted = true;
}

void RadaAppBase::AdvanceUpdateClock()
{
    uint32_t now = Now();
    if (!mClockStarted)
    {
        mLastStepTime = now;
        mClockStarted = true;
    }
    mUpdateClock =
        std::min<double>(mUpdateClock + static_cast<uint32_t>(now - mLastStepTime), MAX_UPDATE_CLOCK_MS);
    mLastStepTime = now;
}

bool RadaAppBase::LoopStep(bool theMaySleep)
{
    if (mShutdownRequested)
        Shutdown();
    uint32_t stepStart = Now();
    int32_t slept = 0;
    if (mFastMode && mLoadingFinishedHandled && !mPlaybackPaused && !mShuttingDown)
    {
        UpdateStep();
        // What the update gave up goes first, as in a normal step, whose draw
        // comes in a later step: its images may be gone already.
        ProcessDeferredDeletions();
        if (mUpdateCount % FAST_DRAW_EVERY == 0)
        {
            mDrawPending = true;
            Draw();
        }
        return true;
    }
    if (!mPlaybackPaused && mSpeedFactor > 0.0 && !mShuttingDown)
    {
        AdvanceUpdateClock();
        ++mRunCount;
        double interval = mUpdateIntervalMs / mSpeedFactor;
        bool mayRunAgain =
            mRunCount < static_cast<int32_t>(std::ceil(mSpeedFactor * 10.0)) || !mLoadingFinishedHandled;
        if (mayRunAgain && mUpdateClock >= interval)
        {
            UpdateStep();
            mUpdateClock -= interval;
            mDrawPending = true;
        }
        else
        {
            mRunCount = 0;
            if (mDrawPending)
                Draw();
            else
            {
                int32_t wait = static_cast<int32_t>(interval - mUpdateClock);
                if (wait >= 1 && theMaySleep)
                {
                    mClock->SleepMs(wait);
                    slept = wait;
                    ++mSleepCount;
                }
            }
        }
        // While loading, give the loading thread time in proportion to this step's own work.
        if (mLoadingStarted && !mLoadingFinishedHandled && theMaySleep)
        {
            int32_t took = static_cast<int32_t>(Now() - stepStart);
            int32_t yield = std::min((took - slept) * 2 - slept, 250);
            if (yield > 0)
                mClock->SleepMs(yield);
        }
    }
    else if (theMaySleep && !mShuttingDown)
    {
        // Paused playback: nothing is due, so wait instead of spinning.
        mClock->SleepMs(mUpdateIntervalMs);
        ++mSleepCount;
    }
    ProcessDeferredDeletions();
    return true;
}

bool RadaAppBase::UpdateStep()
{
    // Playback handles the end of loading at the update the demo recorded,
    // waiting for the loading thread there if need be.
    bool loadingDue = mLoadingFinished;
    if (mPlayback && mDemo.Loaded >= 0 && mLoadingStarted && !mLoadingFinishedHandled)
    {
        loadingDue = mUpdateCount >= mDemo.Loaded;
        while (loadingDue && !mLoadingFinished)
            mClock->SleepMs(1);
    }
    if (!mLoadingFinishedHandled && loadingDue)
    {
        mLoadingFinishedHandled = true;
        if (Recording())
            mRecorder.WriteLoaded(mUpdateCount);
        LoadingFinished();
    }
    if (mIdlePaused)
        return false;
    if (mPlayback)
    {
        RunDemoEntries();
        if (mShuttingDown || (mDemo.End >= 0 && mUpdateCount >= mDemo.End))
            return false;
    }
    UpdateApp();
    return true;
}

void RadaAppBase::UpdateApp()
{
    ++mUpdateCount;
    if (mPerfTiming)
        ++mPerfUpdates;
    if (!mMinimised)
        mWidgetManager->Update();
    if (mSoundOutput != nullptr)
        mSoundOutput->UpdateMusic();
}

void RadaAppBase::Draw()
{
    uint32_t now = Now();
    if (now - mLastIdleCheck >= 1000)
    {
        mLastIdleCheck = now;
        IdleCheck(now);
    }
    if (mDisplayLost)
    {
        if (!mMinimised &&
            mPlatform->Present(mScreenImage.GetBits(), mScreenImage.GetWidth(), mScreenImage.GetHeight(), {}))
        {
            mDisplayLost = false;
            DisplayRecreated();
        }
        mDrawPending = false;
        return;
    }
    if (!mIdlePaused)
    {
        Graphics graphics(&mScreenImage);
        bool drew = mWidgetManager->Draw(&graphics);
        if (drew)
        {
            const std::vector<Rect>& areas = mWidgetManager->DrawnAreas();
            mPresentAreas.insert(mPresentAreas.end(), areas.begin(), areas.end());
        }
        uint32_t drawn = Now();
        ++mDrawCount;
        if (mPerfTiming)
            ++mPerfDraws;
        mDrawTimeMs += static_cast<int32_t>(drawn - now);
        bool due = drew || now - mLastPresent >= 1000 || mFullRedraw;
        if (due && static_cast<int32_t>(now - mNextPresentAllowed) >= 0)
        {
            CountFrame(now);
            if (mOverlay)
                DrawOverlay(graphics);
            // The areas drawn since the last picture shown; none (the whole
            // picture) after a full redraw or with the overlay on top.
            if (mFullRedraw || mOverlay)
                mPresentAreas.clear();
            if (mPlatform->HasWindow())
            {
                if (mPlatform->Present(mScreenImage.GetBits(), mScreenImage.GetWidth(),
                                       mScreenImage.GetHeight(), mPresentAreas))
                    ++mPresentCount;
                else
                    mDisplayLost = true;
            }
            mPresentAreas.clear();
            mLastPresent = now;
            // The overlay sits in the back buffer: repaint under it next frame so
            // it never leaves old figures behind and always shows the latest.
            mFullRedraw = mOverlay;
            if (mOverlay)
                mWidgetManager->MarkAllDirty();
            AdvanceUpdateClock();
            uint32_t after = Now();
            if (mLoadingStarted && !mLoadingFinishedHandled)
            {
                uint32_t next = mNextPresentAllowed + std::max<uint32_t>(after - now, 15) + 35;
                mNextPresentAllowed = static_cast<int32_t>(next - after) > 0 ? next : after;
            }
            else
                mNextPresentAllowed = after;
        }
    }
    mDrawPending = false;
}

void RadaAppBase::DisplayRecreated()
{
    mWidgetManager->MarkAllDirty();
    mFullRedraw = true;
    RestartUpdateClock();
}

void RadaAppBase::IdleCheck(uint32_t theNow)
{
    if (!mWindowed || mScreenSaverMode || mScreenSaverTimeoutS <= 0)
    {
        mIdlePaused = false;
        return;
    }
    int64_t thresholdMs = std::max<int64_t>(static_cast<int64_t>(mScreenSaverTimeoutS) - 2, 1) * 1000;
    bool idle = static_cast<int64_t>(static_cast<uint32_t>(theNow - mLastInputTime)) > thresholdMs;
    if (idle && !mIdlePaused)
        mIdlePaused = true;
    else if (!idle && mIdlePaused)
    {
        mIdlePaused = false;
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        RestartUpdateClock();
    }
}

} // namespace Rada
