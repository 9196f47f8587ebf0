#include "graphics/MemoryImage.h"

#include <algorithm>

namespace Rada
{

MemoryImage::MemoryImage(int32_t theWidth, int32_t theHeight)
{
    Create(theWidth, theHeight);
}

void MemoryImage::Create(int32_t theWidth, int32_t theHeight)
{
    if (theWidth <= 0 || theHeight <= 0)
        theWidth = theHeight = 0;
    mWidth = theWidth;
    mHeight = theHeight;
    mBits.assign(size_t(theWidth) * size_t(theHeight), 0);
    mOpacity = OPACITY_UNKNOWN;
}

void MemoryImage::SetPixel(int32_t theX, int32_t theY, uint32_t thePixel)
{
    if (theX < 0 || theY < 0 || theX >= mWidth || theY >= mHeight)
        return;
    mBits[size_t(theY) * mWidth + theX] = thePixel;
    mOpacity = OPACITY_UNKNOWN;
}

void MemoryImage::Fill(uint32_t thePixel)
{
    std::fill(mBits.begin(), mBits.end(), thePixel);
    mOpacity = OPACITY_UNKNOWN;
}

MemoryImage::Opacity MemoryImage::GetOpacity() const
{
    if (mOpacity != OPACITY_UNKNOWN)
        return mOpacity;
    uint32_t anAnd = 0xFF000000;
    uint32_t anOr = 0;
    for (uint32_t aPixel : mBits)
    {
        anAnd &= aPixel;
        anOr |= aPixel;
    }
    anAnd >>= 24;
    anOr >>= 24;
    if (anAnd == 0xFF)
        mOpacity = OPACITY_OPAQUE;
    else if (anOr == 0)
        mOpacity = OPACITY_TRANSPARENT;
    else
        mOpacity = OPACITY_MIXED;
    return mOpacity;
}

} // namespace Rada
