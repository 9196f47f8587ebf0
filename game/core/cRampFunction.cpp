/*
 * Bends the linear position into the shape chosen by RampType; saving adds that type to the base
 * fields.
 */
#include "core/cRampFunction.h"

#include "core/cArchive.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

double cRampFunction::CurveValue() const
{
    double x = Position();
    switch (RampType)
    {
    case RAMP_UP:
        return x;
    case RAMP_DOWN:
        return 1 - x;
    case RAMP_EASE_UP:
        // At x = 0, 0.5 and 1 the sine is -1, 0 and 1, giving 0, 0.5 and 1.
        return (std::sin((x - 0.5) * 3.1415926536) + 1) * 0.5;
    case RAMP_EASE_DOWN:
        return (std::sin((x + 0.5) * 3.1415926536) + 1) * 0.5;
    case RAMP_SQUARE_UP:
        return x * x;
    case RAMP_SQUARE_DOWN:
        return 1 - x * x;
    }
    VPW_ASSERT(false);
    return 0;
}

void cRampFunction::Serialize(cArchive& theArchive)
{
    cFunction::Serialize(theArchive);
    theArchive.Tag("FunctionType", "Ramp");
    theArchive.Value("RampType", RampType);
}

} // namespace Rada
