// The application base without a window: numbered dialogs with modality and
// deferred deletion, automatic muting on focus and minimising, screen-saver
// mode's closing rules, close requests, the debug keys, and running on the
// null platform.
#include "app/RadaAppBase.h"
#include "platform/NullPlatform.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include "support/FakeClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{

using namespace Rada;

// Lets a test choose the answer to MayClose; closing is allowed unless the test says otherwise.
class TestApp : public RadaAppBase
{
public:
    bool MayClose() override { return mMayClose; }
    bool mMayClose = true;
};

// What theCode means depends on the kind: a key for key events, a button for presses, 1 or 0 for
// minimised or restored.
InputEvent Event(InputKind theKind, int32_t theX = 0, int32_t theY = 0, int32_t theCode = 0)
{
    return InputEvent{theKind, theX, theY, theCode};
}

TEST(AppBase, NumberedDialogsKeepTheTopmostModalInCharge)
{
    TestApp app;
    int deleted = 0;
    // Counts destructions, which shows when the application frees a dialog; the test deletes none
    // itself.
    struct Counted : Dialog
    {
        Counted(int32_t theId, bool theModal, int* theDeleted)
            : Dialog(nullptr, nullptr, theId, theModal, "", "", "", Dialog::BUTTONS_NONE, nullptr),
              mDeleted(theDeleted)
        {
        }
        ~Counted() override { ++*mDeleted; }
        int* mDeleted;
    };
    auto* first = new Counted(1, true, &deleted);
    auto* second = new Counted(2, true, &deleted);
    auto* modeless = new Counted(3, false, &deleted);
    WidgetManager& manager = *app.mWidgetManager;

    app.AddDialog(1, first);
    EXPECT_EQ(manager.FocusWidget(), first);
    app.AddDialog(2, second);
    app.AddDialog(3, modeless);
    // The modeless dialog came last, yet focus stays with the topmost modal one.
    EXPECT_EQ(manager.FocusWidget(), second);
    EXPECT_EQ(app.DialogCount(), 3);
    EXPECT_EQ(app.GetDialog(2), second);
    EXPECT_EQ(app.GetDialog(9), nullptr);
    // Widgets behind the modal base get no mouse.
    first->SetBounds(0, 0, 100, 100);
    second->SetBounds(200, 200, 100, 100);
    // The point 10, 10 lies in the first dialog and outside the second, so the null result comes
    // from the modal block, not from a gap.
    EXPECT_EQ(manager.GetWidgetAt(10, 10), nullptr);

    // Removal takes effect at once for lookup, focus and mouse, while the object itself lives on
    // until ProcessDeferredDeletions.
    app.RemoveDialog(2);
    EXPECT_EQ(app.GetDialog(2), nullptr);
    EXPECT_EQ(manager.FocusWidget(), first);
    EXPECT_EQ(manager.GetWidgetAt(10, 10), first);
    EXPECT_EQ(deleted, 0); // deleted after the current update, not at once
    app.ProcessDeferredDeletions();
    EXPECT_EQ(deleted, 1);

    // The same id again replaces the old dialog.
    auto* replacement = new Counted(1, false, &deleted);
    // The replacement is not modal and the other modal dialog is gone, so no widget holds the
    // focus afterwards.
    app.AddDialog(1, replacement);
    app.ProcessDeferredDeletions();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(app.GetDialog(1), replacement);
    EXPECT_EQ(manager.FocusWidget(), nullptr);
    app.RemoveDialog(1);
    app.RemoveDialog(3);
    app.ProcessDeferredDeletions();
    // Four is all of them: the second, the first, its replacement and the modeless one.
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(app.DialogCount(), 0);
}

TEST(AppBase, LosingFocusOrMinimisingMutesAutomatically)
{
    // The steps run in order on one application, so each row gives the state after all events so
    // far. MuteCount includes the automatic mute: 1 from the user plus 1 makes 2. The application
    // becomes active again when it has both the focus and its window back.
    struct Step
    {
        InputEvent What;
        int32_t MuteCount, AutoMuteCount;
        bool Active;
    } steps[] = {
        {Event(InputKind::FocusLost), 2, 1, false},
        {Event(InputKind::Minimised, 0, 0, 1), 2, 1, false}, // already inactive: no second mute
        {Event(InputKind::FocusGained), 2, 1, false},        // still minimised
        {Event(InputKind::Minimised, 0, 0, 0), 1, 0, true},
    };
    TestApp app;
    // Ending at 1 again shows that the automatic mute is undone and this one is kept.
    app.mMuteCount = 1; // the user's own mute, read from the settings
    app.mActive = true;
    for (const Step& s : steps)
    {
        app.HandleEvent(s.What);
        EXPECT_EQ(app.mMuteCount, s.MuteCount);
        EXPECT_EQ(app.mAutoMuteCount, s.AutoMuteCount);
        EXPECT_EQ(app.mActive, s.Active);
    }
}

TEST(AppBase, CloseRequestsAskMayClose)
{
    for (bool allowed : {true, false})
    {
        TestApp app;
        app.mMayClose = allowed;
        app.HandleEvent(Event(InputKind::Close));
        EXPECT_EQ(app.mShuttingDown, allowed);
    }
}

