/*
 * Fits a picture into a window at its own aspect ratio, centred between bars, and maps window
 * positions back to picture pixels. Fit computes Area, which IsOneToOne and ToPicture then read,
 * so a resized window needs a new Fit. Both directions round through ScaleDown.
 */
#include "platform/Letterbox.h"

namespace Rada
{

namespace
{

// theValue * theNumerator / theDenominator, rounded down also below zero.
int32_t ScaleDown(int32_t theValue, int32_t theNumerator, int32_t theDenominator)
{
    const int64_t product = int64_t(theValue) * theNumerator;
    int64_t quotient = product / theDenominator;
    // Division truncates towards zero, so an inexact negative quotient is lowered by one: -800 /
    // 1440 gives -1, keeping positions just left of the picture out of column 0.
    if (product % theDenominator != 0 && (product < 0) != (theDenominator < 0))
        --quotient;
    return static_cast<int32_t>(quotient);
}

} // namespace

Letterbox Letterbox::Fit(int32_t thePictureWidth, int32_t thePictureHeight, int32_t theWindowWidth,
                         int32_t theWindowHeight)
{
    Letterbox box;
    box.PictureWidth = thePictureWidth;
    box.PictureHeight = thePictureHeight;
    if (thePictureWidth <= 0 || thePictureHeight <= 0 || theWindowWidth <= 0 || theWindowHeight <= 0)
        return box;
    // Compare the aspect ratios exactly: the window is wider than the picture
    // when windowW / windowH > pictureW / pictureH.
    const int64_t wide = int64_t(theWindowWidth) * thePictureHeight;
    const int64_t tall = int64_t(theWindowHeight) * thePictureWidth;
    if (wide > tall)
    {
        // 800 x 600 in 1920 x 1080: width 1440, left bar 240.
        const int32_t width = ScaleDown(thePictureWidth, theWindowHeight, thePictureHeight);
        box.Area = Rect((theWindowWidth - width) / 2, 0, width, theWindowHeight);
    }
    else
    {
        // Equal ratios also land here and fill the window exactly.
        const int32_t height = ScaleDown(thePictureHeight, theWindowWidth, thePictureWidth);
        box.Area = Rect(0, (theWindowHeight - height) / 2, theWindowWidth, height);
    }
    return box;
}

bool Letterbox::IsOneToOne() const
{
    return Area.mX == 0 && Area.mY == 0 && Area.mWidth == PictureWidth && Area.mHeight == PictureHeight;
}

Point Letterbox::ToPicture(int32_t theX, int32_t theY) const
{
    // An empty Area would make the divisors below zero.
    if (Area.IsEmpty())
        return {theX, theY};
    return {ScaleDown(theX - Area.mX, PictureWidth, Area.mWidth),
            ScaleDown(theY - Area.mY, PictureHeight, Area.mHeight)};
}

} // namespace Rada
