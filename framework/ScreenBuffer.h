// ScreenBuffer: the back buffer the widgets draw into and the window shows:
// width x height 32-bit pixels 0xAARRGGBB, rows top to bottom. This is the
// one seam between the application base and drawing: when the drawing layer
// arrives, the application's buffer becomes its MemoryImage and a Graphics on
// it is passed to the widget manager.
#pragma once

#include <cstdint>
#include <vector>

namespace Rada
{

class ScreenBuffer
{
public:
    void Resize(int32_t theWidth, int32_t theHeight);
    void Clear(uint32_t theColor);
    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }
    uint32_t* Pixels() { return mPixels.data(); }
    const uint32_t* Pixels() const { return mPixels.data(); }

private:
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    std::vector<uint32_t> mPixels;
};

} // namespace Rada
