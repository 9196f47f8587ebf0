// Shared fixture of the widget tree tests: a probe widget that logs what it
// receives, a host, a button and edit listener, and the tree fixture itself.
#pragma once

#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "widgets/ButtonWidget.h"
#include "widgets/Dialog.h"
#include "widgets/EditWidget.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetTreeKit
{

using namespace Rada;

// Records every event a widget receives as "name:Event".
struct Log
{
    // In order of arrival. Probes that share one log can thus be checked for the order between
    // them.
    std::vector<std::string> Events;
    void Add(const std::string& theEvent) { Events.push_back(theEvent); }
    // Compares whole entries, so "a:Up1" is not found in "a:Up17". Says nothing about order or how
    // often.
    bool Has(const std::string& theEvent) const
    {
        for (const std::string& e : Events)
            if (e == theEvent)
                return true;
        return false;
    }
};

// The widget under observation in the tree tests. Enter, leave, focus and key-down events also go
// on to the base class; the other handlers only log.
class Probe : public Widget
{
public:
    // Writes the rectangle straight into the fields. The name is copied, the log is only pointed
    // to and must outlive the probe.
    Probe(const char* theName, Log* theLog, int32_t theX, int32_t theY, int32_t theW, int32_t theH)
        : mName(theName), mLog(theLog)
    {
        X = theX;
        Y = theY;
        Width = theW;
        Height = theH;
    }
    bool AcceptsFocus() override { return mFocusable; }
    void HandleMouseEnter() override
    {
        Widget::HandleMouseEnter();
        Note("Enter");
    }
    void HandleMouseLeave() override
    {
        Widget::HandleMouseLeave();
        Note("Leave");
    }
    void HandlePress(int32_t x, int32_t y, MouseButton b, int32_t c) override
    {
        // Position, button number and click count: a double right click at 10,10 on "a" reads
        // "a:Press10,10/1x2".
        Note("Press" + std::to_string(x) + "," + std::to_string(y) + "/" +
             std::to_string(static_cast<int32_t>(b)) + "x" + std::to_string(c));
    }
    void HandleRelease(int32_t, int32_t, MouseButton b, int32_t) override
    {
        Note("Release" + std::to_string(static_cast<int32_t>(b)));
    }
    void HandleDrag(int32_t x, int32_t y) override
    {
        Note("Drag" + std::to_string(x) + "," + std::to_string(y));
    }
    void HandleFocusGained() override
    {
        Widget::HandleFocusGained();
        Note("Focus");
    }
    void HandleFocusLost() override
    {
        Widget::HandleFocusLost();
        Note("Blur");
    }
    void HandleKeyDown(int32_t k) override
    {
        // Logged before the base class acts, so anything the base handler sets off appears later
        // in the log.
        Note("Down" + std::to_string(k));
        Widget::HandleKeyDown(k);
    }
    void HandleKeyUp(int32_t k) override { Note("Up" + std::to_string(k)); }
    void HandleChar(char c) override { Note(std::string("Char") + c); }
    void Update() override
    {
        // Logged first, so the entry is there even when the callback removes this widget. The
        // check is needed because calling an empty std::function throws.
        Note("Update");
        if (mOnUpdate)
            mOnUpdate();
    }
    // Ignores the graphics, which lets tests call the manager's Draw with nullptr.
    void Draw(Graphics*) override { Note("Draw"); }

    bool mFocusable = false;
    std::function<void()> mOnUpdate;

private:
    void Note(const std::string& theEvent) { mLog->Add(mName + ":" + theEvent); }
    std::string mName;
    Log* mLog;
};

// Keeps whatever the manager and the widgets hand to the host in public fields, where tests can
// read it or set it beforehand.
class TestHost : public WidgetHost
{
public:
    void SetCursorKind(CursorKind theKind) override { mCursor = theKind; }
    vpwString GetClipboardText() override { return mClipboard; }
    void SetClipboardText(const vpwString& theText) override { mClipboard = theText; }
    // Null until a test sets it. A dialog created without a listener reports its buttons here.
    ButtonListener* HostButtonListener() override { return mListener; }
    void HandleHostChar(char theChar) override { mHostChars.push_back(theChar); }

    CursorKind mCursor = CURSOR_POINTER;
    vpwString mClipboard;
    ButtonListener* mListener = nullptr;
    std::string mHostChars;
};

// Serves buttons and edit fields alike. Button events are the name followed directly by the id, as
// in "Clicked5".
class RecordingListener : public ButtonListener, public EditListener
{
public:
    void OnButtonEnter(int32_t id) override { Events.push_back("Enter" + std::to_string(id)); }
    void OnButtonLeave(int32_t id) override { Events.push_back("Leave" + std::to_string(id)); }
    void OnButtonPressed(int32_t id) override { Events.push_back("Pressed" + std::to_string(id)); }
    void OnButtonClicked(int32_t id) override { Events.push_back("Clicked" + std::to_string(id)); }
    void OnButtonHeld(int32_t id) override { Events.push_back("Held" + std::to_string(id)); }
    bool AllowText(int32_t, const vpwString& theText) override
    {
        // Refuses exactly one text, compared as a whole. An empty mRefuse allows everything, so
        // the empty text itself can't be refused.
        return mRefuse.empty() || mRefuse != theText.Text();
    }
    void OnEditEntered(int32_t, const vpwString& theText) override
    {
        Events.push_back(std::string("Entered:") + theText.Text());
    }
    bool Has(const std::string& e) const
    {
        for (const std::string& x : Events)
            if (x == e)
                return true;
        return false;
    }
    std::vector<std::string> Events;
    std::string mRefuse;
};

// The host comes before the manager that takes its address: members are built in this order and
// destroyed in reverse. Each test gets a fresh fixture.
struct Tree : ::testing::Test
{
    TestHost mHost;
    WidgetManager mManager{&mHost};
    Log mLog;
};

} // namespace WidgetTreeKit
