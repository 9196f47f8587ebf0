// wTooltip: the application's one tooltip. Assets with a tooltip key register
// with it. When the pointer has rested for 100 updates over the widget of a
// registered asset, the key's text appears in a balloon beside the pointer;
// Hide takes it away and restarts the wait. The application hides it on any
// input, a button press, and a dialog opening or closing; while queued
// actions (fades, screen and theme changes, the pause) run it stays hidden
// and the wait starts when they end. Removing the tooltip from the widget
// manager ends all activity.
#pragma once

#include "core/cContainer.h"
#include "core/cTimerFunction.h"
#include "core/cTooltipRegistry.h"
#include "objects/wAssetWidget.h"
#include "tList.h"
#include "tPtr.h"

namespace Rada
{

class Image;
class wTextBox;

// One registered asset; the tooltip does not own the asset.
class cTooltipClient : public tListNode
{
public:
    explicit cTooltipClient(cAsset* theAsset) : Asset(theAsset) {}
    cAsset* Asset;
};

class wTooltip : public wAssetWidget<cContainer>, public cTooltipRegistry
{
public:
    static constexpr int32_t WAIT_UPDATES = 100;
    static constexpr int32_t TEXT_WIDTH = 300;

    explicit wTooltip(GameApp* theApp);
    ~wTooltip() override;

    void Register(cAsset* theAsset) override;
    void Unregister(cAsset* theAsset) override;
    // Hides the balloon and starts the wait again.
    void Hide() override;

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    // The balloon alone, over the whole widget, without the text.
    void DrawBalloon(Graphics* theGraphics);
    void HandleRemoved(WidgetManager* theManager) override;

    wTextBox* TextBox;
    tPtr<cTimerFunction> Timer;
    tList<cTooltipClient> Clients;
    cTooltipClient* CurrentClient = nullptr;
    Image* Balloon = nullptr;

private:
    cTooltipClient* FindClient(const cAsset* theAsset) const;
    void Show(cTooltipClient* theClient, const vpwString& theText, int32_t theMouseX, int32_t theMouseY);
};

} // namespace Rada
