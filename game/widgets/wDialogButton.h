// wDialogButton: a button of the game's dialogs and of the screens' window
// buttons: a normal and a pressed image (the theme's button pair, its wide
// pair, or two images of the creator's), a centred caption in the button font
// over its shadow, a click sound and the hover glitter. Disabled, it is drawn
// at half strength. Every release is logged as a "Button" event.
#pragma once

#include "core/cContainer.h"
#include "widgets/DialogButton.h"
#include "widgets/cGlitter.h"

namespace Rada
{

class Image;
class wSprite;
class wTextBox;

class wDialogButton : public DialogButton, public cContainer
{
public:
    // The caption's colour on the button face.
    static constexpr Color LABEL_INK{84, 56, 36, 255};

    // With both images given they are used; otherwise the theme's wide or
    // normal button pair. Sized to the normal image.
    wDialogButton(GameApp* theApp, bool theWide, int32_t theId, ButtonListener* theListener,
                  Image* theNormalImage = nullptr, Image* theDownImage = nullptr);

    // The caption; the button grows to hold it and keeps its centre.
    void SetLabel(const vpwString& theText);
    // Where a glitter may appear: the caption, or the middle half of a button without one.
    Rect GlitterArea() const;

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void SetDisabled(bool theDisabled) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleRemoved(WidgetManager* theManager) override;

    wSprite* NormalSprite;
    wSprite* DownSprite;
    wTextBox* LabelBox;
    cGlitter Glitter;
    // Sound id played on a press; -1 for none.
    int32_t ClickSound;
};

} // namespace Rada
