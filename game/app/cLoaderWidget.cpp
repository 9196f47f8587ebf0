/*
 * Draws one cel of an image with a line of text over it, both centred in the widget's bounds. The
 * loading code moves the picture on through SetCel, and Draw reads the cel at the next repaint.
 */
#include "app/cLoaderWidget.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"

namespace Rada
{

cLoaderWidget::cLoaderWidget(Image* theImage, Font* theFont, Font* theShadow, const vpwString& theText,
                             int32_t theWidth, int32_t theHeight)
    : mImage(theImage), mFont(theFont), mShadow(theShadow), mText(theText)
{
    // The widget takes no mouse input and paints only part of its area, so what lies beneath has
    // to be drawn too.
    SetBounds(0, 0, theWidth, theHeight);
    MouseVisible = false;
    HasTransparencies = true;
}

void cLoaderWidget::SetCel(int32_t theCel)
{
    // Setting the same cel again costs no repaint.
    if (theCel != mCel)
    {
        mCel = theCel;
        MarkDirty();
    }
}

void cLoaderWidget::Draw(Graphics* theGraphics)
{
    // Without an image the text is still drawn, and without a font or text the picture stands
    // alone.
    if (mImage != nullptr)
        theGraphics->DrawImageCel(mImage, (Width - mImage->GetCelWidth()) / 2,
                                  (Height - mImage->GetCelHeight()) / 2, mCel);
    if (mFont == nullptr || mText.IsEmpty())
        return;
    int32_t textWidth = mFont->StringWidth(mText.Text());
    int32_t x = (Width - textWidth) / 2;
    // WriteString takes the baseline, hence the added ascent: height 600, font height 20 and
    // ascent 15 give 290 + 15 = 305.
    int32_t y = (Height - mFont->GetHeight()) / 2 + mFont->GetAscent();
    if (mShadow != nullptr)
    {
        // The shadow goes first so that the white text lies on top of it.
        theGraphics->SetFont(mShadow);
        theGraphics->SetColor(Color(0, 0, 0, 200));
        theGraphics->WriteString(mText, x, y);
    }
    theGraphics->SetFont(mFont);
    theGraphics->SetColor(Color(255, 255, 255, 255));
    theGraphics->WriteString(mText, x, y);
}

} // namespace Rada
