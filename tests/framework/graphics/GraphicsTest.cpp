// Pixel-exact tests of the software renderer. Every expected pixel is worked
// out by hand from the straight-alpha formulas (Div255 = x / 255 rounded).
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "graphics/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace Rada;

namespace
{

// One colour everywhere makes the expected result the same for every pixel, wherever a kernel
// starts or ends.
MemoryImage Solid(int32_t theWidth, int32_t theHeight, uint32_t thePixel)
{
    MemoryImage anImage(theWidth, theHeight);
    anImage.Fill(thePixel);
    return anImage;
}

// Pixels are given row by row from the top. The copy has no bounds check, so the vector must not
// hold more than width x height entries.
MemoryImage FromPixels(int32_t theWidth, int32_t theHeight, const std::vector<uint32_t>& thePixels)
{
    MemoryImage anImage(theWidth, theHeight);
    std::copy(thePixels.begin(), thePixels.end(), anImage.GetBits());
    // The pixels were written through the raw pointer, so the image has to be told before anyone
    // draws it.
    anImage.BitsChanged();
    return anImage;
}

// Returns a copy in row order, which lets a test compare a whole image with a literal vector in
// one step.
std::vector<uint32_t> PixelsOf(const MemoryImage& theImage)
{
    return std::vector<uint32_t>(theImage.GetBits(),
                                 theImage.GetBits() + theImage.GetWidth() * theImage.GetHeight());
}

// One blend of a single source pixel over a single destination pixel. Pixels are 0xAARRGGBB with
// straight alpha, meaning the colour is not multiplied by the coverage.
struct BlendCase
{
    const char* mName;
    uint32_t mDest;
    uint32_t mSource;
    int32_t mMode;
    // When false, mColor is still handed to the Graphics but must not change the image drawn.
    bool mColorize;
    Color mColor;
    uint32_t mExpected;
};

const BlendCase kBlendCases[] = {
    {"opaque source replaces", 0xFF102030, 0xFFA0B0C0, 0, false, Color(), 0xFFA0B0C0},
    {"transparent source leaves", 0xFF102030, 0x00FFFFFF, 0, false, Color(), 0xFF102030},
    // a = 128: red 255 x 128 / 255 = 128; alpha 255 x 128 + 255 x 127 = 255 x 255.
    {"half red over black", 0xFF000000, 0x80FF0000, 0, false, Color(), 0xFF800000},
    // a = 64: red 255 x 64 / 255 = 64, blue 255 x 191 / 255 = 191.
    {"quarter red over blue", 0xFF0000FF, 0x40FF0000, 0, false, Color(), 0xFF4000BF},
    // Onto transparent the colour stays and the coverage is the source's.
    {"over transparent keeps colour", 0x00000000, 0x80FF8000, 0, false, Color(), 0x80FF8000},
    // w = 255 x 128 + 128 x 127 = 48896, alpha 191.7; red (255 x 128 x 255) / w = 170.2,
    // blue (255 x 128 x 127) / w = 84.8.
    {"over half-transparent", 0x800000FF, 0x80FF0000, 0, false, Color(), 0xC0AA0055},
    // Additive: red 128 + 128 clamps at 255, green 128 + 64 x 128 / 255 (32.1) = 160, alpha kept.
    {"additive clamps", 0xFF808080, 0x80FF4000, 1, false, Color(), 0xFFFFA080},
    {"additive keeps dest alpha", 0x40000000, 0xFF010203, 1, false, Color(), 0x40010203},
    // Colour alpha 128 turns white into half red.
    {"colorize alpha", 0xFF000000, 0xFFFFFFFF, 0, true, Color(255, 0, 0, 128), 0xFF800000},
    // 128 x 128 / 255 = 64.25, 64 x 128 / 255 = 32.1, 32 x 128 / 255 = 16.06.
    {"colorize grey", 0xFF000000, 0xFF804020, 0, true, Color(128, 128, 128), 0xFF402010},
    {"colorize white is identity", 0xFF000000, 0x80FF0000, 0, true, Color(255, 255, 255), 0xFF800000},
    // Colorized to a = 64, red 200 x 128 / 255 = 100.4; then 100 x 64 / 255 = 25.1 added.
    {"colorize additive", 0xFF000000, 0x80C80000, 1, true, Color(128, 0, 0, 128), 0xFF190000},
};

} // namespace

