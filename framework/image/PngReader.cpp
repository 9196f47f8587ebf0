/*
 * Decodes a PNG with libpng's simplified interface in two steps. The first reads the header, so
 * the size can be checked before the vector is allocated; the second decodes all rows into that
 * vector. The target image changes only after both succeed.
 */
#include "image/PngReader.h"

#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace Rada
{

bool PngReader::Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage)
{
    png_image aPng;
    std::memset(&aPng, 0, sizeof(aPng));
    aPng.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&aPng, theData, theSize))
        return false;
    if (!ImageLimits::Allowed(aPng.width, aPng.height))
    {
        png_image_free(&aPng);
        return false;
    }
    // BGRA bytes in memory are 0xAARRGGBB pixels on a little-endian machine.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel byte order");
    // Set after the first step, which fills in the file's own format; libpng then converts to this
    // one.
    aPng.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> aPixels(size_t(aPng.width) * aPng.height);
    if (!png_image_finish_read(&aPng, nullptr, aPixels.data(), 0, nullptr))
    {
        png_image_free(&aPng);
        return false;
    }
    theImage.Create(static_cast<int32_t>(aPng.width), static_cast<int32_t>(aPng.height));
    std::memcpy(theImage.GetBits(), aPixels.data(), aPixels.size() * 4);
    theImage.BitsChanged();
    return true;
}

} // namespace Rada
