// The font description language (commands, errors and their report) and image
// font drawing on a small glyph image: A is white, B is grey (0x80).
#include "graphics/ImageFont.h"
#include "graphics/Graphics.h"
#include "graphics/SysFont.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Rada;

namespace
{

// Two cells of 4 x 4 pixels side by side, one per glyph. White shows the text colour unchanged and
// grey halves it, so a pixel tells which glyph it came from.
std::shared_ptr<MemoryImage> GlyphImage()
{
    auto anImage = std::make_shared<MemoryImage>(8, 4);
    for (int32_t y = 0; y < 4; y++)
        for (int32_t x = 0; x < 8; x++)
            anImage->SetPixel(x, y, x < 4 ? 0xFFFFFFFF : 0xFF808080);
    return anImage;
}

// The font on which the drawing tests build. The span list cuts the glyph rectangle into two cells
// of width 4, which the image map hands to A and B in that order. Each character is 5 wide
// although its picture is 4, so the advance and the drawn width can be told apart.
const char* const kBaseFont = R"(# test font
SetDefaultPointSize 10;
Define glyphs (0 0 4 4);
CreateHorzSpanRectList rects glyphs (4, 4);
CreateLayer 'main';
LayerSetImageMap 'main' 'AB' rects;
LayerSetCharWidths "main" "AB" (5 5);
LayerSetAscent 'main' 3;
LayerSetSpacing 'main' 1;
LayerSetKerningPairs 'main' ('AB') (-2);
)";

// Appends theExtra to the base font, so its commands can change the layer 'main' or copy it. The
// result of loading is not reported here; tests can ask IsLoaded.
std::shared_ptr<FontData> MakeData(const std::string& theExtra, bool theWithImage = true)
{
    auto aData = std::make_shared<FontData>();
    // Set before the text is loaded, because commands that name an image need the reader while
    // they run.
    aData->SetImageReader(
        [](const std::string& thePath, MemoryImage& theImage)
        {
            // A description names just 'glyphs.png'. The folder comes from the path of the
            // description itself, fonts/test.txt.
            if (thePath != "fonts/glyphs.png")
                return false;
            theImage = *GlyphImage();
            return true;
        });
    aData->LoadFromText(std::string(kBaseFont) + theExtra, "fonts/test.txt",
                        theWithImage ? GlyphImage() : nullptr);
    return aData;
}

// A destination with an opaque black background and a Graphics that writes in red, so that
// untouched, red and darkened pixels are easy to tell apart.
struct Canvas
{
    Canvas() : mImage(30, 12), mGraphics(&mImage)
    {
        mImage.Fill(0xFF000000);
        mGraphics.SetColor(Color(255, 0, 0));
    }
    // Has to stay declared before mGraphics, since members are built in this order and the
    // Graphics is given the address of the image.
    MemoryImage mImage;
    Graphics mGraphics;
};

} // namespace