TEST(GraphicsBlend, FormulasToThePixel)
{
    // Seven pixels wide, so the four-pixel kernel and its one-by-one tail both run.
    for (const BlendCase& aCase : kBlendCases)
    {
        SCOPED_TRACE(aCase.mName);
        MemoryImage aDest = Solid(7, 2, aCase.mDest);
        MemoryImage aSource = Solid(7, 2, aCase.mSource);
        Graphics g(&aDest);
        // Mode, colorize flag and colour are state of the Graphics, so they have to be in place
        // before DrawImage.
        g.SetDrawMode(aCase.mMode);
        g.SetColorizeImages(aCase.mColorize);
        g.SetColor(aCase.mColor);
        g.DrawImage(&aSource, 0, 0);
        // Checks all 14 pixels, as an error in the tail of a row would show only in its last
        // three.
        for (uint32_t aPixel : PixelsOf(aDest))
            EXPECT_EQ(aPixel, aCase.mExpected) << std::hex << aPixel;
        // The largest product of two channels, 65025, has to give exactly 255, or opaque white
        // would darken a little with each blend.
        EXPECT_EQ(PixelBlend::Div255(255 * 255), 255u);
    }
}

// Draws random pixels with DrawImage and compares each result with the one-pixel functions of
// PixelBlend. This shows that both agree; that the formulas themselves are right is checked by the
// table of blend cases.
TEST(GraphicsBlend, KernelsMatchScalarReferenceOnRandomPixels)
{
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 aRandom(7);
    // An opaque colour takes the kernels' shortcut for opaque pixels (a fade's tinted picture).
    for (const Color& aColor : {Color(200, 100, 50, 180), Color(90, 90, 90, 255)})
        for (int32_t aMode : {0, 1})
            for (bool aColorize : {false, true})
            {
                SCOPED_TRACE(testing::Message() << "mode " << aMode << " colorize " << aColorize
                                                << " colour alpha " << aColor.mAlpha);
                // A width of 37 is 9 groups of four and one pixel over, so each of the three rows
                // also ends in a tail.
                std::vector<uint32_t> aSourcePixels(37 * 3), aDestPixels(37 * 3);
                for (uint32_t& p : aSourcePixels)
                    p = aRandom();
                // A wholly transparent destination under a transparent pixel keeps its colour bits, which
                // the reference clears: both mean the same, so no destination pixel is wholly transparent.
                for (uint32_t& p : aDestPixels)
                    p = aRandom() | 0x01000000;
                // Some fully opaque and fully transparent runs for the shortcuts.
                for (int i = 0; i < 8; i++)
                {
                    // Pixels 0 to 7 become opaque, which is two whole groups of four at the start
                    // of the first row.
                    aSourcePixels[i] |= 0xFF000000;
                    // Pixels 40 to 47 lie in the second row at x = 3 to 10, so this transparent
                    // run does not start on a multiple of four. Their colour bits stay random and
                    // must not leak into the result.
                    aSourcePixels[40 + i] &= 0x00FFFFFF;
                }
                MemoryImage aSource = FromPixels(37, 3, aSourcePixels);
                MemoryImage aDest = FromPixels(37, 3, aDestPixels);
                Graphics g(&aDest);
                g.SetDrawMode(aMode);
                g.SetColorizeImages(aColorize);
                g.SetColor(aColor);
                g.DrawImage(&aSource, 0, 0);
                for (size_t i = 0; i < aDestPixels.size(); i++)
                {
                    // The reference works in two steps, tinting first and blending second, because
                    // the alpha of the colour changes the source alpha that the blend then uses.
                    uint32_t s = aColorize ? PixelBlend::Colorize(aSourcePixels[i], aColor.ToArgb())
                                           : aSourcePixels[i];
                    uint32_t anExpected = aMode == 0 ? PixelBlend::BlendNormal(aDestPixels[i], s)
                                                     : PixelBlend::BlendAdditive(aDestPixels[i], s);
                    // ASSERT leaves the test at the first wrong pixel, which avoids a flood of up
                    // to 111 messages for one broken kernel.
                    ASSERT_EQ(aDest.GetBits()[i], anExpected) << "pixel " << i;
                }
            }
}

