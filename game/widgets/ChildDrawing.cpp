/*
 * Tints a child by changing its own colour for the length of one draw.
 */
#include "widgets/ChildDrawing.h"

#include "core/cAsset.h"
#include "vpwMath.h"
#include "widgets/Widget.h"

namespace Rada
{

namespace
{
int32_t Product(int32_t theA, int32_t theB)
{
    // 255 leaves the other factor as it is and 0 gives 0; 128 with 128 gives 64.
    return static_cast<int32_t>(Round(theA * theB / 255.0));
}
} // namespace

Color ChildDrawing::Multiply(const Color& theFirst, const Color& theSecond)
{
    return Color(Product(theFirst.mRed, theSecond.mRed), Product(theFirst.mGreen, theSecond.mGreen),
                 Product(theFirst.mBlue, theSecond.mBlue), Product(theFirst.mAlpha, theSecond.mAlpha));
}

void ChildDrawing::DrawTinted(Graphics* theGraphics, cAsset* theChild, const Color& theTint)
{
    // A child that is no widget, or a null one, is skipped without an error.
    const Widget* widget = dynamic_cast<Widget*>(theChild);
    if (widget == nullptr || !widget->Visible)
        return;
    const Color saved = theChild->ColorizeColor;
    theChild->ColorizeColor = Multiply(saved, theTint);
    theChild->DrawAsWidget(theGraphics);
    // Without this the tint would multiply into the colour again at each draw and the child would
    // grow darker.
    theChild->ColorizeColor = saved;
}

} // namespace Rada
