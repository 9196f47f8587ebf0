// wTextSelectButton: one row of a wTextSelectList: a left-aligned name in
// the small font over its outline, a select box behind it while selected, a
// click sound and the hover glitter anywhere on the row.
#pragma once

#include "core/cContainer.h"
#include "widgets/DialogButton.h"
#include "widgets/cGlitter.h"

namespace Rada
{

class wTextBox;

class wTextSelectButton : public DialogButton, public cContainer
{
public:
    // theWidth wide, as high as one line of the label.
    wTextSelectButton(GameApp* theApp, int32_t theId, ButtonListener* theListener, int32_t theWidth,
                      const vpwString& theText);

    // An empty slot of the list: no text, or a single space.
    static bool IsEmptySlot(const vpwString& theText);

    void SetSelected(bool theSelected);
    void SetText(const vpwString& theText);
    const vpwString& Text() const;

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void SetDisabled(bool theDisabled) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleRemoved(WidgetManager* theManager) override;
    // An empty row shows no tooltip.
    void GetTooltipText(vpwString& theText) const override;

    wTextBox* LabelBox;
    bool Selected = false;
    cGlitter Glitter;
    // Sound id played on a press; -1 for none.
    int32_t ClickSound;
};

} // namespace Rada
