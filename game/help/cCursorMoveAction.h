// cCursorMoveAction: the help cursor glides to a flower of the row (named by
// its place, 1 = rearmost) at the cursor's speed, easing in and out; the
// first move of a script jumps there at once. A flower that has gone is
// replaced by a point just inside the bottom of the track.
#pragma once

#include "core/cFunction.h"
#include "help/cCursorAction.h"
#include "tPtr.h"

#include <cstdint>

namespace Rada
{

class cCursorMoveAction : public cCursorAction
{
public:
    // Where the cursor goes when its flower has vanished.
    static constexpr double GONE_DISTANCE = 0.0;
    static constexpr double GONE_LATERAL = 1.5;

    cCursorMoveAction(GameApp* theApp, hCursor* theCursor, int32_t theFlower, double theDistY);

    void Update(tList<cAction>* theQueue) override;

private:
    int32_t mFlower;
    double mDistY;
    bool mStarted = false;
    double mStartD = 0.0, mStartL = 0.0, mTargetD = 0.0, mTargetL = 0.0;
    tPtr<cFunction> mRamp;
};

} // namespace Rada
