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
    const int32_t originX = static_cast<int32_t>(Round(theGraphics->GetTranslateX()));
    const int32_t originY = static_cast<int32_t>(Round(theGraphics->GetTranslateY()));
    theGraphics->SetClipRect(Rect(originX + (width - side) / 2, originY + (height - side) / 2, side, side));
    theGraphics->DrawImageRotated(theImage, 0, 0, theAngle);
    theGraphics->SetClipRect(savedClip);
}

} // namespace Rada
