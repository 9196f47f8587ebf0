// MouseButton: the mouse's buttons, and the click code that events and demo
// files carry for a press or release: a count above 0 is the left button
// pressed that many times in a row, below 0 the right one, 3 the middle one.
#pragma once

#include <cstdint>

namespace Rada
{

enum class MouseButton : int32_t
{
    Left = 0,
    Right = 1,
    Middle = 2,
};

constexpr int32_t MIDDLE_CLICK_CODE = 3;

// The click code of theCount presses of theButton (the middle one counts no presses).
constexpr int32_t ClickCode(MouseButton theButton, int32_t theCount)
{
    return theButton == MouseButton::Middle  ? MIDDLE_CLICK_CODE
           : theButton == MouseButton::Right ? -theCount
                                             : theCount;
}

constexpr MouseButton ButtonOfClickCode(int32_t theClickCode)
{
    return theClickCode == MIDDLE_CLICK_CODE ? MouseButton::Middle
           : theClickCode < 0                ? MouseButton::Right
                                             : MouseButton::Left;
}

// Presses in a row: 1 for the middle button.
constexpr int32_t ClickCountOf(int32_t theClickCode)
{
    return theClickCode == MIDDLE_CLICK_CODE ? 1 : theClickCode < 0 ? -theClickCode : theClickCode;
}

} // namespace Rada
