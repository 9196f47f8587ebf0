// ChildDrawing: how a composite control draws the sprites and text boxes it
// owns (children that are not in the widget manager): each at its own
// position relative to the control, its colour multiplied for this one draw
// by a tint such as the control's own colour.
#pragma once

#include "graphics/Color.h"

namespace Rada
{

class Graphics;
class cAsset;

class ChildDrawing
{
public:
    // Component by component Round(a x b / 255).
    static Color Multiply(const Color& theFirst, const Color& theSecond);
    // Draws theChild (an asset that is a widget, when Visible) at its position
    // with its ColorizeColor multiplied by theTint; the colour is restored after.
    static void DrawTinted(Graphics* theGraphics, cAsset* theChild, const Color& theTint);
};

} // namespace Rada
