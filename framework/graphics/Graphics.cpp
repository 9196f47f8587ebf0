/*
 * Draws images, shapes and text into the 32-bit pixels of one MemoryImage. The public draws add
 * the rounded translation and cut their area to mClipRect, which is kept inside the destination
 * because the pixel addresses are computed from it. Blended pixels go row by row through BlendRow,
 * which takes mDrawMode and mColor from the object and runs an SSE2 or a scalar kernel; only
 * opaque copies and ClearRect write directly. Upright images meet in Blit, while rotated ones are
 * sampled on their own path. Text is cut at colour codes by WriteCodedLine and passed to the font
 * part by part, both for single lines and for wrapped text.
 */
#include "graphics/Graphics.h"

#include "graphics/Font.h"
#include "graphics/MemoryImage.h"
#include "graphics/PixelBlend.h"
#include "vpwString.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Rada
{

namespace
{

// [SECTION] Row kernels

// Scratch row for stretched, rotated and filled rows (one per thread).
std::vector<uint32_t>& ScratchRow(int32_t theCount)
{
    // The row only grows, so it can be longer than theCount and still hold old pixels: callers
    // fill and read just the part they asked for. The reference is shared by the whole thread, so
    // a second user would overwrite the first one's row.
    thread_local std::vector<uint32_t> aRow;
    if (static_cast<int32_t>(aRow.size()) < theCount)
        aRow.resize(theCount);
    return aRow;
}

// Works pixel by pixel in a fixed order: tint, drop what is transparent, then blend. The SSE2
// kernel falls back on it for leftover pixels and for destinations that are not opaque, so both
// have to give the same results.
void BlendRowScalar(uint32_t* theDest, const uint32_t* theSource, int32_t theCount, bool theAdditive,
                    bool theColorize, uint32_t theColor)
{
    for (int32_t i = 0; i < theCount; i++)
    {
        uint32_t s = theSource[i];
        if (theColorize)
            s = PixelBlend::Colorize(s, theColor);
        // Tested after tinting, because the tint can bring a faint pixel down to nothing: alpha 1
        // times a tint alpha of 100, over 255, rounds to 0.
        if ((s >> 24) == 0)
            continue;
        // Additive comes before the opaque case, as an opaque source must still add to the
        // destination instead of replacing it.
        if (theAdditive)
            theDest[i] = PixelBlend::BlendAdditive(theDest[i], s);
        else if ((s >> 24) == 255)
            theDest[i] = s;
        else
            theDest[i] = PixelBlend::BlendNormal(theDest[i], s);
    }
}

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes (each at most 65535 - 128 - 255).
inline __m128i Div255x8(__m128i x)
{
    // Rounded division by 255 without a divide: 255 * 128 = 32640 becomes t = 32768, and (32768 +
    // 128) >> 8 = 128. The stated limit keeps both additions from wrapping in 16 bits.
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Broadcasts each pixel's alpha lane over its four lanes.
inline __m128i AlphaLanes(__m128i thePixels16)
{
    // Widened pixels hold blue, green, red, alpha in ascending lanes, so selector 0xFF copies lane
    // 3, the alpha, within each half.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(thePixels16, 0xFF), 0xFF);
}

// Two pixels widened to 16 bits, after colorizing: the same formulas as PixelBlend.
inline __m128i BlendTwo(__m128i theSource16, __m128i theDest16, bool theAdditive, bool theColorize,
                        __m128i theColor16)
{
    // _mm_set_epi16 takes the highest lane first, so the -1 values land in lanes 7 and 3, the two
    // alpha lanes.
    const __m128i anAlphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    if (theColorize)
        theSource16 = Div255x8(_mm_mullo_epi16(theSource16, theColor16));
    const __m128i a = AlphaLanes(theSource16);
    if (theAdditive)
    {
        // With its alpha lane cleared, the source adds 0 to the destination's alpha. Colour sums
        // may reach 510 here and are capped when the caller packs them to bytes.
        const __m128i aColour = _mm_andnot_si128(anAlphaMask, theSource16);
        return _mm_add_epi16(theDest16, Div255x8(_mm_mullo_epi16(aColour, a)));
    }
    // Forcing the source's alpha lane to 255 makes that lane a * 255 + 255 * (255 - a), which is
    // 255 again for an opaque destination. This is why the caller sends only opaque destinations
    // here in normal mode.
    const __m128i aSource = _mm_or_si128(_mm_andnot_si128(anAlphaMask, theSource16),
                                         _mm_and_si128(anAlphaMask, _mm_set1_epi16(255)));
    const __m128i anInverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The two products add up to at most 255 * 255, so they fit 16 bits. Colour 200 at alpha 128
    // over 100 gives 25600 + 12700 = 38300, which divides to 150.
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(aSource, a), _mm_mullo_epi16(theDest16, anInverse)));
}

// Takes four pixels at a time and tries the cheap cases first: all transparent, then all opaque
// and replacing, and only then a real blend that has to read the destination.
void BlendRowSse2(uint32_t* theDest, const uint32_t* theSource, int32_t theCount, bool theAdditive,
                  bool theColorize, uint32_t theColor)
{
    const __m128i aZero = _mm_setzero_si128();
    const __m128i anAlphaBits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000));
    const __m128i aColor16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(theColor)), aZero);
    // Opaque pixels tinted by an opaque colour stay opaque and replace the destination (a fade's picture).
    const bool aReplacingTint = theColorize && !theAdditive && (theColor >> 24) == 0xFF;
    int32_t i = 0;
    for (; i + 4 <= theCount; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(theSource + i));
        const __m128i anAlphas = _mm_and_si128(s, anAlphaBits);
        // A mask of 0xFFFF means that all 16 bytes matched, so all four alphas are 0. Testing
        // before the tint is enough, since 0 times any tint alpha stays 0.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(anAlphas, aZero)) == 0xFFFF)
            continue;
        // Opaque pixels replace the destination only in normal mode and with no tint or an opaque
        // one; a translucent tint would make them translucent, so those go on to the blend.
        if ((!theColorize || aReplacingTint) && !theAdditive &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(anAlphas, anAlphaBits)) == 0xFFFF)
        {
            __m128i aResult = s;
            if (theColorize)
                aResult = _mm_packus_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, aZero), aColor16)),
                                           Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, aZero), aColor16)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(theDest + i), aResult);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(theDest + i));
        // Only normal mode needs this test, because the additive branch of BlendTwo leaves the
        // destination's alpha as it is.
        if (!theAdditive &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, anAlphaBits), anAlphaBits)) != 0xFFFF)
        {
            // A destination that is not opaque needs the general "over" of the scalar reference.
            BlendRowScalar(theDest + i, theSource + i, 4, theAdditive, theColorize, theColor);
            continue;
        }
        const __m128i aLow = BlendTwo(_mm_unpacklo_epi8(s, aZero), _mm_unpacklo_epi8(d, aZero), theAdditive,
                                      theColorize, aColor16);
        const __m128i aHigh = BlendTwo(_mm_unpackhi_epi8(s, aZero), _mm_unpackhi_epi8(d, aZero), theAdditive,
                                       theColorize, aColor16);
        // Packing saturates each lane to 255, which is what limits additive sums: 200 + 100 is
        // stored as 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(theDest + i), _mm_packus_epi16(aLow, aHigh));
    }
    // Handles the last zero to three pixels, or the whole row when it is shorter than four: with a
    // count of 10 the loop stops at i = 8 and two remain.
    BlendRowScalar(theDest + i, theSource + i, theCount - i, theAdditive, theColorize, theColor);
}
#endif

