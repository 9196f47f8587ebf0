// wButton: the game's push button, a framework ButtonWidget that is also an
// asset container. A press plays its click sound; every release and every
// Click is written to the session log as a "Button" event with its id before
// the listener hears of it.
#pragma once

#include "core/cContainer.h"
#include "widgets/ButtonWidget.h"

namespace Rada
{

class wButton : public ButtonWidget, public cContainer
{
public:
    // The click sound is the current theme's dialog button sound.
    wButton(GameApp* theApp, int32_t theId, ButtonListener* theListener);

    // Logs the click and tells the listener, as a release over the button would.
    void Click();

    void SetDisabled(bool theDisabled) override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleRemoved(WidgetManager* theManager) override;

    void Serialize(cArchive& theArchive) override;

    // Sound id played on a press; -1 for none.
    int32_t ClickSound;
};

} // namespace Rada
