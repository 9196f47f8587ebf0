// Rect and Point: integer screen geometry (x, y from the top-left corner).
// A rectangle with a width or height of 0 or less is empty and contains nothing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Rada
{

struct Point
{
    int32_t mX = 0;
    int32_t mY = 0;

    constexpr bool operator==(const Point& theOther) const = default;
};

struct Rect
{
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;

    constexpr Rect() = default;
    constexpr Rect(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
        : mX(theX), mY(theY), mWidth(theWidth), mHeight(theHeight)
    {
    }

    constexpr bool IsEmpty() const { return mWidth <= 0 || mHeight <= 0; }

    constexpr bool Contains(int32_t theX, int32_t theY) const
    {
        return theX >= mX && theY >= mY && theX < mX + mWidth && theY < mY + mHeight;
    }

    // True when theInner lies wholly inside this rectangle (an empty inner one never does).
    constexpr bool Contains(const Rect& theInner) const
    {
        return !theInner.IsEmpty() && theInner.mX >= mX && theInner.mY >= mY &&
               int64_t(theInner.mX) + theInner.mWidth <= int64_t(mX) + mWidth &&
               int64_t(theInner.mY) + theInner.mHeight <= int64_t(mY) + mHeight;
    }

    // The common part; a zero rectangle when the two do not overlap.
    constexpr Rect Intersection(const Rect& theOther) const
    {
        const int32_t aLeft = std::max(mX, theOther.mX);
        const int32_t aTop = std::max(mY, theOther.mY);
        const int32_t aRight = std::min(mX + mWidth, theOther.mX + theOther.mWidth);
        const int32_t aBottom = std::min(mY + mHeight, theOther.mY + theOther.mHeight);
        if (aRight <= aLeft || aBottom <= aTop)
            return Rect();
        return Rect(aLeft, aTop, aRight - aLeft, aBottom - aTop);
    }

    constexpr bool Intersects(const Rect& theOther) const { return !Intersection(theOther).IsEmpty(); }

    constexpr bool operator==(const Rect& theOther) const = default;
};

} // namespace Rada
