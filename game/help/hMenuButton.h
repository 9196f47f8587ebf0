// hMenuButton: a big flower button with a caption on a help page (the
// game-complete dialog offers the other game modes with them). Made by the
// page's host, never from a file element of its own; hovering shows the
// hand and sets the flower dancing, and a click sends SignalValue to the
// page's host. Like the menu's flowers it shows its flower colour's symbol
// under the caption while the player has symbols on flowers.
#pragma once

#include "graphics/Color.h"
#include "help/hObject.h"

#include <memory>

namespace Rada
{

class Image;
class wSprite;
class wTextBox;

class hMenuButton : public hObject
{
public:
    // theSymbolColor: the flower colour whose symbol it shows, -1 for none.
    hMenuButton(GameApp* theApp, Image* theImage, const vpwString& theCaption, const Color& theColor,
                int32_t theSymbolColor, int32_t theSignalValue);
    ~hMenuButton() override;

    void LayoutAt(int32_t theX, int32_t theY, int32_t theWidth) override;
    void Draw(Graphics* theGraphics) override;
    void Update() override;
    void MouseEnter(int32_t theX, int32_t theY) override;
    void MouseLeave() override;
    // Sends SignalValue to the page's host (assertion "thePage" outside a page).
    void OnClick() override;

    std::unique_ptr<wSprite> Sprite;
    std::unique_ptr<wTextBox> Caption;
    int32_t SymbolColor;
    int32_t SignalValue;
};

} // namespace Rada
