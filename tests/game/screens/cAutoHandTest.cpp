/*
 * Checks the automatic hand, which turns orders such as move, drag, click and type into input
 * events spread over many updates. The hand hands each event to a callback; HandFixture collects
 * them there, and RunUntilIdle drives the updates and notes in which one each event came. The
 * tests place the hand, give it orders, run it and then compare the kind, place, order and timing
 * of the events.
 */
#include "screens/cAutoHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Rada;

namespace
{

// An update of -1 means that the event has just arrived and has no number yet.
struct Sent
{
    int32_t Update;
    InputEvent Event;
};

// Runs the hand until it is idle (at most theLimit updates) and keeps what it sent.
void RunUntilIdle(cAutoHand& theHand, std::vector<Sent>& theSent, int32_t theLimit = 1000)
{
    // Must be given the same list the hand's callback writes to. Updates are counted from 0 at
    // each call, and the limit ends the loop for a hand that does not come to rest; a caller who
    // needs to know must ask IsIdle afterwards.
    int32_t update = 0;
    while (!theHand.IsIdle() && update < theLimit)
    {
        theHand.Update();
        // The callback runs inside Update and does not know the count, so the new events, still at
        // -1, get their number right after it. An event sent in the third update gets 2.
        for (Sent& sent : theSent)
            if (sent.Update < 0)
                sent.Update = update;
        ++update;
    }
}

// The callback holds this object's address, so a fixture must stay where it was made and not be
// copied. Events stands before Hand so that the list exists before the hand and outlives it.
struct HandFixture
{
    std::vector<Sent> Events;
    cAutoHand Hand{[this](const InputEvent& theEvent) { Events.push_back({-1, theEvent}); }};
};

struct DragCase
{
    int32_t StartX, StartY, FromX, FromY, ToX, ToY;
};

class HandDrags : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(HandDrags, PressesOnTheFirstFlowerAndReleasesOnTheSecondAtAWatchablePace)
{
    const DragCase& c = GetParam();
    HandFixture f;
    f.Hand.SetPosition(c.StartX, c.StartY);
    f.Hand.Drag(c.FromX, c.FromY, c.ToX, c.ToY);
    RunUntilIdle(f.Hand, f.Events);
    ASSERT_TRUE(f.Hand.IsIdle());

