// cThrobFunction: a pulse, 0 at both ends and 1 in the middle: (2 min(x, 1 - x))^Power.
#pragma once

#include "core/cFunction.h"

namespace Rada
{

class cThrobFunction : public cFunction
{
public:
    explicit cThrobFunction(cAppHandle theApp) : cFunction(theApp) {}
    cThrobFunction(cAppHandle theApp, bool theLooping, int32_t theSteps, double thePower)
        : cFunction(theApp, theLooping, theSteps), Power(thePower)
    {
    }

    double CurveValue() const override;
    void Serialize(cArchive& theArchive) override;

    double Power = 1.0;
};

} // namespace Rada