TEST(AppBase, ScreenSaverModeEndsOnInput)
{
    // Small mouse movement must not end the mode: three new positions are let through and the
    // fourth ends it. Repeated positions do not count, so five events at 1, 1 are one move. A key
    // release has no effect, unlike a key press.
    struct Case
    {
        const char* What;
        std::vector<InputEvent> Events;
        bool Ends;
    } cases[] = {
        {"key press", {Event(InputKind::KeyDown, 0, 0, 'A')}, true},
        {"button press", {Event(InputKind::MouseDown, 5, 5, 1)}, true},
        {"losing activation", {Event(InputKind::FocusLost)}, true},
        {"three moves",
         {Event(InputKind::MouseMove, 1, 1), Event(InputKind::MouseMove, 2, 2),
          Event(InputKind::MouseMove, 3, 3)},
         false},
        {"the fourth new position",
         {Event(InputKind::MouseMove, 1, 1), Event(InputKind::MouseMove, 2, 2),
          Event(InputKind::MouseMove, 3, 3), Event(InputKind::MouseMove, 4, 4)},
         true},
        {"moves to the same place",
         {Event(InputKind::MouseMove, 1, 1), Event(InputKind::MouseMove, 1, 1),
          Event(InputKind::MouseMove, 1, 1), Event(InputKind::MouseMove, 1, 1),
          Event(InputKind::MouseMove, 1, 1)},
         false},
        {"key release", {Event(InputKind::KeyUp, 0, 0, 'A')}, false},
    };
    for (const Case& c : cases)
    {
        // A new application for each case, so that the count of moves does not carry over.
        TestApp app;
        app.mScreenSaverMode = true;
        for (const InputEvent& e : c.Events)
            app.HandleEvent(e);
        EXPECT_EQ(app.mShuttingDown, c.Ends) << c.What;
    }
}

TEST(AppBase, DebugKeysNeedCtrlShiftDAndF10WritesAScreenshot)
{
    TestApp app;
    TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    // Screenshots go below mDataFolder, so a temporary folder keeps them out of the real data.
    app.mDataFolder = folder.c_str();
    app.mScreenImage.Create(4, 3);
    // A full press and release; the modifiers are sent apart because they have to be down while D
    // is pressed.
    auto key = [&](int32_t theKey)
    {
        app.HandleEvent(Event(InputKind::KeyDown, 0, 0, theKey));
        app.HandleEvent(Event(InputKind::KeyUp, 0, 0, theKey));
    };
    // KEY_F1 + 9 is F10. Before the debug keys are on, it creates no folder.
    key(KEY_F1 + 9);
    EXPECT_FALSE(std::filesystem::exists(folder / "_screenshots"));
    app.HandleEvent(Event(InputKind::KeyDown, 0, 0, KEY_CONTROL));
    app.HandleEvent(Event(InputKind::KeyDown, 0, 0, KEY_SHIFT));
    key('D');
    app.HandleEvent(Event(InputKind::KeyUp, 0, 0, KEY_SHIFT));
    app.HandleEvent(Event(InputKind::KeyUp, 0, 0, KEY_CONTROL));
    EXPECT_TRUE(app.DebugKeysOn());
    // Two presses give two numbered files, so the second does not overwrite the first.
    key(KEY_F1 + 9);
    key(KEY_F1 + 9);
    EXPECT_TRUE(std::filesystem::exists(folder / "_screenshots" / "0.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "_screenshots" / "1.png"));
}

TEST(AppBase, WithoutAPlatformEverythingRunsHeadless)
{
    // No platform set: message boxes answer with their default, the window
    // and clipboard calls do nothing, and the loop draws without presenting.
    FakeClock clock;
    TestApp app;
    app.SetClock(&clock);
    app.mScreenImage.Create(4, 3);
    struct Case
    {
        // Each expected answer is the affirmative button; the warning icon flag does not alter it.
        int32_t Flags, Answer;
    } cases[] = {{RadaAppBase::MB_OK, RadaAppBase::IDOK},
                 {RadaAppBase::MB_OKCANCEL, RadaAppBase::IDOK},
                 {RadaAppBase::MB_YESNO | RadaAppBase::MB_ICONWARNING, RadaAppBase::IDYES}};
    for (const Case& c : cases)
        EXPECT_EQ(app.MessageBox("text", "caption", c.Flags), c.Answer) << c.Flags;
    // Without a platform the text is dropped, and reading gives an empty string.
    app.SetClipboardText("copied");
    EXPECT_TRUE(app.GetClipboardText().IsEmpty());
    app.MinimizeWindow();
    app.SetScreenMode(false);
    app.PumpEvents();
    app.Draw();
    // The frame is counted as drawn although there is nowhere to present it.
    EXPECT_EQ(app.mDrawCount, 1);
    EXPECT_EQ(app.mPresentCount, 0);

    // A null platform with a window presents the frame.
    TestApp windowed;
    windowed.SetClock(&clock);
    windowed.mScreenImage.Create(4, 3);
    NullPlatform platform;
    vpwString error;
    // Asserted, because the presenting checked below depends on this window.
    ASSERT_TRUE(platform.CreateMainWindow(WindowSpec(), error));
    windowed.SetPlatform(&platform);
    windowed.Draw();
    EXPECT_EQ(windowed.mPresentCount, 1);
}

} // namespace
