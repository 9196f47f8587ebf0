// MemoryImage: an Image with its pixels in memory, 32 bits per pixel in the
// form 0xAARRGGBB (straight, not premultiplied alpha), rows top to bottom
// without padding. Graphics draws into and from it.
//
//     MemoryImage anImage(48, 48);          // transparent black
//     anImage.GetBits()[y * 48 + x] = 0xFFFF0000;
//     anImage.BitsChanged();                // after writing pixels directly
//
// Rule for callers: after changing pixels through GetBits, call BitsChanged so
// the cached opacity (which picks the renderer's fast paths) is worked out again.
#pragma once

#include "graphics/Image.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class MemoryImage : public Image
{
public:
    // How the alpha of all pixels looks, so that blits can skip blending.
    enum Opacity : int32_t
    {
        OPACITY_UNKNOWN = 0,
        OPACITY_OPAQUE,      // every alpha is 255
        OPACITY_TRANSPARENT, // every alpha is 0
        OPACITY_MIXED
    };

    MemoryImage() = default;
    MemoryImage(int32_t theWidth, int32_t theHeight);
    MemoryImage(const MemoryImage& theOther) = default;
    MemoryImage& operator=(const MemoryImage& theOther) = default;

    // Resizes to theWidth x theHeight transparent black pixels (a size of 0 or
    // less in either direction gives an empty image).
    void Create(int32_t theWidth, int32_t theHeight);

    uint32_t* GetBits() { return mBits.data(); }
    const uint32_t* GetBits() const { return mBits.data(); }
    uint32_t GetPixel(int32_t theX, int32_t theY) const { return mBits[size_t(theY) * mWidth + theX]; }
    void SetPixel(int32_t theX, int32_t theY, uint32_t thePixel);
    void Fill(uint32_t thePixel);
    // Copies theArea's pixels of theSource to the same place here, unblended
    // (the part of theArea inside both images).
    void CopyRect(const MemoryImage& theSource, const Rect& theArea);

    virtual void BitsChanged() { mOpacity = OPACITY_UNKNOWN; }
    Opacity GetOpacity() const;

    // Columns [mBegin, mEnd) of a row that may hold pixels that are not wholly
    // transparent; every pixel of the row outside its spans has alpha 0.
    struct Span
    {
        int32_t mBegin;
        int32_t mEnd;
    };
    struct SpanRange
    {
        const Span* mFirst;
        const Span* mLast;
        const Span* begin() const { return mFirst; }
        const Span* end() const { return mLast; }
    };
    // The spans of row theY, left to right, worked out with the opacity (short
    // transparent gaps stay inside a span). Blits skip the rest of the row.
    SpanRange RowSpans(int32_t theY) const;

    // Palletizing is a memory hint here: the pixels stay 32-bit (memory is
    // plentiful and blits read 32-bit pixels), the request is only recorded.
    void Palletize() { mPalletizeWanted = true; }
    bool IsPalletizeWanted() const { return mPalletizeWanted; }

private:
    std::vector<uint32_t> mBits;
    mutable Opacity mOpacity = OPACITY_UNKNOWN;
    // Row y's spans are mSpans[mRowSpans[y]] up to mSpans[mRowSpans[y + 1]].
    mutable std::vector<Span> mSpans;
    mutable std::vector<uint32_t> mRowSpans;
    bool mPalletizeWanted = false;
};

} // namespace Rada
