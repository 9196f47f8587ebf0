#include "core/cThrobFunction.h"

#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

double cThrobFunction::CurveValue() const
{
    double x = Position();
    double y = x <= 0.5 ? x : 1 - x;
    return std::pow(2 * y, Power);
}

vpwXMLEntity* cThrobFunction::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = cFunction::Save(theParent, theName);
    element->SetAttribute("FunctionType", "Throb");
    element->SetAttribute("Power", Power);
    return element;
}

void cThrobFunction::Load(vpwXMLEntity* theElement)
{
    cFunction::Load(theElement);
    theElement->GetAttribute("Power", Power);
}

} // namespace Rada
