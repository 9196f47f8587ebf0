// cRampFunction: rises or falls between 0 and 1: linear, eased (a half sine)
// or quadratic, by RampType.
#pragma once

#include "core/cFunction.h"

namespace Rada
{

class cRampFunction : public cFunction
{
public:
    enum
    {
        RAMP_UP = 1,
        RAMP_DOWN = 2,
        RAMP_EASE_UP = 3,
        RAMP_EASE_DOWN = 4,
        RAMP_SQUARE_UP = 5,
        RAMP_SQUARE_DOWN = 6,
    };

    explicit cRampFunction(cAppHandle theApp) : cFunction(theApp) {}
    cRampFunction(cAppHandle theApp, bool theLooping, int32_t theSteps, int32_t theRampType)
        : cFunction(theApp, theLooping, theSteps), RampType(theRampType)
    {
    }

    double CurveValue() const override;
    void Serialize(cArchive& theArchive) override;

    int32_t RampType = RAMP_UP;
};

} // namespace Rada
