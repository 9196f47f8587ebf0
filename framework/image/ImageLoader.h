// ImageLoader: reads an image file into 32-bit pixels, whatever its format
// (PNG, JPEG, GIF or TGA, told apart by their content), with the search rules
// of the resource manifest:
//
//   - a path with an extension is tried as it is; a path without one is tried
//     with ".tga", ".jpg", ".png" and ".gif" in that order, and the first file
//     that exists and decodes wins;
//   - on request, the file named "_" + file name in the same folder (found by
//     the same search) supplies the alpha: each pixel's alpha becomes the
//     alpha file's lowest byte (its blue). It must have the image's size.
//
//     DDImage anImage;
//     if (!ImageLoader::Load("properties\\images\\coin", anImage, true)) ...
//
// Paths may use backslashes. theImage is left untouched on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{

class MemoryImage;

class ImageLoader
{
public:
    static bool Load(const std::string& thePath, MemoryImage& theImage, bool theLookForAlpha = false);
    // Decodes a file held in memory, choosing the reader by its first bytes.
    static bool Decode(const uint8_t* theData, size_t theSize, MemoryImage& theImage);
    // Copies the lowest byte of every pixel of theAlpha into theImage's alpha;
    // false (and nothing changed) when the sizes differ.
    static bool ApplyAlpha(MemoryImage& theImage, const MemoryImage& theAlpha);
    // The file names tried for thePath, in order.
    static std::vector<std::string> Candidates(const std::string& thePath);

private:
    static bool LoadFirst(const std::string& thePath, MemoryImage& theImage);
};

} // namespace Rada