// [SECTION] Sampling

// Bilinear sample at (theU, theV) in 1/256 pixel units of theSrc-local
// coordinates (pixel centres at whole pixels), colours weighted by alpha so
// that transparent neighbours do not darken edges. Outside theSrc: the
// nearest edge pixel when theClampEdges, transparent otherwise.
uint32_t SampleBilinear(const MemoryImage* theImage, const Rect& theSrc, int64_t theU, int64_t theV,
                        bool theClampEdges)
{
    if (theClampEdges)
    {
        // The upper limit is the centre of the last pixel, where the fraction is 0. The neighbour
        // beyond it then has weight 0 and is skipped below, so clamped sampling never leaves
        // theSrc.
        theU = std::clamp<int64_t>(theU, 0, int64_t(theSrc.mWidth - 1) * 256);
        theV = std::clamp<int64_t>(theV, 0, int64_t(theSrc.mHeight - 1) * 256);
    }
    // Arithmetic shifts floor negative coordinates too.
    const int64_t x0 = theU >> 8;
    const int64_t y0 = theV >> 8;
    // The low eight bits match the floored shift for negative values as well: -64 gives x0 = -1
    // and wx = 192, three quarters of the way from pixel -1 to pixel 0.
    const int64_t wx = theU & 255;
    const int64_t wy = theV & 255;
    // The weights add up to 65536. Bit 0 of the index selects the right-hand column and bit 1 the
    // lower row, matching the offsets added in the loop.
    const int64_t aWeights[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};

    int64_t anAlphaSum = 0;
    int64_t aSums[3] = {0, 0, 0};
    for (int k = 0; k < 4; k++)
    {
        if (aWeights[k] == 0)
            continue;
        const int64_t x = x0 + (k & 1);
        const int64_t y = y0 + (k >> 1);
        if (x < 0 || y < 0 || x >= theSrc.mWidth || y >= theSrc.mHeight)
            continue; // only reached without clamping
        const uint32_t aPixel = theImage->GetPixel(theSrc.mX + int32_t(x), theSrc.mY + int32_t(y));
        const int64_t aWeightedAlpha = aWeights[k] * (aPixel >> 24);
        anAlphaSum += aWeightedAlpha;
        aSums[0] += aWeightedAlpha * ((aPixel >> 16) & 0xFF);
        aSums[1] += aWeightedAlpha * ((aPixel >> 8) & 0xFF);
        aSums[2] += aWeightedAlpha * (aPixel & 0xFF);
    }
    // Without any alpha there is no colour to average, and the division below would be by zero.
    if (anAlphaSum == 0)
        return 0;
    // Alpha is divided by the full weight, so skipped pixels count as transparent, while colours
    // are divided by the alpha actually found. An opaque pixel covering half the sample gives
    // (32768 * 255 + 32768) >> 16 = 128 with its colour unchanged.
    uint32_t aResult = static_cast<uint32_t>((anAlphaSum + 32768) >> 16) << 24;
    for (int k = 0; k < 3; k++)
        aResult |= static_cast<uint32_t>((aSums[k] + anAlphaSum / 2) / anAlphaSum) << (16 - 8 * k);
    return aResult;
}

