// Color: red, green, blue and alpha, each 0 to 255; alpha 255 is opaque.
// Rect: an integer rectangle (x, y, width, height) in screen pixels.
// Plain values shared by widgets and drawing.
#pragma once

#include <cstdint>

namespace Rada
{

struct Color
{
    int32_t mRed = 0;
    int32_t mGreen = 0;
    int32_t mBlue = 0;
    int32_t mAlpha = 255;

    bool operator==(const Color&) const = default;
};

struct Rect
{
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;

    bool Contains(int32_t theX, int32_t theY) const
    {
        return mX <= theX && theX < mX + mWidth && mY <= theY && theY < mY + mHeight;
    }
    bool Intersects(const Rect& theOther) const
    {
        return theOther.mX < mX + mWidth && mX < theOther.mX + theOther.mWidth && theOther.mY < mY + mHeight &&
               mY < theOther.mY + theOther.mHeight;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Rada