// Each text holds one faulty command, at its end. Loading must fail, and the report must name the
// line and quote the command followed directly by the message.
TEST(FontDescription, ErrorsAndTheirReport)
{
    struct Case
    {
        const char* mText;
        const char* mReport;
    } aCases[] = {
        {"Foo 1;", "Line 1:\n\nFoo 1Unknown Command"},
        {";", "Line 1:\n\nMissing Command"},
        {"'CreateLayer' 'a';", "Line 1:\n\n'CreateLayer' 'a'Missing Command"},
        {"(CreateLayer) 'a';", "Line 1:\n\n(CreateLayer) 'a'Unexpected List Start"},
        {"CreateLayer;", "Line 1:\n\nCreateLayerInvalid Number of Parameters"},
        {"CreateLayer 5;", "Line 1:\n\nCreateLayer 5Invalid Paramater Type"},
        {"CreateLayer 'a';\n\nCreateLayer 'a';", "Line 3:\n\nCreateLayer 'a'Layer Already Exists"},
        {"LayerSetAscent 'b' 3;", "Line 1:\n\nLayerSetAscent 'b' 3Undefined Layer"},
        {"CreateLayerFrom 'c' 'b';", "Line 1:\n\nCreateLayerFrom 'c' 'b'Undefined Layer"},
        {"SetCharMap 'ab' 'c';", "Line 1:\n\nSetCharMap 'ab' 'c'List Size Mismatch"},
        {"Define x (1 (2 3);", "Line 1:\n\nDefine x (1 (2 3)Unterminated List"},
        {"Define x (1 2", "Line 1:\n\nDefine x (1 2Unterminated List"},
        {"Define x 1);", "Line 1:\n\nDefine x 1)Unexpected List End"},
        {"CreateLayer 'abc;\n", "Line 1:\n\nCreateLayer 'abc;\nUnterminated Single Quotes"},
        {"CreateLayer \"abc;", "Line 1:\n\nCreateLayer \"abc;Unterminated Double Quotes"},
        {"CreateLayer 'a';\nLayerSetAscent 'a' big;",
         "Line 2:\n\nLayerSetAscent 'a' bigUnable to Dereference \"big\""},
        {"# note\n  \n  CreateLayer 'a';\nLayerSetImageMap 'a' 'x' ((0 0 1 1));",
         "Line 4:\n\nLayerSetImageMap 'a' 'x' ((0 0 1 1))Layer image not set"},
        {"CreateLayer 'a';\nLayerSetImage 'a' 'nothing.png';",
         "Line 2:\n\nLayerSetImage 'a' 'nothing.png'Failed to Load Image"},
        {"CreateLayer 'a'\n;LayerSetImage 'a' 'glyphs.png';\nLayerSetImageMap 'a' 'x' ((6 0 3 1));",
         "Line 3:\n\nLayerSetImageMap 'a' 'x' ((6 0 3 1))Image rectangle out of bounds"},
        {"CreateLayer 'a';\nLayerSetKerningPairs 'a' ('ABC') (1);",
         "Line 2:\n\nLayerSetKerningPairs 'a' ('ABC') (1)Invalid Paramater Type"},
        {"CreateLayer 'a';\nLayerSetCharWidths 'a' 'ab' (1);",
         "Line 2:\n\nLayerSetCharWidths 'a' 'ab' (1)List Size Mismatch"},
        {"CreateLayer 'a';\nLayerSetColorMult 'a' (1 2 3);",
         "Line 2:\n\nLayerSetColorMult 'a' (1 2 3)Invalid Paramater Type"},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mText);
        FontData aData;
        // Lets one image load and refuses all others, so both a failed load and a rectangle
        // outside a loaded image can be tested: in an image 8 wide, x = 6 with width 3 would end
        // at 9.
        aData.SetImageReader(
            [](const std::string& thePath, MemoryImage& theImage)
            {
                if (thePath != "fonts/glyphs.png")
                    return false;
                theImage = *GlyphImage();
                return true;
            });
        // No image is passed, so a layer has none until LayerSetImage succeeds; that is what the
        // case with the missing layer image depends on.
        EXPECT_FALSE(aData.LoadFromText(aCase.mText, "fonts/bad.txt"));
        EXPECT_FALSE(aData.IsLoaded());
        // Compares the whole report including line breaks, so any change in the wording of a
        // message has to be made here too.
        EXPECT_EQ(aData.GetError(), std::string("Font Descriptor Error in fonts/bad.txt\n") + aCase.mReport);
    }
}

