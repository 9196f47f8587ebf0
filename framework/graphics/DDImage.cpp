/*
 * Asks for the opacity up front, then marks the image prepared.
 */
#include "graphics/DDImage.h"

namespace Rada
{

bool DDImage::ConvertToSurface()
{
    GetOpacity();
    mSurface = true;
    return true;
}

} // namespace Rada