    int32_t downs = 0, ups = 0;
    // Follows the pointer from event to event, beginning where the hand was placed, so the very
    // first step is measured too.
    int32_t x = c.StartX, y = c.StartY;
    int32_t downAt = -1, upAt = -1;
    for (const Sent& sent : f.Events)
    {
        const InputEvent& e = sent.Event;
        if (e.Kind == InputKind::MouseMove)
        {
            // A hand moves smoothly: no jump of more than a few steps' worth.
            EXPECT_LE(std::hypot(e.X - x, e.Y - y), 3.0 * cAutoHand::MOVE_PIXELS_PER_UPDATE)
                << e.X << "," << e.Y;
            x = e.X;
            y = e.Y;
        }
        else if (e.Kind == InputKind::MouseDown)
        {
            ++downs;
            downAt = sent.Update;
            EXPECT_EQ(e.X, c.FromX);
            EXPECT_EQ(e.Y, c.FromY);
            EXPECT_EQ(e.Code, 1);
            // No release may have come before the press.
            EXPECT_EQ(ups, 0);
        }
        else if (e.Kind == InputKind::MouseUp)
        {
            ++ups;
            upAt = sent.Update;
            EXPECT_EQ(e.X, c.ToX);
            EXPECT_EQ(e.Y, c.ToY);
        }
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(f.Hand.IsButtonDown());
    // The button stays held long enough for a watcher to see the drag.
    EXPECT_GE(upAt - downAt, cAutoHand::MIN_MOVE_UPDATES);
    // The hand's own idea of its place must agree with the events it sent.
    EXPECT_EQ(f.Hand.X(), c.ToX);
    EXPECT_EQ(f.Hand.Y(), c.ToY);
}

INSTANTIATE_TEST_SUITE_P(Table, HandDrags,
                         ::testing::Values(DragCase{400, 300, 100, 100, 140,
                                                    100}, // long way there, short drag
                                           DragCase{100, 100, 100, 100, 100, 140}, // already on the flower
                                           DragCase{0, 0, 799, 599, 760, 560},     // across the whole screen
                                           DragCase{500, 80, 520, 90, 480, 75}));  // backwards, diagonal

TEST(AutoHand, ClickPressesAndReleasesOnThePointWithoutMovingBetween)
{
    HandFixture f;
    f.Hand.SetPosition(10, 10);
    f.Hand.Click(300, 250);
    RunUntilIdle(f.Hand, f.Events);
    // Looks for the press behind the moves that bring the hand over from (10, 10); these also
    // guarantee an event before it, which the timing check at the end needs.
    size_t down = 0;
    while (down < f.Events.size() && f.Events[down].Event.Kind != InputKind::MouseDown)
        ++down;
    // Makes sure that both the press and an event after it exist before they are read.
    ASSERT_LT(down + 1, f.Events.size());
    EXPECT_EQ(f.Events[down].Event, (InputEvent{InputKind::MouseDown, 300, 250, 1}));
    EXPECT_EQ(f.Events[down + 1].Event, (InputEvent{InputKind::MouseUp, 300, 250, 1}));
    // The release is the very last event, so no move follows the click.
    EXPECT_EQ(down + 2, f.Events.size());
    // The rest between arriving and pressing lets the widget under the pointer notice it.
    EXPECT_GT(f.Events[down].Update, f.Events[down - 1].Update);
}

TEST(AutoHand, MovingToWhereItIsSendsNothing)
{
    HandFixture f;
    f.Hand.SetPosition(200, 200);
    f.Hand.MoveTo(200, 200);
    RunUntilIdle(f.Hand, f.Events);
    EXPECT_TRUE(f.Events.empty());
}

TEST(AutoHand, CancelLetsGoOfAHeldButtonAndForgetsTheRest)
{
    HandFixture f;
    f.Hand.SetPosition(50, 50);
    f.Hand.Drag(50, 50, 300, 50);
    // Run until the button is down and the hand is on its way.
    for (int32_t i = 0; i < 500 && !(f.Hand.IsButtonDown() && f.Hand.X() > 60); ++i)
        f.Hand.Update();
    // The loop also ends after 500 updates, so it is checked that the button really is down.
    ASSERT_TRUE(f.Hand.IsButtonDown());
    // The release is expected where the hand is at this moment, not at the drag's goal of 300.
    int32_t x = f.Hand.X();
    // Drops the moves and the press, leaving only what Cancel itself sends.
    f.Events.clear();
    f.Hand.Cancel();
    EXPECT_TRUE(f.Hand.IsIdle());
    EXPECT_FALSE(f.Hand.IsButtonDown());
    ASSERT_EQ(f.Events.size(), 1u);
    EXPECT_EQ(f.Events[0].Event, (InputEvent{InputKind::MouseUp, x, 50, 1}));
    // One more update shows that the rest of the drag is forgotten and does not go on.
    f.Hand.Update();
    EXPECT_EQ(f.Events.size(), 1u);

    // Cancelling with nothing held sends nothing.
    f.Hand.Cancel();
    EXPECT_EQ(f.Events.size(), 1u);
}

TEST(AutoHand, TypesCharactersAndKeysInOrder)
{
    HandFixture f;
    f.Hand.Type('A');
    // Where char is signed this value is negative, yet the event must carry 0xE9, that is 233, and
    // not -23.
    f.Hand.Type('\xE9');
    f.Hand.Key(13);
    RunUntilIdle(f.Hand, f.Events);
    // Three orders make four events, since a key is both pressed and released while a character is
    // a single event.
    ASSERT_EQ(f.Events.size(), 4u);
    EXPECT_EQ(f.Events[0].Event, (InputEvent{InputKind::Char, 0, 0, 'A'}));
    EXPECT_EQ(f.Events[1].Event, (InputEvent{InputKind::Char, 0, 0, 0xE9}));
    EXPECT_EQ(f.Events[2].Event, (InputEvent{InputKind::KeyDown, 0, 0, 13}));
    EXPECT_EQ(f.Events[3].Event, (InputEvent{InputKind::KeyUp, 0, 0, 13}));
}

} // namespace
