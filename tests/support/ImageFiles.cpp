/*
 * Builds image files in memory so that tests can compare decoded pixels with the ones they started
 * from. The PNG, JPEG and GIF builders drive the libraries' encoders, while the TGA builder lays
 * out header and packets itself. Each returns the finished file as a byte vector, which WriteBytes
 * can put on disk, for instance in a TempFolder that goes away with its object. Pixel and index
 * vectors are read row by row from the top and must hold at least width times height entries,
 * since the builders don't check their length.
 */
#include "support/ImageFiles.h"

#include <png.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>

namespace ImageFiles
{

// The random number keeps separate processes apart and the counter separates folders within one
// process. Anything already lying at that path is removed first, so the folder starts empty.
TempFolder::TempFolder()
{
    static std::atomic<int> aCounter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("tomoma-test-" + std::to_string(std::random_device()()) + "-" + std::to_string(aCounter++));
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports a failed removal there instead of throwing, which in a
    // destructor would end the program.
    std::error_code anError;
    std::filesystem::remove_all(mPath, anError);
}

void WriteBytes(const std::string& thePath, const std::vector<uint8_t>& theBytes)
{
    std::ofstream aFile(thePath, std::ios::binary);
    aFile.write(reinterpret_cast<const char*>(theBytes.data()), std::streamsize(theBytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers both
    // opening and writing.
    if (!aFile)
        throw std::runtime_error("cannot write " + thePath);
}

std::vector<uint8_t> ReadBytes(const std::string& thePath)
{
    // A file that can't be opened yields an empty vector, the same result as an empty file.
    std::ifstream aFile(thePath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> PngBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels)
{
    png_image anImage;
    // Zeroing also sets the opaque pointer to null, which libpng requires before the structure's
    // first use.
    std::memset(&anImage, 0, sizeof(anImage));
    anImage.version = PNG_IMAGE_VERSION;
    anImage.width = theWidth;
    anImage.height = theHeight;
    // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A, so the pixels can be
    // passed without conversion.
    anImage.format = PNG_FORMAT_BGRA;
    png_alloc_size_t aSize = 0;
    // The first call has no buffer and only reports the size needed; the second fills a buffer of
    // that size. A row stride of 0 means rows are packed without gaps.
    if (!png_image_write_to_memory(&anImage, nullptr, &aSize, 0, thePixels.data(), 0, nullptr))
        throw std::runtime_error("png size");
    std::vector<uint8_t> aBytes(aSize);
    if (!png_image_write_to_memory(&anImage, aBytes.data(), &aSize, 0, thePixels.data(), 0, nullptr))
        throw std::runtime_error("png write");
    aBytes.resize(aSize);
    return aBytes;
}

std::vector<uint8_t> JpegBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels)
{
    jpeg_compress_struct anInfo;
    jpeg_error_mgr anError;
    anInfo.err = jpeg_std_error(&anError);
    jpeg_create_compress(&anInfo);
    unsigned char* aBuffer = nullptr;
    unsigned long aSize = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and enlarges it as needed;
    // the caller has to free it.
    jpeg_mem_dest(&anInfo, &aBuffer, &aSize);
    anInfo.image_width = theWidth;
    anInfo.image_height = theHeight;
    anInfo.input_components = 3;
    anInfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set before; quality and sampling
    // factors come after, or the defaults would overwrite them.
    jpeg_set_defaults(&anInfo);
    jpeg_set_quality(&anInfo, 100, TRUE);
    for (int i = 0; i < anInfo.num_components; i++)
        anInfo.comp_info[i].h_samp_factor = anInfo.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&anInfo, TRUE);
    std::vector<uint8_t> aRow(size_t(theWidth) * 3);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the source
    // row.
    while (anInfo.next_scanline < anInfo.image_height)
    {
        for (int32_t x = 0; x < theWidth; x++)
        {
            const uint32_t p = thePixels[size_t(anInfo.next_scanline) * theWidth + x];
            // Splits the pixel into R, G, B bytes and drops alpha: 0xFF102030 becomes 10 20 30.
            aRow[3 * x] = (p >> 16) & 0xFF;
            aRow[3 * x + 1] = (p >> 8) & 0xFF;
            aRow[3 * x + 2] = p & 0xFF;
        }
        JSAMPROW aRows[1] = {aRow.data()};
        jpeg_write_scanlines(&anInfo, aRows, 1);
    }
    jpeg_finish_compress(&anInfo);
    jpeg_destroy_compress(&anInfo);
    // aBuffer and aSize are final only after jpeg_finish_compress, and the bytes are copied out
    // before the buffer is freed.
    std::vector<uint8_t> aBytes(aBuffer, aBuffer + aSize);
    std::free(aBuffer);
    return aBytes;
}

namespace
{

// Output callback for giflib: UserData is the vector given to EGifOpen, and returning the full
// count reports the write as successful.
int WriteToVector(GifFileType* theGif, const GifByteType* theBytes, int theCount)
{
    auto* aBytes = static_cast<std::vector<uint8_t>*>(theGif->UserData);
    aBytes->insert(aBytes->end(), theBytes, theBytes + theCount);
    return theCount;
}

} // namespace

std::vector<uint8_t> GifBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint8_t>& theIndices,
                              const std::vector<uint32_t>& thePalette, int32_t theTransparent,
                              bool theInterlace)
{
    std::vector<uint8_t> aBytes;
    int anError = 0;
    GifFileType* aGif = EGifOpen(&aBytes, WriteToVector, &anError);
    // A GIF colour table holds a power of two entries, at least 2. Five colours give a table of 8,
    // whose last three entries stay black.
    int aMapSize = 2;
    while (aMapSize < int(thePalette.size()))
        aMapSize *= 2;
    std::vector<GifColorType> aColors(aMapSize);
    for (size_t i = 0; i < thePalette.size(); i++)
        aColors[i] = {GifByteType(thePalette[i] >> 16), GifByteType(thePalette[i] >> 8),
                      GifByteType(thePalette[i])};
    ColorMapObject* aMap = GifMakeMapObject(aMapSize, aColors.data());
    // Must precede the screen descriptor, because that call writes the version header; the
    // transparency extension belongs to GIF89a.
    EGifSetGifVersion(aGif, true);
    EGifPutScreenDesc(aGif, theWidth, theHeight, 8, 0, aMap);
    // Index 0 can be transparent too, hence the test for >= 0. The extension applies to the image
    // that follows, so it is written before the image descriptor.
    if (theTransparent >= 0)
    {
        GraphicsControlBlock aControl{};
        aControl.DisposalMode = DISPOSAL_UNSPECIFIED;
        aControl.TransparentColor = theTransparent;
        GifByteType anExtension[4];
        const size_t aLength = EGifGCBToExtension(&aControl, anExtension);
        EGifPutExtension(aGif, GRAPHICS_EXT_FUNC_CODE, int(aLength), anExtension);
    }
    EGifPutImageDesc(aGif, 0, 0, theWidth, theHeight, theInterlace, nullptr);
    std::vector<int32_t> aRows;
    if (theInterlace)
    {
        // giflib encodes lines in the order given, so the four interlace passes are laid out here.
        // For a height of 10 the rows go 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        const int32_t aStarts[4] = {0, 4, 2, 1}, aSteps[4] = {8, 8, 4, 2};
        for (int aPass = 0; aPass < 4; aPass++)
            for (int32_t y = aStarts[aPass]; y < theHeight; y += aSteps[aPass])
                aRows.push_back(y);
    }
    else
        for (int32_t y = 0; y < theHeight; y++)
            aRows.push_back(y);
    for (int32_t y : aRows)
    {
        // EGifPutLine takes a mutable line, so it gets a copy and theIndices stays untouched.
        std::vector<GifPixelType> aLine(theIndices.begin() + size_t(y) * theWidth,
                                        theIndices.begin() + size_t(y + 1) * theWidth);
        EGifPutLine(aGif, aLine.data(), theWidth);
    }
    // Closing writes the GIF trailer through the callback, so aBytes is complete only after this.
    EGifCloseFile(aGif, &anError);
    GifFreeMapObject(aMap);
    return aBytes;
}

std::vector<uint8_t> TgaBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels,
                              int32_t theBits, bool theRle, bool theTopDown)
{
    std::vector<uint8_t> aBytes(18, 0);
    aBytes[2] = theRle ? 10 : 2;
    // Sizes are stored low byte first: a width of 300 (0x012C) becomes 2C 01.
    aBytes[12] = uint8_t(theWidth);
    aBytes[13] = uint8_t(theWidth >> 8);
    aBytes[14] = uint8_t(theHeight);
    aBytes[15] = uint8_t(theHeight >> 8);
    aBytes[16] = uint8_t(theBits);
    // Bit 5 marks the first stored row as the top one, and the low four bits give the alpha depth.
    // A top-down 32-bit image gets 0x28.
    aBytes[17] = uint8_t((theTopDown ? 0x20 : 0) | (theBits == 32 ? 8 : 0));
    auto aPut = [&](uint32_t p)
    {
        aBytes.push_back(uint8_t(p));
        aBytes.push_back(uint8_t(p >> 8));
        aBytes.push_back(uint8_t(p >> 16));
        if (theBits == 32)
            aBytes.push_back(uint8_t(p >> 24));
    };
    std::vector<uint32_t> aStored;
    for (int32_t r = 0; r < theHeight; r++)
    {
        // Without theTopDown the bottom row is stored first: a height of 3 gives the rows 2, 1, 0.
        const int32_t y = theTopDown ? r : theHeight - 1 - r;
        aStored.insert(aStored.end(), thePixels.begin() + size_t(y) * theWidth,
                       thePixels.begin() + size_t(y + 1) * theWidth);
    }
    if (!theRle)
    {
        for (uint32_t p : aStored)
            aPut(p);
        return aBytes;
    }
    // Runs of equal pixels as run packets, the rest as raw packets of one pixel;
    // packets run across rows as the format allows.
    for (size_t i = 0; i < aStored.size();)
    {
        size_t aRun = 1;
        // A packet's length is kept as count minus 1 in seven bits, so a run stops at 128. 200
        // equal pixels become packets of 128 and 72, with the headers 0xFF and 0xC7.
        while (i + aRun < aStored.size() && aRun < 128 && aStored[i + aRun] == aStored[i])
            aRun++;
        if (aRun > 1)
            aBytes.push_back(uint8_t(0x80 | (aRun - 1)));
        else
            aBytes.push_back(0);
        aPut(aStored[i]);
        i += aRun;
    }
    return aBytes;
}

} // namespace ImageFiles
