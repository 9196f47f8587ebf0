/*
 * Builds a button around a frame image, with two label colours, both opaque white.
 */
#include "DialogButton.h"

namespace Rada
{

DialogButton::DialogButton(Image* theFrameImage, int32_t theId, ButtonListener* theListener)
    : ButtonWidget(theId, theListener), FrameImage(theFrameImage)
{
    Colors = {Color{255, 255, 255, 255}, Color{255, 255, 255, 255}};
}

} // namespace Rada
