#include "widgets/wMenuButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ChildDrawing.h"

namespace Rada
{

namespace
{
// Any AnimType other than stopping after one cycle loops.
constexpr int32_t ANIM_LOOP = 2;
// The symbols are made for the small flowers of the track; the menu's flowers
// are more than twice their size, so theirs are drawn larger (and smoothed).
constexpr int32_t MENU_SYMBOL_SIZE = 24;
} // namespace

wMenuButton::wMenuButton(GameApp* theApp, int32_t theId, ButtonListener* theListener, Image* theImage)
    : wButton(theApp, theId, theListener), Sprite(new wSprite(theApp, theImage)),
      Label(ButtonLabel::Make(theApp, FONT_DEFAULT18, FONT_DEFAULT18_SHADOW, vpwString()))
{
    Sprite->AnimType = ANIM_LOOP;
    AddChildAsset(Sprite);
    AddChildAsset(Label);
    SetBounds(0, 0, Sprite->Width, Sprite->Height);
}

void wMenuButton::SetLabel(const vpwString& theText)
{
    ButtonLabel::Relabel(this, Label, theText, Sprite->Width, Sprite->Height);
}

void wMenuButton::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    wButton::SetBounds(theX, theY, theWidth, theHeight);
    ButtonLabel::Centre(this, Sprite);
    ButtonLabel::Centre(this, Label);
}

void wMenuButton::Update()
{
    wButton::Update();
    if (App->IsBusy(this))
        return;
    Sprite->Update();
    if (Sprite->Dirty)
    {
        Sprite->Dirty = false;
        MarkDirty();
    }
}

void wMenuButton::Draw(Graphics* theGraphics)
{
    Color tint = ColorizeColor;
    if (Disabled)
        tint = ChildDrawing::Multiply(App->Config().mDisabledButtonColor,
                                      Color(255, 255, 255, ColorizeColor.mAlpha));
    ChildDrawing::DrawTinted(theGraphics, Sprite, tint);
    // Right under the caption, inside the flower's lower petal.
    DrawSymbol(App, theGraphics, SymbolColor, Width / 2, Label->Y + Label->Height - 2, tint.mAlpha);
    // The caption stays white over its shadow, so it reads on every flower;
    // it fades with the button.
    ChildDrawing::DrawTinted(theGraphics, Label, Color(255, 255, 255, tint.mAlpha));
}

void wMenuButton::DrawSymbol(GameApp* theApp, Graphics* theGraphics, int32_t theColor, int32_t theCentreX,
                             int32_t theTop, int32_t theAlpha)
{
    if (theColor < 0 || !theApp->mFlowerSymbols)
        return;
    Image* symbols = theApp->GetImageResource("IMAGE_GAME_FLOWER_SYMBOLS");
    if (symbols == nullptr || theColor >= symbols->GetCelCount())
        return;
    const int32_t size = MENU_SYMBOL_SIZE;
    Graphics graphics(*theGraphics);
    graphics.SetColor(Color(255, 255, 255, theAlpha));
    graphics.SetColorizeImages(theAlpha != 255);
    graphics.SetLinearBlend(true);
    graphics.SetFastStretch(false);
    graphics.DrawImageCel(symbols, Rect(theCentreX - size / 2, theTop, size, size), theColor);
}

void wMenuButton::HandleMouseEnter()
{
    wButton::HandleMouseEnter();
    Sprite->Play();
}

void wMenuButton::HandleMouseLeave()
{
    wButton::HandleMouseLeave();
    // Back to the flower at rest, so that all eight look alike when idle.
    Sprite->Stop();
    Sprite->Rewind();
    MarkDirty();
}

} // namespace Rada
