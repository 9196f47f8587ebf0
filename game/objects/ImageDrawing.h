// ImageDrawing: drawing a whole image at the origin, turned by an angle about
// its centre (the clip area is widened to a centred square of side
// max(width, height) while it is drawn, so the turned corners are not cut
// off), and drawing an image as a box: a frame of nine pieces whose corners
// keep their size while the edges and the middle stretch.
#pragma once

#include "graphics/Rect.h"

#include <cstdint>

namespace Rada
{

class Graphics;
class Image;

class ImageDrawing
{
public:
    static void DrawWhole(Graphics* theGraphics, const Image* theImage, double theAngle);
    // The image cut into thirds in each direction and laid over theRect: the
    // corners unscaled, the edges stretched along, the middle both ways. A
    // rectangle smaller than two corners squeezes the corners to fit.
    static void DrawBox(Graphics* theGraphics, const Image* theImage, const Rect& theRect);
};

} // namespace Rada