// Blits skip the transparent stretches of a row: whatever the gaps' lengths
// and wherever the clip and the source rectangle cut them, every visible
// pixel is still blended, and a pixel made visible later shows too.
TEST(GraphicsBlend, TransparentStretchesAreSkippedWithoutLosingAPixel)
{
    constexpr int32_t W = 90, H = 4;
    std::mt19937 aRandom(11);
    std::vector<uint32_t> aSourcePixels(W * H);
    // Setting the lowest alpha bit makes every pixel at least slightly visible, so the only
    // transparent pixels are those cleared below.
    for (uint32_t& p : aSourcePixels)
        p = aRandom() | 0x01000000;
    // Per row gaps of 1, 15, 16, 17 and 40 pixels, one at the start and one at the end.
    const std::pair<int32_t, int32_t> aGaps[] = {{0, 3}, {5, 6}, {10, 25}, {30, 46}, {50, 67}, {70, 90}};
    // Each pair is a half-open range of columns, so the gaps are 3, 1, 15, 16, 17 and 20 pixels
    // long. The last row is left out here because it is cleared as a whole afterwards. Only the
    // alpha is removed, so a gap drawn by mistake would show its colour in additive mode if its
    // alpha were misread.
    for (int32_t y = 0; y < H - 1; y++)
        for (const auto& aGap : aGaps)
            for (int32_t x = aGap.first; x < aGap.second; x++)
                aSourcePixels[y * W + x] &= 0x00FFFFFF;
    std::fill(aSourcePixels.begin() + (H - 1) * W, aSourcePixels.end(), 0u); // a row wholly transparent
    // The cuts fall on chosen spots. Clip columns 12 to 56 start inside the gap 10 to 24 and end
    // inside 50 to 66, while columns 7 to 67 start and end among visible pixels. At X = -20 the
    // first column shown is source column 20, also inside a gap.
    const struct
    {
        const char* What;
        int32_t X, Y;
        // The part of the image to draw; its top left corner lands on X, Y.
        Rect Source;
        Rect Clip;
    } aCases[] = {
        {"whole", 0, 0, Rect(0, 0, W, H), Rect(0, 0, 200, 10)},
        {"clip cuts inside gaps", 0, 0, Rect(0, 0, W, H), Rect(12, 1, 45, 2)},
        {"clip cuts inside visible runs", 0, 0, Rect(0, 0, W, H), Rect(7, 0, 61, 4)},
        {"partly off the left edge", -20, 2, Rect(0, 0, W, H), Rect(0, 0, 200, 10)},
        {"source part", 3, 1, Rect(8, 1, 55, 2), Rect(0, 0, 200, 10)},
    };
    const Color aColor(200, 100, 50, 180);
    for (int32_t aMode : {0, 1})
        for (bool aColorize : {false, true})
            for (const auto& aCase : aCases)
            {
                SCOPED_TRACE(testing::Message()
                             << aCase.What << " mode " << aMode << " colorize " << aColorize);
                // The first pass draws the image as built, the second after some of its
                // transparent pixels have become visible.
                for (int32_t aChange = 0; aChange < 2; aChange++)
                {
                    // Built anew for each pass and each case, so the pixels changed in one second
                    // pass do not carry over into the next case.
                    MemoryImage aSource = FromPixels(W, H, aSourcePixels);
                    // The answer is not used. Asking while the gaps are still transparent means
                    // that anything the image works out from its pixels here is out of date once
                    // the second pass changes them.
                    aSource.GetOpacity();
                    if (aChange == 1)
                    {
                        // Pixels inside a long gap and in the empty row become visible.
                        for (int32_t x : {35, 36, 80})
                            for (int32_t y : {1, H - 1})
                                aSource.GetBits()[y * W + x] = 0xC0123456;
                        // Without this call the image has no notice of the writes through GetBits,
                        // and a stretch remembered as transparent could still be skipped.
                        aSource.BitsChanged();
                    }
                    // The destination is larger than the 90 x 4 source, which leaves a margin
                    // where any stray write is noticed. Its pixels are opaque, so blending a
                    // transparent source pixel over them leaves them exactly as they were.
                    std::vector<uint32_t> aDestPixels(120 * 8);
                    for (uint32_t& p : aDestPixels)
                        p = aRandom() | 0xFF000000;
                    MemoryImage aDest = FromPixels(120, 8, aDestPixels);
                    Graphics g(&aDest);
                    g.SetDrawMode(aMode);
                    g.SetColorizeImages(aColorize);
                    g.SetColor(aColor);
                    // Narrows the clip of a new Graphics, which is the whole destination, so the
                    // 200 x 10 rectangles end up as 120 x 8.
                    g.ClipRect(aCase.Clip);
                    g.DrawImage(&aSource, aCase.X, aCase.Y, aCase.Source);
                    for (int32_t y = 0; y < 8; y++)
                        for (int32_t x = 0; x < 120; x++)
                        {
                            // Starts from the old pixel, which stays the expected value wherever
                            // nothing is drawn.
                            uint32_t anExpected = aDestPixels[y * 120 + x];
                            // Goes back from the destination to the source: for the source part
                            // drawn at 3, 1 from 8, 1, the pixel x = 3 gives u = 3 - 3 + 8 = 8,
                            // and y = 1 gives v = 1.
                            const int32_t u = x - aCase.X + aCase.Source.mX;
                            const int32_t v = y - aCase.Y + aCase.Source.mY;
                            // A pixel is drawn only if the clip lets it through and its source
                            // position lies in the rectangle. The second test also keeps GetPixel
                            // within the image, as every source rectangle here fits inside it.
                            if (aCase.Clip.Contains(x, y) && aCase.Source.Contains(u, v))
                            {
                                // Read from the image and not from aSourcePixels, so that the
                                // second pass expects the changed pixels.
                                uint32_t s = aSource.GetPixel(u, v);
                                if (aColorize)
                                    s = PixelBlend::Colorize(s, aColor.ToArgb());
                                anExpected = aMode == 0 ? PixelBlend::BlendNormal(anExpected, s)
                                                        : PixelBlend::BlendAdditive(anExpected, s);
                            }
                            // Covers the whole destination, so it catches pixels lost at the end
                            // of a gap as well as pixels written outside the clip.
                            ASSERT_EQ(aDest.GetPixel(x, y), anExpected)
                                << "at " << x << "," << y << (aChange ? " after the change" : "");
                        }
                }
            }
}

