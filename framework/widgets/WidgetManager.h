// WidgetManager: the one z-ordered list of widgets of the application (first
// drawn first, the last is in front). It turns window input into calls on the
// widget under the mouse, the widget holding a mouse button (capture) or the
// widget with the keyboard focus; it updates every widget once per tick and
// redraws the areas of the screen that changed.
//
// Drawing keeps a list of dirty areas (screen pixels): a widget marked dirty
// adds its rectangle, one that moved, appeared, vanished or left adds where it
// was shown and where it is now. Draw merges the areas that overlap and
// redraws each area alone, clipped to it: every visible widget that touches
// it, back to front, from the frontmost opaque widget that covers it. A widget
// that is not clipped (Clip false) may draw anywhere, so marking it dirty
// redraws the whole screen, as MarkAllDirty does.
//
// A screen may name a backdrop (SetBackdrop): the widgets from the back up to
// one widget, which mostly stand still. They are drawn into a picture of
// their own, and an area whose opaque cover lies among them copies their
// pixels from it instead of drawing them again; where one of them changed,
// the picture is drawn again before an area copies from there.
//
//     WidgetManager manager(host); manager.Add(&screen);
//     manager.MouseMove(x, y); manager.Update(); manager.Draw(graphics);
//
// Rules: widgets are not owned (Remove does not delete); a widget may remove
// itself or others during its Update; positions are screen pixels.
#pragma once

#include "graphics/MemoryImage.h"
#include "widgets/Widget.h"
#include "widgets/WidgetHost.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class CursorWidget;

class WidgetManager
{
public:
    static constexpr int32_t KEY_TABLE_SIZE = 255;

    explicit WidgetManager(WidgetHost* theHost);
    WidgetManager(const WidgetManager&) = delete;
    WidgetManager& operator=(const WidgetManager&) = delete;
    ~WidgetManager();

    // [SECTION] Z-order
    void Add(Widget* theWidget);
    void Remove(Widget* theWidget);
    void MoveToFront(Widget* theWidget);
    void MoveBehind(Widget* theWidget, Widget* theOther);
    void MoveInFront(Widget* theWidget, Widget* theOther);
    bool Contains(const Widget* theWidget) const;
    int32_t IndexOf(const Widget* theWidget) const;
    const std::vector<Widget*>& Widgets() const { return mWidgets; }
    bool IsBehindDialog(const Widget* theWidget) const;

    // [SECTION] Focus, modality, popup, cursor
    void SetKeyFocus(Widget* theWidget);
    void SetModalBase(Widget* theWidget);
    void SetPopup(Widget* thePopup) { mPopup = thePopup; }
    void EnableCursorWidget(bool theEnabled);
    CursorWidget* GetCursorWidget() const { return mCursorWidget; }
    bool CursorWidgetEnabled() const { return mCursorEnabled; }

    // [SECTION] Input (click code: >0 left with count, <0 right, 3 middle)
    void MouseMove(int32_t theX, int32_t theY);
    void MouseDown(int32_t theX, int32_t theY, int32_t theClickCode);
    void MouseUp(int32_t theX, int32_t theY, int32_t theClickCode);
    void MouseDrag(int32_t theX, int32_t theY);
    void MouseWheel(int32_t theDelta);
    void MouseExit();
    void KeyDown(int32_t theKey);
    void KeyUp(int32_t theKey);
    void KeyChar(char theChar);
    void FocusGained();
    void FocusLost();
    bool IsKeyDown(int32_t theKey) const;
    // Re-finds the widget under the last mouse position (after a widget moved,
    // appeared or vanished).
    void RehupMouse();
    // Forgets the widget as over, capture and focus widget (a widget that was disabled).
    void ForgetWidget(Widget* theWidget);
    Widget* GetWidgetAt(int32_t theX, int32_t theY) const;

    // [SECTION] Update and drawing
    void Update();
    void UpdateSmooth(double theFraction);
    // Redraws the dirty areas (see above) and clears every widget's Dirty flag.
    // Each widget draws in its own copy of theGraphics, translated to the
    // widget and clipped to the area and, when Clip is set, to the widget (a
    // null theGraphics is passed on as it is). Returns whether anything was drawn.
    bool Draw(Graphics* theGraphics);
    // The areas the last Draw redrew, disjoint, in destination pixels.
    const std::vector<Rect>& DrawnAreas() const { return mDrawnAreas; }
    // The widgets from the back up to theTop (inclusive) form the backdrop (see
    // above); null, or theTop leaving the manager, turns it off.
    void SetBackdrop(Widget* theTop);
    Widget* BackdropTop() const { return mBackdropTop; }
    // The whole screen is redrawn at the next Draw.
    void MarkAllDirty();
    // theArea (screen pixels) is redrawn at the next Draw.
    void MarkDirtyArea(const Rect& theArea);
    bool SomethingToDraw() const { return mSomethingToDraw; }
    void SetSomethingToDraw() { mSomethingToDraw = true; }

