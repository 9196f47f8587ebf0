/*
 * Converts between colour indices and one-bit masks by shifting; ToIndex lets IsSingle refuse what
 * its bit search cannot handle.
 */
#include "rules/gColorMask.h"

#include "vpwError.h"

namespace Rada
{

int32_t gColorMask::FromIndex(int32_t theIndex)
{
    VPW_ASSERT(theIndex >= 0 && theIndex < COLOR_COUNT);
    return 1 << theIndex;
}

bool gColorMask::IsSingle(int32_t theMask)
{
    return theMask > 0 && theMask <= (1 << (COLOR_COUNT - 1)) && (theMask & (theMask - 1)) == 0;
}

int32_t gColorMask::ToIndex(int32_t theMask)
{
    if (theMask == COLOR_NONE)
        return -1;
    if (!IsSingle(theMask))
    {
#ifndef NDEBUG
        VPW_ASSERT_TEXT(false, "colour mask is not a single colour");
#endif
        return -1;
    }
    int32_t index = 0;
    // Mask 8 needs three shifts to reach 1, giving index 3; zero would never get there.
    while ((theMask >> index) != 1)
        ++index;
    return index;
}

} // namespace Rada
