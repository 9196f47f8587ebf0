// ButtonListener: what a button reports: the mouse entering, leaving, moving, pressing, clicking and holding
// it. Every operation has a default that does nothing (or allows), so a listener overrides only what it
// needs. A listener must outlive the widgets that call it.
#pragma once

#include <cstdint>

namespace Rada
{

class ButtonListener
{
public:
    virtual ~ButtonListener() = default;
    virtual void OnButtonEnter(int32_t) {}
    virtual void OnButtonLeave(int32_t) {}
    virtual void OnButtonMouseMove(int32_t, int32_t, int32_t) {}
    // The default forwards to OnButtonPressed.
    virtual void OnButtonPressedCount(int32_t theId, int32_t) { OnButtonPressed(theId); }
    virtual void OnButtonPressed(int32_t) {}
    virtual void OnButtonClicked(int32_t) {}
    virtual void OnButtonHeld(int32_t) {}
};

} // namespace Rada
