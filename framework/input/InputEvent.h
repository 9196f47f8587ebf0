// InputEvent: one input or window event in the program's own terms, as the
// platform layer delivers it and as demo files record it. Mouse positions are
// in the 800 x 600 picture's pixels (the platform undoes the window scaling);
// keys are Windows virtual-key codes; characters are 8-bit text.
#pragma once

#include <cstdint>

namespace Rada
{

enum class InputKind : int32_t
{
    None,
    MouseMove,   // X, Y
    MouseDown,   // X, Y, Code: click code (>0 left with count, <0 right, 3 middle)
    MouseUp,     // X, Y, Code
    MouseWheel,  // Code: delta, positive away from the user
    MouseExit,   // the mouse left the window
    KeyDown,     // Code: key
    KeyUp,       // Code: key
    Char,        // Code: character 1..255
    FocusGained, // the window got the keyboard focus
    FocusLost,
    Minimised,        // Code: 1 minimised, 0 restored
    Moved,            // X, Y: new windowed position
    Close,            // the user asked to close the window
    ToggleScreenMode, // Alt+Enter
    Exposed,          // the window needs a full redraw
};

struct InputEvent
{
    InputKind Kind = InputKind::None;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Code = 0;

    bool operator==(const InputEvent&) const = default;
};

} // namespace Rada
