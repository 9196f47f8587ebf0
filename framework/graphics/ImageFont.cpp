/*
 * Turns a font description into layers ready to draw, then measures and draws text with them.
 * Setters only clear mPrepared; the next metric, width or drawing call runs Prepare, which picks
 * the layers for the current point size and tags and scales them. Layout is the one walk over the
 * text for both measuring and drawing, so the two agree on advances. When drawing, it queues
 * glyphs in the shared ordering lists, and DrawString then empties those lists onto the target.
 */
#include "graphics/ImageFont.h"

#include "graphics/Graphics.h"
#include "image/ImageLimits.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Rada
{

namespace
{

// One glyph waiting to be drawn. The image pointer does not own anything: the font's active layers
// keep the image alive, and the queue is emptied before DrawString returns.
struct QueuedGlyph
{
    const MemoryImage* mImage;
    Rect mSource;
    int32_t mX;
    int32_t mY;
    Color mColor;
    int32_t mDrawMode;
};

// The ordering lists shared by every image font, and their lock.
std::mutex sGlyphLock;
// Indexed by drawing order plus 128, so order -128 is list 0 and order 127 is list 255. The lists
// are empty between strings.
std::array<std::vector<QueuedGlyph>, 256> sGlyphLists;

// Truncated, and kept within a range no picture reaches, so that a wild point
// size cannot overflow anything.
int32_t Scaled(int32_t theValue, double theScale)
{
    // The clamp happens on the double, before the cast, because converting an out-of-range double
    // to an integer is undefined. Truncation goes towards zero: 7 at scale 1.5 gives 10, and -7
    // gives -10.
    return static_cast<int32_t>(std::clamp(theValue * theScale, -1.0e6, 1.0e6));
}

} // namespace

ImageFont::ImageFont(std::shared_ptr<const FontData> theData) : mData(std::move(theData))
{
    if (mData)
        mPointSize = mData->GetDefaultPointSize();
}

bool ImageFont::Load(const std::string& theFileName, const std::shared_ptr<MemoryImage>& theImage)
{
    auto aData = std::make_shared<FontData>();
    aData->Load(theFileName, theImage);
    // The new description is kept even when loading fails, so that GetError can report what went
    // wrong. The previous description is dropped either way.
    mData = aData;
    mPointSize = mData->GetDefaultPointSize();
    mPrepared = false;
    return mData->IsLoaded();
}

const std::string& ImageFont::GetError() const
{
    static const std::string kNoData = "No font description";
    return mData ? mData->GetError() : kNoData;
}

void ImageFont::SetPointSize(int32_t thePointSize)
{
    mPointSize = thePointSize;
    mPrepared = false;
}

void ImageFont::SetScale(double theScale)
{
    mScale = theScale;
    mPrepared = false;
}

void ImageFont::AddTag(const std::string& theTag)
{
    if (!HasTag(theTag))
        mTags.push_back(theTag);
    mPrepared = false;
}

void ImageFont::RemoveTag(const std::string& theTag)
{
    std::erase(mTags, theTag);
    mPrepared = false;
}

bool ImageFont::HasTag(const std::string& theTag) const
{
    return std::find(mTags.begin(), mTags.end(), theTag) != mTags.end();
}

bool ImageFont::IsActive(const FontLayer& theLayer) const
{
    // Both limits are inclusive, and a maximum of -1 means there is no upper limit.
    if (mPointSize < theLayer.mMinPointSize ||
        (theLayer.mMaxPointSize != -1 && mPointSize > theLayer.mMaxPointSize))
        return false;
    // Every required tag must be set and no excluded tag may be; a layer without tags passes both
    // loops.
    for (const std::string& aTag : theLayer.mRequiredTags)
        if (!HasTag(aTag))
            return false;
    for (const std::string& aTag : theLayer.mExcludedTags)
        if (HasTag(aTag))
            return false;
    return true;
}

// Builds the working copy of a layer. At scale 1 it shares the layer's own image; at other scales
// the metrics are scaled, and a layer with an image gets a newly drawn one.
ImageFont::ActiveLayer ImageFont::MakeActive(const FontLayer& theLayer, double theScale) const
{
    ActiveLayer anActive;
    // Points into the description instead of copying the layer, so an active layer must not be
    // used once mData has been replaced; Prepare rebuilds them all.
    anActive.mLayer = &theLayer;
    anActive.mImage = theLayer.mImage;
    anActive.mGlyphs = theLayer.mGlyphs;
    anActive.mKerning = theLayer.mKerning;
    anActive.mOffset = theLayer.mOffset;
    anActive.mAscent = theLayer.mAscent;
    anActive.mSpacing = theLayer.mSpacing;
    if (theScale == 1.0)
        return anActive;

    anActive.mOffset = Point{Scaled(theLayer.mOffset.mX, theScale), Scaled(theLayer.mOffset.mY, theScale)};
    anActive.mAscent = Scaled(theLayer.mAscent, theScale);
    anActive.mSpacing = Scaled(theLayer.mSpacing, theScale);
    for (auto& [aPair, anOffset] : anActive.mKerning)
        anOffset = Scaled(anOffset, theScale);
    for (FontGlyph& aGlyph : anActive.mGlyphs)
    {
        aGlyph.mWidth = Scaled(aGlyph.mWidth, theScale);
        aGlyph.mOffset = Point{Scaled(aGlyph.mOffset.mX, theScale), Scaled(aGlyph.mOffset.mY, theScale)};
    }
    if (!theLayer.mImage)
        return anActive;
    // Each glyph redrawn at the scale into a new image, smoothly.
    auto anImage = std::make_shared<MemoryImage>(std::max(Scaled(theLayer.mImage->GetWidth(), theScale), 1),
                                                 std::max(Scaled(theLayer.mImage->GetHeight(), theScale), 1));
    Graphics g(anImage.get());
    g.SetLinearBlend(true);
    for (size_t c = 0; c < anActive.mGlyphs.size(); c++)
    {
        // Read from the original layer, because the copy's rectangle is overwritten below with the
        // scaled one. Glyphs with an empty rectangle keep it, and Layout then advances past them
        // without drawing.
        const Rect& aSource = theLayer.mGlyphs[c].mImageRect;
        if (aSource.IsEmpty())
            continue;
        const Rect aDest(Scaled(aSource.mX, theScale), Scaled(aSource.mY, theScale),
                         Scaled(aSource.mWidth, theScale), Scaled(aSource.mHeight, theScale));
        anActive.mGlyphs[c].mImageRect = aDest;
        g.DrawImage(theLayer.mImage.get(), aDest, aSource);
    }
    anActive.mImage = anImage;
    return anActive;
}

void ImageFont::Prepare()
{
    mActiveLayers.clear();
    mAscent = mHeight = mLineSpacingOffset = mAscentPadding = 0;
    // Set before the early return, so a font without a loaded description settles on zero metrics
    // and no layers instead of preparing again on each query.
    mPrepared = true;
    if (!IsLoaded())
        return;
    bool aFirst = true;
    for (const FontLayer& aLayer : mData->GetLayers())
    {
        if (!IsActive(aLayer))
            continue;
        double aScale = mScale;
        // A font at point size 18 using a layer made for 12 scales it by 1.5, times the font's own
        // scale. A layer with no point size takes the font's scale alone.
        if (aLayer.mPointSize > 0)
            aScale *= double(mPointSize) / aLayer.mPointSize;
        // A layer whose redrawn glyph image would be absurdly large is left out.
        const double aScaledWidth = aLayer.mImage ? aLayer.mImage->GetWidth() * aScale : 0.0;
        const double aScaledHeight = aLayer.mImage ? aLayer.mImage->GetHeight() * aScale : 0.0;
        // Tested in floating point, before any size becomes an integer. A skipped layer adds
        // nothing to the metrics either.
        if (!std::isfinite(aScale) || aScale <= 0.0 || aScaledWidth > ImageLimits::MAX_SIDE ||
            aScaledHeight > ImageLimits::MAX_SIDE ||
            aScaledWidth * aScaledHeight > double(ImageLimits::MAX_PIXELS))
            continue;
        mActiveLayers.push_back(MakeActive(aLayer, aScale));
        const int32_t anAscent = Scaled(aLayer.mAscent, aScale);
        const int32_t aPadding = Scaled(aLayer.mAscentPadding, aScale);
        const int32_t aHeight = Scaled(aLayer.mHeight, aScale);
        const int32_t aSpacingOffset = Scaled(aLayer.mLineSpacingOffset, aScale);
        // The first layer used sets each value outright. Starting from 0 instead would hide
        // negative values from the maximums and hold the padding, which takes the minimum, at 0 or
        // below.
        mAscent = aFirst ? anAscent : std::max(mAscent, anAscent);
        mHeight = aFirst ? aHeight : std::max(mHeight, aHeight);
        mLineSpacingOffset = aFirst ? aSpacingOffset : std::max(mLineSpacingOffset, aSpacingOffset);
        mAscentPadding = aFirst ? aPadding : std::min(mAscentPadding, aPadding);
        aFirst = false;
    }
}

int32_t ImageFont::GetAscent()
{
    if (!mPrepared)
        Prepare();
    return mAscent;
}

int32_t ImageFont::GetAscentPadding()
{
    if (!mPrepared)
        Prepare();
    return mAscentPadding;
}

int32_t ImageFont::GetHeight()
{
    if (!mPrepared)
        Prepare();
    return mHeight;
}

int32_t ImageFont::GetLineSpacingOffset()
{
    if (!mPrepared)
        Prepare();
    return mLineSpacingOffset;
}

int32_t ImageFont::CharWidth(uint8_t theChar)
{
    return CharWidthKern(theChar, 0);
}

// The width is that of the widest active layer. A previous character of 0 means there is none, so
// neither spacing nor kerning is added.
int32_t ImageFont::CharWidthKern(uint8_t theChar, uint8_t thePrevChar)
{
    if (!mPrepared)
        Prepare();
    if (!IsLoaded())
        return 0;
    const uint8_t aChar = mData->MapChar(theChar);
    const uint8_t aPrev = mData->MapChar(thePrevChar);
    int32_t aWidth = 0;
    for (const ActiveLayer& aLayer : mActiveLayers)
    {
        int32_t aLayerWidth = aLayer.mGlyphs[aChar].mWidth;
        if (thePrevChar != 0)
        {
            const auto aKerning = aLayer.mKerning.find({aPrev, aChar});
            aLayerWidth += aLayer.mSpacing + (aKerning != aLayer.mKerning.end() ? aKerning->second : 0);
        }
        aWidth = std::max(aWidth, aLayerWidth);
    }
    return aWidth;
}

// Returns how far the pen moved. A null theColor only measures; otherwise glyphs are queued too,
// and the caller must already hold sGlyphLock.
int32_t ImageFont::Layout(std::string_view theText, int32_t theX, int32_t theY, const Color* theColor)
{
    if (!mPrepared)
        Prepare();
    if (!IsLoaded())
        return 0;
    int32_t aPen = theX;
    for (size_t i = 0; i < theText.size(); i++)
    {
        const uint8_t aChar = mData->MapChar(static_cast<uint8_t>(theText[i]));
        const bool aHasNext = i + 1 < theText.size();
        const uint8_t aNext = aHasNext ? mData->MapChar(static_cast<uint8_t>(theText[i + 1])) : 0;
        int32_t aNextPen = aPen;
        for (const ActiveLayer& aLayer : mActiveLayers)
        {
            const FontGlyph& aGlyph = aLayer.mGlyphs[aChar];
            if (theColor != nullptr && !aGlyph.mImageRect.IsEmpty() && aLayer.mImage)
            {
                const FontLayer& aSource = *aLayer.mLayer;
                // Multiplies with 255 as one, then adds, and caps at 255: 200 with multiplier 128
                // and addend 20 gives 100 + 20 = 120.
                auto aChannel = [](int32_t theValue, int32_t theMult, int32_t theAdd)
                { return std::min(255, theValue * theMult / 255 + theAdd); };
                const Color aColor(
                    aChannel(theColor->mRed, aSource.mColorMult.mRed, aSource.mColorAdd.mRed),
                    aChannel(theColor->mGreen, aSource.mColorMult.mGreen, aSource.mColorAdd.mGreen),
                    aChannel(theColor->mBlue, aSource.mColorMult.mBlue, aSource.mColorAdd.mBlue),
                    aChannel(theColor->mAlpha, aSource.mColorMult.mAlpha, aSource.mColorAdd.mAlpha));
                // Clamped so that the index below stays within the 256 lists.
                const int32_t anOrder = std::clamp(aSource.mBaseOrder + aGlyph.mOrder, -128, 127);
                // theY is the baseline. With theY 100, ascent 20, layer offset 2 and glyph offset
                // 3, the glyph's top is at 100 - (20 - 2 - 3) = 85.
                sGlyphLists[anOrder + 128].push_back(
                    {aLayer.mImage.get(), aGlyph.mImageRect, aPen + aLayer.mOffset.mX + aGlyph.mOffset.mX,
                     theY - (aLayer.mAscent - aLayer.mOffset.mY - aGlyph.mOffset.mY), aColor,
                     aSource.mDrawMode});
            }
            int32_t anAdvance = aGlyph.mWidth;
            // Spacing and kerning apply only between two characters, so the last one adds just its
            // own width.
            if (aHasNext)
            {
                const auto aKerning = aLayer.mKerning.find({aChar, aNext});
                anAdvance += aLayer.mSpacing + (aKerning != aLayer.mKerning.end() ? aKerning->second : 0);
            }
            // All layers start a character at the same pen position and the widest advance wins:
            // advances of 10 and 12 move the pen by 12. The pen never moves back.
            aNextPen = std::max(aNextPen, aPen + anAdvance);
        }
        aPen = aNextPen;
    }
    return aPen - theX;
}

int32_t ImageFont::StringWidth(std::string_view theText)
{
    return Layout(theText, 0, 0, nullptr);
}

void ImageFont::DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                           const Color& theColor, const Rect& theClipRect)
{
    // Held from queueing to the last draw, because the lists are shared between fonts and another
    // string's glyphs would otherwise mix in. Measuring queues nothing and needs no lock.
    std::lock_guard<std::mutex> aLock(sGlyphLock);
    Layout(theText, theX, theY, &theColor);

    // Clip, colour and draw mode are set on this local Graphics object.
    Graphics g(*theGraphics);
    g.SetClipRect(theClipRect);
    g.SetColorizeImages(true);
    for (std::vector<QueuedGlyph>& aList : sGlyphLists)
    {
        for (const QueuedGlyph& aGlyph : aList)
        {
            g.SetColor(aGlyph.mColor);
            g.SetDrawMode(aGlyph.mDrawMode);
            g.DrawImage(aGlyph.mImage, aGlyph.mX, aGlyph.mY, aGlyph.mSource);
        }
        // Clearing keeps the vector's capacity, so later strings can queue without allocating
        // again.
        aList.clear();
    }
}

Font* ImageFont::Duplicate() const
{
    // The caller owns the new font. It shares the description and any prepared glyph images, but
    // has its own size, scale, tags and layer list.
    return new ImageFont(*this);
}

} // namespace Rada
