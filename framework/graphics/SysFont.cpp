/*
 * Draws text through a privately owned duplicate of another font. Copying duplicates that backing
 * again, since a unique_ptr cannot be shared. Face, point size and style are only recorded and do
 * not affect drawing.
 */
#include "graphics/SysFont.h"

namespace Rada
{

SysFont::SysFont(const std::string& theFace, int32_t thePointSize, int32_t theStyle, const Font& theBacking)
    : mFace(theFace), mPointSize(thePointSize), mStyle(theStyle), mBacking(theBacking.Duplicate())
{
}

SysFont::SysFont(const SysFont& theOther)
    : Font(theOther), mFace(theOther.mFace), mPointSize(theOther.mPointSize), mStyle(theOther.mStyle),
      mBacking(theOther.mBacking->Duplicate())
{
}

void SysFont::DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                         const Color& theColor, const Rect& theClipRect)
{
    mBacking->DrawString(theGraphics, theX, theY, theText, theColor, theClipRect);
}

} // namespace Rada