TEST(GraphicsClip, TranslationAndClipLimitTheDrawing)
{
    // R is opaque red; o is the transparent zero of a destination pixel that was never drawn.
    const uint32_t R = 0xFFFF0000, o = 0;
    struct Case
    {
        const char* mName;
        // Added to the position of the sprite: at 0, 0 with a translation of 1, 2 the 2 x 2 sprite
        // covers columns 1 and 2 of rows 2 and 3.
        double mTransX, mTransY;
        // May reach past the image. Rect(2, 2, 1, 5) ends below the last row, and of the sprite at
        // 1, 1 only the pixel 2, 2 is left.
        Rect mClip;
        int32_t mX, mY;
        std::vector<uint32_t> mExpected; // 4 x 4 destination
    } aCases[] = {
        {"plain", 0, 0, Rect(0, 0, 4, 4), 1, 1, {o, o, o, o, o, R, R, o, o, R, R, o, o, o, o, o}},
        {"translated", 1, 2, Rect(0, 0, 4, 4), 0, 0, {o, o, o, o, o, o, o, o, o, R, R, o, o, R, R, o}},
        {"clipped to one pixel",
         0,
         0,
         Rect(2, 2, 1, 5),
         1,
         1,
         {o, o, o, o, o, o, o, o, o, o, R, o, o, o, o, o}},
        {"partly off the image",
         0,
         0,
         Rect(0, 0, 4, 4),
         -1,
         3,
         {o, o, o, o, o, o, o, o, o, o, o, o, R, o, o, o}},
        {"wholly off the image", 0, 0, Rect(0, 0, 4, 4), 4, 0, std::vector<uint32_t>(16, o)},
        {"clip outside the image", 0, 0, Rect(10, 10, 5, 5), 1, 1, std::vector<uint32_t>(16, o)},
    };
    MemoryImage aSprite = Solid(2, 2, R);
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        // A new destination for each case, because drawings of earlier cases would otherwise show
        // through.
        MemoryImage aDest(4, 4);
        Graphics g(&aDest);
        g.Translate(aCase.mTransX, aCase.mTransY);
        g.SetClipRect(aCase.mClip);
        g.DrawImage(&aSprite, aCase.mX, aCase.mY);
        EXPECT_EQ(PixelsOf(aDest), aCase.mExpected);
    }
}