// A real coordinate in 1/256 pixel units, rounded.
int64_t Fixed(double theValue)
{
    // The clamp keeps the scaled value well inside the 64-bit range before rounding; 1.5 becomes
    // 384.
    return std::llround(std::clamp(theValue, -1.0e9, 1.0e9) * 256.0);
}

// Gives null for a null pointer, for an image that is not a MemoryImage and for one without
// pixels, so that the drawing code needs a single test.
const MemoryImage* Pixels(const Image* theImage)
{
    const MemoryImage* anImage = dynamic_cast<const MemoryImage*>(theImage);
    if (anImage == nullptr || anImage->GetWidth() <= 0 || anImage->GetHeight() <= 0)
        return nullptr;
    return anImage;
}

// A character that is no hex digit counts as 0, so a malformed colour code still yields components
// from 0 to 255.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

// [SECTION] State

Graphics::Graphics(MemoryImage* theDestination) : mDestination(theDestination)
{
    mClipRect = Rect(0, 0, theDestination->GetWidth(), theDestination->GetHeight());
}

Graphics::Graphics(const Graphics& theState, MemoryImage* theDestination) : Graphics(theState)
{
    // The destination has to change first: SetClipRect cuts the copied clip to whatever
    // mDestination is at that moment.
    mDestination = theDestination;
    SetClipRect(mClipRect);
}

void Graphics::Translate(double theX, double theY)
{
    // The sums stay unrounded so that small steps are not lost: two moves of 0.4 make 0.8, which
    // is drawn as an offset of 1.
    mTransX += theX;
    mTransY += theY;
}

int32_t Graphics::OffsetX() const
{
    // Halves round upwards on both sides of zero, so -2.5 gives -2 and 2.5 gives 3. Steps
    // therefore stay even when something moves across the origin.
    return static_cast<int32_t>(std::floor(mTransX + 0.5));
}

int32_t Graphics::OffsetY() const
{
    return static_cast<int32_t>(std::floor(mTransY + 0.5));
}

void Graphics::SetClipRect(const Rect& theRect)
{
    // Draws take mClipRect as the bound for raw pixel access, so a part outside the destination
    // must never be stored in it.
    mClipRect = theRect.Intersection(Rect(0, 0, mDestination->GetWidth(), mDestination->GetHeight()));
}

void Graphics::ClipRect(const Rect& theRect)
{
    // The result can only shrink. It is fixed in destination coordinates at this call, so a later
    // Translate does not move it.
    mClipRect = mClipRect.Intersection(
        Rect(theRect.mX + OffsetX(), theRect.mY + OffsetY(), theRect.mWidth, theRect.mHeight));
}

// [SECTION] Blitting

void Graphics::BlendRow(uint32_t* theDest, const uint32_t* theSource, int32_t theCount,
                        bool theColorize) const
{
    const bool anAdditive = mDrawMode == DRAWMODE_ADDITIVE;
#if defined(__SSE2__)
    BlendRowSse2(theDest, theSource, theCount, anAdditive, theColorize, mColor.ToArgb());
#else
    BlendRowScalar(theDest, theSource, theCount, anAdditive, theColorize, mColor.ToArgb());
#endif
}

