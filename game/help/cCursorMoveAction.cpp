/*
 * Moves the cursor in track coordinates over several updates. The first update fixes the target
 * and either jumps there or sets up a ramp; later ones advance the ramp and place the cursor
 * between start and target.
 */
#include "help/cCursorMoveAction.h"

#include "core/cRampFunction.h"
#include "help/hCursor.h"
#include "objects/gBall.h"
#include "objects/gHelpGame.h"
#include "vpwMath.h"

#include <cmath>

namespace Rada
{

cCursorMoveAction::cCursorMoveAction(GameApp* theApp, hCursor* theCursor, int32_t theFlower, double theDistY)
    : cCursorAction(theApp, theCursor), mFlower(theFlower), mDistY(theDistY)
{
}

void cCursorMoveAction::Update(tList<cAction>*)
{
    if (!mStarted)
    {
        mStarted = true;
        if (gBall* flower = mCursor->Game->RowFlower(mFlower))
        {
            mTargetD = flower->PosX;
            mTargetL = flower->PosY + mDistY * 1.0;
        }
        else
        {
            mTargetD = GONE_DISTANCE;
            mTargetL = GONE_LATERAL;
        }
        // The cursor's Jump flag is used up here, so the next move glides.
        if (mCursor->Jump)
        {
            mCursor->MoveToTrack(mTargetD, mTargetL);
            mCursor->Jump = false;
            mDone = true;
            return;
        }
        mStartD = mCursor->Distance;
        mStartL = mCursor->Lateral;
        const double length = std::hypot(mTargetD - mStartD, mTargetL - mStartL);
        // SPEED is distance per second at 100 ticks a second: a path half as long as SPEED takes
        // 50 ticks. Below 2 ticks no ramp is made.
        const int32_t ticks = static_cast<int32_t>(Round(length / hCursor::SPEED * 100.0));
        if (ticks < 2)
        {
            mCursor->MoveToTrack(mTargetD, mTargetL);
            mDone = true;
            return;
        }
        mRamp = new cRampFunction(mCursor->Handle(), false, ticks, cRampFunction::RAMP_EASE_UP);
        mRamp->Play();
        return;
    }
    mRamp->Advance();
    const double v = mRamp->Value();
    // At v = 0.25 the cursor has covered a quarter of both distances.
    mCursor->MoveToTrack(mStartD + v * (mTargetD - mStartD), mStartL + v * (mTargetL - mStartL));
    mDone = mRamp->IsAtEnd();
}

} // namespace Rada