    WidgetHost* Host() const { return mHost; }
    bool AppHasFocus() const { return mAppHasFocus; }
    int32_t Tick() const { return mTick; }
    Widget* FocusWidget() const { return mFocus; }
    Widget* OverWidget() const { return mOver; }
    Widget* CaptureWidget() const { return mCapture; }
    int32_t CaptureButtons() const { return mCaptureButtons; }
    int32_t ButtonsDown() const { return mButtonsDown; }
    int32_t MouseX() const { return mMouseX; }
    int32_t MouseY() const { return mMouseY; }
    void SetScreenSize(int32_t theWidth, int32_t theHeight);
    int32_t ScreenWidth() const { return mScreenWidth; }
    int32_t ScreenHeight() const { return mScreenHeight; }

private:
    void Insert(Widget* theWidget, size_t thePosition);
    void Unlink(Widget* theWidget);
    void KeepCursorInFront();
    void MoveCursorWidget();
    // The bit of a button in ButtonsDown.
    static int32_t ButtonBit(MouseButton theButton) { return 1 << static_cast<int32_t>(theButton); }
    void SetOver(Widget* theWidget);
    // Adds the areas of the widgets that are dirty, moved, appeared or vanished since the last Draw.
    void CollectChangedWidgets();
    // Merges overlapping areas (and near ones when little is wasted) until all are disjoint.
    static void MergeAreas(std::vector<Rect>& theAreas);
    void DrawArea(Graphics* theGraphics, const Rect& theArea, bool& theDrew);
    // Draws the visible widgets of mDrawList from theFirst on that touch theArea.
    void DrawWidgets(Graphics* theGraphics, const Rect& theArea, size_t theFirst, size_t theEnd,
                     bool& theDrew);
    // The frontmost visible opaque widget of mDrawList before theEnd that covers
    // theArea; theEnd when there is none.
    size_t OpaqueCover(const Rect& theArea, size_t theEnd) const;
    // One past the backdrop's top in mWidgets; 0 without a backdrop.
    size_t BackdropEnd() const;
    void MarkBackdropStale(const Rect& theArea);
    // Draws the stale parts of the backdrop picture that touch theArea again.
    void RefreshBackdrop(const Graphics& theGraphics, const Rect& theArea);

    WidgetHost* mHost;
    std::vector<Widget*> mWidgets;
    Widget* mFocus = nullptr;
    Widget* mOver = nullptr;
    Widget* mCapture = nullptr;
    int32_t mCaptureButtons = 0;
    int32_t mMouseX = -1;
    int32_t mMouseY = -1;
    int32_t mButtonsDown = 0;
    Widget* mModalBase = nullptr;
    Widget* mPopup = nullptr;
    CursorWidget* mCursorWidget = nullptr;
    bool mCursorEnabled = false;
    bool mKeysDown[KEY_TABLE_SIZE] = {};
    int32_t mTick = 0;
    bool mAppHasFocus = true;
    int32_t mScreenWidth = 800;
    int32_t mScreenHeight = 600;
    bool mSomethingToDraw = true;
    bool mAllDirty = true;
    std::vector<Rect> mDirtyAreas;
    std::vector<Rect> mDrawnAreas;
    // The widget list as Draw walks it (kept to spare an allocation per frame).
    std::vector<Widget*> mDrawList;
    Widget* mBackdropTop = nullptr;
    // The backdrop widgets as drawn (screen pixels), and its parts that no
    // longer show them as they are.
    MemoryImage mBackdrop;
    std::vector<Rect> mBackdropStale;
    bool mBackdropAllStale = true;
    // One past the backdrop's top in mDrawList during a Draw that may use the picture; 0 otherwise.
    size_t mBackdropDrawEnd = 0;
    // Position of the update walk; Remove and Insert adjust it so that the
    // walk survives changes to the list made by the widgets it updates.
    int64_t mWalkIndex = -1;
    bool mWalking = false;
    // Position of the frontmost dialog (-1: none); worked out again after the list changed.
    mutable int64_t mFrontDialog = -1;
    mutable bool mFrontDialogKnown = false;
};

} // namespace Rada
