/*
 * Resizing recreates the image and then fills it, so the contents start black; each fill ends with
 * BitsChanged.
 */
#include "ScreenBuffer.h"

#include <algorithm>

namespace Rada
{

void ScreenBuffer::Resize(int32_t theWidth, int32_t theHeight)
{
    mImage.Create(theWidth, theHeight);
    Clear(0xFF000000u);
}

void ScreenBuffer::Clear(uint32_t theColor)
{
    std::fill(Pixels(), Pixels() + static_cast<size_t>(Width()) * static_cast<size_t>(Height()), theColor);
    mImage.BitsChanged();
}

} // namespace Rada
