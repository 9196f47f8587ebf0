/*
 * Maps the position to an angle over one full turn and saves the wave type.
 */
#include "core/cSineFunction.h"

#include "core/cArchive.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

double cSineFunction::CurveValue() const
{
    // With 5 steps, step 1 is position 0.25, a quarter turn, where the sine is 1.
    double angle = Position() * 6.2831853072;
    switch (SineType)
    {
    case SINE:
        return std::sin(angle);
    case COSINE:
        return std::cos(angle);
    }
    VPW_ASSERT(false);
    return 0;
}

void cSineFunction::Serialize(cArchive& theArchive)
{
    cFunction::Serialize(theArchive);
    theArchive.Tag("FunctionType", "Sine");
    theArchive.Value("SineType", SineType);
}

} // namespace Rada
