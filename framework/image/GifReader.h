// GifReader: decodes the first picture of a GIF file held in memory through
// giflib into 0xAARRGGBB pixels on the file's logical screen (transparent
// where the picture does not cover it or uses its transparent index). A
// corrupt or oversized file is refused without touching theImage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Rada
{

class MemoryImage;

class GifReader
{
public:
    static bool Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage);
};

} // namespace Rada
