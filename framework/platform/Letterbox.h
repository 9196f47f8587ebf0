// Letterbox: where a picture of a fixed size sits in a window of another
// size. The picture is scaled by one factor in both directions to the largest
// size that fits, and centred; the bars left over stay black. It also maps
// window positions (the mouse) back to picture pixels.
//
//     Letterbox box = Letterbox::Fit(800, 600, windowWidth, windowHeight);
//     stretch the picture into box.Area; Point p = box.ToPicture(mouseX, mouseY);
#pragma once

#include "graphics/Rect.h"

#include <cstdint>

namespace Rada
{

struct Letterbox
{
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
    // The part of the window the picture covers, in window pixels.
    Rect Area;

    static Letterbox Fit(int32_t thePictureWidth, int32_t thePictureHeight, int32_t theWindowWidth,
                         int32_t theWindowHeight);
    // True when the picture covers the window pixel for pixel.
    bool IsOneToOne() const;
    // The picture pixel under a window position; positions on the bars map
    // outside the picture (negative, or at least its size).
    Point ToPicture(int32_t theX, int32_t theY) const;
};

} // namespace Rada
