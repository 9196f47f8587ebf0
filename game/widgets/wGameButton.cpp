/*
 * Adds a pressed image, a caption and a glitter to the plain button, whose sound, logging and
 * listener calls it reuses through the base handlers. The pressed image is hidden except between
 * press and release. SetBounds places the children, and Serialize can replace them and the glitter
 * timer with saved ones.
 */
#include "widgets/wGameButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cArchive.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ChildDrawing.h"

namespace Rada
{

wGameButton::wGameButton(GameApp* theApp, int32_t theId, ButtonListener* theListener, Image* theDownImage,
                         const vpwString& theLabel)
    : wButton(theApp, theId, theListener), DownSprite(new wSprite(theApp, theDownImage)),
      Label(ButtonLabel::Make(theApp, FONT_BUTTON, FONT_BUTTON_SHADOW, theLabel)), Glitter(theApp)
{
    DownSprite->SetVisible(false);
    AddChildAsset(DownSprite);
    AddChildAsset(Label);
    // Needs both children in place, since this class's SetBounds moves them.
    SetBounds(0, 0, DownSprite->Width, DownSprite->Height);
}

void wGameButton::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    wButton::SetBounds(theX, theY, theWidth, theHeight);
    PlaceChildren();
}

void wGameButton::PlaceChildren()
{
    // The image starts at the corner because the button takes its size from it; a larger button
    // would not centre it.
    DownSprite->MoveTo(0, 0);
    ButtonLabel::Centre(this, Label);
}

void wGameButton::Update()
{
    wButton::Update();
    // Returning here also keeps the glitter timer from advancing, so it does not count while the
    // screen is busy.
    if (App->IsBusy(this))
        return;
    Glitter.Update(this, this, Label->GetRect());
}

void wGameButton::Draw(Graphics* theGraphics)
{
    ChildDrawing::DrawTinted(theGraphics, DownSprite, Color(255, 255, 255, 255));
    ChildDrawing::DrawTinted(theGraphics, Label, ColorizeColor);
}

void wGameButton::HandleMouseEnter()
{
    wButton::HandleMouseEnter();
    Glitter.MouseEnter();
}

void wGameButton::HandleMouseLeave()
{
    wButton::HandleMouseLeave();
    Glitter.MouseLeave();
}

void wGameButton::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    // Shown before the base call so that the button already counts as pressed when the base class
    // reacts.
    DownSprite->SetVisible(true);
    wButton::HandleMousePress(theX, theY, theClickCode);
    MarkDirty();
}

void wGameButton::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    DownSprite->SetVisible(false);
    wButton::HandleMouseRelease(theX, theY, theClickCode);
    MarkDirty();
}

// [SECTION] Saving and loading

void wGameButton::Serialize(cArchive& theArchive)
{
    wButton::Serialize(theArchive);
    // The pressed image and the caption are replaced only by saved ones.
    if (wSprite* sprite = wSprite::CreateSprite(App, theArchive.Asset("DownSprite", DownSprite)))
    {
        delete DownSprite;
        DownSprite = sprite;
        AddChildAsset(DownSprite);
    }
    if (wTextBox* label = wTextBox::CreateTextBox(App, theArchive.Asset("Label", Label)))
    {
        delete Label;
        Label = label;
        AddChildAsset(Label);
    }
    tPtr<cFunction> timer = Glitter.Timer.Get();
    theArchive.Function("GlitterTimer", timer);
    // The archive works on the general function type, so the result is cast back. When writing, or
    // when the loaded function is null or of another type, the present timer stays; replacing it
    // with null would break the next Update.
    if (auto* glitterTimer = dynamic_cast<cTimerFunction*>(timer.Get());
        glitterTimer != nullptr && theArchive.Reading())
        Glitter.Timer = glitterTimer;
}

} // namespace Rada
