// gColorMask: the six flower colours as bit masks. Colour index 0..5 is the
// mask 1, 2, 4, 8, 16, 32; a set of colours is the OR of their masks and
// COLOR_ALL (63) holds every colour. Jokers carry COLOR_ALL, bombs no colour.
#pragma once

#include <cstdint>

namespace Rada
{

class gColorMask
{
public:
    static constexpr int32_t COLOR_COUNT = 6;
    static constexpr int32_t COLOR_NONE = 0;
    static constexpr int32_t COLOR_ALL = 63;

    // The mask of colour index 0..5.
    static int32_t FromIndex(int32_t theIndex);
    // -1 for COLOR_NONE, 0..5 for a single colour. Any other value is a
    // programming error: debug builds fail with an error naming the mask;
    // release builds refuse it and answer -1 (no colour) rather than an index
    // that points outside the colour table.
    static int32_t ToIndex(int32_t theMask);
    // True for the six single-colour masks.
    static bool IsSingle(int32_t theMask);
};

} // namespace Rada
