// wMenuButton: a flower button of the menu. Its flower (an animated sheet,
// looping while the mouse is over it) and its caption are drawn centred and
// tinted by the button's colour, or in the configured disabled colour while
// disabled. A button whose tint is one of the flower colours shows that
// colour's symbol below its caption while the player has symbols on flowers
// (read as it draws, so a change shows at once). Its update stops while the
// screen is busy.
#pragma once

#include "widgets/wButton.h"

namespace Rada
{

class GameApp;
class Graphics;
class Image;
class wSprite;
class wTextBox;

class wMenuButton : public wButton
{
public:
    // Sized to one cel of theImage, then to the caption when that is larger.
    wMenuButton(GameApp* theApp, int32_t theId, ButtonListener* theListener, Image* theImage);

    // The caption (default font over its shadow); the button grows to hold it
    // and keeps its centre.
    void SetLabel(const vpwString& theText);

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;

    wSprite* Sprite;
    wTextBox* Label;
    // The flower colour (0 to 5) whose symbol the button shows; -1 for none.
    int32_t SymbolColor = -1;

    // Draws the symbol of flower colour theColor (none for -1, or while the
    // player has symbols off) centred on theCentreX with its top at theTop, in
    // the size made for the menu's large flowers, faded by theAlpha.
    static void DrawSymbol(GameApp* theApp, Graphics* theGraphics, int32_t theColor, int32_t theCentreX,
                           int32_t theTop, int32_t theAlpha);
};

} // namespace Rada
