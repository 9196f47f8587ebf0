// WidgetHost: what the widget tree needs from the application around it: the
// mouse pointer shape, the clipboard, the listener of last resort for dialog
// buttons, and characters the manager does not hand to widgets (Ctrl+Tab).
// RadaAppBase implements it; tests use a small recording host.
#pragma once

#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class ButtonListener;

enum CursorKind : int32_t
{
    CURSOR_POINTER = 0,
    CURSOR_HAND = 1,
    CURSOR_DRAGGING = 2,
    CURSOR_TEXT = 3,
};

class WidgetHost
{
public:
    virtual ~WidgetHost() = default;
    virtual void SetCursorKind(CursorKind theKind) = 0;
    virtual vpwString GetClipboardText() = 0;
    virtual void SetClipboardText(const vpwString& theText) = 0;
    // The application's own button listener; may be null.
    virtual ButtonListener* HostButtonListener() = 0;
    virtual void HandleHostChar(char theChar) = 0;
};

} // namespace Rada
