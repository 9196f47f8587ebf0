// wScreenInterface: what the application asks of a screen (title, menu,
// game). The screens live in the layers above and implement it; the
// application holds each in its screen slot, adds its widget to the widget
// manager, starts it, tells it about dialogs and screen modes, and blocks
// its input while actions run. Screens are made by the creators registered
// for their slots (cCreators), never by name.
#pragma once

#include <cstdint>

namespace Rada
{

class Widget;
class wGameScreenControl;

class wScreenInterface
{
public:
    virtual ~wScreenInterface() = default;

    // The screen's widget (the application adds, removes and deletes it).
    virtual Widget* ScreenWidget() = 0;
    // Once, after the screen joined the widget manager.
    virtual void Start() = 0;
    // A dialog lies above the screen (true) or the last one went (false).
    virtual void SetCovered(bool theCovered) = 0;
    // With a widget: whether a dialog lies in front of it; else the covered flag.
    virtual bool IsCovered(Widget* theWidget) = 0;
    // An invisible blocker in front of the screen takes all input while set.
    virtual void SetBlocked(bool theBlocked) = 0;
    virtual bool IsBlocked() const = 0;
    // Windowed: no window buttons; full screen: the screen's own buttons.
    virtual void SetWindowButtons(bool theWindowed) = 0;
    // The theme the screen draws in (the loaded theme when it was made).
    virtual void SetTheme(int32_t theTheme) = 0;

    // The title screen: loading has finished, or one more resource is loaded.
    virtual void LoadingFinished() {}
    virtual void LoadingProgressed() {}
    // The menu screen: the current player changed.
    virtual void RefreshWelcome() {}
    // The game screen's part for the application; null for other screens.
    virtual wGameScreenControl* GameScreenControl() { return nullptr; }
};

} // namespace Rada
