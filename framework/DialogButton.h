// DialogButton: a ButtonWidget drawn from one frame image stretched to the
// button's size; both label colours are white unless set. Dialog creates its
// buttons of this kind.
#pragma once

#include "ButtonWidget.h"

namespace Rada
{

class DialogButton : public ButtonWidget
{
public:
    DialogButton(Image* theFrameImage, int32_t theId, ButtonListener* theListener);

    Image* FrameImage;
};

} // namespace Rada