// Shows that a copied Graphics draws on the same image with the same colour and translation, while
// its clip can be narrowed without touching the original.
TEST(GraphicsClip, CopyKeepsStateAndClipRectNarrowsInTranslatedSpace)
{
    MemoryImage aDest(4, 4);
    Graphics g(&aDest);
    g.SetColor(Color(0, 0, 255));
    g.Translate(1, 1);
    Graphics aChild(g);
    // The rectangle is moved by the translation to 2, 2 and then cut to the 4 x 4 image, which
    // leaves 2 x 2 pixels.
    aChild.ClipRect(Rect(1, 1, 10, 10));
    EXPECT_EQ(aChild.GetClipRect(), Rect(2, 2, 2, 2));
    EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 4, 4));
    // Translated, the fill begins at 1, 1, but the clip begins at 2, 2, so the pixel 1, 1 stays
    // empty.
    aChild.FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(aDest.GetPixel(1, 1), 0u);
    EXPECT_EQ(aDest.GetPixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(aDest.GetPixel(3, 3), 0xFF0000FFu);
}

// A source rectangle that is not wholly inside the image is not trimmed to fit: nothing is drawn
// at all, not even the part that does exist.
TEST(GraphicsImage, SourceRectanglesOutsideTheImageDrawNothing)
{
    // Each pixel has its own number, so the one that arrives tells where it was taken from: 1 and
    // 2 are the upper row, 3 and 4 the lower.
    MemoryImage aSprite = FromPixels(2, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
    struct Case
    {
        Rect mSrc;
        uint32_t mExpectedAt00;
    } aCases[] = {
        {Rect(1, 1, 1, 1), 0xFF000004}, {Rect(1, 0, 1, 2), 0xFF000002},
        {Rect(1, 1, 2, 1), 0},  // sticks out to the right
        {Rect(-1, 0, 1, 1), 0}, // starts left of the image
        {Rect(0, 0, 0, 1), 0},  // empty
    };
    for (const Case& aCase : aCases)
    {
        MemoryImage aDest(2, 2);
        Graphics g(&aDest);
        g.DrawImage(&aSprite, 0, 0, aCase.mSrc);
        EXPECT_EQ(aDest.GetPixel(0, 0), aCase.mExpectedAt00) << aCase.mSrc.mX << "," << aCase.mSrc.mY;
    }
}

TEST(GraphicsImage, CelsByIndexAndByPosition)
{
    // Cels of 2 x 1 pixels; each cel's colour names its position (0xFF0000cr).
    auto aSheet = [](int32_t theRows, int32_t theCols)
    {
        // One pixel row per row of cels and two pixel columns per cel.
        MemoryImage anImage(2 * theCols, theRows);
        for (int32_t r = 0; r < theRows; r++)
            for (int32_t c = 0; c < theCols; c++)
                for (int32_t x = 0; x < 2; x++)
                    anImage.SetPixel(c * 2 + x, r, 0xFF000000 | uint32_t(c << 4 | r));
        // Rows come first here, whereas DrawImageCel takes the column before the row.
        anImage.SetCelGrid(theRows, theCols);
        return anImage;
    };
    struct Case
    {
        // The index counts along the rows: in a grid of 2 rows and 3 columns, cel 4 is row 1,
        // column 1, whose colour ends in 0x11. Valid indexes run from 0 to 5, so 6 and -1 draw
        // nothing.
        int32_t mRows, mCols, mCel;
        uint32_t mExpected; // 0: nothing drawn
    } aCases[] = {
        {1, 4, 0, 0xFF000000}, {1, 4, 3, 0xFF000030}, {1, 4, 4, 0},          {1, 4, -1, 0},
        {3, 1, 2, 0xFF000002}, {2, 3, 4, 0xFF000011}, {2, 3, 2, 0xFF000020}, {2, 3, 6, 0},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << aCase.mRows << "x" << aCase.mCols << " cel " << aCase.mCel);
        MemoryImage aSprites = aSheet(aCase.mRows, aCase.mCols);
        // One column and one row larger than a cel. Drawn at 1, 1, the cel fills 1, 1 and 2, 1,
        // and the remaining pixels show whether a neighbouring cel spilled over.
        MemoryImage aDest(3, 2);
        Graphics g(&aDest);
        g.DrawImageCel(&aSprites, 1, 1, aCase.mCel);
        // Cel 0 is opaque black, 0xFF000000, which still differs from the 0 of a pixel that was
        // not drawn.
        EXPECT_EQ(aDest.GetPixel(1, 1), aCase.mExpected);
        EXPECT_EQ(aDest.GetPixel(2, 1), aCase.mExpected);
        EXPECT_EQ(aDest.GetPixel(0, 1), 0u);
        EXPECT_EQ(aDest.GetPixel(1, 0), 0u);
    }
    MemoryImage aGrid = aSheet(2, 3);
    struct PositionCase
    {
        // Column and row are checked separately. Column 3 of row 0 would be index 3, a valid cel
        // in the next row, yet it has to draw nothing.
        int32_t mColumn, mRow;
        uint32_t mExpected;
    } aPositions[] = {{2, 1, 0xFF000021}, {0, 1, 0xFF000001}, {3, 0, 0}, {0, 2, 0}, {-1, 0, 0}};
    for (const PositionCase& aCase : aPositions)
    {
        MemoryImage aDest(2, 1);
        Graphics g(&aDest);
        g.DrawImageCel(&aGrid, 0, 0, aCase.mColumn, aCase.mRow);
        EXPECT_EQ(aDest.GetPixel(0, 0), aCase.mExpected) << aCase.mColumn << "," << aCase.mRow;
    }
}

