/*
 * Draws an image at its own size, turned if asked, or stretches it over a rectangle as a frame.
 * Neither method keeps state; the turned drawing changes the clip rectangle and puts it back
 * afterwards, and the box is made of up to nine separate draws.
 */
#include "objects/ImageDrawing.h"

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "vpwMath.h"

#include <algorithm>

namespace Rada
{

void ImageDrawing::DrawWhole(Graphics* theGraphics, const Image* theImage, double theAngle)
{
    if (theAngle == 0.0)
    {
        theGraphics->DrawImage(theImage, 0, 0);
        return;
    }
    const int32_t width = theImage->GetWidth();
    const int32_t height = theImage->GetHeight();
    const int32_t side = std::max(width, height);
    const Rect savedClip = theGraphics->GetClipRect();
    // The clip rectangle does not follow the translation, so the origin is added by hand. A 60 by
    // 40 image at translation (100, 50) has side 60, and its clip starts at (100, 40).
    const int32_t originX = static_cast<int32_t>(Round(theGraphics->GetTranslateX()));
    const int32_t originY = static_cast<int32_t>(Round(theGraphics->GetTranslateY()));
    theGraphics->SetClipRect(Rect(originX + (width - side) / 2, originY + (height - side) / 2, side, side));
    theGraphics->DrawImageRotated(theImage, 0, 0, theAngle);
    theGraphics->SetClipRect(savedClip);
}

void ImageDrawing::DrawBox(Graphics* theGraphics, const Image* theImage, const Rect& theRect)
{
    if (theImage == nullptr || theRect.mWidth <= 0 || theRect.mHeight <= 0)
        return;
    // Source cuts at a third of the image; destination corners as large, or
    // half the rectangle when it is smaller than two corners.
    const int32_t srcX[4] = {0, theImage->GetWidth() / 3, theImage->GetWidth() - theImage->GetWidth() / 3,
                             theImage->GetWidth()};
    const int32_t srcY[4] = {0, theImage->GetHeight() / 3, theImage->GetHeight() - theImage->GetHeight() / 3,
                             theImage->GetHeight()};
    // An image 32 wide is cut at 0, 10, 22 and 32. Over a rectangle 100 wide at x 0 the cuts fall
    // at 0, 10, 90 and 100; over one 15 wide the corner shrinks to 7 and they fall at 0, 7, 8 and
    // 15.
    const int32_t cornerW = std::min(srcX[1], theRect.mWidth / 2);
    const int32_t cornerH = std::min(srcY[1], theRect.mHeight / 2);
    const int32_t dstX[4] = {theRect.mX, theRect.mX + cornerW, theRect.mX + theRect.mWidth - cornerW,
                             theRect.mX + theRect.mWidth};
    const int32_t dstY[4] = {theRect.mY, theRect.mY + cornerH, theRect.mY + theRect.mHeight - cornerH,
                             theRect.mY + theRect.mHeight};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column)
        {
            const Rect dest(dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                            dstY[row + 1] - dstY[row]);
            const Rect source(srcX[column], srcY[row], srcX[column + 1] - srcX[column],
                              srcY[row + 1] - srcY[row]);
            // Pieces can be empty: a width of exactly two corners leaves no middle, and an image
            // less than 3 pixels wide has no corners.
            if (dest.mWidth > 0 && dest.mHeight > 0 && source.mWidth > 0 && source.mHeight > 0)
                theGraphics->DrawImage(theImage, dest, source);
        }
}

} // namespace Rada
