#include "core/cSineFunction.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

double cSineFunction::CurveValue() const
{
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

vpwXMLEntity* cSineFunction::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = cFunction::Save(theParent, theName);
    element->SetAttribute("FunctionType", "Sine");
    element->SetAttribute("SineType", SineType);
    return element;
}

void cSineFunction::Load(vpwXMLEntity* theElement)
{
    cFunction::Load(theElement);
    theElement->GetAttribute("SineType", SineType);
}

} // namespace Rada
