// The keys that steer demo playback, typed as characters while a demo plays:
// speed, pause with single steps, jumps to fixed times before the end and to
// the next screenshot marker. Time comes from an injected clock.
#include "app/DemoFile.h"
#include "app/RadaAppBase.h"
#include "support/FakeClock.h"
#include "support/ImageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using namespace Rada;

class PlaybackApp : public RadaAppBase
{
public:
    explicit PlaybackApp(FakeClock* theClock)
    {
        // The clock is injected before RestartUpdateClock, so that timing starts from the fake
        // time and not from the real one.
        SetClock(theClock);
        mLoadingFinishedHandled = true;
        mScreenImage = MemoryImage(4, 4);
        RestartUpdateClock();
    }
};

struct PlaybackKeys : ::testing::Test
{
    FakeClock mClock;
    // Declared after mClock because it takes the clock's address: members are built in this order
    // and destroyed in reverse, so the clock outlives the application.
    PlaybackApp mApp{&mClock};
    ImageFiles::TempFolder mFolder;

    void Play(const char* theDemoText)
    {
        DemoFile demo;
        ASSERT_TRUE(demo.Parse(theDemoText)) << demo.Error().Text();
        // No file "x" is made; its parent is simply the temporary folder, handed over as the place
        // where the demo's screenshots are written.
        mApp.StartPlayback(std::move(demo),
                           std::filesystem::path(mFolder.Path("x")).parent_path().string().c_str());
    }
    void Type(const std::string& theKeys)
    {
        // The cast through uint8_t keeps characters above 127 from becoming negative codes.
        for (char c : theKeys)
            mApp.HandleEvent(InputEvent{InputKind::Char, 0, 0, static_cast<uint8_t>(c)});
    }
    // Lets theMs of clock time pass in loop steps of 1 ms.
    void RunFor(uint32_t theMs)
    {
        for (uint32_t i = 0; i < theMs; ++i)
        {
            // The step may not sleep, so the clock moves only here: 30 ms give exactly 3 updates.
            ++mClock.mNow;
            mApp.LoopStep(false);
        }
    }
};

TEST_F(PlaybackKeys, SpeedKeysChangeTheSpeedFactor)
{
    // Plus multiplies by 1.5 and minus divides by it, so "++" gives 2.25 and "+-" returns to 1.0;
    // "=" resets the factor, and other keys leave it alone.
    struct Case
    {
        const char* Keys;
        double Speed;
    } cases[] = {
        {"+", 1.5}, {"++", 2.25}, {"-", 2.0 / 3.0}, {"+-", 1.0}, {"++=", 1.0}, {"x", 1.0},
    };
    Play("tomoma-demo 1\nend 100\n");
    for (const Case& c : cases)
    {
        // One application serves all the cases, so the factor of the last one must be cleared.
        mApp.mSpeedFactor = 1.0;
        Type(c.Keys);
        EXPECT_DOUBLE_EQ(mApp.mSpeedFactor, c.Speed) << c.Keys;
    }
}

TEST_F(PlaybackKeys, KeysAreOrdinaryInputWithoutPlayback)
{
    Type("+P1");
    EXPECT_DOUBLE_EQ(mApp.mSpeedFactor, 1.0);
    EXPECT_FALSE(mApp.PlaybackPaused());
    EXPECT_EQ(mApp.mUpdateCount, 0);
}

TEST_F(PlaybackKeys, PauseStepsAndResumesWithoutCatchingUp)
{
    Play("tomoma-demo 1\nend 1000\n");
    RunFor(30);
    ASSERT_EQ(mApp.mUpdateCount, 3);
    Type("P");
    EXPECT_TRUE(mApp.PlaybackPaused());
    RunFor(200);
    EXPECT_EQ(mApp.mUpdateCount, 3) << "no updates while paused";
    // N runs its update inside HandleEvent, with no loop step needed: 3 becomes 5.
    Type("NN");
    EXPECT_EQ(mApp.mUpdateCount, 5) << "one update per N";
    Type("p");
    EXPECT_FALSE(mApp.PlaybackPaused());
    RunFor(10);
    // If the 200 ms of pause were made up, some 20 more updates would be due here instead of one.
    EXPECT_EQ(mApp.mUpdateCount, 6) << "the clock restarted at 0 on resuming";
    Type("N");
    EXPECT_EQ(mApp.mUpdateCount, 6) << "N steps only while paused";
}

// Jumps only go forward. After "1" reaches 4000, "3" aims at 2000 and does nothing, while "31"
// moves from 2000 on to 4000. "9" aims before the start and stays at 0. With no end line, the last
// entry at 2500 counts as the end, giving 1500.
TEST_F(PlaybackKeys, JumpsToTimesBeforeTheEnd)
{
    // One update is 10 ms: "1" is 1000 updates before the end, "3" 3000.
    struct Case
    {
        const char* Demo;
        const char* Keys;
        int32_t Updates;
    } cases[] = {
        {"tomoma-demo 1\nend 5000\n", "1", 4000},  {"tomoma-demo 1\nend 5000\n", "3", 2000},
        {"tomoma-demo 1\nend 5000\n", "31", 4000}, {"tomoma-demo 1\nend 5000\n", "13", 4000},
        {"tomoma-demo 1\nend 5000\n", "9", 0},     {"tomoma-demo 1\nat 2500 char 65\n", "1", 1500},
    };
    for (const Case& c : cases)
    {
        PlaybackApp app(&mClock);
        DemoFile demo;
        ASSERT_TRUE(demo.Parse(c.Demo));
        app.StartPlayback(std::move(demo), "");
        for (char key : std::string(c.Keys))
            app.HandleEvent(InputEvent{InputKind::Char, 0, 0, key});
        EXPECT_EQ(app.mUpdateCount, c.Updates) << c.Demo << " keys " << c.Keys;
    }
}

TEST_F(PlaybackKeys, MarkerJumpStopsJustBeforeTheNextScreenshot)
{
    Play("tomoma-demo 1\nend 500\nat 50 screenshot a.png\nat 120 screenshot b.png\n");
    Type("M");
    // The jump stops with update 50 reached but its entries not yet run, hence no a.png until the
    // next jump passes it.
    EXPECT_EQ(mApp.mUpdateCount, 50);
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path("a.png")));
    Type("M");
    EXPECT_EQ(mApp.mUpdateCount, 120);
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path("a.png"))) << "the passed marker ran";
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path("b.png")));
    Type("m");
    // The marker at 120, where playback already stands, does not count as a next one.
    EXPECT_EQ(mApp.mUpdateCount, 120) << "no marker left";
}

} // namespace