TEST(GraphicsImage, AnimatedCelFollowsTheTime)
{
    MemoryImage aStrip(4, 1);
    for (int32_t x = 0; x < 4; x++)
        aStrip.SetPixel(x, 0, 0xFF000000 | uint32_t(x + 1));
    // The grid is the only place that gives the number of cels, as Compute is not called in this
    // test.
    aStrip.SetCelGrid(1, 4);
    AnimInfo anAnim;
    anAnim.mAnimType = AnimInfo::ANIM_LOOP;
    anAnim.mFrameDelay = 10;
    aStrip.SetAnimInfo(anAnim);
    MemoryImage aDest(1, 1);
    Graphics g(&aDest);
    // Time 25 with a delay of 10 falls in the third frame, and x = 2 was given the colour 3.
    g.DrawImageAnim(&aStrip, 0, 0, 25); // frame 2
    EXPECT_EQ(aDest.GetPixel(0, 0), 0xFF000003u);
}

// Stretches a single row, so that only the horizontal sampling matters and each expected pixel can
// be worked out from one sample position.
TEST(GraphicsStretch, NearestAndBilinear)
{
    const uint32_t A = 0xFF000000, B = 0xFFFFFFFF;
    struct Case
    {
        const char* mName;
        std::vector<uint32_t> mSource; // one row
        int32_t mDestWidth;
        bool mLinear;
        // Bilinear values round to the nearest integer: 63.75 gives 0x40 and 191.25 gives 0xBF.
        // Beside the transparent pixel the same weights apply to the alpha, while the red stays at
        // 0xFF because a neighbour without coverage adds no colour.
        std::vector<uint32_t> mExpected;
    } aCases[] = {
        {"nearest doubles", {A, B}, 4, false, {A, A, B, B}},
        // Centres (2i + 1) x 3 / 4: 0.75 -> 0, 2.25 -> 2.
        {"nearest shrinks", {0xFF000001, 0xFF000002, 0xFF000003}, 2, false, {0xFF000001, 0xFF000003}},
        // Sample points -0.25 (edge), 0.25, 0.75, 1.25 (edge): 0, 63.75, 191.25, 255.
        {"bilinear doubles", {A, B}, 4, true, {A, 0xFF404040, 0xFFBFBFBF, B}},
        // A transparent neighbour lowers coverage but not the colour.
        {"bilinear keeps colour beside transparency",
         {0xFFFF0000, 0x00000000},
         4,
         true,
         {0xFFFF0000, 0xBFFF0000, 0x40FF0000, 0}},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        // The width comes from the vector, so a case can have a source row of any length.
        MemoryImage aSource = FromPixels(int32_t(aCase.mSource.size()), 1, aCase.mSource);
        MemoryImage aDest(aCase.mDestWidth, 1);
        Graphics g(&aDest);
        g.SetLinearBlend(aCase.mLinear);
        g.DrawImage(&aSource, 0, 0, aCase.mDestWidth, 1);
        EXPECT_EQ(PixelsOf(aDest), aCase.mExpected);
    }
    // Fast stretching wins over linear blending.
    MemoryImage aSource = FromPixels(2, 1, {A, B});
    MemoryImage aDest(4, 1);
    Graphics g(&aDest);
    g.SetLinearBlend(true);
    g.SetFastStretch(true);
    // With both flags set the result has hard edges, A A B B, where bilinear sampling would give
    // greys in the middle. It also runs the overload that takes a Rect.
    g.DrawImage(&aSource, Rect(0, 0, 4, 1));
    EXPECT_EQ(PixelsOf(aDest), (std::vector<uint32_t>{A, A, B, B}));
}

