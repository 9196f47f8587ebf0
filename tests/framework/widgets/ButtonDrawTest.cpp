// ButtonWidget drawing: which state image (or source rectangle of the normal
// image) shows for each state, the one-pixel press offset, the cross-fade of
// the over image, and the plain bevelled box without images.
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "widgets/ButtonWidget.h"
#include "widgets/DialogButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Rada;

// Opaque colours as 0xAARRGGBB. Each image gets its own, so one pixel tells which image was drawn.
constexpr uint32_t BLACK = 0xFF000000u, RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu,
                   GREY = 0xFF808080u;

// The default size of 4 x 4 matches the bounds the image buttons get below.
MemoryImage Solid(uint32_t theColor, int32_t theWidth = 4, int32_t theHeight = 4)
{
    MemoryImage image(theWidth, theHeight);
    image.Fill(theColor);
    return image;
}

// Draws theButton onto a black 6 x 6 screen at its position (0, 0).
MemoryImage DrawOnce(ButtonWidget& theButton)
{
    // The screen is larger than the buttons, so a picture pushed one pixel right and down still
    // fits. Black marks the pixels nobody drew.
    MemoryImage screen = Solid(BLACK, 6, 6);
    Graphics g(&screen);
    theButton.Draw(&g);
    return screen;
}

TEST(ButtonDraw, StateImages)
{
    MemoryImage normal = Solid(RED), over = Solid(GREEN), down = Solid(BLUE), disabled = Solid(GREY);
    struct Case
    {
        const char* What;
        bool Over, Down, Disabled, Inverted, HasDown;
        // Two pixels tell a picture in place from a pressed one. With no down image the over image
        // is drawn from (1, 1), so (0, 0) stays black and (1, 1) is green. The inverted row that
        // is down shows green, not red, because the pointer is also over the button.
        uint32_t At00, At11;
    } cases[] = {
        {"normal", false, false, false, false, true, RED, RED},
        {"over", true, false, false, false, true, GREEN, GREEN},
        {"down", true, true, false, false, true, BLUE, BLUE},
        {"down without a down image: over image, one pixel in", true, true, false, false, false, BLACK,
         GREEN},
        {"inverted shows down when up", false, false, false, true, true, BLUE, BLUE},
        {"inverted shows up when down", true, true, false, true, true, GREEN, GREEN},
        {"disabled", false, false, true, false, true, GREY, GREY},
    };
    for (const Case& c : cases)
    {
        ButtonWidget button(1, nullptr);
        button.SetBounds(0, 0, 4, 4);
        button.NormalImage = &normal;
        button.OverImage = &over;
        button.DownImage = c.HasDown ? &down : nullptr;
        button.DisabledImage = &disabled;
        button.IsOver = c.Over;
        button.IsDown = c.Down;
        button.Disabled = c.Disabled;
        button.Inverted = c.Inverted;
        MemoryImage screen = DrawOnce(button);
        EXPECT_EQ(screen.GetPixel(0, 0), c.At00) << c.What;
        EXPECT_EQ(screen.GetPixel(1, 1), c.At11) << c.What;
    }
}

TEST(ButtonDraw, SourceRectanglesOfTheNormalImage)
{
    // One strip: red normal at x 0..3, green over at x 4..7.
    MemoryImage strip(8, 4);
    // The colour changes at x = 4, exactly where OverRect begins.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 8; ++x)
            strip.SetPixel(x, y, x < 4 ? RED : GREEN);
    ButtonWidget button(1, nullptr);
    button.SetBounds(0, 0, 4, 4);
    button.NormalImage = &strip;
    // No over image is set, so the button has to cut this part out of NormalImage. If it ignored
    // the rectangle, the pixel would be red.
    button.OverRect = Rect(4, 0, 4, 4);
    button.IsOver = true;
    EXPECT_EQ(DrawOnce(button).GetPixel(0, 0), GREEN);
}

TEST(ButtonDraw, OverImageFadesOverTheNormalImage)
{
    MemoryImage normal = Solid(RED), over = Solid(GREEN);
    ButtonWidget button(1, nullptr);
    button.SetBounds(0, 0, 4, 4);
    button.NormalImage = &normal;
    button.OverImage = &over;
    // IsOver is not set here: the alpha alone must bring in the over image, on top of the normal
    // one.
    button.OverAlpha = 0.5;
    uint32_t pixel = DrawOnce(button).GetPixel(2, 2);
    int32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF;
    // Half of 255 is 127.5 for both channels; the tolerance of 2 leaves room for rounding in the
    // blend.
    EXPECT_NEAR(red, 128, 2);
    EXPECT_NEAR(green, 127, 2);
}

TEST(ButtonDraw, PlainBoxWithoutImages)
{
    struct Case
    {
        bool Down, FrameNoDraw;
        // Pressing turns the top left edge from white to dark grey while the inside keeps its
        // colour. With FrameNoDraw neither pixel is touched.
        uint32_t Inside, TopLeft;
    } cases[] = {
        {false, false, 0xFFD4D4D4u, 0xFFFFFFFFu},
        {true, false, 0xFFD4D4D4u, 0xFF404040u},
        {false, true, BLACK, BLACK},
    };
    for (const Case& c : cases)
    {
        ButtonWidget button(1, nullptr);
        button.SetBounds(0, 0, 5, 5);
        button.IsDown = c.Down;
        button.FrameNoDraw = c.FrameNoDraw;
        MemoryImage screen = DrawOnce(button);
        EXPECT_EQ(screen.GetPixel(2, 2), c.Inside);
        EXPECT_EQ(screen.GetPixel(0, 0), c.TopLeft);
    }
    ButtonWidget hidden(1, nullptr);
    hidden.SetBounds(0, 0, 5, 5);
    // DrawOnce calls Draw directly, with no widget manager in between, so the button itself has to
    // honour NoDraw.
    hidden.NoDraw = true;
    EXPECT_EQ(DrawOnce(hidden).GetPixel(2, 2), BLACK);
}

TEST(ButtonDraw, DialogButtonStretchesItsFrame)
{
    MemoryImage frame = Solid(BLUE, 2, 2);
    struct Case
    {
        bool Down;
        // The frame image is only 2 x 2, so blue at (4, 4) shows that it was stretched to 5 x 5.
        // Pressed, it covers 1..5 instead of 0..4, which leaves (0, 0) black and turns (5, 5)
        // blue.
        uint32_t At00, At44, At55;
    } cases[] = {{false, BLUE, BLUE, BLACK}, {true, BLACK, BLUE, BLUE}};
    for (const Case& c : cases)
    {
        DialogButton button(&frame, 2001, nullptr);
        button.SetBounds(0, 0, 5, 5);
        button.IsDown = button.IsOver = c.Down;
        MemoryImage screen = DrawOnce(button);
        EXPECT_EQ(screen.GetPixel(0, 0), c.At00) << c.Down;
        EXPECT_EQ(screen.GetPixel(4, 4), c.At44) << c.Down;
        // This pixel lies outside the button's bounds. It can be reached because DrawOnce sets no
        // clip rectangle.
        EXPECT_EQ(screen.GetPixel(5, 5), c.At55) << c.Down;
    }
}

} // namespace
