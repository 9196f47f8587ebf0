/*
 * Lays out wrapped text and draws it either directly or from a cached image. Both ways go through
 * DrawText, which BuildCache points at the image and Draw at the screen. The cache is never made
 * on demand: callers set the text, then call FitToText, then BuildCache, since the image takes the
 * box's size at that moment. Changing the text or justification drops the image, and Draw falls
 * back to direct drawing.
 */
#include "objects/wTextBox.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "objects/ColorizeScope.h"
#include "objects/ImageDrawing.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

namespace Rada
{

namespace
{
// Text measuring needs a Graphics; it draws nothing into this one pixel.
int32_t MeasureWrapped(Rada::Font* theFont, int32_t theWidth, const vpwString& theText,
                       int32_t theLineSpacing, int32_t& theUsedWidth)
{
    MemoryImage scratch(1, 1);
    Graphics graphics(&scratch);
    graphics.SetFont(theFont);
    theUsedWidth = 0;
    return graphics.GetWordWrappedHeight(theWidth, theText.Text(), theLineSpacing, &theUsedWidth);
}

// Multiplies two colour channels of 0 to 255, with 255 as one: 128 and 255 give 128, and 0 always
// gives 0.
int32_t Product(int32_t theA, int32_t theB)
{
    return static_cast<int32_t>(Round(theA * theB / 255.0));
}
} // namespace

wTextBox::wTextBox(GameApp* theApp) : wAssetWidget<cAsset>(theApp), MaximumWidth(theApp->mClientWidth)
{
    AssetId = ASSET_TEXT_BOX;
    HasAlpha = true;
    MouseVisible = false;
}

wTextBox::wTextBox(GameApp* theApp, Rada::Font* theFont, Rada::Font* theShadowFont) : wTextBox(theApp)
{
    Font = theFont;
    ShadowFont = theShadowFont;
    if (theShadowFont != nullptr)
        Padding = Paddings{4, 4, 6, 6};
}

// Neither resizes the box nor rebuilds the cache; a caller that needs these calls FitToText and
// BuildCache afterwards.
void wTextBox::SetText(const vpwString& theText)
{
    Text = theText;
    CacheImage.reset();
    MarkDirty();
}

void wTextBox::SetJustification(Justify theJustification)
{
    Justification = theJustification;
    CacheImage.reset();
    MarkDirty();
}

// Keeps the top left corner. With a shadow font the padding comes off the wrapping width and is
// added back to the result, matching the inner rectangle in DrawText: for MaximumWidth 200 and
// padding 4, 4, 6, 6 the text wraps at 190, and a used size of 120 by 30 makes a box of 130 by 40.
// Without a shadow font, padding is ignored here and in DrawText.
void wTextBox::FitToText()
{
    int32_t used = 0;
    if (ShadowFont != nullptr)
    {
        int32_t height = MeasureWrapped(ShadowFont, MaximumWidth - Padding.mLeft - Padding.mRight, Text,
                                        LineSpacing, used);
        SetBounds(X, Y, used + Padding.mLeft + Padding.mRight, height + Padding.mTop + Padding.mBottom);
    }
    else
    {
        int32_t height = MeasureWrapped(Font, MaximumWidth, Text, LineSpacing, used);
        SetBounds(X, Y, used, height);
    }
}

void wTextBox::BuildCache()
{
    if (Width <= 0 || Height <= 0)
        return;
    // An image of the right size is reused, and must be cleared or the new text would lie over the
    // old.
    if (CacheImage && CacheImage->GetWidth() == Width && CacheImage->GetHeight() == Height)
        CacheImage->Create(Width, Height); // cleared
    else
        CacheImage = std::make_unique<MemoryImage>(Width, Height);
    Graphics graphics(CacheImage.get());
    // In white: drawing the cache multiplies it by the box's colour, as the
    // text itself would be drawn in that colour.
    graphics.SetColor(Color(255, 255, 255, 255));
    // Not Draw, which would find CacheImage set and draw the image into itself.
    DrawText(&graphics);
    CacheImage->BitsChanged();
}

void wTextBox::Draw(Graphics* theGraphics)
{
    ColorizeScope colorize(theGraphics, *this);
    if (CacheImage)
        ImageDrawing::DrawWhole(theGraphics, CacheImage.get(), Angle);
    else
        DrawText(theGraphics);
}

void wTextBox::DrawText(Graphics* theGraphics)
{
    if (Font == nullptr)
        return;
    if (ShadowFont == nullptr)
    {
        theGraphics->SetFont(Font);
        theGraphics->WriteWordWrapped(Rect(0, 0, Width, Height), Text, LineSpacing, Justification);
        return;
    }
    const Rect inside(Padding.mLeft, Padding.mTop, Width - Padding.mLeft - Padding.mRight,
                      Height - Padding.mTop - Padding.mBottom);
    // Both passes step by the text's own line spacing: a shadow font of
    // another height would otherwise drift a little further off each line.
    const int32_t spacing = LineSpacing == -1 ? Font->GetLineSpacing() : LineSpacing;
    // The shadow is tinted by the current colour, so it fades with the text: at a text alpha of
    // 128, a shadow alpha of 255 becomes 128. The colour is put back before the second pass, which
    // draws the text on top.
    const Color color = theGraphics->GetColor();
    theGraphics->SetColor(
        Color(Product(ShadowColor.mRed, color.mRed), Product(ShadowColor.mGreen, color.mGreen),
              Product(ShadowColor.mBlue, color.mBlue), Product(ShadowColor.mAlpha, color.mAlpha)));
    theGraphics->SetFont(ShadowFont);
    theGraphics->WriteWordWrapped(inside, Text, spacing, Justification);
    theGraphics->SetColor(color);
    theGraphics->SetFont(Font);
    theGraphics->WriteWordWrapped(inside, Text, spacing, Justification);
}

// [SECTION] Saving and loading

void wTextBox::Serialize(cArchive& theArchive)
{
    cAsset::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    vpwString fontId;
    if (!reading && Font != nullptr)
        fontId = Font->mName;
    theArchive.Value("FontId", fontId);
    if (reading)
        Font = App->GetFontResource(fontId);
    // The shadow font and its colour only where there is one.
    if (reading)
        ShadowFont = nullptr;
    // When reading, the saved element decides; when writing, the font in use does. ShadowFont was
    // cleared above, so a box saved without a shadow loads without one.
    if (reading ? theArchive.Has("ShadowFontId") : ShadowFont != nullptr)
    {
        vpwString shadowId = ShadowFont != nullptr ? ShadowFont->mName : vpwString();
        theArchive.Value("ShadowFontId", shadowId);
        if (!reading || !shadowId.IsEmpty())
        {
            if (reading)
                ShadowFont = App->GetFontResource(shadowId);
            int32_t shadow[4] = {ShadowColor.mRed, ShadowColor.mGreen, ShadowColor.mBlue, ShadowColor.mAlpha};
            theArchive.IntList("ShadowColor", shadow, 4);
            ShadowColor = Color(shadow[0], shadow[1], shadow[2], shadow[3]);
        }
    }
    // Only the fact that a cache existed is saved, not its pixels.
    bool cached = CacheImage != nullptr;
    theArchive.Value("CacheImage", cached);
    theArchive.Text("Text", Text);
    theArchive.Value("LineSpacing", LineSpacing);
    int32_t justification = static_cast<int32_t>(Justification);
    theArchive.Value("Justification", justification);
    if (reading)
        Justification = JustifyFromNumber(justification);
    theArchive.Value("MaximumWidth", MaximumWidth);
    int32_t padding[4] = {Padding.mLeft, Padding.mTop, Padding.mRight, Padding.mBottom};
    theArchive.IntList("Padding", padding, 4);
    Padding = Paddings{padding[0], padding[1], padding[2], padding[3]};
    theArchive.Value("Angle", Angle);
    if (reading)
    {
        // Comes last because BuildCache draws with the fonts, text, spacing, justification and
        // padding restored above.
        CacheImage.reset();
        if (cached)
            BuildCache();
    }
}

// The caller owns the box; the unique_ptr frees it if Load throws.
wTextBox* wTextBox::CreateTextBox(GameApp* theApp, vpwXMLEntity* theElement)
{
    if (theElement == nullptr)
        return nullptr;
    std::unique_ptr<wTextBox> box(new wTextBox(theApp));
    box->Load(theElement);
    return box.release();
}

} // namespace Rada
