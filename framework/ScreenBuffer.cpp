#include "ScreenBuffer.h"

#include <algorithm>

namespace Rada
{

void ScreenBuffer::Resize(int32_t theWidth, int32_t theHeight)
{
    mWidth = std::max(0, theWidth);
    mHeight = std::max(0, theHeight);
    mPixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), 0xFF000000u);
}

void ScreenBuffer::Clear(uint32_t theColor)
{
    std::fill(mPixels.begin(), mPixels.end(), theColor);
}

} // namespace Rada
