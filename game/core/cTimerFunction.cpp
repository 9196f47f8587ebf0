/*
 * Draws a random length between two bounds and lets the base class count it. Reset is virtual, so
 * a looping timer gets a new length each time Advance wraps.
 */
#include "core/cTimerFunction.h"

#include "core/cArchive.h"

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
    // Reset replaces the length given to the base with a drawn one. Playing is cleared because the
    // base constructor has set it.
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
    // At step 40 a new length of 30 forces a restart, which draws again; a length of 60 keeps the
    // progress.
    if (Step >= NSteps)
        Reset();
}

void cTimerFunction::Serialize(cArchive& theArchive)
{
    // The base saves the drawn NSteps, so a loaded timer finishes its current wait unchanged.
    cFunction::Serialize(theArchive);
    theArchive.Tag("FunctionType", "Timer");
    theArchive.Value("MinNSteps", MinNSteps);
    theArchive.Value("MaxNSteps", MaxNSteps);
    // Saved bounds are outside input: keep them ordered so a later reset can draw.
    if (theArchive.Reading() && MinNSteps > MaxNSteps)
        std::swap(MinNSteps, MaxNSteps);
}

} // namespace Rada
