// wMenuButton: a flower button of the menu. Its flower (an animated sheet,
// looping while the mouse is over it) and its caption are drawn centred and
// tinted by the button's colour, or in the configured disabled colour while
// disabled. Its update stops while the screen is busy.
#pragma once

#include "widgets/wButton.h"

namespace Rada
{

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
};

} // namespace Rada