TEST(GraphicsRotate, QuarterTurnsMovePixelsAboutTheCentre)
{
    const uint32_t A = 0xFF0000AA, B = 0xFF0000BB, C = 0xFF0000CC, D = 0xFF0000DD;
    // A and B form the upper row, C and D the lower.
    MemoryImage aSource = FromPixels(2, 2, {A, B, C, D});
    struct Case
    {
        double mAngle;
        // Given in the order top left, top right, bottom left, bottom right of the 2 x 2 block at
        // 1, 1. A quarter turn counter-clockwise brings the upper right pixel B to the top left.
        std::vector<uint32_t> mExpected;
    } aCases[] = {
        {0.0, {A, B, C, D}},
        {std::numbers::pi / 2, {B, D, A, C}}, // counter-clockwise on screen
        {std::numbers::pi, {D, C, B, A}},
        {-std::numbers::pi / 2, {C, A, D, B}},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mAngle);
        MemoryImage aDest(4, 4);
        Graphics g(&aDest);
        g.DrawImageRotated(&aSource, 1, 1, aCase.mAngle);
        EXPECT_EQ(aDest.GetPixel(1, 1), aCase.mExpected[0]);
        EXPECT_EQ(aDest.GetPixel(2, 1), aCase.mExpected[1]);
        EXPECT_EQ(aDest.GetPixel(1, 2), aCase.mExpected[2]);
        EXPECT_EQ(aDest.GetPixel(2, 2), aCase.mExpected[3]);
        // Two opposite corners outside the block stay empty, so the turn about the centre neither
        // shifts nor enlarges the image.
        EXPECT_EQ(aDest.GetPixel(0, 0), 0u);
        EXPECT_EQ(aDest.GetPixel(3, 3), 0u);
    }
    // A source rectangle turns about its own centre.
    MemoryImage aDest(4, 4);
    Graphics g(&aDest);
    // The right column, B above D. Half a turn swaps the two within the same column, so the
    // position given is still the top left corner of the part before it is turned.
    const Rect aRight(1, 0, 1, 2);
    g.DrawImageRotated(&aSource, 1, 1, std::numbers::pi, &aRight);
    EXPECT_EQ(aDest.GetPixel(1, 1), D);
    EXPECT_EQ(aDest.GetPixel(1, 2), B);
}

