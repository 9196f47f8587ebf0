// JpegReader: decodes a JPEG file held in memory through libjpeg into opaque
// 0xFFRRGGBB pixels (grey and colour; CMYK files are refused). A corrupt or
// oversized file is refused without touching theImage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Rada
{

class MemoryImage;

class JpegReader
{
public:
    static bool Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage);
};

} // namespace Rada