// Runs the remaining commands once and reads their effect from the layers. The second layer is a
// copy of 'main', so its fields are either inherited or set by the commands below.
TEST(FontDescription, CommandsBuildTheLayers)
{
    std::shared_ptr<FontData> aData = MakeData(R"(
SetCharMap ('a' 'b') "AB";
CreateLayerFrom 'shadow' 'main';
LayerSetOffset 'shadow' (1 2);
LayerRequireTags 'shadow' ('shadowed' "deep");
LayerExcludeTags 'shadow' 'flat';
LayerPointRange 'shadow' 8 -1;
LayerSetPointSize 'shadow' 20;
LayerSetDrawMode 'shadow' 1;
LayerSetColorMult 'shadow' (0 0 0 128);
LayerSetColorAdd 'shadow' (1 2 3 4);
LayerSetAscentPadding 'shadow' 1;
LayerSetLineSpacingOffset 'shadow' 2;
LayerSetCharOffsets 'shadow' 'B' ((0 -1));
LayerSetBaseOrder 'shadow' -1;
LayerSetCharOrders 'shadow' ('A') (3);
)");
    // ASSERT rather than EXPECT, as the layers are accessed by index further down and would be
    // missing after a failed load.
    ASSERT_TRUE(aData->IsLoaded()) << aData->GetError();
    ASSERT_EQ(aData->GetLayers().size(), 2u);
    EXPECT_EQ(aData->GetDefaultPointSize(), 10);
    EXPECT_EQ(aData->MapChar('a'), 'A');
    EXPECT_EQ(aData->MapChar('b'), 'B');
    // A character without an entry in the map stands for itself.
    EXPECT_EQ(aData->MapChar('c'), 'c');
    const FontLayer& aMain = aData->GetLayers()[0];
    // The second cell starts where the first one ends, at x = 4.
    EXPECT_EQ(aMain.mGlyphs['B'].mImageRect, Rect(4, 0, 4, 4));
    EXPECT_EQ(aMain.mGlyphs['A'].mWidth, 5);
    // No command gives a height; 4 is the height of the glyph rectangles.
    EXPECT_EQ(aMain.mHeight, 4);
    // The key is the pair in reading order, so A before B is moved and B before A is not.
    EXPECT_EQ((aMain.mKerning.at({'A', 'B'})), -2);
    const FontLayer& aShadow = aData->GetLayers()[1];
    EXPECT_EQ(aShadow.mGlyphs['A'].mWidth, 5) << "copied from main";
    EXPECT_EQ(aShadow.mOffset, (Point{1, 2}));
    EXPECT_EQ(aShadow.mRequiredTags, (std::vector<std::string>{"shadowed", "deep"}));
    // A single string is taken as a list with one entry, where the required tags above were given
    // as a list.
    EXPECT_EQ(aShadow.mExcludedTags, (std::vector<std::string>{"flat"}));
    EXPECT_EQ(aShadow.mMinPointSize, 8);
    EXPECT_EQ(aShadow.mMaxPointSize, -1);
    EXPECT_EQ(aShadow.mPointSize, 20);
    EXPECT_EQ(aShadow.mDrawMode, 1);
    EXPECT_EQ(aShadow.mColorMult, Color(0, 0, 0, 128));
    EXPECT_EQ(aShadow.mColorAdd, Color(1, 2, 3, 4));
    EXPECT_EQ(aShadow.mAscentPadding, 1);
    EXPECT_EQ(aShadow.mLineSpacingOffset, 2);
    EXPECT_EQ(aShadow.mGlyphs['B'].mOffset, (Point{0, -1}));
    EXPECT_EQ(aShadow.mBaseOrder, -1);
    EXPECT_EQ(aShadow.mGlyphs['A'].mOrder, 3);
}

TEST(ImageFontDrawing, GlyphsKerningSpacingAndColour)
{
    ImageFont aFont(MakeData(""));
    ASSERT_TRUE(aFont.IsLoaded()) << aFont.GetError();
    // A advances 5 + spacing 1 + kerning -2 = 4 before B; B's 5 ends the string.
    EXPECT_EQ(aFont.StringWidth("AB"), 9);
    // 5 + spacing 1 + 5 = 11: the kerning pair is AB, so this order gets none.
    EXPECT_EQ(aFont.StringWidth("BA"), 11);
    // The second argument is the character before. The result, 5 + 1 - 2 = 4, is what B adds after
    // A, and 5 + 4 gives the 9 of the whole string.
    EXPECT_EQ(aFont.CharWidthKern('B', 'A'), 4);
    EXPECT_EQ(aFont.CharWidth('A'), 5);
    EXPECT_EQ(aFont.GetAscent(), 3);
    EXPECT_EQ(aFont.GetHeight(), 4);

    Canvas aCanvas;
    aCanvas.mGraphics.SetFont(&aFont);
    // Returns the width of the text, the same 9 as StringWidth.
    EXPECT_EQ(aCanvas.mGraphics.WriteString("AB", 10, 5), 9);
    // Baseline 5, ascent 3: glyph rows 2 ... 5. A at 10 ... 13, B from 14.
    EXPECT_EQ(aCanvas.mImage.GetPixel(10, 2), 0xFFFF0000u);
    EXPECT_EQ(aCanvas.mImage.GetPixel(13, 5), 0xFFFF0000u);
    EXPECT_EQ(aCanvas.mImage.GetPixel(14, 2), 0xFF800000u); // grey x red
    EXPECT_EQ(aCanvas.mImage.GetPixel(17, 5), 0xFF800000u);
    // B covers x = 14 to 17 with its picture, so its fifth column of advance stays black.
    EXPECT_EQ(aCanvas.mImage.GetPixel(18, 2), 0xFF000000u);
    EXPECT_EQ(aCanvas.mImage.GetPixel(10, 1), 0xFF000000u);
    EXPECT_EQ(aCanvas.mImage.GetPixel(9, 2), 0xFF000000u);
    // Drawing glyphs tints them by way of the colour and the colorize flag, and both must be back
    // as they were afterwards.
    EXPECT_EQ(aCanvas.mGraphics.GetColor(), Color(255, 0, 0));
    EXPECT_FALSE(aCanvas.mGraphics.GetColorizeImages());
}

