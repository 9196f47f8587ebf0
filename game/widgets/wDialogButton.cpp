/*
 * Shows one of two stacked faces under a caption, with the press and release handlers swapping
 * which face is visible. Every resize goes through SetBounds, which centres the faces and the
 * caption anew, so the three children must exist before it is first called. Update feeds the
 * glitter with an area that follows the caption. Disabling changes only the tint that Draw
 * computes, not the sprites.
 */
#include "widgets/wDialogButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ChildDrawing.h"
#include "widgets/ThemedResources.h"

namespace Rada
{

namespace
{
// A given image counts only when its partner was given too. With just one of them, both faces come
// from the theme, so a custom face is never paired with a theme face.
Image* PickImage(GameApp* theApp, Image* theGiven, bool theBothGiven, bool theWide, int32_t theNormalId,
                 int32_t theWideId)
{
    return theBothGiven ? theGiven : ThemedImage(theApp, theWide ? theWideId : theNormalId);
}

// Disabled buttons are drawn at this alpha (out of 255).
constexpr int32_t DISABLED_ALPHA = 128;
} // namespace

wDialogButton::wDialogButton(GameApp* theApp, bool theWide, int32_t theId, ButtonListener* theListener,
                             Image* theNormalImage, Image* theDownImage)
    : DialogButton(nullptr, theId, theListener), cContainer(theApp), Glitter(theApp),
      ClickSound(ThemedSound(theApp, SOUND_SUMMER_DIALOG_BUTTON_ID))
{
    const bool both = theNormalImage != nullptr && theDownImage != nullptr;
    NormalSprite =
        new wSprite(theApp, PickImage(theApp, theNormalImage, both, theWide, IMAGE_SUMMER_BUTTON_NORMAL_ID,
                                      IMAGE_SUMMER_BUTTON_WIDE_NORMAL_ID));
    DownSprite =
        new wSprite(theApp, PickImage(theApp, theDownImage, both, theWide, IMAGE_SUMMER_BUTTON_DOWN_ID,
                                      IMAGE_SUMMER_BUTTON_WIDE_DOWN_ID));
    DownSprite->SetVisible(false);
    LabelBox = ButtonLabel::Make(theApp, FONT_BUTTON, FONT_BUTTON_SHADOW, vpwString());
    // Dark ink reads on every theme's light button face; white did not.
    LabelBox->ColorizeColor = LABEL_INK;
    AddChildAsset(NormalSprite);
    AddChildAsset(DownSprite);
    AddChildAsset(LabelBox);
    HasAlpha = true;
    DoFinger = true;
    // Comes last because this class's SetBounds centres all three children.
    SetBounds(0, 0, NormalSprite->Width, NormalSprite->Height);
}

void wDialogButton::SetLabel(const vpwString& theText)
{
    Label = theText;
    // The size passed is that of the normal image, not the button's current size, which an earlier
    // longer caption may have enlarged.
    ButtonLabel::Relabel(this, LabelBox, theText, NormalSprite->Width, NormalSprite->Height);
}

Rect wDialogButton::GlitterArea() const
{
    // The far edge is computed first and the near edge subtracted, so rounding stays within the
    // button: a width of 50 gives a start of 12 and a width of 37 - 12 = 25.
    if (LabelBox->Text.IsEmpty())
        return Rect(Width / 4, Height / 4, 3 * Width / 4 - Width / 4, 3 * Height / 4 - Height / 4);
    return Rect(LabelBox->X, LabelBox->Y, LabelBox->Width, LabelBox->Height);
}

void wDialogButton::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // The base call stores the new size that the centring below relies on. The faces are moved,
    // not stretched.
    DialogButton::SetBounds(theX, theY, theWidth, theHeight);
    ButtonLabel::Centre(this, NormalSprite);
    ButtonLabel::Centre(this, DownSprite);
    ButtonLabel::Centre(this, LabelBox);
}

void wDialogButton::SetDisabled(bool theDisabled)
{
    DialogButton::SetDisabled(theDisabled);
    MarkDirty();
}

void wDialogButton::Update()
{
    DialogButton::Update();
    Glitter.Update(this, this, GlitterArea());
}

void wDialogButton::Draw(Graphics* theGraphics)
{
    const Color tint = Disabled ? Color(255, 255, 255, DISABLED_ALPHA) : Color(255, 255, 255, 255);
    ChildDrawing::DrawTinted(theGraphics, NormalSprite, tint);
    ChildDrawing::DrawTinted(theGraphics, DownSprite, tint);
    // Only the caption takes ColorizeColor; the faces get the plain tint. Multiplying the two
    // keeps the caption's colour while fading it along with a disabled button.
    ChildDrawing::DrawTinted(theGraphics, LabelBox, ChildDrawing::Multiply(ColorizeColor, tint));
}

void wDialogButton::HandleMouseEnter()
{
    DialogButton::HandleMouseEnter();
    Glitter.MouseEnter();
}

void wDialogButton::HandleMouseLeave()
{
    DialogButton::HandleMouseLeave();
    Glitter.MouseLeave();
}

void wDialogButton::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    NormalSprite->SetVisible(false);
    DownSprite->SetVisible(true);
    DialogButton::HandleMousePress(theX, theY, theClickCode);
    if (ClickSound != -1)
        App->PlaySample(ClickSound);
}

void wDialogButton::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    // The normal face returns wherever the pointer is, so a press that is dragged off does not
    // leave the button looking held.
    NormalSprite->SetVisible(true);
    DownSprite->SetVisible(false);
    App->LogEvent("Button")->SetAttribute("Id", Id);
    DialogButton::HandleMouseRelease(theX, theY, theClickCode);
}

void wDialogButton::HandleRemoved(WidgetManager* theManager)
{
    DialogButton::HandleRemoved(theManager);
    DetachWidgets();
}

} // namespace Rada
