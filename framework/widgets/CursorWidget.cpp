/*
 * Configures the pointer widget once in its constructor, then resizes it in place whenever its
 * picture changes or is cleared.
 */
#include "widgets/CursorWidget.h"

namespace Rada
{

CursorWidget::CursorWidget()
{
    MouseVisible = false;
    HasTransparencies = true;
    SetDrawLast(true);
}

void CursorWidget::SetImage(Image* theImage, int32_t theWidth, int32_t theHeight)
{
    mImage = theImage;
    if (theImage == nullptr)
        theWidth = theHeight = 0;
    SetBounds(X, Y, theWidth, theHeight);
}

} // namespace Rada