TEST(ImageFontDrawing, LayersTagsOrdersAndOffsets)
{
    // A shadow layer one pixel right and two down, blue (red x 0 + blue), drawn before the main layer.
    const std::string aShadow = R"(
CreateLayerFrom 'shadow' 'main';
LayerSetOffset 'shadow' (1 2);
LayerSetColorMult 'shadow' (0 0 0 255);
LayerSetColorAdd 'shadow' (0 0 255 0);
LayerRequireTags 'shadow' 'shadowed';
LayerSetBaseOrder 'shadow' -1;
)";
    struct Case
    {
        const char* mName;
        std::string mExtra;
        bool mTagged;
        // Drawn at 10, 5, the main glyph covers x = 10 to 13 and y = 2 to 5, the shadow x = 11 to
        // 14 and y = 4 to 7. The pixel 11, 4 lies in both and shows which layer came last.
        uint32_t mAt11_4, mAt14_7;
    } aCases[] = {
        {"untagged: main only", aShadow, false, 0xFFFF0000, 0xFF000000},
        // Shadow first, main over it; the shadow shows only where main does not cover.
        {"tagged: shadow below main", aShadow, true, 0xFFFF0000, 0xFF0000FF},
        {"shadow ordered above main", aShadow + "LayerSetBaseOrder 'shadow' 1;", true, 0xFF0000FF,
         0xFF0000FF},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        ImageFont aFont(MakeData(aCase.mExtra));
        ASSERT_TRUE(aFont.IsLoaded()) << aFont.GetError();
        // Tags belong to the font object and can be added after loading. Without the tag the
        // shadow layer is left out altogether.
        if (aCase.mTagged)
            aFont.AddTag("shadowed");
        Canvas aCanvas;
        aCanvas.mGraphics.SetFont(&aFont);
        aCanvas.mGraphics.WriteString("A", 10, 5);
        // Where both cover, the higher order is drawn last; (14, 7) is shadow only.
        EXPECT_EQ(aCanvas.mImage.GetPixel(11, 4), aCase.mAt11_4);
        EXPECT_EQ(aCanvas.mImage.GetPixel(14, 7), aCase.mAt14_7);
        // Only the main layer reaches this pixel, so it is red in each case.
        EXPECT_EQ(aCanvas.mImage.GetPixel(10, 2), 0xFFFF0000u);
    }

    // Per-character offsets move one glyph; character orders can lift it.
    ImageFont anOffsetFont(MakeData("LayerSetCharOffsets 'main' 'A' ((0 2));"));
    Canvas anOffsetCanvas;
    anOffsetCanvas.mGraphics.SetFont(&anOffsetFont);
    anOffsetCanvas.mGraphics.WriteString("A", 10, 5);
    // Moved down by 2, the glyph covers rows 4 to 7 instead of 2 to 5.
    EXPECT_EQ(anOffsetCanvas.mImage.GetPixel(10, 2), 0xFF000000u);
    EXPECT_EQ(anOffsetCanvas.mImage.GetPixel(10, 4), 0xFFFF0000u);
}

