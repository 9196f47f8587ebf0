// Widget: one rectangle on screen, held in z-order by the WidgetManager. The
// manager hands it mouse input (coordinates relative to X, Y), keyboard input
// while it has the focus, one Update per logic tick, and a Draw when it is
// dirty. Subclasses override the Handle... operations and Draw.
//
// Rules: a widget lives in at most one manager, between Add and Remove;
// removing does not delete it (owners delete, usually through the
// application's deferred deletion). Call MarkDirty after every visual change;
// moves and visibility changes are noticed by the manager, but go through
// SetBounds and SetVisible all the same.
#pragma once

#include "graphics/Color.h"
#include "graphics/Rect.h"
#include "input/KeyCode.h"
#include "input/MouseButton.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class Graphics;
class WidgetManager;

struct Insets
{
    int32_t mLeft = 0;
    int32_t mTop = 0;
    int32_t mRight = 0;
    int32_t mBottom = 0;
};

class Widget
{
public:
    Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    virtual void HandleAdded(WidgetManager* theManager);
    virtual void HandleRemoved(WidgetManager* theManager);
    virtual void HandleOrderChanged() {}
    virtual void SetVisible(bool theVisible);
    virtual void SetColorsRgba(const int32_t theColors[][4], int32_t theCount);
    virtual void SetColorsRgb(const int32_t theColors[][3], int32_t theCount);
    virtual void SetColor(int32_t theIndex, const Color& theColor);
    virtual Color GetColor(int32_t theIndex);
    // Keeps the widget drawn after all others (used by CursorWidget).
    virtual void SetDrawLast(bool theDrawLast) { mDrawLast = theDrawLast; }
    virtual void SetDisabled(bool theDisabled);
    virtual void ShowFingerCursor(bool theFinger);
    virtual void SetBounds(const Rect& theRect);
    virtual void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight);
    virtual void MoveTo(int32_t theX, int32_t theY);
    virtual bool AcceptsFocus() { return false; }
    virtual void Draw(Graphics*) {}
    virtual void Update();
    virtual void UpdateSmooth(double) {}
    virtual void HandleFocusGained();
    virtual void HandleFocusLost();
    virtual void HandleChar(char) {}
    virtual void HandleKeyDown(int32_t theKey);
    virtual void HandleKeyUp(int32_t) {}
    virtual void HandleMouseEnter();
    virtual void HandleMouseLeave();
    virtual void HandleMouseMove(int32_t, int32_t) {}
    virtual void HandlePress([[maybe_unused]] int32_t theX, [[maybe_unused]] int32_t theY,
                             [[maybe_unused]] MouseButton theButton, [[maybe_unused]] int32_t theCount)
    {
    }
    virtual void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode);
    virtual void HandleRelease([[maybe_unused]] int32_t theX, [[maybe_unused]] int32_t theY,
                               [[maybe_unused]] MouseButton theButton, [[maybe_unused]] int32_t theCount)
    {
    }
    virtual void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode);
    virtual void HandleReleaseAt(int32_t theX, int32_t theY);
    virtual void HandleDrag(int32_t, int32_t) {}
    virtual void HandleWheel(int32_t) {}
    virtual bool IsPointVisible(int32_t, int32_t) { return true; }
    virtual bool IsBehindDialog();
    virtual bool Contains(int32_t theX, int32_t theY);
    virtual Rect GetInsetRect();
    virtual Rect GetRect();
    virtual bool Intersects(Widget* theOther);
    virtual void MarkAllDirty();
    virtual void MarkDirty();

    // Places the widget relative to theOther by the flag bits (LAY_...),
    // applied in increasing order; the result goes through SetBounds.
    void Layout(int32_t theFlags, Widget* theOther, int32_t theDx, int32_t theDy, int32_t theDw,
                int32_t theDh);

    bool DrawLast() const { return mDrawLast; }

    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Dirty = true;
    // Where the manager last drew the widget (screen pixels; empty when it is
    // not on screen): a widget moved by any means is redrawn at both places.
    Rect ShownRect;
    bool Visible = true;
    bool MouseVisible = true;
    bool Clip = true;
    bool Disabled = false;
    bool HasFocus = false;
    bool IsDown = false;
    bool IsOver = false;
    bool HasTransparencies = false;
    bool HasAlpha = false;
    Insets MouseInsets;
    bool DoFinger = false;
    WidgetManager* Manager = nullptr;
    Widget* TabPrev = nullptr;
    Widget* TabNext = nullptr;
    std::vector<Color> Colors;
    int32_t UpdateCount = 0;

private:
    bool mDrawLast = false;
};

enum LayoutFlag : int32_t
{
    LAY_SameWidth = 0x1,
    LAY_SameHeight = 0x2,
    LAY_SetLeft = 0x10,
    LAY_SetTop = 0x20,
    LAY_SetWidth = 0x40,
    LAY_SetHeight = 0x80,
    LAY_Above = 0x100,
    LAY_Below = 0x200,
    LAY_Right = 0x400,
    LAY_Left = 0x800,
    LAY_SameLeft = 0x1000,
    LAY_SameRight = 0x2000,
    LAY_SameTop = 0x4000,
    LAY_SameBottom = 0x8000,
    LAY_GrowToRight = 0x10000,
    LAY_GrowToLeft = 0x20000,
    LAY_GrowToTop = 0x40000,
    LAY_GrowToBottom = 0x80000,
    LAY_HCenter = 0x100000,
    LAY_VCenter = 0x200000,
};

} // namespace Rada
