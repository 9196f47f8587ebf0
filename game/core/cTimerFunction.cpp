#include "core/cTimerFunction.h"

#include "core/cGameServices.h"
#include "vpwXMLEntity.h"

#include <algorithm>

namespace Rada
{

cTimerFunction::cTimerFunction(cAppHandle theApp, bool theLooping, int32_t theFirst, int32_t theSecond)
    : cFunction(theApp, theLooping, theFirst)
{
    if (theSecond < 0)
        SetBounds(std::max(theFirst, 2), -1);
    else
        SetBounds(std::max(theFirst, 2), std::max(theSecond, 2));
    Reset();
    Playing = false;
}

void cTimerFunction::SetBounds(int32_t theFirst, int32_t theSecond)
{
    if (theSecond < 0)
        theSecond = theFirst;
    MinNSteps = std::min(theFirst, theSecond);
    MaxNSteps = std::max(theFirst, theSecond);
}

void cTimerFunction::DrawLength()
{
    NSteps = Services->RandomRange(MinNSteps, MaxNSteps);
}

void cTimerFunction::Reset()
{
    cFunction::Reset();
    DrawLength();
}

void cTimerFunction::SetRange(int32_t theFirst, int32_t theSecond)
{
    SetBounds(theFirst, theSecond);
    DrawLength();
    if (Step >= NSteps)
        Reset();
}

vpwXMLEntity* cTimerFunction::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = cFunction::Save(theParent, theName);
    element->SetAttribute("FunctionType", "Timer");
    element->SetAttribute("MinNSteps", MinNSteps);
    element->SetAttribute("MaxNSteps", MaxNSteps);
    return element;
}

void cTimerFunction::Load(vpwXMLEntity* theElement)
{
    cFunction::Load(theElement);
    theElement->GetAttribute("MinNSteps", MinNSteps);
    theElement->GetAttribute("MaxNSteps", MaxNSteps);
    // Saved bounds are outside input: keep them ordered so a later reset can draw.
    if (MinNSteps > MaxNSteps)
        std::swap(MinNSteps, MaxNSteps);
}

} // namespace Rada