void Graphics::Blit(const Image* theImage, const Rect& theDestRect, const Rect& theSrcRect)
{
    const MemoryImage* anImage = Pixels(theImage);
    // A source rectangle reaching outside the image is refused as a whole, not trimmed, because
    // the loops below read its pixels without further checks.
    if (anImage == nullptr || theDestRect.IsEmpty() ||
        !Rect(0, 0, anImage->GetWidth(), anImage->GetHeight()).Contains(theSrcRect))
        return;
    const Rect aClip = theDestRect.Intersection(mClipRect);
    if (aClip.IsEmpty())
        return;
    const MemoryImage::Opacity anOpacity = anImage->GetOpacity();
    if (anOpacity == MemoryImage::OPACITY_TRANSPARENT)
        return;
    // Opaque white leaves each pixel as it is, so that tint is treated as none and the plain copy
    // stays possible.
    const bool aColorize = mColorizeImages && mColor.ToArgb() != 0xFFFFFFFF;
    // A tint with alpha 0 would make all pixels transparent, so there is nothing to draw.
    if (aColorize && mColor.mAlpha <= 0)
        return;

    const int32_t aSrcPitch = anImage->GetWidth();
    const int32_t aDestPitch = mDestination->GetWidth();
    // The row is widened to size_t before multiplying, so the offset of a large image does not
    // overflow 32 bits.
    uint32_t* aDest = mDestination->GetBits() + size_t(aClip.mY) * aDestPitch + aClip.mX;
    const uint32_t* aSrcBits = anImage->GetBits();

    if (theDestRect.mWidth == theSrcRect.mWidth && theDestRect.mHeight == theSrcRect.mHeight)
    {
        // Whatever the clip removes at the left or top is skipped in the source too: a destination
        // at x = -5 with the clip starting at 0 begins at source column 5.
        const int32_t aSrcX = theSrcRect.mX + aClip.mX - theDestRect.mX;
        int32_t aSrcY = theSrcRect.mY + aClip.mY - theDestRect.mY;
        const uint32_t* aSrc = aSrcBits + size_t(aSrcY) * aSrcPitch + aSrcX;
        // Raw copying equals blending only if each source pixel is opaque, untinted and drawn in
        // normal mode.
        const bool aCopy =
            anOpacity == MemoryImage::OPACITY_OPAQUE && !aColorize && mDrawMode == DRAWMODE_NORMAL;
        for (int32_t y = 0; y < aClip.mHeight; y++, aSrcY++, aDest += aDestPitch, aSrc += aSrcPitch)
        {
            if (aCopy)
            {
                std::memcpy(aDest, aSrc, size_t(aClip.mWidth) * 4);
                continue;
            }
            // A pixel with alpha 0 changes nothing in any mode: only the row's spans are blended.
            for (const MemoryImage::Span& aSpan : anImage->RowSpans(aSrcY))
            {
                // Spans are in image columns; they are cut to the visible part and made relative
                // to aSrc. With aSrcX = 5 and ten visible columns, a span from 3 to 8 becomes 0 to
                // 3.
                const int32_t aBegin = std::max(aSpan.mBegin, aSrcX) - aSrcX;
                const int32_t anEnd = std::min(aSpan.mEnd, aSrcX + aClip.mWidth) - aSrcX;
                if (aBegin < anEnd)
                    BlendRow(aDest + aBegin, aSrc + aBegin, anEnd - aBegin, aColorize);
            }
        }
        // The pixels were written through the raw pointer, so the image has to be told that they
        // changed.
        mDestination->BitsChanged();
        return;
    }

    std::vector<uint32_t>& aRow = ScratchRow(aClip.mWidth);
    const bool aBilinear = mLinearBlend && !mFastStretch;
    const double aScaleX = double(theSrcRect.mWidth) / theDestRect.mWidth;
    const double aScaleY = double(theSrcRect.mHeight) / theDestRect.mHeight;
    // Source columns of the destination pixel centres, worked out once.
    std::vector<int64_t> aColumns;
    // The half-pixel shifts line up pixel centres. Stretching 2 columns to 4 puts the first two
    // centres at -0.25 and 0.25, stored as -64 and 64; the clamp in SampleBilinear then moves the
    // first to 0.
    if (aBilinear)
        for (int32_t x = 0; x < aClip.mWidth; x++)
            aColumns.push_back(Fixed((aClip.mX + x - theDestRect.mX + 0.5) * aScaleX - 0.5));
    for (int32_t y = 0; y < aClip.mHeight; y++, aDest += aDestPitch)
    {
        // Rows count from the top of the full destination rectangle, not of the clip, so a partly
        // hidden image shows the same pixels as a fully visible one.
        const int64_t aDestY = aClip.mY + y - theDestRect.mY;
        if (aBilinear)
        {
            const int64_t v = Fixed((aDestY + 0.5) * aScaleY - 0.5);
            // Clamping to theSrcRect keeps neighbouring cels of the same image from bleeding in
            // and the outer edge from fading.
            for (int32_t x = 0; x < aClip.mWidth; x++)
                aRow[x] = SampleBilinear(anImage, theSrcRect, aColumns[x], v, true);
        }
        else
        {
            // Nearest pixel centre: source = floor((2i + 1) x source size / (2 x destination size)).
            const int64_t aSrcY =
                theSrcRect.mY + (2 * aDestY + 1) * theSrcRect.mHeight / (2 * theDestRect.mHeight);
            const uint32_t* aSrc = aSrcBits + size_t(aSrcY) * aSrcPitch + theSrcRect.mX;
            for (int32_t x = 0; x < aClip.mWidth; x++)
            {
                const int64_t aDestX = aClip.mX + x - theDestRect.mX;
                // Stretching 3 columns to 5 picks 0, 0, 1, 2, 2. The quotient stays below the
                // source width, since 2i + 1 is always less than twice the destination width, and
                // the 64-bit aDestX keeps the product from overflowing.
                aRow[x] = aSrc[(2 * aDestX + 1) * theSrcRect.mWidth / (2 * theDestRect.mWidth)];
            }
        }
        BlendRow(aDest, aRow.data(), aClip.mWidth, aColorize);
    }
    mDestination->BitsChanged();
}

void Graphics::DrawImage(const Image* theImage, int32_t theX, int32_t theY)
{
    // Checked here because the size is read before Blit can make its own test.
    if (theImage == nullptr)
        return;
    const Rect aSrc(0, 0, theImage->GetWidth(), theImage->GetHeight());
    Blit(theImage, Rect(theX + OffsetX(), theY + OffsetY(), aSrc.mWidth, aSrc.mHeight), aSrc);
}

