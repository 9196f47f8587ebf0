// TgaReader: our own reader of TGA images: true-colour (24 and 32 bit) and
// grey (8 bit), uncompressed and run-length encoded, either row order and
// either column order, into 0xAARRGGBB pixels (24-bit and grey pixels are
// opaque). Any other kind, a truncated file or an image larger than
// ImageLimits allows is refused without touching theImage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Rada
{

class MemoryImage;

class TgaReader
{
public:
    static bool Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage);
};

} // namespace Rada
