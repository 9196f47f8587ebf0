// ImageDrawing: drawing a whole image at the origin, turned by an angle about
// its centre. The clip area is widened to a centred square of side
// max(width, height) while it is drawn, so the turned corners are not cut off.
#pragma once

#include <cstdint>

namespace Rada
{

class Graphics;
class Image;

class ImageDrawing
{
public:
    static void DrawWhole(Graphics* theGraphics, const Image* theImage, double theAngle);
};

} // namespace Rada
