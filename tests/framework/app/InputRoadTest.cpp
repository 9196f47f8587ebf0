// The one road of input to the widgets: what the application hears just
// before the widgets get an event is the same, update for update, when a run
// is played live and when its demo is played back; the window's own events
// that a demo does not keep, and real input during playback, do not take
// that road; the program's own input takes it in both.
#include "app/DemoFile.h"
#include "app/RadaAppBase.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Rada;

// Notes "update kind x y code" for each event on its way to the widgets.
class RoadApp : public RadaAppBase
{
public:
    explicit RoadApp(FakeClock* theClock)
    {
        SetClock(theClock);
        mLoadingFinishedHandled = true;
        RestartUpdateClock();
    }
    void BeforeDispatch(const InputEvent& theEvent) override
    {
        mHeard.push_back(std::to_string(mUpdateCount) + " " +
                         std::to_string(static_cast<int>(theEvent.Kind)) + " " + std::to_string(theEvent.X) +
                         " " + std::to_string(theEvent.Y) + " " + std::to_string(theEvent.Code));
    }
    std::vector<std::string> mHeard;
};

struct Timed
{
    int32_t Update;
    InputEvent Event;
};

// A short session: the window's events, the player's, and one the program makes itself (at update 6).
const Timed SESSION[] = {
    {0, {InputKind::Exposed, 0, 0, 0}},     {0, {InputKind::MouseMove, 10, 20, 0}},
    {3, {InputKind::MouseDown, 10, 20, 1}}, {3, {InputKind::MouseUp, 10, 20, 1}},
    {4, {InputKind::Moved, 50, 60, 0}},     {5, {InputKind::KeyDown, 0, 0, 13}},
    {5, {InputKind::Char, 0, 0, 65}},       {7, {InputKind::FocusLost, 0, 0, 0}},
};
const int32_t PROGRAM_UPDATE = 6;
const InputEvent PROGRAM_EVENT{InputKind::MouseMove, 300, 200, 0};
const int32_t UPDATES = 10;

// The same session as its recording would read (the window's own events are not kept).
const char* DEMO = "tomoma-demo 1\n"
                   "at 0 move 10 20\n"
                   "at 3 down 10 20 1\n"
                   "at 3 up 10 20 1\n"
                   "at 5 keydown 13\n"
                   "at 5 char 65\n"
                   "at 7 blur\n";

TEST(InputRoad, PlaybackHearsWhatLivePlayHeard)
{
    FakeClock clock;
    RoadApp live(&clock);
    for (int32_t update = 0; update < UPDATES; ++update)
    {
        for (const Timed& timed : SESSION)
            if (timed.Update == update)
                live.HandleEvent(timed.Event);
        if (update == PROGRAM_UPDATE)
            live.InjectInput(PROGRAM_EVENT);
        live.UpdateStep();
    }
    const std::vector<std::string> expected = {
        "0 1 10 20 0", "3 2 10 20 1",   "3 3 10 20 1", "5 6 0 0 13",
        "5 8 0 0 65",  "6 1 300 200 0", "7 10 0 0 0",
    };
    EXPECT_EQ(live.mHeard, expected);

    RoadApp played(&clock);
    DemoFile demo;
    ASSERT_TRUE(demo.Parse(DEMO)) << demo.Error().Text();
    played.StartPlayback(std::move(demo), "");
    for (int32_t update = 0; update < UPDATES; ++update)
    {
        // The real mouse moving over the window while the demo plays steers nothing.
        played.HandleEvent(InputEvent{InputKind::MouseMove, 700, 500, 0});
        if (update == PROGRAM_UPDATE)
            played.InjectInput(PROGRAM_EVENT);
        played.UpdateStep();
    }
    EXPECT_EQ(played.mHeard, live.mHeard);
}

} // namespace
