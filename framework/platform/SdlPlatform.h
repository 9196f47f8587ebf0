// SdlPlatform: the Platform over SDL2. One resizable window shows the 800 x
// 600 picture scaled with letterboxing (desktop full screen when asked);
// mouse positions come back in picture pixels; keys become Windows
// virtual-key codes and typed text 8-bit characters, as the widgets expect.
//
// Rules: one instance per process, on the main thread.
#pragma once

#include "platform/Platform.h"

#include <deque>
#include <memory>

namespace Rada
{

class SdlPlatform : public Platform
{
public:
    SdlPlatform();
    ~SdlPlatform() override;

    bool Init(vpwString& theError) override;
    bool CreateMainWindow(const WindowSpec& theSpec, vpwString& theError) override;
    void DestroyMainWindow() override;
    bool HasWindow() const override;
    void ShowMainWindow() override;
    void HideMainWindow() override;
    void MinimizeMainWindow() override;
    bool SetFullScreen(bool theFullScreen) override;
    void GetWindowPosition(int32_t& theX, int32_t& theY) override;
    bool GetDesktopSize(int32_t& theWidth, int32_t& theHeight) override;
    int32_t RefreshRate() override;
    bool IsHeadless() const override;
    bool PollEvent(InputEvent& theEvent) override;
    bool Present(const uint32_t* thePixels, int32_t theWidth, int32_t theHeight,
                 const std::vector<Rect>& theAreas) override;
    int32_t ShowMessageBox(const char* theText, const char* theCaption, MessageIcon theIcon,
                           const std::vector<const char*>& theButtons, int32_t theDefault) override;
    void SetCursorKind(CursorKind theKind) override;
    void ShowSystemCursor(bool theShow) override;
    vpwString GetClipboardText() override;
    void SetClipboardText(const vpwString& theText) override;

    // What the window shows now, in the picture's size (for tests: the
    // window keeps it between pictures); false when it cannot be read or the
    // window is not at the picture's size.
    bool ReadShownPicture(std::vector<uint32_t>& thePixels);

    // The virtual-key code of an SDL key code (0 for keys the program ignores).
    static int32_t VirtualKey(int32_t theSdlKey);

private:
    struct State;
    std::unique_ptr<State> mState;
    std::deque<InputEvent> mPending;
};

} // namespace Rada
