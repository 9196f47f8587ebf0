/*
 * Folds the position around the middle and raises it to Power.
 */
#include "core/cThrobFunction.h"

#include "core/cArchive.h"

#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

double cThrobFunction::CurveValue() const
{
    double x = Position();
    // Position 0.75 folds to 0.25; doubled and squared (Power 2) it gives 0.25.
    double y = x <= 0.5 ? x : 1 - x;
    return std::pow(2 * y, Power);
}

void cThrobFunction::Serialize(cArchive& theArchive)
{
    cFunction::Serialize(theArchive);
    theArchive.Tag("FunctionType", "Throb");
    theArchive.Value("Power", Power);
}

} // namespace Rada
