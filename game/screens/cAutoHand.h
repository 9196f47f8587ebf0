// cAutoHand: the computer player's hand on the mouse. It turns gestures
// (move to a point, press, release, wait) into the input events a person's
// mouse would give, one step per update, at a pace a person can follow, and
// hands each event to a sink: the application's normal input path, so the
// game cannot tell the hand from a player.
//
//     cAutoHand hand([&](const InputEvent& e) { app.DispatchInput(e); });
//     hand.Drag(100, 100, 140, 100);
//     each update: hand.Update();   // until hand.IsIdle()
//
// Rule: gestures run in the order queued; Cancel drops what is queued and
// lets go of a held button at once.
#pragma once

#include "input/InputEvent.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace Rada
{

class cAutoHand
{
public:
    using Sink = std::function<void(const InputEvent&)>;

    // Fewest and most updates one movement takes; between them a movement
    // takes one update per MOVE_PIXELS_PER_UPDATE pixels.
    static constexpr int32_t MIN_MOVE_UPDATES = 6;
    static constexpr int32_t MAX_MOVE_UPDATES = 60;
    static constexpr int32_t MOVE_PIXELS_PER_UPDATE = 12;

    explicit cAutoHand(Sink theSink) : mSink(std::move(theSink)) {}

    // Where the pointer is now (no event: the hand only learns it).
    void SetPosition(int32_t theX, int32_t theY);

    void MoveTo(int32_t theX, int32_t theY);
    void Press();
    void Release();
    void Wait(int32_t theUpdates);
    // Move there, rest, press, rest, release.
    void Click(int32_t theX, int32_t theY);
    // Move to the first point, press, move to the second with the button held, release.
    void Drag(int32_t theFromX, int32_t theFromY, int32_t theToX, int32_t theToY);
    // Types one character (a key press as the window reports typed text).
    void Type(char theChar);
    void Key(int32_t theKey);

    // One update: advances the current gesture and sends what it produced.
    void Update();
    // Drops every queued gesture; a held button is released at once.
    void Cancel();

    bool IsIdle() const { return mGestures.empty(); }
    bool IsButtonDown() const { return mButtonDown; }
    int32_t X() const { return mX; }
    int32_t Y() const { return mY; }

private:
    enum class Kind
    {
        Move,
        Press,
        Release,
        Wait,
        Char,
        Key,
    };
    struct Gesture
    {
        Kind What;
        int32_t X = 0;
        int32_t Y = 0;
        int32_t Value = 0; // updates to wait, or the character or key
    };

    void Send(InputKind theKind, int32_t theX, int32_t theY, int32_t theCode);
    // Advances a movement by one update; true when it has arrived.
    bool StepMove(Gesture& theMove);

    Sink mSink;
    std::deque<Gesture> mGestures;
    int32_t mX = 400;
    int32_t mY = 300;
    bool mButtonDown = false;
    // The movement under way: where it started, how long it takes, how far it is.
    bool mMoving = false;
    int32_t mStartX = 0;
    int32_t mStartY = 0;
    int32_t mMoveUpdates = 0;
    int32_t mMoveDone = 0;
};

} // namespace Rada
