// CursorWidget: the software mouse pointer. The WidgetManager owns one and,
// while it is enabled, keeps it in front of every widget and centres it on
// the mouse. It never takes mouse input. Its picture (an Image) is drawn by
// the drawing layer's painter at the widget's position.
#pragma once

#include "widgets/Widget.h"

namespace Rada
{

class Image;

class CursorWidget : public Widget
{
public:
    CursorWidget();

    // Sets the picture and sizes the widget to it (0 x 0 without one, so that
    // its top-left corner sits on the mouse).
    void SetImage(Image* theImage, int32_t theWidth, int32_t theHeight);
    Image* GetImage() const { return mImage; }

private:
    Image* mImage = nullptr;
};

} // namespace Rada