void Graphics::DrawImage(const Image* theImage, int32_t theX, int32_t theY, const Rect& theSrcRect)
{
    // A null image may be passed on, as nothing is read from it before Blit rejects it.
    Blit(theImage, Rect(theX + OffsetX(), theY + OffsetY(), theSrcRect.mWidth, theSrcRect.mHeight),
         theSrcRect);
}

void Graphics::DrawImage(const Image* theImage, int32_t theX, int32_t theY, int32_t theWidth,
                         int32_t theHeight)
{
    if (theImage == nullptr)
        return;
    Blit(theImage, Rect(theX + OffsetX(), theY + OffsetY(), theWidth, theHeight),
         Rect(0, 0, theImage->GetWidth(), theImage->GetHeight()));
}

void Graphics::DrawImage(const Image* theImage, const Rect& theDestRect, const Rect& theSrcRect)
{
    Blit(
        theImage,
        Rect(theDestRect.mX + OffsetX(), theDestRect.mY + OffsetY(), theDestRect.mWidth, theDestRect.mHeight),
        theSrcRect);
}

void Graphics::DrawImage(const Image* theImage, const Rect& theDestRect)
{
    if (theImage == nullptr)
        return;
    // Passes the rectangle on untranslated; the overload it calls adds the offset, and adding it
    // here would apply it twice.
    DrawImage(theImage, theDestRect, Rect(0, 0, theImage->GetWidth(), theImage->GetHeight()));
}

void Graphics::DrawImageCel(const Image* theImage, int32_t theX, int32_t theY, int32_t theCel)
{
    if (theImage == nullptr || !theImage->IsValidCel(theCel))
        return;
    DrawImage(theImage, theX, theY, theImage->GetDrawCelRect(theCel));
}

void Graphics::DrawImageCel(const Image* theImage, int32_t theX, int32_t theY, int32_t theColumn,
                            int32_t theRow)
{
    // Column and row are tested separately, so a column past the end draws nothing instead of
    // running into the next row of cels.
    if (theImage == nullptr || theColumn < 0 || theRow < 0 || theColumn >= theImage->GetNumCols() ||
        theRow >= theImage->GetNumRows())
        return;
    DrawImage(theImage, theX, theY, theImage->GetCelRect(theColumn, theRow));
}

void Graphics::DrawImageCel(const Image* theImage, const Rect& theDestRect, int32_t theCel)
{
    if (theImage == nullptr || !theImage->IsValidCel(theCel))
        return;
    DrawImage(theImage, theDestRect, theImage->GetDrawCelRect(theCel));
}

void Graphics::DrawImageAnim(const Image* theImage, int32_t theX, int32_t theY, int32_t theTime)
{
    if (theImage == nullptr)
        return;
    // The cel chosen for theTime still passes the range check in DrawImageCel.
    DrawImageCel(theImage, theX, theY, theImage->GetAnimCel(theTime));
}

// Walks over the destination pixels and turns each one back into the source, so that the rotated
// picture has no holes, which moving source pixels forward could leave.
void Graphics::DrawImageRotated(const Image* theImage, int32_t theX, int32_t theY, double theAngle,
                                const Rect* theSrcRect)
{
    const MemoryImage* anImage = Pixels(theImage);
    if (anImage == nullptr)
        return;
    const Rect aSrc =
        theSrcRect != nullptr ? *theSrcRect : Rect(0, 0, anImage->GetWidth(), anImage->GetHeight());
    // An infinite or NaN angle would make the bounds below NaN, which cannot be converted to
    // integers.
    if (!Rect(0, 0, anImage->GetWidth(), anImage->GetHeight()).Contains(aSrc) || !std::isfinite(theAngle))
        return;

    const double aCos = std::cos(theAngle);
    const double aSin = std::sin(theAngle);
    const double aHalfW = aSrc.mWidth / 2.0;
    const double aHalfH = aSrc.mHeight / 2.0;
    const double aCentreX = theX + OffsetX() + aHalfW;
    const double aCentreY = theY + OffsetY() + aHalfH;
    // Half extents of the rotated rectangle's bounding box.
    const double anExtentX = std::abs(aHalfW * aCos) + std::abs(aHalfH * aSin);
    const double anExtentY = std::abs(aHalfW * aSin) + std::abs(aHalfH * aCos);
    // Rounding outwards keeps pixels that the picture only partly covers. A 10 by 4 image at a
    // quarter turn has half extents of about 2 and 5, so its box is roughly 4 by 10 around the
    // same centre.
    const int32_t aLeft = static_cast<int32_t>(std::floor(aCentreX - anExtentX));
    const int32_t aTop = static_cast<int32_t>(std::floor(aCentreY - anExtentY));
    const int32_t aRight = static_cast<int32_t>(std::ceil(aCentreX + anExtentX));
    const int32_t aBottom = static_cast<int32_t>(std::ceil(aCentreY + anExtentY));
    const Rect aClip = Rect(aLeft, aTop, aRight - aLeft, aBottom - aTop).Intersection(mClipRect);
    if (aClip.IsEmpty())
        return;

    const bool aColorize = mColorizeImages && mColor.ToArgb() != 0xFFFFFFFF;
    std::vector<uint32_t>& aRow = ScratchRow(aClip.mWidth);
    const int32_t aDestPitch = mDestination->GetWidth();
    uint32_t* aDest = mDestination->GetBits() + size_t(aClip.mY) * aDestPitch + aClip.mX;
    for (int32_t y = aClip.mY; y < aClip.mY + aClip.mHeight; y++, aDest += aDestPitch)
    {
        const double dy = y + 0.5 - aCentreY;
        for (int32_t x = 0; x < aClip.mWidth; x++)
        {
            const double dx = aClip.mX + x + 0.5 - aCentreX;
            // This is the inverse rotation; the final 0.5 moves from pixel edges to the
            // centre-based coordinates of SampleBilinear. At a quarter turn u = -dy + aHalfW -
            // 0.5, so a point 3 above the centre of a 10-wide image reads u = 7.5: the right-hand
            // side points up.
            const double u = dx * aCos - dy * aSin + aHalfW - 0.5;
            const double v = dx * aSin + dy * aCos + aHalfH - 0.5;
            // Without clamping, samples beyond the source rectangle count as transparent, which
            // gives the slanted edges their soft border.
            aRow[x] = SampleBilinear(anImage, aSrc, Fixed(u), Fixed(v), false);
        }
        BlendRow(aDest, aRow.data(), aClip.mWidth, aColorize);
    }
    mDestination->BitsChanged();
}

