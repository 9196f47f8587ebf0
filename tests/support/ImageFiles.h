// Test helpers: small image files written by the tests themselves, through
// the encoders of libpng, libjpeg and giflib, and TGA bytes built by hand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ImageFiles
{

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string& theName) const { return (mPath / theName).string(); }

private:
    std::filesystem::path mPath;
};

void WriteBytes(const std::string& thePath, const std::vector<uint8_t>& theBytes);
std::vector<uint8_t> ReadBytes(const std::string& thePath);

// Pixels are 0xAARRGGBB, rows top to bottom.
std::vector<uint8_t> PngBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels);
// Quality 100, no chroma subsampling; opaque colours only.
std::vector<uint8_t> JpegBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels);
// Palette image: theIndices point into thePalette (0xRRGGBB); theTransparent
// is the transparent index or -1.
std::vector<uint8_t> GifBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint8_t>& theIndices,
                              const std::vector<uint32_t>& thePalette, int32_t theTransparent,
                              bool theInterlace);
// TGA: 24 or 32 bit, RLE or not, first row at the top or at the bottom.
std::vector<uint8_t> TgaBytes(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels,
                              int32_t theBits, bool theRle, bool theTopDown);

} // namespace ImageFiles
