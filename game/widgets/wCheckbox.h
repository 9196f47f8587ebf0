// wCheckbox: a check box of the settings and feature dialogs: the theme's box
// (its pressed image while held under the mouse), the check mark over it when
// checked, a click sound and the hover glitter over the mark. A release over
// the box toggles it, logs a "Checkbox" event and tells the listener.
#pragma once

#include "core/cContainer.h"
#include "input/CheckboxListener.h"
#include "objects/wAssetWidget.h"
#include "widgets/cGlitter.h"

namespace Rada
{

class wSprite;

class wCheckbox : public wAssetWidget<cContainer>
{
public:
    // Sized to the larger of the box and the mark in each direction, both centred.
    wCheckbox(GameApp* theApp, int32_t theId, bool theChecked, CheckboxListener* theListener);

    // Without telling the listener.
    void SetChecked(bool theChecked);

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleRemoved(WidgetManager* theManager) override;

    int32_t Id;
    bool Checked;
    CheckboxListener* Listener;
    wSprite* NormalSprite;
    wSprite* DownSprite;
    wSprite* CheckSprite;
    cGlitter Glitter;
    // Sound id played on a press; -1 for none.
    int32_t ClickSound;
};

} // namespace Rada
