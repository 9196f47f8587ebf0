// wGameButton: a button of the game screen. The screen's art shows the
// button at rest; the button draws its pressed image while it is held and its
// caption (button font over its shadow, tinted by the button's colour) on
// top, and sparkles under the mouse. Its update stops while the screen is
// busy (a dialog above it, a screen change under way).
#pragma once

#include "widgets/cGlitter.h"
#include "widgets/wButton.h"

namespace Rada
{

class Image;
class wSprite;
class wTextBox;

class wGameButton : public wButton
{
public:
    // Sized to theDownImage; the caption centred on it.
    wGameButton(GameApp* theApp, int32_t theId, ButtonListener* theListener, Image* theDownImage,
                const vpwString& theLabel);

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;

    void Serialize(cArchive& theArchive) override;

    wSprite* DownSprite;
    wTextBox* Label;
    cGlitter Glitter;

private:
    void PlaceChildren();
};

} // namespace Rada
