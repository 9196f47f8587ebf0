// cTimerFunction: counts down a random number of steps between MinNSteps and
// MaxNSteps, drawing a new length at every reset. Timers start stopped: the
// owner plays one, waits for IsAtEnd, and resets it for the next wait.
#pragma once

#include "core/cFunction.h"

namespace Rada
{

class cTimerFunction : public cFunction
{
public:
    explicit cTimerFunction(cAppHandle theApp) : cFunction(theApp) {}
    // With theSecond < 0 the length is theFirst; otherwise between the two.
    // Both bounds are at least 2.
    cTimerFunction(cAppHandle theApp, bool theLooping, int32_t theFirst, int32_t theSecond);

    void Reset() override;
    // New bounds (not raised to 2); resets when the current step is past the new length.
    void SetRange(int32_t theFirst, int32_t theSecond);
    void Serialize(cArchive& theArchive) override;

    int32_t MinNSteps = 2;
    int32_t MaxNSteps = 2;

private:
    void SetBounds(int32_t theFirst, int32_t theSecond);
    void DrawLength();
};

} // namespace Rada
