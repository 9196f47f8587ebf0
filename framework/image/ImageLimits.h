// ImageLimits: the largest picture any image reader accepts, so that a
// corrupt header cannot ask for gigabytes. Far above the game's 800 x 600.
#pragma once

#include <cstdint>

namespace Rada::ImageLimits
{

constexpr int64_t MAX_SIDE = 16384;
constexpr int64_t MAX_PIXELS = 4096 * 4096;

constexpr bool Allowed(int64_t theWidth, int64_t theHeight)
{
    return theWidth > 0 && theHeight > 0 && theWidth <= MAX_SIDE && theHeight <= MAX_SIDE &&
           theWidth * theHeight <= MAX_PIXELS;
}

} // namespace Rada::ImageLimits
