#include "core/cRampFunction.h"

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

vpwXMLEntity* cRampFunction::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = cFunction::Save(theParent, theName);
    element->SetAttribute("FunctionType", "Ramp");
    element->SetAttribute("RampType", RampType);
    return element;
}

void cRampFunction::Load(vpwXMLEntity* theElement)
{
    cFunction::Load(theElement);
    theElement->GetAttribute("RampType", RampType);
}

} // namespace Rada
