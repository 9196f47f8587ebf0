// Dialog drawing: the frame stretched over the dialog and the header, lines and
// footer laid out inside the borders, checked pixel by pixel against positions
// worked out by hand with a block font (every character a 2 x 3 block).
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "widgets/Dialog.h"

#include <gtest/gtest.h>

namespace
{

using namespace Rada;

constexpr uint32_t BLACK = 0xFF000000u, BLUE = 0xFF0000FFu, WHITE = 0xFFFFFFFFu, YELLOW = 0xFFFFFF00u,
                   GREEN = 0xFF00FF00u;

// Every character is 2 wide; all but the space draw a solid 2 x 3 block
// standing on the baseline. Ascent 3, height 4: a line spacing of 4.
class BlockFont : public Font
{
public:
    BlockFont()
    {
        mAscent = 3;
        mHeight = 4;
    }
    int32_t CharWidth(uint8_t) override { return 2; }
    void DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                    const Color& theColor, const Rect&) override
    {
        Graphics g(*theGraphics);
        g.SetColor(theColor);
        for (char c : theText)
        {
            if (c != ' ')
                g.FillRect(theX, theY - 3, 2, 3);
            theX += 2;
        }
    }
    Font* Duplicate() const override { return new BlockFont(*this); }
};

// A 20 x 30 dialog with borders of 2 and a text gap of 1 (inner width 16,
// eight characters), drawn at its origin onto a black 24 x 34 screen.
struct DialogDraw : testing::Test
{
    DialogDraw() : mFrame(2, 2), mScreen(24, 34) { mFrame.Fill(BLUE); }

    MemoryImage Draw(Dialog& theDialog)
    {
        theDialog.Borders = Insets{2, 2, 2, 2};
        theDialog.TextSpacing = 1;
        theDialog.SetColor(2, Color(0, 255, 0));
        if (theDialog.YesButton() != nullptr)
            theDialog.YesButton()->Height = 4;
        theDialog.SetBounds(0, 0, 20, 30);
        mScreen.Fill(BLACK);
        Graphics g(&mScreen);
        theDialog.Draw(&g);
        return mScreen;
    }

    BlockFont mFont;
    MemoryImage mFrame;
    MemoryImage mScreen;
};

struct Pixel
{
    const char* What;
    int32_t X, Y;
    uint32_t Expected;
};

void ExpectPixels(const MemoryImage& theScreen, std::initializer_list<Pixel> thePixels, const char* theCase)
{
    for (const Pixel& p : thePixels)
        EXPECT_EQ(theScreen.GetPixel(p.X, p.Y), p.Expected) << theCase << ": " << p.What;
}

TEST_F(DialogDraw, FrameAndTextBlocksInsideTheBorders)
{
    // Header "AB" centred: x 2 + (16 - 4) / 2 = 8, rows 2..4; block height 4,
    // so the lines start at 2 + 4 + 1 = 7. "CD EFGH IJ" wraps after "EFGH":
    // rows 7..9 and 11..13 from x 2; block height 8, so the footer starts at
    // 7 + 8 + 1 = 16, "K" centred at x 9.
    struct Case
    {
        const char* What;
        int32_t ButtonMode;
        uint32_t Footer;
    } cases[] = {
        {"no buttons: footer as text in colour 2", Dialog::BUTTONS_NONE, GREEN},
        {"yes/no buttons: footer as text", Dialog::BUTTONS_YES_NO, GREEN},
        {"footer labels the button: no footer text", Dialog::BUTTONS_FOOTER, BLUE},
    };
    for (const Case& c : cases)
    {
        Dialog dialog(&mFrame, &mFrame, 5, false, "AB", "CD EFGH IJ", "K", c.ButtonMode, nullptr);
        dialog.HeaderFont = dialog.LinesFont = &mFont;
        MemoryImage screen = Draw(dialog);
        ExpectPixels(screen,
                     {
                         {"frame corner", 0, 0, BLUE},
                         {"frame far corner", 19, 29, BLUE},
                         {"right of the dialog", 20, 29, BLACK},
                         {"below the dialog", 19, 30, BLACK},
                         {"header start", 8, 2, YELLOW},
                         {"header end", 11, 4, YELLOW},
                         {"left of the header", 7, 2, BLUE},
                         {"right of the header", 12, 2, BLUE},
                         {"below the header", 8, 5, BLUE},
                         {"gap before the lines", 2, 6, BLUE},
                         {"first line start", 2, 7, WHITE},
                         {"space between words", 6, 8, BLUE},
                         {"last letter of the first line", 15, 9, WHITE},
                         {"first line ends inside the border", 16, 8, BLUE},
                         {"line spacing row", 2, 10, BLUE},
                         {"second line", 2, 11, WHITE},
                         {"second line end", 5, 13, WHITE},
                         {"after the second line", 6, 11, BLUE},
                         {"gap before the footer", 9, 15, BLUE},
                         {"footer", 9, 16, c.Footer},
                         {"footer end", 10, 18, c.Footer},
                         {"left of the footer", 8, 16, BLUE},
                     },
                     c.What);
    }
}

TEST_F(DialogDraw, MissingPartsAreSkipped)
{
    // Without a header font the lines move up to the top border; without a
    // frame image the screen shows through.
    Dialog dialog(nullptr, nullptr, 5, false, "AB", "CD", "", Dialog::BUTTONS_NONE, nullptr);
    dialog.LinesFont = &mFont;
    MemoryImage screen = Draw(dialog);
    ExpectPixels(screen,
                 {
                     {"no frame", 0, 0, BLACK},
                     {"no header", 8, 2, BLACK},
                     {"lines at the top", 2, 2, WHITE},
                     {"lines end", 5, 4, WHITE},
                 },
                 "missing parts");
}

TEST_F(DialogDraw, ButtonsDrawThemselvesInTheButtonFont)
{
    Dialog dialog(&mFrame, &mFrame, 5, false, "", "", "OK", Dialog::BUTTONS_FOOTER, nullptr);
    dialog.ButtonFont = &mFont;
    dialog.YesButton()->FrameImage = nullptr; // plain grey box: the label shows in black
    MemoryImage screen = Draw(dialog);
    // The button spans x 2..17, rows 24..27; the dialog itself leaves it to the button.
    EXPECT_EQ(screen.GetPixel(9, 26), BLUE);
    ASSERT_EQ(dialog.YesButton()->LabelFont, &mFont);
    Graphics g(&screen);
    g.Translate(dialog.YesButton()->X, dialog.YesButton()->Y);
    dialog.YesButton()->Draw(&g);
    // "OK" centred in 16: x 2 + 6 = 8..11, standing on the label baseline.
    int32_t baseline = 24 + (3 + 4 - 3 / 6 - 1) / 2;
    EXPECT_EQ(screen.GetPixel(8, baseline - 1), BLACK);
    EXPECT_EQ(screen.GetPixel(7, baseline - 1), 0xFFD4D4D4u);
}

} // namespace