// With a point size set on the layer, its measures are scaled by font size / layer size x scale.
TEST(ImageFontDrawing, PointSizeScalesTheLayer)
{
    ImageFont aFont(MakeData("LayerSetPointSize 'main' 10;"));
    struct Case
    {
        int32_t mPointSize;
        double mScale;
        // Fractions are cut off, not rounded: at size 15 the factor is 1.5, so width 7.5 gives 7
        // and ascent 4.5 gives 4.
        int32_t mWidthA, mAscent, mHeight;
    } aCases[] = {{10, 1.0, 5, 3, 4}, {20, 1.0, 10, 6, 8}, {10, 2.0, 10, 6, 8}, {15, 1.0, 7, 4, 6}};
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mPointSize);
        aFont.SetPointSize(aCase.mPointSize);
        // Size and scale are both set in every case, because the same font is used throughout and
        // would keep the values of the case before.
        aFont.SetScale(aCase.mScale);
        EXPECT_EQ(aFont.CharWidth('A'), aCase.mWidthA);
        EXPECT_EQ(aFont.GetAscent(), aCase.mAscent);
        EXPECT_EQ(aFont.GetHeight(), aCase.mHeight);
    }
    // At twice the size the glyph covers 8 x 8 pixels.
    aFont.SetPointSize(20);
    aFont.SetScale(1.0);
    MemoryImage anImage(20, 20);
    Graphics g(&anImage);
    g.SetColor(Color(255, 255, 255));
    g.SetFont(&aFont);
    // Baseline 10 less the scaled ascent of 6 puts the glyph on rows 4 to 11, with x from 0 to 7.
    g.WriteString("A", 0, 10);
    EXPECT_EQ(anImage.GetPixel(0, 4), 0xFFFFFFFFu);
    EXPECT_EQ(anImage.GetPixel(7, 11), 0xFFFFFFFFu);
    EXPECT_EQ(anImage.GetPixel(8, 4), 0u);
    EXPECT_EQ(anImage.GetPixel(0, 3), 0u);

    // Out of the point range no layer is active.
    ImageFont aRanged(MakeData("LayerPointRange 'main' 12 14;"));
    // The default size of 10 is below the range, and without an active layer the width is 0.
    EXPECT_EQ(aRanged.CharWidth('A'), 0);
    aRanged.SetPointSize(13);
    EXPECT_EQ(aRanged.CharWidth('A'), 5);
    aRanged.SetPointSize(15);
    EXPECT_EQ(aRanged.CharWidth('A'), 0);
}

TEST(ImageFontDrawing, DuplicateKeepsStateApart)
{
    ImageFont aFont(MakeData("LayerRequireTags 'main' 'on';"));
    aFont.AddTag("on");
    // Duplicate hands over a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<Font> aCopy(aFont.Duplicate());
    // Removed after copying: the original loses the only layer it has, while the copy keeps its
    // own tag and still measures 5.
    aFont.RemoveTag("on");
    EXPECT_EQ(aFont.CharWidth('A'), 0);
    EXPECT_EQ(aCopy->CharWidth('A'), 5);
}

TEST(SysFontDrawing, AnswersThroughItsOwnCopyOfTheBackingFont)
{
    // Declared outside the block so that it outlives the font it is made from.
    std::unique_ptr<SysFont> aSysFont;
    {
        ImageFont aBacking(MakeData(""));
        aSysFont = std::make_unique<SysFont>("Sans", 10, SysFont::BOLD, aBacking);
    } // the backing font is gone; the SysFont keeps its own copy
    EXPECT_EQ(aSysFont->GetFace(), "Sans");
    EXPECT_EQ(aSysFont->GetStyle(), SysFont::BOLD);
    EXPECT_EQ(aSysFont->StringWidth("AB"), 9);
    EXPECT_EQ(aSysFont->GetAscent(), 3);
    Canvas aCanvas;
    // The Graphics is lent the font by plain pointer; the unique_ptr keeps ownership.
    aCanvas.mGraphics.SetFont(aSysFont.get());
    aCanvas.mGraphics.WriteString("A", 10, 5);
    EXPECT_EQ(aCanvas.mImage.GetPixel(10, 2), 0xFFFF0000u);
    std::unique_ptr<Font> aCopy(aSysFont->Duplicate());
    // The original goes before the copy is used, so the copy cannot lean on anything that it owned
    // alone.
    aSysFont.reset();
    EXPECT_EQ(aCopy->CharWidth('B'), 5);
}
