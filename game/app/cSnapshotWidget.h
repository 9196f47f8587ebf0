// cSnapshotWidget: a frozen picture of the whole screen, drawn on top of
// everything and multiplied by its colour: the overlay of a screen fade.
#pragma once

#include "graphics/MemoryImage.h"
#include "widgets/Widget.h"

namespace Rada
{

class DDImage;

class cSnapshotWidget : public Widget
{
public:
    // Takes the picture of theManager's widgets as they would be drawn now.
    cSnapshotWidget(WidgetManager* theManager, int32_t theWidth, int32_t theHeight);
    ~cSnapshotWidget() override;

    // 255 shows the picture as it was, 0 black.
    void SetBrightness(int32_t theLevel);
    void Draw(Graphics* theGraphics) override;

    int32_t mBrightness = 255;

private:
    DDImage* mPicture;
};

} // namespace Rada