// [SECTION] Shapes

void Graphics::FillRect(const Rect& theRect)
{
    const Rect aClip = Rect(theRect.mX + OffsetX(), theRect.mY + OffsetY(), theRect.mWidth, theRect.mHeight)
                           .Intersection(mClipRect);
    if (aClip.IsEmpty())
        return;
    std::vector<uint32_t>& aRow = ScratchRow(aClip.mWidth);
    // Only the clipped width is filled, since the scratch row may be longer. The same row then
    // serves each line of the rectangle.
    std::fill(aRow.begin(), aRow.begin() + aClip.mWidth, mColor.ToArgb());
    const int32_t aPitch = mDestination->GetWidth();
    uint32_t* aDest = mDestination->GetBits() + size_t(aClip.mY) * aPitch + aClip.mX;
    for (int32_t y = 0; y < aClip.mHeight; y++, aDest += aPitch)
        BlendRow(aDest, aRow.data(), aClip.mWidth, false);
    mDestination->BitsChanged();
}

void Graphics::FillRect(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    FillRect(Rect(theX, theY, theWidth, theHeight));
}

void Graphics::DrawRect(const Rect& theRect)
{
    if (theRect.IsEmpty())
        return;
    // The four strips never overlap, so a translucent colour is blended once per pixel, corners
    // included. For 5 by 4 they cover 5 + 5 + 2 + 2 = 14 pixels, the whole outline.
    FillRect(theRect.mX, theRect.mY, theRect.mWidth, 1);
    if (theRect.mHeight > 1)
        FillRect(theRect.mX, theRect.mY + theRect.mHeight - 1, theRect.mWidth, 1);
    // The sides fill only the rows between top and bottom, and a height of 1 or 2 has none.
    if (theRect.mHeight > 2)
    {
        FillRect(theRect.mX, theRect.mY + 1, 1, theRect.mHeight - 2);
        if (theRect.mWidth > 1)
            FillRect(theRect.mX + theRect.mWidth - 1, theRect.mY + 1, 1, theRect.mHeight - 2);
    }
}

void Graphics::DrawLine(int32_t theStartX, int32_t theStartY, int32_t theEndX, int32_t theEndY)
{
    // Bresenham over both end points, each pixel blended once.
    int64_t x = theStartX + OffsetX();
    int64_t y = theStartY + OffsetY();
    const int64_t anEndX = theEndX + OffsetX();
    const int64_t anEndY = theEndY + OffsetY();
    const int64_t dx = std::abs(anEndX - x);
    // Kept negative so that a single error term serves both axes in all directions.
    const int64_t dy = -std::abs(anEndY - y);
    const int64_t aStepX = x < anEndX ? 1 : -1;
    const int64_t aStepY = y < anEndY ? 1 : -1;
    int64_t anError = dx + dy;
    const uint32_t aColor = mColor.ToArgb();
    const int32_t aPitch = mDestination->GetWidth();
    for (;;)
    {
        // The clip is tested per pixel instead of shortening the line, so the visible pixels are
        // those of the unclipped line.
        if (x >= mClipRect.mX && y >= mClipRect.mY && x < mClipRect.mX + mClipRect.mWidth &&
            y < mClipRect.mY + mClipRect.mHeight)
            BlendRow(mDestination->GetBits() + size_t(y) * aPitch + x, &aColor, 1, false);
        // Tested after drawing, so the end point is included and a line with equal ends draws one
        // pixel.
        if (x == anEndX && y == anEndY)
            break;
        // Both tests use the error from before either step, which allows a diagonal move. From
        // (0,0) to (3,1) the error starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
        const int64_t aTwice = 2 * anError;
        if (aTwice >= dy)
        {
            anError += dy;
            x += aStepX;
        }
        if (aTwice <= dx)
        {
            anError += dx;
            y += aStepY;
        }
    }
    mDestination->BitsChanged();
}

