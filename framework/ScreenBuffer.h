// ScreenBuffer: the back buffer the widgets draw into and the window shows:
// width x height 32-bit pixels 0xAARRGGBB, rows top to bottom, held in a
// MemoryImage so that a Graphics can draw into it.
#pragma once

#include "MemoryImage.h"

#include <cstdint>

namespace Rada
{

class ScreenBuffer
{
public:
    // Resizes to opaque black.
    void Resize(int32_t theWidth, int32_t theHeight);
    void Clear(uint32_t theColor);
    int32_t Width() const { return mImage.GetWidth(); }
    int32_t Height() const { return mImage.GetHeight(); }
    uint32_t* Pixels() { return mImage.GetBits(); }
    const uint32_t* Pixels() const { return mImage.GetBits(); }
    MemoryImage& Image() { return mImage; }

private:
    MemoryImage mImage;
};

} // namespace Rada
