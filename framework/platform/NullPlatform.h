// NullPlatform: a Platform with no display, no input and no desktop, for
// tests and headless use. The application base starts with one, so its code
// never asks whether there is a platform: until Start puts the real one in
// place (or a test injects its own), windows, cursors and the clipboard do
// nothing, no event ever arrives, and message boxes go to standard error and
// answer with their default button.
//
// Rules: a window "created" here only counts as existing, so that start-up
// and the loop run headless; Present then shows nothing and succeeds.
#pragma once

#include "platform/Platform.h"

namespace Rada
{

class NullPlatform : public Platform
{
public:
    bool Init(vpwString&) override { return true; }
    bool CreateMainWindow(const WindowSpec&, vpwString&) override;
    void DestroyMainWindow() override { mHasWindow = false; }
    bool HasWindow() const override { return mHasWindow; }
    void ShowMainWindow() override {}
    void HideMainWindow() override {}
    void MinimizeMainWindow() override {}
    bool SetFullScreen(bool) override { return true; }
    // Without a window the position stays as the caller had it.
    void GetWindowPosition(int32_t&, int32_t&) override {}
    bool GetDesktopSize(int32_t&, int32_t&) override { return false; }
    int32_t RefreshRate() override { return 0; }
    bool IsHeadless() const override { return true; }
    bool PollEvent(InputEvent&) override { return false; }
    bool Present(const uint32_t*, int32_t, int32_t, const std::vector<Rect>&) override { return true; }
    int32_t ShowMessageBox(const char* theText, const char* theCaption, MessageIcon theIcon,
                           const std::vector<const char*>& theButtons, int32_t theDefault) override;
    void SetCursorKind(CursorKind) override {}
    void ShowSystemCursor(bool) override {}
    vpwString GetClipboardText() override { return vpwString(); }
    void SetClipboardText(const vpwString&) override {}

private:
    bool mHasWindow = false;
};

} // namespace Rada
