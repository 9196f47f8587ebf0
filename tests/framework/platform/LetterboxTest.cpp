// Where the 800 x 600 picture sits in windows of other sizes, and which
// picture pixel the mouse is over: a wrong bar, an off-by-one at the edges or
// a rounding towards zero left of the picture shows here.
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

namespace
{

using namespace Rada;

TEST(Letterbox, FitsThePictureCentredWithBarsOnOneAxis)
{
    struct Case
    {
        int32_t WindowWidth, WindowHeight;
        Rect Area;
        bool OneToOne;
    } cases[] = {
        {800, 600, Rect(0, 0, 800, 600), true},
        {1024, 768, Rect(0, 0, 1024, 768), false},     // same shape, larger
        {400, 300, Rect(0, 0, 400, 300), false},       // same shape, smaller
        {1920, 1080, Rect(240, 0, 1440, 1080), false}, // wider: bars left and right
        {800, 800, Rect(0, 100, 800, 600), false},     // taller: bars above and below
        {801, 600, Rect(0, 0, 800, 600), true},        // one column to spare, the picture at the left
        {1366, 768, Rect(171, 0, 1024, 768), false},
        {0, 600, Rect(), false}, // a window of no size shows nothing
    };
    for (const Case& c : cases)
    {
        const Letterbox box = Letterbox::Fit(800, 600, c.WindowWidth, c.WindowHeight);
        const Rect& area = box.Area;
        EXPECT_EQ(area.mX, c.Area.mX) << c.WindowWidth << "x" << c.WindowHeight;
        EXPECT_EQ(area.mY, c.Area.mY) << c.WindowWidth << "x" << c.WindowHeight;
        EXPECT_EQ(area.mWidth, c.Area.mWidth) << c.WindowWidth << "x" << c.WindowHeight;
        EXPECT_EQ(area.mHeight, c.Area.mHeight) << c.WindowWidth << "x" << c.WindowHeight;
        EXPECT_EQ(box.IsOneToOne(), c.OneToOne) << c.WindowWidth << "x" << c.WindowHeight;
    }
}

TEST(Letterbox, MapsWindowPositionsToPicturePixels)
{
    const Letterbox wide = Letterbox::Fit(800, 600, 1920, 1080); // picture at x 240..1679, scale 1.8
    const Letterbox same = Letterbox::Fit(800, 600, 800, 600);
    struct Case
    {
        const Letterbox& Box;
        int32_t X, Y;
        Point Expected;
    } cases[] = {
        {same, 0, 0, {0, 0}},           {same, 799, 599, {799, 599}},
        {wide, 240, 0, {0, 0}},         // the picture's first pixel
        {wide, 1679, 1079, {799, 599}}, // its last
        {wide, 960, 540, {400, 300}},   // the middle
        {wide, 241, 1, {0, 0}},         // still inside the first scaled pixel
        {wide, 239, 0, {-1, 0}},        // on the left bar: outside, not pixel 0
        {wide, 1680, 0, {800, 0}},      // on the right bar
    };
    for (const Case& c : cases)
    {
        const Point at = c.Box.ToPicture(c.X, c.Y);
        EXPECT_EQ(at.mX, c.Expected.mX) << c.X << "," << c.Y;
        EXPECT_EQ(at.mY, c.Expected.mY) << c.X << "," << c.Y;
    }
}

} // namespace
