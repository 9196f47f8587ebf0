// Justify: where a line of text sits across the width it is given. The
// numbers are those saved games and help pages keep (-1, 0, 1).
#pragma once

#include <cstdint>

namespace Rada
{

enum class Justify : int32_t
{
    Left = -1,
    Centre = 0,
    Right = 1,
};

// A saved number as a justification: 0 centres, 1 right-aligns, anything else is left.
constexpr Justify JustifyFromNumber(int32_t theNumber)
{
    return theNumber == 0 ? Justify::Centre : theNumber == 1 ? Justify::Right : Justify::Left;
}

} // namespace Rada