void Graphics::ClearRect(const Rect& theRect)
{
    const Rect aClip = Rect(theRect.mX + OffsetX(), theRect.mY + OffsetY(), theRect.mWidth, theRect.mHeight)
                           .Intersection(mClipRect);
    const int32_t aPitch = mDestination->GetWidth();
    // Stores the colour with its alpha whatever the draw mode, so a colour with alpha 0 makes the
    // area transparent, which FillRect cannot do.
    for (int32_t y = aClip.mY; y < aClip.mY + aClip.mHeight; y++)
        std::fill_n(mDestination->GetBits() + size_t(y) * aPitch + aClip.mX, aClip.mWidth, mColor.ToArgb());
    mDestination->BitsChanged();
}

// [SECTION] Text

int32_t Graphics::WriteCodedLine(std::string_view theText, int32_t theX, int32_t theY, Color& theColor,
                                 bool theDraw)
{
    if (mFont == nullptr)
        return 0;
    int32_t aPen = theX;
    size_t aStart = 0;
    // Writes the part from aStart up to theEnd in the current colour and moves the pen. It leaves
    // aStart alone, so the caller sets the start of the next part afterwards.
    auto aFlush = [&](size_t theEnd)
    {
        if (theEnd <= aStart)
            return;
        const std::string_view aPart = theText.substr(aStart, theEnd - aStart);
        if (theDraw)
            mFont->DrawString(this, aPen, theY, aPart, theColor, mClipRect);
        // The pen moves whether or not anything is drawn, so measuring and drawing give the same
        // width.
        aPen += mFont->StringWidth(aPart);
    };
    size_t i = 0;
    // With colour codes turned off the loop is skipped, and the final flush writes the whole text,
    // "^" included.
    while (mWriteColoredString && i < theText.size())
    {
        if (theText[i] != '^')
        {
            i++;
            continue;
        }
        // The text so far goes out before theColor changes, so it keeps the colour that was in
        // force for it.
        aFlush(i);
        if (i + 1 < theText.size() && theText[i + 1] == '^')
        {
            // The second "^" starts the next part and is written.
            aStart = i + 1;
            i += 2;
            continue;
        }
        // A code takes eight characters. If fewer are left, the rest is dropped, and the result is
        // the width written so far.
        if (theText.size() - i < 8)
            return aPen - theX;
        // "^FF8000^" sets 255, 128, 0; alpha keeps its value, so faded text stays faded through
        // colour changes.
        theColor.mRed = HexDigit(theText[i + 1]) * 16 + HexDigit(theText[i + 2]);
        theColor.mGreen = HexDigit(theText[i + 3]) * 16 + HexDigit(theText[i + 4]);
        theColor.mBlue = HexDigit(theText[i + 5]) * 16 + HexDigit(theText[i + 6]);
        i += 8;
        aStart = i;
    }
    aFlush(theText.size());
    return aPen - theX;
}

int32_t Graphics::StringWidth(std::string_view theText) const
{
    Color aColor = mColor;
    // Without drawing, WriteCodedLine changes nothing but the colour passed to it, here a copy, so
    // this object stays as it was despite the cast.
    return const_cast<Graphics*>(this)->WriteCodedLine(theText, 0, 0, aColor, false);
}

int32_t Graphics::WriteString(std::string_view theText, int32_t theX, int32_t theY, int32_t theWidth,
                              Justify theJustification)
{
    if (mFont == nullptr)
        return 0;
    // In a width of 100, a text of 40 moves right by 30 when centred and by 60 when right-aligned.
    // A text wider than theWidth starts left of theX.
    if (theJustification == Justify::Centre)
        theX += (theWidth - StringWidth(theText)) / 2;
    else if (theJustification == Justify::Right)
        theX += theWidth - StringWidth(theText);
    // Codes change this copy, so the next string starts in mColor again.
    Color aColor = mColor;
    return WriteCodedLine(theText, theX, theY, aColor, true);
}

int32_t Graphics::WriteString(const vpwString& theText, int32_t theX, int32_t theY, int32_t theWidth,
                              Justify theJustification)
{
    return WriteString(std::string_view(theText.Text(), theText.Length()), theX, theY, theWidth,
                       theJustification);
}

int32_t Graphics::WriteWordWrapped(const Rect& theRect, std::string_view theText, int32_t theLineSpacing,
                                   Justify theJustification, int32_t* theMaxWidth)
{
    return WordWrap(theRect, theText, theLineSpacing, theJustification, theMaxWidth, true);
}

int32_t Graphics::WriteWordWrapped(const Rect& theRect, const vpwString& theText, int32_t theLineSpacing,
                                   Justify theJustification, int32_t* theMaxWidth)
{
    return WordWrap(theRect, std::string_view(theText.Text(), theText.Length()), theLineSpacing,
                    theJustification, theMaxWidth, true);
}