TEST(GraphicsShapes, FillLineAndRectangleOutline)
{
    MemoryImage aDest = Solid(5, 5, 0xFF000000);
    Graphics g(&aDest);
    // Alpha 128 over black gives 255 x 128 / 255 = 128 in each channel, or 0x80.
    g.SetColor(Color(255, 255, 255, 128));
    g.FillRect(1, 1, 2, 1);
    EXPECT_EQ(aDest.GetPixel(1, 1), 0xFF808080u);
    // The fill is 2 pixels wide from x = 1, so it ends at x = 2 and must leave this one alone.
    EXPECT_EQ(aDest.GetPixel(3, 1), 0xFF000000u);
    g.SetDrawMode(Graphics::DRAWMODE_ADDITIVE);
    g.FillRect(1, 1, 1, 1);
    EXPECT_EQ(aDest.GetPixel(1, 1), 0xFFFFFFFFu); // 128 + 128 clamps

    // The pixels nearest to y = x / 3, both end points included.
    MemoryImage aLine(5, 3);
    // No colour is set, so the line is drawn in the default opaque black. On the transparent image
    // that still counts as a non-zero pixel.
    Graphics l(&aLine);
    // At x = 1 the exact height is 0.33 and rounds to row 0; at x = 2 it is 0.67 and rounds to row
    // 1.
    l.DrawLine(0, 0, 3, 1);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}})
        EXPECT_EQ(aLine.GetPixel(x, y), 0xFF000000u) << x << "," << y;
    // The loop above finds missing pixels; the count finds surplus ones, such as a doubled step
    // where the line changes rows.
    int32_t aSet = 0;
    for (uint32_t p : PixelsOf(aLine))
        aSet += p != 0;
    EXPECT_EQ(aSet, 4);

    MemoryImage aBox(4, 4);
    Graphics b(&aBox);
    b.DrawRect(Rect(0, 0, 4, 4));
    // The outline lies inside the rectangle: a width of 4 puts the right and bottom edges at 3,
    // not at 4.
    EXPECT_EQ(aBox.GetPixel(3, 3), 0xFF000000u);
    EXPECT_EQ(aBox.GetPixel(0, 2), 0xFF000000u);
    EXPECT_EQ(aBox.GetPixel(1, 1), 0u);
}
