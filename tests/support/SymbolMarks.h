// SymbolMarks: the flower symbols replaced by plain squares, each in a colour
// that nothing else on the screen has, so that a drawn picture tells which
// colours' symbols it shows and where.
#pragma once

#include "graphics/MemoryImage.h"
#include "graphics/Rect.h"
#include "resources/ResourceManager.h"
#include "support/SymbolSheet.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace GameTest
{

struct SymbolMarks
{
    static constexpr int32_t SIZE = 14;
    static constexpr int32_t COLORS = 6;

    static uint32_t Pixel(int32_t theColor)
    {
        return 0xFF010203u + 0x00100000u * static_cast<uint32_t>(theColor);
    }

    // Puts the marks in place of the symbols' art.
    static bool Install(Rada::ResourceManager& theResources)
    {
        return theResources.SetProgramImage("IMAGE_GAME_FLOWER_SYMBOLS", SymbolSheet(SIZE, &Pixel));
    }

    // The colours whose marks show inside theArea of thePicture.
    static std::set<int32_t> In(const Rada::MemoryImage& thePicture, const Rada::Rect& theArea)
    {
        std::set<int32_t> found;
        const int32_t right = std::min(theArea.mX + theArea.mWidth, thePicture.GetWidth());
        const int32_t bottom = std::min(theArea.mY + theArea.mHeight, thePicture.GetHeight());
        for (int32_t y = std::max(theArea.mY, 0); y < bottom; ++y)
            for (int32_t x = std::max(theArea.mX, 0); x < right; ++x)
                for (int32_t colour = 0; colour < COLORS; ++colour)
                    if (thePicture.GetPixel(x, y) == Pixel(colour))
                        found.insert(colour);
        return found;
    }
};

} // namespace GameTest