int32_t Graphics::GetWordWrappedHeight(int32_t theWidth, std::string_view theText, int32_t theLineSpacing,
                                       int32_t* theMaxWidth)
{
    // Runs the same wrapping as the drawing calls, so both break alike. The height can be 0
    // because WordWrap never uses it: text is not cut off at the rectangle's bottom.
    return WordWrap(Rect(0, 0, theWidth, 0), theText, theLineSpacing, Justify::Left, theMaxWidth, false);
}

int32_t Graphics::WordWrap(const Rect& theRect, std::string_view theText, int32_t theLineSpacing,
                           Justify theJustification, int32_t* theMaxWidth, bool theDraw)
{
    // Set before the font test, so the caller gets 0 and not an old value when there is no font.
    if (theMaxWidth != nullptr)
        *theMaxWidth = 0;
    if (mFont == nullptr)
        return 0;
    const int32_t aLineSpacing = theLineSpacing == -1 ? mFont->GetLineSpacing() : theLineSpacing;
    // Text is placed by baseline, so the first one lies below the rectangle's top by the ascent
    // less its padding.
    int32_t aBaseline = theRect.mY + mFont->GetAscent() - mFont->GetAscentPadding();
    int32_t aLines = 0;
    // One colour serves all lines, so a code keeps its effect after a line break.
    Color aColor = mColor;

    auto aWriteLine = [&](size_t theStart, size_t theEnd)
    {
        const std::string_view aLine = theText.substr(theStart, theEnd - theStart);
        // StringWidth works on its own colour copy, so measuring does not apply the line's codes
        // to aColor ahead of the drawing.
        const int32_t aWidth = StringWidth(aLine);
        if (theMaxWidth != nullptr)
            *theMaxWidth = std::max(*theMaxWidth, aWidth);
        if (theDraw)
        {
            int32_t aX = theRect.mX;
            if (theJustification == Justify::Centre)
                aX += (theRect.mWidth - aWidth) / 2;
            else if (theJustification == Justify::Right)
                aX += theRect.mWidth - aWidth;
            WriteCodedLine(aLine, aX, aBaseline, aColor, true);
        }
        else
            WriteCodedLine(aLine, 0, 0, aColor, false);
        aBaseline += aLineSpacing;
        aLines++;
    };

    size_t aLineStart = 0;
    size_t i = 0;
    size_t anEnd = theText.size();
    int32_t aWidth = 0;
    uint8_t aPrev = 0;
    // Index of the last space on the current line, or -1 for none. It is reset with the width and
    // the previous character at each new line, so a break never refers to an earlier line.
    ptrdiff_t aBreak = -1;
    while (i < anEnd)
    {
        uint8_t c = static_cast<uint8_t>(theText[i]);
        size_t aLength = 1;
        if (c == '^' && mWriteColoredString)
        {
            // "^^" advances by two characters but is measured as the single "^" that gets written.
            if (i + 1 < anEnd && theText[i + 1] == '^')
                aLength = 2;
            else if (anEnd - i < 8)
            {
                // Ends the text at an incomplete code, as WriteCodedLine would, so the leftover
                // takes no width.
                anEnd = i;
                break;
            }
            else
            {
                // A colour code is stepped over as a unit: it adds no width and no line break can
                // fall inside it.
                i += 8;
                continue;
            }
        }
        if (c == '\n')
        {
            // An empty line between two newlines is written as well, so it still moves the
            // baseline and counts in the height.
            aWriteLine(aLineStart, i);
            i++;
            aLineStart = i;
            aWidth = 0;
            aPrev = 0;
            aBreak = -1;
            continue;
        }
        // Noted before the width test, so a space that itself overflows can be the break. With a
        // width of 30 and unkerned characters of 10, "abc def" overflows at the space and gives
        // "abc" and "def".
        if (c == ' ')
            aBreak = static_cast<ptrdiff_t>(i);
        aWidth += mFont->CharWidthKern(c, aPrev);
        aPrev = c;
        if (aWidth > theRect.mWidth)
        {
            if (aBreak >= 0)
            {
                aWriteLine(aLineStart, size_t(aBreak));
                // Scanning resumes after the break, so the characters behind it are measured again
                // for the new line. Further spaces are swallowed and do not indent it.
                i = size_t(aBreak) + 1;
                while (i < anEnd && theText[i] == ' ')
                    i++;
            }
            else
            {
                // At least one character goes on the line.
                if (i == aLineStart)
                    i += aLength;
                // Without a space the line ends before the character that did not fit, and that
                // character starts the next line.
                aWriteLine(aLineStart, i);
            }
            aLineStart = i;
            aWidth = 0;
            aPrev = 0;
            aBreak = -1;
            continue;
        }
        i += aLength;
    }
    // Always writes a last line, so empty text counts as one line and a trailing newline adds an
    // empty one.
    aWriteLine(aLineStart, anEnd);
    // Line spacing counts only between baselines. With ascent 12, padding 2, descent 4 and spacing
    // 15, three lines give 10 + 30 + 4 = 44.
    return mFont->GetAscent() - mFont->GetAscentPadding() + (aLines - 1) * aLineSpacing + mFont->GetDescent();
}

} // namespace Rada
