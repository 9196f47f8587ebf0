// PngWriter: writes a 32-bit picture (pixels 0xAARRGGBB, rows top to bottom,
// no padding) as an 8-bit RGBA PNG file through libpng. Used for screenshots,
// the demo test markers and image dumps.
//
//     VPW_CHECK(PngWriter::Write("shot.png", pixels, 800, 600));
//
// The caller keeps the pixels alive for the call; nothing is retained.
#pragma once

#include <cstdint>

namespace Rada
{

class PngWriter
{
public:
    // Returns ERR_OK, ERR_ID_EMPTYIMAGE for a null picture or a size that is
    // not positive, ERR_F_CANT_CREATE when the file cannot be created, or
    // ERR_ID_CANTSAVEIMAGE when encoding or writing fails (the partial file
    // is removed).
    static int32_t Write(const char* theFileName, const uint32_t* thePixels, int32_t theWidth,
                         int32_t theHeight);
};

} // namespace Rada
