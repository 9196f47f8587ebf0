// DialogButton: a ButtonWidget drawn from one frame image stretched to the
// button's size; both label colours are white unless set. Dialog creates its
// buttons of this kind.
#pragma once

#include "widgets/ButtonWidget.h"

namespace Rada
{

class DialogButton : public ButtonWidget
{
public:
    DialogButton(Image* theFrameImage, int32_t theId, ButtonListener* theListener);

    // The frame stretched to the button (one pixel right and down while
    // pressed), then the label; without a frame image, as a ButtonWidget.
    void Draw(Graphics* g) override;

    Image* FrameImage;
};

} // namespace Rada
