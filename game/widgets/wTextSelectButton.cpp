/*
 * Shows one name as a clickable row whose height comes from the label's font. The text is held
 * twice, in the button base's Label and in LabelBox, which does the drawing and answers Text;
 * SetText keeps the two equal. The mouse handlers run the button base first and then add the
 * glitter or the sound. Selected affects the drawing alone: choosing among rows is left to the
 * owner.
 */
#include "widgets/wTextSelectButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "graphics/Font.h"
#include "objects/ColorizeScope.h"
#include "objects/ImageDrawing.h"
#include "objects/wTextBox.h"
#include "widgets/ChildDrawing.h"
#include "widgets/ThemedResources.h"

namespace Rada
{

namespace
{
constexpr int32_t LABEL_PADDING = 2;
// The name keeps clear of the selection box's rounded ends.
constexpr int32_t LABEL_INDENT = 8;
} // namespace

wTextSelectButton::wTextSelectButton(GameApp* theApp, int32_t theId, ButtonListener* theListener,
                                     int32_t theWidth, const vpwString& theText)
    : DialogButton(nullptr, theId, theListener), cContainer(theApp),
      LabelBox(new wTextBox(theApp, FONT_DEFAULT12, FONT_DEFAULT12_OUTLINE)), Glitter(theApp),
      ClickSound(ThemedSound(theApp, SOUND_SUMMER_DIALOG_BUTTON_ID))
{
    LabelBox->Padding = wTextBox::Paddings{LABEL_INDENT, LABEL_PADDING, LABEL_INDENT, LABEL_PADDING};
    LabelBox->SetJustification(Justify::Left);
    AddChildAsset(LabelBox);
    HasAlpha = true;
    DoFinger = true;
    // SetText reads Width, so the width has to be set first; the height of 0 lasts until SetText
    // puts in the real one.
    Widget::SetBounds(0, 0, theWidth, 0);
    SetText(theText);
}

bool wTextSelectButton::IsEmptySlot(const vpwString& theText)
{
    // Exactly one space counts, the text the list gives a cleared row; two spaces would be a name.
    return theText.IsEmpty() || theText.Equals(" ");
}

const vpwString& wTextSelectButton::Text() const
{
    return LabelBox->Text;
}

void wTextSelectButton::SetSelected(bool theSelected)
{
    Selected = theSelected;
    MarkDirty();
}

void wTextSelectButton::SetText(const vpwString& theText)
{
    Label = theText;
    LabelBox->SetText(theText);
    LabelBox->SetMaximumWidth(Width);
    LabelBox->FitToText();
    // One line high whatever the text, so that empty rows keep their place.
    LabelBox->SetBounds(0, 0, Width,
                        LabelBox->Font != nullptr ? LabelBox->Font->GetHeight() + 2 * LABEL_PADDING : 0);
    // The cache is built once the text and the label's bounds are final.
    LabelBox->BuildCache();
    SetBounds(X, Y, Width, LabelBox->Height);
}

void wTextSelectButton::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    DialogButton::SetBounds(theX, theY, theWidth, theHeight);
    // The label's position is relative to the row, so it stays at the corner wherever the row
    // goes.
    LabelBox->MoveTo(0, 0);
}

void wTextSelectButton::SetDisabled(bool theDisabled)
{
    DialogButton::SetDisabled(theDisabled);
    MarkDirty();
}

void wTextSelectButton::Update()
{
    DialogButton::Update();
    Glitter.Update(this, this, Rect(0, 0, Width - 1, Height - 1));
}

void wTextSelectButton::Draw(Graphics* theGraphics)
{
    if (Selected)
    {
        // The tint of this scope ends with the block; the label below is given its colour
        // separately.
        ColorizeScope colorize(theGraphics, *this);
        ImageDrawing::DrawBox(theGraphics, IMAGE_DIALOG_SELECT_BOX, Rect(0, 0, Width, Height));
    }
    ChildDrawing::DrawTinted(theGraphics, LabelBox, ColorizeColor);
}

void wTextSelectButton::HandleMouseEnter()
{
    DialogButton::HandleMouseEnter();
    Glitter.MouseEnter();
}

void wTextSelectButton::HandleMouseLeave()
{
    DialogButton::HandleMouseLeave();
    Glitter.MouseLeave();
}

void wTextSelectButton::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    DialogButton::HandleMousePress(theX, theY, theClickCode);
    if (ClickSound != -1)
        App->PlaySample(ClickSound);
}

void wTextSelectButton::HandleRemoved(WidgetManager* theManager)
{
    DialogButton::HandleRemoved(theManager);
    DetachWidgets();
}

void wTextSelectButton::GetTooltipText(vpwString& theText) const
{
    // Checked at each request, because SetText can fill or empty a row after its tooltip was set.
    if (IsEmptySlot(LabelBox->Text))
        theText = vpwString();
    else
        cContainer::GetTooltipText(theText);
}

} // namespace Rada
