/*
 * Decodes a JPEG with libjpeg and reports failure as a plain false. Read owns the pixel vector and
 * hands it to Decode, which checks the header, then converts one scanline at a time. A fatal
 * libjpeg error jumps back into Decode, which cleans up. The target image is created only after a
 * full decode.
 */
#include "image/JpegReader.h"

#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace Rada
{

namespace
{

// mBase must stay first: libjpeg holds only a pointer to it, and ErrorExit casts that pointer back
// to the whole struct to reach mJump.
struct ErrorManager
{
    jpeg_error_mgr mBase;
    std::jmp_buf mJump;
};

// libjpeg requires that this handler does not return; its default one ends the process.
[[noreturn]] void ErrorExit(j_common_ptr theInfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(theInfo->err)->mJump, 1);
}

void SilentMessage(j_common_ptr) {}

// Decodes into thePixels; every C++ object lives in the caller, so the jump
// out of libjpeg skips no destructor.
bool Decode(const uint8_t* theData, size_t theSize, std::vector<uint32_t>& thePixels, int32_t& theWidth,
            int32_t& theHeight)
{
    jpeg_decompress_struct anInfo;
    ErrorManager anError;
    anInfo.err = jpeg_std_error(&anError.mBase);
    anError.mBase.error_exit = ErrorExit;
    anError.mBase.output_message = SilentMessage;
    // Volatile because it changes after setjmp; otherwise its value would be indeterminate after
    // the jump, and the delete[] there needs it.
    JSAMPLE* volatile aRow = nullptr;
    if (setjmp(anError.mJump))
    {
        delete[] aRow;
        jpeg_destroy_decompress(&anInfo);
        return false;
    }
    jpeg_create_decompress(&anInfo);
    jpeg_mem_src(&anInfo, theData, static_cast<unsigned long>(theSize));
    jpeg_read_header(&anInfo, TRUE);
    if (anInfo.jpeg_color_space == JCS_CMYK || anInfo.jpeg_color_space == JCS_YCCK ||
        !ImageLimits::Allowed(anInfo.image_width, anInfo.image_height))
    {
        jpeg_destroy_decompress(&anInfo);
        return false;
    }
    // Must be set between reading the header and starting decompression. Grey pictures are
    // expanded too, so the loop below can rely on 3 bytes per pixel.
    anInfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&anInfo);
    const int32_t aWidth = static_cast<int32_t>(anInfo.output_width);
    const int32_t aHeight = static_cast<int32_t>(anInfo.output_height);
    if (anInfo.output_components != 3)
    {
        jpeg_destroy_decompress(&anInfo);
        return false;
    }
    thePixels.resize(size_t(aWidth) * aHeight);
    aRow = new JSAMPLE[size_t(aWidth) * 3];
    while (anInfo.output_scanline < anInfo.output_height)
    {
        // Taken before the read, which advances output_scanline.
        const size_t y = anInfo.output_scanline;
        JSAMPROW aRows[1] = {aRow};
        jpeg_read_scanlines(&anInfo, aRows, 1);
        for (int32_t x = 0; x < aWidth; x++)
            thePixels[y * aWidth + x] =
                0xFF000000 | uint32_t(aRow[3 * x]) << 16 | uint32_t(aRow[3 * x + 1]) << 8 | aRow[3 * x + 2];
    }
    jpeg_finish_decompress(&anInfo);
    jpeg_destroy_decompress(&anInfo);
    delete[] aRow;
    theWidth = aWidth;
    theHeight = aHeight;
    return true;
}

} // namespace

bool JpegReader::Read(const uint8_t* theData, size_t theSize, MemoryImage& theImage)
{
    std::vector<uint32_t> aPixels;
    int32_t aWidth = 0;
    int32_t aHeight = 0;
    if (theData == nullptr || theSize == 0 || !Decode(theData, theSize, aPixels, aWidth, aHeight))
        return false;
    theImage.Create(aWidth, aHeight);
    std::copy(aPixels.begin(), aPixels.end(), theImage.GetBits());
    theImage.BitsChanged();
    return true;
}

} // namespace Rada
