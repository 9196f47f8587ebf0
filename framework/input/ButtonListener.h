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
    virtual void OnButtonEnter([[maybe_unused]] int32_t theId) {}
    virtual void OnButtonLeave([[maybe_unused]] int32_t theId) {}
    virtual void OnButtonMouseMove([[maybe_unused]] int32_t theId, [[maybe_unused]] int32_t theX,
                                   [[maybe_unused]] int32_t theY)
    {
    }
    // The default forwards to OnButtonPressed.
    virtual void OnButtonPressedCount(int32_t theId, [[maybe_unused]] int32_t theCount)
    {
        OnButtonPressed(theId);
    }
    virtual void OnButtonPressed([[maybe_unused]] int32_t theId) {}
    virtual void OnButtonClicked([[maybe_unused]] int32_t theId) {}
    virtual void OnButtonHeld([[maybe_unused]] int32_t theId) {}
};

} // namespace Rada
