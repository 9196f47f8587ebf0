// Platform: the window, input, display and desktop services the application
// base needs, in the program's own terms. SdlPlatform implements it over
// SDL2; nothing outside framework/platform/ sees SDL or POSIX. Tests run the
// real implementation headless (SDL_VIDEODRIVER=dummy).
//
// Rules: call from the main thread only; Init before anything else. Texts
// are the program's 8-bit text; the platform converts to and from UTF-8.
#pragma once

#include "graphics/Rect.h"
#include "input/InputEvent.h"
#include "widgets/WidgetHost.h"

#include "vpwString.h"

#include <cstdint>
#include <vector>

namespace Rada
{

struct WindowSpec
{
    vpwString Title;
    int32_t Width = 800;
    int32_t Height = 600;
    bool Windowed = true;
    bool Accelerated = false;
    bool WaitForVSync = false;
    // -1, -1: centred horizontally, 0.382 of the free height down.
    int32_t PreferredX = -1;
    int32_t PreferredY = -1;
};

enum class MessageIcon
{
    None,
    Information,
    Warning,
    Error,
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the video and event services; false with theError on failure.
    virtual bool Init(vpwString& theError) = 0;
    // Replaces any main window; the picture of theSpec's size is scaled to the
    // window with letterboxing. False with theError on failure.
    virtual bool CreateMainWindow(const WindowSpec& theSpec, vpwString& theError) = 0;
    virtual void DestroyMainWindow() = 0;
    virtual bool HasWindow() const = 0;
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
    // Shrinks the window to the task bar (the window button of full-screen screens).
    virtual void MinimizeMainWindow() = 0;
    // Desktop full screen (true) or a window (false); false when it failed.
    virtual bool SetFullScreen(bool theFullScreen) = 0;
    virtual void GetWindowPosition(int32_t& theX, int32_t& theY) = 0;
    // Size of the desktop the window is on; false when unknown.
    virtual bool GetDesktopSize(int32_t& theWidth, int32_t& theHeight) = 0;
    virtual int32_t RefreshRate() = 0;
    virtual bool IsHeadless() const = 0;

    // Takes the next waiting event; false when none is waiting.
    virtual bool PollEvent(InputEvent& theEvent) = 0;
    // Shows the picture; false when the display was lost (try again later).
    // theAreas (picture pixels) are the parts changed since the last picture
    // shown; empty means the whole picture may have changed.
    virtual bool Present(const uint32_t* thePixels, int32_t theWidth, int32_t theHeight,
                         const std::vector<Rect>& theAreas) = 0;

    // Shows a message box and returns the index of the button chosen. Without
    // a display the text goes to standard error and theDefault is returned.
    virtual int32_t ShowMessageBox(const char* theText, const char* theCaption, MessageIcon theIcon,
                                   const std::vector<const char*>& theButtons, int32_t theDefault) = 0;
    virtual void SetCursorKind(CursorKind theKind) = 0;
    virtual void ShowSystemCursor(bool theShow) = 0;
    virtual vpwString GetClipboardText() = 0;
    virtual void SetClipboardText(const vpwString& theText) = 0;
};

} // namespace Rada
