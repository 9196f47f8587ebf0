// wScreen: the base of the game's screens (title, menu, game): one widget over
// the whole window that owns its display objects (cContainer). It can be
// blocked (an invisible blocker in front takes every click), knows whether a
// dialog covers it, shows its own minimise, windowed and close buttons while
// the game runs full screen, and draws in its theme: the theme the
// application had loaded when the screen was made.
//
// The application makes a screen through the creator registered for its slot,
// adds it to the widget manager and calls Start; it tells it about dialogs
// (SetCovered) and screen-mode changes (SetWindowButtons) through
// wScreenInterface.
#pragma once

#include "app/wScreenInterface.h"
#include "core/cContainer.h"
#include "graphics/DDImage.h"
#include "input/ButtonListener.h"
#include "objects/wAssetWidget.h"

namespace Rada
{

class wBlocker;
class wDialogButton;

class wScreen : public wAssetWidget<cContainer>, public ButtonListener, public wScreenInterface
{
public:
    // Covers the whole client area; the theme is the player's theme.
    explicit wScreen(GameApp* theApp);
    ~wScreen() override;

    // [SECTION] wScreenInterface
    Widget* ScreenWidget() override { return this; }
    void Start() override {}
    void SetCovered(bool theCovered) override;
    // With a widget: whether a dialog lies in front of it; else the covered flag.
    bool IsCovered(Widget* theWidget) override;
    void SetBlocked(bool theBlocked) override;
    bool IsBlocked() const override { return Blocker != nullptr; }
    // Windowed: no window buttons; full screen: the buttons, when wanted.
    void SetWindowButtons(bool theWindowed) override;
    void SetTheme(int32_t theTheme) override { Theme = theTheme; }

    // Applies the current screen mode and brings the window buttons to the front.
    virtual void ShowWindowButtons();
    DDImage* ThemedImage(int32_t theSummerId) const;
    int32_t ThemedSound(int32_t theSummerId) const;

    void Update() override;
    void HandleRemoved(WidgetManager* theManager) override;

    int32_t ScreenUpdateCount = 0;
    bool Covered = false;
    bool WindowButtonsWanted = true;
    int32_t Theme;
    wBlocker* Blocker = nullptr;
    wDialogButton* MinimizeButton = nullptr;
    wDialogButton* WindowedButton = nullptr;
    wDialogButton* CloseButton = nullptr;

private:
    void RemoveWindowButtons();
    wDialogButton* AddWindowButton(int32_t theId, Image* theNormal, Image* theDown, int32_t theRight);
};

} // namespace Rada
