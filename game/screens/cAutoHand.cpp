/*
 * Plays a queue of gestures as input events. Calls such as Click and Drag append to the queue, and
 * Update works from its front, handing events to the sink through Send. mX, mY and mButtonDown
 * hold the pointer and button state between updates, so a press lands where the last movement
 * ended.
 */
#include "screens/cAutoHand.h"

#include "input/MouseButton.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
// Slow start, slow stop: a hand accelerates and then settles on its target.
double Ease(double theX)
{
    // The slope is zero at 0 and at 1; a quarter of the time covers about 0.16 of the way.
    return theX * theX * (3.0 - 2.0 * theX);
}
} // namespace

void cAutoHand::SetPosition(int32_t theX, int32_t theY)
{
    mX = theX;
    mY = theY;
}

void cAutoHand::MoveTo(int32_t theX, int32_t theY)
{
    mGestures.push_back({Kind::Move, theX, theY, 0});
}

void cAutoHand::Press()
{
    mGestures.push_back({Kind::Press});
}

void cAutoHand::Release()
{
    mGestures.push_back({Kind::Release});
}

void cAutoHand::Wait(int32_t theUpdates)
{
    // A wait of zero or less is not queued, since Update would still spend an update on it.
    if (theUpdates > 0)
        mGestures.push_back({Kind::Wait, 0, 0, theUpdates});
}

void cAutoHand::Click(int32_t theX, int32_t theY)
{
    MoveTo(theX, theY);
    Wait(8);
    Press();
    Wait(6);
    Release();
}

void cAutoHand::Drag(int32_t theFromX, int32_t theFromY, int32_t theToX, int32_t theToY)
{
    MoveTo(theFromX, theFromY);
    Wait(8);
    Press();
    Wait(6);
    MoveTo(theToX, theToY);
    Wait(4);
    Release();
}

void cAutoHand::Type(char theChar)
{
    // The cast through uint8_t keeps characters above 127 positive where char is signed.
    mGestures.push_back({Kind::Char, 0, 0, static_cast<uint8_t>(theChar)});
}

void cAutoHand::Key(int32_t theKey)
{
    mGestures.push_back({Kind::Key, 0, 0, theKey});
}

void cAutoHand::Cancel()
{
    mGestures.clear();
    // Without this the next movement would carry on with the dropped one's start point and step
    // count.
    mMoving = false;
    if (mButtonDown)
    {
        mButtonDown = false;
        Send(InputKind::MouseUp, mX, mY, ClickCode(MouseButton::Left, 1));
    }
}

void cAutoHand::Send(InputKind theKind, int32_t theX, int32_t theY, int32_t theCode)
{
    InputEvent event;
    event.Kind = theKind;
    event.X = theX;
    event.Y = theY;
    event.Code = theCode;
    if (mSink)
        mSink(event);
}

bool cAutoHand::StepMove(Gesture& theMove)
{
    if (!mMoving)
    {
        double distance = std::hypot(theMove.X - mX, theMove.Y - mY);
        if (distance < 0.5)
            return true;
        mMoving = true;
        mStartX = mX;
        mStartY = mY;
        mMoveDone = 0;
        // 300 pixels take 25 updates; 30 pixels would take 3 and are raised to 6.
        mMoveUpdates = std::clamp(static_cast<int32_t>(std::ceil(distance / MOVE_PIXELS_PER_UPDATE)),
                                  MIN_MOVE_UPDATES, MAX_MOVE_UPDATES);
    }
    ++mMoveDone;
    double along = Ease(static_cast<double>(mMoveDone) / mMoveUpdates);
    // Measured from the start point, not the last position, so rounding errors do not add up and
    // the last step lands exactly on the target.
    int32_t x = mStartX + static_cast<int32_t>(std::lround((theMove.X - mStartX) * along));
    int32_t y = mStartY + static_cast<int32_t>(std::lround((theMove.Y - mStartY) * along));
    if (x != mX || y != mY)
    {
        mX = x;
        mY = y;
        Send(InputKind::MouseMove, mX, mY, 0);
    }
    if (mMoveDone < mMoveUpdates)
        return false;
    mMoving = false;
    return true;
}

void cAutoHand::Update()
{
    // Instant gestures run together with the next timed one, so a click's
    // press and the rest after it do not cost an update each.
    while (!mGestures.empty())
    {
        Gesture& gesture = mGestures.front();
        switch (gesture.What)
        {
        case Kind::Move:
            if (!StepMove(gesture))
                return;
            mGestures.pop_front();
            return;
        case Kind::Wait:
            // Wait(8) takes eight updates: the eighth brings the value to 0, and the next gesture
            // starts on the update after.
            if (--gesture.Value <= 0)
                mGestures.pop_front();
            return;
        case Kind::Press:
            // A second press while the button is held sends nothing, so downs and ups stay paired.
            if (!mButtonDown)
            {
                mButtonDown = true;
                Send(InputKind::MouseDown, mX, mY, ClickCode(MouseButton::Left, 1));
            }
            break;
        case Kind::Release:
            if (mButtonDown)
            {
                mButtonDown = false;
                Send(InputKind::MouseUp, mX, mY, ClickCode(MouseButton::Left, 1));
            }
            break;
        case Kind::Char:
            Send(InputKind::Char, 0, 0, gesture.Value);
            break;
        case Kind::Key:
            Send(InputKind::KeyDown, 0, 0, gesture.Value);
            Send(InputKind::KeyUp, 0, 0, gesture.Value);
            break;
        }
        mGestures.pop_front();
    }
}

} // namespace Rada
