/*
 * Combines a flower sprite and a caption into one button that animates while hovered and signals
 * the page's host when clicked. Hover and click detection come from the base class; this code adds
 * the animation and the signal. The two parts are centred on each other, and the button is as
 * large as the larger of them in each direction.
 */
#include "help/hMenuButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cSignalListener.h"
#include "help/hHelpContainer.h"
#include "help/hPage.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "widgets/wMenuButton.h"

#include <algorithm>

namespace Rada
{

hMenuButton::hMenuButton(GameApp* theApp, Image* theImage, const vpwString& theCaption, const Color& theColor,
                         int32_t theSymbolColor, int32_t theSignalValue)
    : hObject(theApp), Sprite(std::make_unique<wSprite>(theApp, theImage)),
      Caption(std::make_unique<wTextBox>(theApp, FONT_DEFAULT18, FONT_DEFAULT18_SHADOW)),
      SymbolColor(theSymbolColor), SignalValue(theSignalValue)
{
    Sprite->AnimType = 2;
    Sprite->ColorizeColor = theColor;
    // The flower stands still until MouseEnter plays it.
    Sprite->Stop();
    Caption->SetJustification(Justify::Centre);
    Caption->SetText(theCaption);
    // The caption is fitted after its text is set and before its width and height go into the
    // button's size below.
    Caption->FitToText();
    Caption->BuildCache();
    // This makes the base show the hand on hover and call OnClick on release.
    Clickable = true;
    Width = RequestedWidth = std::max(Sprite->Width, Caption->Width);
    Height = RequestedHeight = std::max(Sprite->Height, Caption->Height);
}

hMenuButton::~hMenuButton() = default;

void hMenuButton::LayoutAt(int32_t theX, int32_t theY, int32_t theWidth)
{
    hObject::LayoutAt(theX, theY, theWidth);
    Width = std::max(Sprite->Width, Caption->Width);
    Height = std::max(Sprite->Height, Caption->Height);
    // In a width of 200, a sprite 80 wide starts at 60 and a caption 120 wide at 40, so both share
    // the same middle.
    Sprite->MoveTo(theX + (theWidth - Sprite->Width) / 2, theY + (Height - Sprite->Height) / 2);
    Caption->MoveTo(theX + (theWidth - Caption->Width) / 2, theY + (Height - Caption->Height) / 2);
}

void hMenuButton::Draw(Graphics* theGraphics)
{
    Sprite->DrawAsWidget(theGraphics);
    // Drawn between sprite and caption, so the symbol covers the flower but never the text.
    wMenuButton::DrawSymbol(App, theGraphics, SymbolColor, Sprite->X + Sprite->Width / 2,
                            Caption->Y + Caption->Height - 2, 255);
    Caption->DrawAsWidget(theGraphics);
}

void hMenuButton::Update()
{
    hObject::Update();
    Sprite->Update();
    if (Sprite->Dirty)
    {
        Sprite->Dirty = false;
        ContentChanged();
    }
}

void hMenuButton::MouseEnter(int32_t theX, int32_t theY)
{
    hObject::MouseEnter(theX, theY);
    Sprite->Play();
}

void hMenuButton::MouseLeave()
{
    hObject::MouseLeave();
    Sprite->Stop();
}

void hMenuButton::OnClick()
{
    hPage* thePage = GetPage();
    VPW_ASSERT(thePage);
    // The host is known here only as a container, so the cast looks for its listener side; a host
    // without one ignores the click.
    if (auto* listener = dynamic_cast<cSignalListener*>(thePage->Host))
        listener->OnSignal(SignalValue, 0);
}

} // namespace Rada
