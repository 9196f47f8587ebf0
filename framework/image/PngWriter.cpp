/*
 * Saves 32-bit pixels as a PNG file. Write checks the size, reorders the pixels into RGBA bytes,
 * opens the file and passes both to Encode, which makes the libpng calls. Write keeps ownership of
 * the file, so it closes it whatever Encode returns, and deletes it if anything went wrong.
 */
#include "image/PngWriter.h"

#include "vpwErrorCodes.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace Rada
{

namespace
{

// Runs the libpng calls; kept apart from Write so that no object with a
// destructor lives across the setjmp/longjmp that libpng uses for errors.
bool Encode(std::FILE* theFile, const uint8_t* theRgba, int32_t theWidth, int32_t theHeight)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in the calls below resurfaces here with a non-zero value. png and info are
    // not changed between here and such an error, so both can still be destroyed.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, theFile);
    png_set_IHDR(png, info, static_cast<png_uint_32>(theWidth), static_cast<png_uint_32>(theHeight), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(theWidth) * 4;
    for (int32_t y = 0; y < theHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(theRgba + stride * static_cast<size_t>(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

int32_t PngWriter::Write(const char* theFileName, const uint32_t* thePixels, int32_t theWidth,
                         int32_t theHeight)
{
    if (thePixels == nullptr || theWidth <= 0 || theHeight <= 0)
        return ERR_ID_EMPTYIMAGE;
    // PNG limits a side to 2^31 - 1; our pictures are far smaller, but the
    // byte count must not overflow.
    if (static_cast<uint64_t>(theWidth) * static_cast<uint64_t>(theHeight) > (uint64_t(1) << 28))
        return ERR_ID_CANTSAVEIMAGE;

    // The limit above allows 2^28 pixels, so this is at most 2^30 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(theWidth) * static_cast<size_t>(theHeight) * 4);
    for (size_t i = 0, n = static_cast<size_t>(theWidth) * static_cast<size_t>(theHeight); i < n; ++i)
    {
        uint32_t pixel = thePixels[i];
        // Shifting the value makes the result independent of the machine's byte order: 0x80FF4020
        // becomes the bytes FF 40 20 80.
        rgba[i * 4 + 0] = static_cast<uint8_t>(pixel >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(pixel >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(pixel);
        rgba[i * 4 + 3] = static_cast<uint8_t>(pixel >> 24);
    }

    std::string name(theFileName != nullptr ? theFileName : "");
    // Backslashes become slashes, which Windows accepts as well, so one path form works on every
    // platform.
    for (char& c : name)
        if (c == '\\')
            c = '/';
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr)
        return ERR_F_CANT_CREATE;
    bool written = Encode(file, rgba.data(), theWidth, theHeight);
    // Closing flushes buffered data, so a full disk may show only here; a failed close therefore
    // counts as a failed write.
    if (std::fclose(file) != 0)
        written = false;
    if (!written)
    {
        // Removed only after the close, since some systems refuse to delete an open file.
        std::remove(name.c_str());
        return ERR_ID_CANTSAVEIMAGE;
    }
    return ERR_OK;
}

} // namespace Rada
