// PngReader: decodes a PNG file held in memory through libpng into
// 0xAARRGGBB pixels (every colour type, palettes and transparency included).
// A corrupt or oversized file is refused without touching theImage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Rada
{

class MemoryImage;

class PngReader
{
public:
    static bool Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage);
};

} // namespace Rada
