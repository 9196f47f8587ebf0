// cSineFunction: one full sine (type 1) or cosine (type 2) wave over its steps.
#pragma once

#include "core/cFunction.h"

namespace Rada
{

class cSineFunction : public cFunction
{
public:
    enum
    {
        SINE = 1,
        COSINE = 2,
    };

    explicit cSineFunction(cAppHandle theApp) : cFunction(theApp) {}
    cSineFunction(cAppHandle theApp, bool theLooping, int32_t theSteps, int32_t theSineType)
        : cFunction(theApp, theLooping, theSteps), SineType(theSineType)
    {
    }

    double CurveValue() const override;
    void Serialize(cArchive& theArchive) override;

    int32_t SineType = SINE;
};

} // namespace Rada
