// The main loop's step with an injected clock: updates every 10 ms, at most
// nine updates before a draw is forced, the 1000 ms cap after a stall, sleeping
// instead of spinning, the speed factor, and deferred deletion (before any
// draw, in fast runs too).
#include "app/RadaAppBase.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Rada;

// Records "U" for each update and "D" for each draw.
class LoopApp : public RadaAppBase
{
public:
    explicit LoopApp(FakeClock* theClock)
    {
        SetClock(theClock);
        mLoadingFinishedHandled = true;
        RestartUpdateClock();
    }
    void UpdateApp() override
    {
        RadaAppBase::UpdateApp();
        mTrace += 'U';
    }
    void Draw() override
    {
        RadaAppBase::Draw();
        mTrace += 'D';
    }
    std::string mTrace;
};

struct Loop : ::testing::Test
{
    FakeClock mClock;
    LoopApp mApp{&mClock};

    // Runs steps until the trace has theCount updates (or a step limit).
    void RunUntilUpdates(int32_t theCount)
    {
        for (int32_t step = 0; step < 100000 && mApp.mUpdateCount < theCount; ++step)
            mApp.LoopStep(true);
    }
};

TEST_F(Loop, SteadyRunUpdatesEvery10MsAndSleepsBetween)
{
    uint32_t start = mClock.mNow;
    RunUntilUpdates(100);
    EXPECT_EQ(mApp.mUpdateCount, 100);
    // 100 updates need 1 s of clock (the first becomes due after 10 ms).
    EXPECT_GE(mClock.mNow - start, 990u);
    EXPECT_LE(mClock.mNow - start, 1010u);
    // Each update is followed by its draw and then a sleep: no update runs twice in a row.
    EXPECT_EQ(mApp.mTrace.find("UU"), std::string::npos);
    EXPECT_GE(mClock.mSleeps, 99);
}

TEST_F(Loop, CatchUpAfterAStall)
{
    struct Case
    {
        const char* What;
        uint32_t Stall;
        int32_t Updates;
    } cases[] = {
        {"half a second", 500, 50},
        {"five seconds are capped at one", 5000, 100},
    };
    for (const Case& c : cases)
    {
        FakeClock clock;
        LoopApp app(&clock);
        clock.mNow += c.Stall;
        // Steps that may not sleep run only what is due.
        for (int32_t step = 0; step < 1000; ++step)
            app.LoopStep(false);
        EXPECT_EQ(app.mUpdateCount, c.Updates) << c.What;
        EXPECT_LT(app.UpdateClock(), 10.0) << c.What;
        // Never more than nine updates before a draw.
        EXPECT_EQ(app.mTrace.find("UUUUUUUUUU"), std::string::npos) << c.What;
        EXPECT_NE(app.mTrace.find("UUUUUUUUUD"), std::string::npos) << c.What;
    }
}

TEST_F(Loop, NineUpdatesThenADrawIsForced)
{
    mClock.mNow += 200;
    for (int32_t step = 0; step < 10; ++step)
        mApp.LoopStep(false);
    EXPECT_EQ(mApp.mTrace, "UUUUUUUUUD");
}

TEST_F(Loop, WhileLoadingNoDrawIsForced)
{
    mApp.mLoadingFinishedHandled = false;
    mClock.mNow += 200;
    for (int32_t step = 0; step < 20; ++step)
        mApp.LoopStep(false);
    EXPECT_EQ(mApp.mTrace, std::string(20, 'U'));
}

