/*
 * Stores the pixels and answers how transparent they are, overall and row by row. GetOpacity scans
 * the picture once and caches both the opacity and the spans of visible pixels; writing through
 * these methods resets the cache to unknown, so the next query scans again. RowSpans relies on
 * that scan for its data.
 */
#include "graphics/MemoryImage.h"

#include <algorithm>
#include <cstring>

namespace Rada
{

MemoryImage::MemoryImage(int32_t theWidth, int32_t theHeight)
{
    Create(theWidth, theHeight);
}

void MemoryImage::Create(int32_t theWidth, int32_t theHeight)
{
    // One bad side empties both, so a negative size never reaches the size_t product below: -1 by
    // 48 becomes 0 by 0.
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

void MemoryImage::CopyRect(const MemoryImage& theSource, const Rect& theArea)
{
    // Clipping to both images keeps each row copy inside both buffers, whose row lengths may
    // differ.
    const Rect anArea = theArea.Intersection(Rect(0, 0, mWidth, mHeight))
                            .Intersection(Rect(0, 0, theSource.mWidth, theSource.mHeight));
    for (int32_t y = anArea.mY; y < anArea.mY + anArea.mHeight; y++)
        std::memcpy(mBits.data() + size_t(y) * mWidth + anArea.mX,
                    theSource.mBits.data() + size_t(y) * theSource.mWidth + anArea.mX,
                    size_t(anArea.mWidth) * 4);
    if (!anArea.IsEmpty())
        BitsChanged();
}

namespace
{
// A transparent gap shorter than this is blended through rather than split
// off: each span costs a call, and a pixel with alpha 0 costs little.
constexpr int32_t MIN_GAP = 16;
} // namespace

MemoryImage::Opacity MemoryImage::GetOpacity() const
{
    if (mOpacity != OPACITY_UNKNOWN)
        return mOpacity;
    // Only the alpha byte matters in the end. An image without pixels leaves this at its start
    // value and so counts as opaque.
    uint32_t anAnd = 0xFF000000;
    uint32_t anOr = 0;
    mSpans.clear();
    // One entry more than there are rows, so the last row also has an end index.
    mRowSpans.assign(size_t(mHeight) + 1, 0);
    for (int32_t y = 0; y < mHeight; y++)
    {
        const uint32_t* aRow = mBits.data() + size_t(y) * mWidth;
        int32_t aBegin = -1;
        int32_t anEnd = -1;
        for (int32_t x = 0; x < mWidth; x++)
        {
            const uint32_t aPixel = aRow[x];
            anAnd &= aPixel;
            anOr |= aPixel;
            if ((aPixel >> 24) == 0)
                continue;
            // anEnd is one past the last visible pixel. After pixels 0 to 4 it is 5: a next
            // visible pixel at 20 is a gap of 15 and joins the span, one at 21 starts a new span.
            if (aBegin < 0)
                aBegin = x;
            else if (x - anEnd >= MIN_GAP)
            {
                mSpans.push_back(Span{aBegin, anEnd});
                aBegin = x;
            }
            anEnd = x + 1;
        }
        if (aBegin >= 0)
            mSpans.push_back(Span{aBegin, anEnd});
        mRowSpans[size_t(y) + 1] = static_cast<uint32_t>(mSpans.size());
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

MemoryImage::SpanRange MemoryImage::RowSpans(int32_t theY) const
{
    // Called for its side effect of bringing the spans up to date. The returned pointers last only
    // until the next rescan.
    GetOpacity();
    if (theY < 0 || theY >= mHeight)
        return SpanRange{nullptr, nullptr};
    const Span* aSpans = mSpans.data();
    return SpanRange{aSpans + mRowSpans[size_t(theY)], aSpans + mRowSpans[size_t(theY) + 1]};
}

} // namespace Rada