TEST_F(Loop, SpeedFactorShortensTheIntervalAndLengthensTheRun)
{
    struct Case
    {
        double Speed;
        int32_t Updates; // in 100 ms of clock
        size_t LongestRun;
    } cases[] = {{1.0, 10, 9}, {2.0, 20, 19}, {0.5, 5, 4}};
    for (const Case& c : cases)
    {
        FakeClock clock;
        LoopApp app(&clock);
        app.mSpeedFactor = c.Speed;
        clock.mNow += 100;
        for (int32_t step = 0; step < 200; ++step)
            app.LoopStep(false);
        EXPECT_EQ(app.mUpdateCount, c.Updates) << c.Speed;
        size_t longest = 0, run = 0;
        for (char ch : app.mTrace)
        {
            run = ch == 'U' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LE(longest, c.LongestRun) << c.Speed;
    }
}

TEST_F(Loop, NothingDueMeansSleepingTheRemainingTime)
{
    mApp.LoopStep(true); // nothing due yet: 10 ms to wait
    EXPECT_EQ(mClock.mSlept, 10);
    EXPECT_EQ(mApp.mUpdateCount, 0);
    mClock.mNow += 3;
    mApp.LoopStep(true); // due: update
    mApp.LoopStep(true); // draw pending: draw
    int32_t before = mClock.mSlept;
    mApp.LoopStep(true); // 3 ms banked: sleep 7
    EXPECT_EQ(mClock.mSlept - before, 7);
    EXPECT_EQ(mApp.mTrace, "UD");
}

TEST_F(Loop, ZeroSpeedRunsNoUpdates)
{
    mApp.mSpeedFactor = 0.0;
    mClock.mNow += 500;
    for (int32_t step = 0; step < 10; ++step)
        mApp.LoopStep(true);
    EXPECT_EQ(mApp.mUpdateCount, 0);
    EXPECT_GT(mClock.mSlept, 0); // waits instead of spinning
}

TEST_F(Loop, ShutdownRequestEndsTheLoopAtTheNextStep)
{
    mApp.mShutdownRequested = true;
    mApp.LoopStep(false);
    EXPECT_TRUE(mApp.mShuttingDown);
}

class CountedWidget : public Widget
{
public:
    explicit CountedWidget(int* theDeleted) : mDeleted(theDeleted) {}
    ~CountedWidget() override { ++*mDeleted; }
    int* mDeleted;
};

TEST_F(Loop, DeferredDeletionHappensAfterTheStep)
{
    int deleted = 0;
    auto* widget = new CountedWidget(&deleted);
    mApp.mWidgetManager->Add(widget);
    mApp.SafeDeleteWidget(widget);
    mApp.SafeDeleteWidget(widget); // twice is still one deletion
    EXPECT_EQ(deleted, 0);
    mApp.LoopStep(false);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(mApp.mWidgetManager->Contains(widget));
}

// A fast run draws straight after every tenth update; what the updates gave
// up must be gone by then, as in a normal run, where the draw comes in a
// later step (a screen's widgets drawn after its theme's images were
// unloaded crashed a theme change).
TEST_F(Loop, AFastRunDeletesWhatTheUpdateGaveUpBeforeItDraws)
{
    class FastApp : public LoopApp
    {
    public:
        using LoopApp::LoopApp;
        void UpdateApp() override
        {
            LoopApp::UpdateApp();
            auto* widget = new CountedWidget(&mDeleted);
            mWidgetManager->Add(widget);
            mWidgetManager->Remove(widget);
            SafeDeleteWidget(widget);
            ++mGivenUp;
        }
        void Draw() override
        {
            LoopApp::Draw();
            mDrawnBeforeDeletion = mDrawnBeforeDeletion || mDeleted != mGivenUp;
        }
        int mDeleted = 0;
        int mGivenUp = 0;
        bool mDrawnBeforeDeletion = false;
    } app(&mClock);
    app.mFastMode = true;
    for (int32_t step = 0; step < 30; ++step)
        app.LoopStep(false);
    ASSERT_NE(app.mTrace.find('D'), std::string::npos) << app.mTrace;
    EXPECT_FALSE(app.mDrawnBeforeDeletion) << app.mTrace;
    EXPECT_EQ(app.mDeleted, app.mGivenUp);
}

TEST_F(Loop, LoadingProgressFollowsTheCounters)
{
    LoopApp app(&mClock);
    app.mLoadingFinishedHandled = false;
    EXPECT_EQ(app.GetLoadingProgress(), 0.0);
    app.mLoadingTotal = 4;
    app.mLoadingDone = 1;
    EXPECT_EQ(app.GetLoadingProgress(), 0.0); // the loading thread has not started
    app.mLoadingFinishedHandled = true;
    EXPECT_EQ(app.GetLoadingProgress(), 1.0);
}

TEST_F(Loop, MuteCountsNestAndNeverGoNegative)
{
    struct Step
    {
        bool Mute, Automatic;
        int32_t Count, AutoCount;
    } steps[] = {{true, false, 1, 0},
                 {true, true, 2, 1},
                 {false, true, 1, 0},
                 {false, false, 0, 0},
                 {false, true, 0, 0}};
    for (const Step& s : steps)
    {
        if (s.Mute)
            mApp.Mute(s.Automatic);
        else
            mApp.Unmute(s.Automatic);
        EXPECT_EQ(mApp.mMuteCount, s.Count);
        EXPECT_EQ(mApp.mAutoMuteCount, s.AutoCount);
    }
}

} // namespace
