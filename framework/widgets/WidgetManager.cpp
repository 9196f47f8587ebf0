/*
 * Keeps the widgets of one screen in a back-to-front list and passes mouse, keyboard, update and
 * draw calls to them. Mouse events find their target by walking the list from the front, unless a
 * widget has captured the mouse, while keys and the wheel go to the focused widget. Handlers may
 * add, remove or reorder widgets while they run, so state is changed before a handler is called
 * and checked again after it, and the walk index is corrected on list changes. Drawing gathers the
 * rectangles that changed, merges them and redraws just those, starting at the frontmost opaque
 * widget that covers each one. The rearmost widgets can be declared a backdrop, whose pixels are
 * kept in a picture and copied instead of being drawn again.
 */
#include "widgets/WidgetManager.h"

#include "graphics/Graphics.h"
#include "widgets/CursorWidget.h"
#include "widgets/Dialog.h"

#include <algorithm>

namespace Rada
{

// The cursor widget belongs to the manager and exists from the start, but it joins the list only
// through EnableCursorWidget. The host may be null; KeyChar checks for that.
WidgetManager::WidgetManager(WidgetHost* theHost) : mHost(theHost), mCursorWidget(new CursorWidget()) {}

WidgetManager::~WidgetManager()
{
    // Widgets outlive the manager in some owners' orders; leave none pointing here.
    std::vector<Widget*> widgets = mWidgets;
    // The list is emptied before the callbacks, so a widget that calls Remove from HandleRemoved
    // finds itself already gone and the call returns at once.
    mWidgets.clear();
    for (Widget* widget : widgets)
        widget->HandleRemoved(this);
    // Deleted last, because an enabled cursor widget is also in the copied list and has just had
    // its HandleRemoved call.
    delete mCursorWidget;
}

// [SECTION] Z-order

bool WidgetManager::Contains(const Widget* theWidget) const
{
    return IndexOf(theWidget) >= 0;
}

int32_t WidgetManager::IndexOf(const Widget* theWidget) const
{
    // A linear search by address. The pointer is never dereferenced, so even a pointer to a
    // deleted widget can be asked about.
    auto it = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
    return it == mWidgets.end() ? -1 : static_cast<int32_t>(it - mWidgets.begin());
}

// Together with Unlink this keeps the front dialog cache and a running walk in step with the list,
// so list changes should go through these two. Inserting at or behind the walk index shifts the
// current widget up by one: with the walk at 2, an insert at 1 or 2 moves it to 3. An insert
// further forward is reached later in the same walk.
void WidgetManager::Insert(Widget* theWidget, size_t thePosition)
{
    mWidgets.insert(mWidgets.begin() + static_cast<std::ptrdiff_t>(thePosition), theWidget);
    mFrontDialogKnown = false;
    if (mWalking && static_cast<int64_t>(thePosition) <= mWalkIndex)
        ++mWalkIndex;
}

// Takes the widget out of the list without telling it and without touching focus, capture or
// pointer state, so that the reordering methods can insert it again at once. Unknown widgets are
// ignored.
void WidgetManager::Unlink(Widget* theWidget)
{
    int32_t index = IndexOf(theWidget);
    if (index < 0)
        return;
    // A widget that leaves the backdrop no longer shows in its picture.
    if (theWidget == mBackdropTop)
        mBackdropAllStale = true;
    else if (static_cast<size_t>(index) < BackdropEnd())
        MarkBackdropStale(theWidget->ShownRect);
    // The erase has to follow the backdrop test above, which compares the old index with the old
    // backdrop end.
    mWidgets.erase(mWidgets.begin() + index);
    mFrontDialogKnown = false;
    // Stepping back makes the loop's increment land on the widget that slid into the gap. Removing
    // index 0 while the walk stands at 0 gives -1, which is why the index is signed.
    if (mWalking && index <= mWalkIndex)
        --mWalkIndex;
}

// Needed after each insert that may land at the end of the list. It does nothing while the cursor
// is disabled or already last.
void WidgetManager::KeepCursorInFront()
{
    if (!mCursorEnabled || mWidgets.empty() || mWidgets.back() == mCursorWidget)
        return;
    Unlink(mCursorWidget);
    Insert(mCursorWidget, mWidgets.size());
}

void WidgetManager::Add(Widget* theWidget)
{
    if (theWidget == nullptr || Contains(theWidget))
        return;
    // A widget belongs to one manager at a time, so the previous one must drop its pointers to it
    // first.
    if (theWidget->Manager != nullptr && theWidget->Manager != this)
        theWidget->Manager->Remove(theWidget);
    Insert(theWidget, mWidgets.size());
    theWidget->HandleAdded(this);
    theWidget->MarkDirty();
    KeepCursorInFront();
    // The new widget may now lie under a pointer that has not moved, so the hover state is worked
    // out again.
    RehupMouse();
}

void WidgetManager::Remove(Widget* theWidget)
{
    if (!Contains(theWidget))
        return;
    // A widget that does not clip may have painted outside its rectangle, so marking ShownRect
    // alone could leave remains on screen.
    if (!theWidget->Clip && !theWidget->ShownRect.IsEmpty())
        MarkAllDirty();
    // Both this call and Unlink read ShownRect, so they must come before it is cleared.
    MarkDirtyArea(theWidget->ShownRect);
    Unlink(theWidget);
    theWidget->ShownRect = Rect();
    if (theWidget == mBackdropTop)
        SetBackdrop(nullptr);
    // From here on the manager's own pointers to the widget are dropped without leave, release or
    // focus calls; the widget hears just HandleRemoved.
    if (mOver == theWidget)
        mOver = nullptr;
    if (mCapture == theWidget)
    {
        mCapture = nullptr;
        mCaptureButtons = 0;
    }
    if (mFocus == theWidget)
        mFocus = nullptr;
    // A modal base or popup that leaves must not be left dangling either.
    if (mModalBase == theWidget)
        mModalBase = nullptr;
    if (mPopup == theWidget)
        mPopup = nullptr;
    // Called last, when the manager holds no pointer to the widget any more, so the handler sees
    // the finished state.
    theWidget->HandleRemoved(this);
}

// The list end is the front. When the cursor widget is enabled it is put back behind the moved
// widget in the list, and so is still drawn over it.
void WidgetManager::MoveToFront(Widget* theWidget)
{
    if (!Contains(theWidget))
        return;
    Unlink(theWidget);
    Insert(theWidget, mWidgets.size());
    KeepCursorInFront();
    theWidget->MarkDirty();
    theWidget->HandleOrderChanged();
}

void WidgetManager::MoveBehind(Widget* theWidget, Widget* theOther)
{
    if (!Contains(theWidget) || theWidget == theOther)
        return;
    Unlink(theWidget);
    // Looked up after Unlink, because taking the widget out can shift the other one. With A, B, C,
    // moving A behind C finds C at 1 and gives B, A, C. If the other widget is not in the list,
    // the widget goes to the end.
    int32_t other = IndexOf(theOther);
    Insert(theWidget, other < 0 ? mWidgets.size() : static_cast<size_t>(other));
    theWidget->MarkAllDirty();
    theWidget->HandleOrderChanged();
}

void WidgetManager::MoveInFront(Widget* theWidget, Widget* theOther)
{
    if (!Contains(theWidget) || theWidget == theOther)
        return;
    Unlink(theWidget);
    int32_t other = IndexOf(theOther);
    // The place after the other widget, again counted without the moved one: with A, B, C, moving
    // A in front of B finds B at 0, inserts at 1 and gives B, A, C.
    Insert(theWidget, other < 0 ? mWidgets.size() : static_cast<size_t>(other) + 1);
    KeepCursorInFront();
    theWidget->MarkDirty();
    theWidget->HandleOrderChanged();
}

bool WidgetManager::IsBehindDialog(const Widget* theWidget) const
{
    // Every sprite asks this on every update: the frontmost dialog is looked
    // for again only after the list changed.
    if (!mFrontDialogKnown)
    {
        // -1 stands for no dialog, and that answer is cached as well, so a screen without dialogs
        // is not searched again until the list changes.
        mFrontDialog = -1;
        for (size_t i = mWidgets.size(); i-- > 0;)
            if (dynamic_cast<Dialog*>(mWidgets[i]) != nullptr)
            {
                mFrontDialog = static_cast<int64_t>(i);
                break;
            }
        mFrontDialogKnown = true;
    }
    // A widget that is null or not in the list counts as not behind a dialog; neither does the
    // front dialog itself, since the comparison is strict.
    if (mFrontDialog < 0 || theWidget == nullptr)
        return false;
    // The widget being updated is where the update walk stands.
    if (mWalking && mWalkIndex >= 0 && mWalkIndex < static_cast<int64_t>(mWidgets.size()) &&
        mWidgets[static_cast<size_t>(mWalkIndex)] == theWidget)
        return mWalkIndex < mFrontDialog;
    const int32_t index = IndexOf(theWidget);
    return index >= 0 && index < mFrontDialog;
}

// [SECTION] Focus, modality, cursor

void WidgetManager::SetKeyFocus(Widget* theWidget)
{
    if (theWidget == mFocus)
        return;
    if (mFocus != nullptr)
        mFocus->HandleFocusLost();
    // Membership is tested after the old widget's HandleFocusLost, which may have removed the new
    // one; a widget outside the list leaves nobody focused.
    mFocus = Contains(theWidget) ? theWidget : nullptr;
    // While the application is in the background the widget is only remembered; FocusGained tells
    // it later.
    if (mFocus != nullptr && mAppHasFocus)
        mFocus->HandleFocusGained();
}

// Widgets behind the base stop getting mouse input, since GetWidgetAt ends its search there. Those
// that already hold the pointer, the capture or the focus are made to let go here. The base itself
// and widgets in front of it keep theirs.
void WidgetManager::SetModalBase(Widget* theWidget)
{
    mModalBase = Contains(theWidget) ? theWidget : nullptr;
    if (mModalBase == nullptr)
        return;
    int32_t base = IndexOf(mModalBase);
    auto before = [&](Widget* w) { return w != nullptr && IndexOf(w) < base; };
    if (before(mOver))
    {
        Widget* over = mOver;
        // Each pointer is cleared before its callback, so a handler that calls back into the
        // manager finds the widget already released.
        mOver = nullptr;
        over->HandleMouseLeave();
    }
    if (before(mCapture))
    {
        Widget* capture = mCapture;
        int32_t buttons = mCaptureButtons;
        mCapture = nullptr;
        mCaptureButtons = 0;
        // Each button the widget still holds gets its own release, with a click count of 1, so the
        // widget is not left pressed. The real release later finds no capture and reaches nobody.
        for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
            if (buttons & ButtonBit(button))
                capture->HandleMouseRelease(mMouseX - capture->X, mMouseY - capture->Y, ClickCode(button, 1));
    }
    if (before(mFocus))
    {
        Widget* focus = mFocus;
        mFocus = nullptr;
        focus->HandleFocusLost();
    }
}

void WidgetManager::EnableCursorWidget(bool theEnabled)
{
    if (theEnabled == mCursorEnabled)
        return;
    // Set before Add, so that KeepCursorInFront already treats the cursor as enabled.
    mCursorEnabled = theEnabled;
    if (theEnabled)
    {
        Add(mCursorWidget);
        MoveCursorWidget();
    }
    else
        Remove(mCursorWidget);
}

void WidgetManager::MoveCursorWidget()
{
    if (!mCursorEnabled)
        return;
    // Centres the widget on the pointer: with the mouse at 100 and a width of 32, X becomes 84.
    mCursorWidget->MoveTo(mMouseX - mCursorWidget->Width / 2, mMouseY - mCursorWidget->Height / 2);
}

// Drops pointer, capture and focus without any callback. Unlike Remove it leaves the widget in the
// list.
void WidgetManager::ForgetWidget(Widget* theWidget)
{
    if (mOver == theWidget)
        mOver = nullptr;
    if (mCapture == theWidget)
    {
        mCapture = nullptr;
        mCaptureButtons = 0;
    }
    if (mFocus == theWidget)
        mFocus = nullptr;
}

// [SECTION] Mouse

Widget* WidgetManager::GetWidgetAt(int32_t theX, int32_t theY) const
{
    for (size_t i = mWidgets.size(); i-- > 0;)
    {
        Widget* widget = mWidgets[i];
        if (widget->Visible && widget->MouseVisible && widget->GetInsetRect().Contains(theX, theY))
        {
            // A disabled widget still blocks the ones behind it, so the search ends with no
            // target. A point the widget declares not visible, by contrast, falls through to the
            // next widget.
            if (widget->Disabled)
                return nullptr;
            if (widget->IsPointVisible(theX - widget->X, theY - widget->Y))
                return widget;
        }
        // Tested after the widget itself, so the modal base can still be hit but nothing behind it
        // can.
        if (widget == mModalBase)
            break;
    }
    return nullptr;
}

void WidgetManager::SetOver(Widget* theWidget)
{
    Widget* old = mOver;
    mOver = theWidget;
    if (old != nullptr)
        old->HandleMouseLeave();
    // The leave handler may have removed the new widget or moved the pointer elsewhere, so enter
    // is sent only if it is still the current one. The same check guards the move after enter.
    if (theWidget != nullptr && mOver == theWidget)
    {
        theWidget->HandleMouseEnter();
        if (mOver == theWidget)
            theWidget->HandleMouseMove(mMouseX - theWidget->X, mMouseY - theWidget->Y);
    }
}

void WidgetManager::MouseMove(int32_t theX, int32_t theY)
{
    // Compared before the position is stored. A press or release at an unchanged place thus
    // updates the hover state without sending a move.
    bool moved = theX != mMouseX || theY != mMouseY;
    mMouseX = theX;
    mMouseY = theY;
    Widget* widget = GetWidgetAt(theX, theY);
    if (widget == mOver)
    {
        if (moved && widget != nullptr)
            widget->HandleMouseMove(theX - widget->X, theY - widget->Y);
    }
    else
        SetOver(widget);
    MoveCursorWidget();
}

void WidgetManager::RehupMouse()
{
    // While a button is held the capture widget keeps the mouse.
    if (mCapture != nullptr || mMouseX < 0)
        return;
    Widget* widget = GetWidgetAt(mMouseX, mMouseY);
    if (widget != mOver)
        SetOver(widget);
}

void WidgetManager::MouseDown(int32_t theX, int32_t theY, int32_t theClickCode)
{
    int32_t bit = ButtonBit(ButtonOfClickCode(theClickCode));
    mButtonsDown |= bit;
    // Brings mOver up to date for the pressed position, since the target is taken from it below.
    MouseMove(theX, theY);
    if (mPopup != nullptr && !mPopup->Contains(theX, theY))
    {
        Widget* popup = mPopup;
        // A press outside the popup closes it, and the press still goes on to its target. Remove
        // also clears the capture if the popup held it, so the target is chosen afterwards.
        mPopup = nullptr;
        Remove(popup);
    }
    // While one button is held, further buttons go to the same widget, even when the pointer is
    // over another.
    Widget* target = mCapture != nullptr ? mCapture : mOver;
    if (target == nullptr)
        return;
    mCapture = target;
    mCaptureButtons |= bit;
    if (target->AcceptsFocus())
        SetKeyFocus(target);
    target->HandleMousePress(theX - target->X, theY - target->Y, theClickCode);
}

void WidgetManager::MouseUp(int32_t theX, int32_t theY, int32_t theClickCode)
{
    int32_t bit = ButtonBit(ButtonOfClickCode(theClickCode));
    mButtonsDown &= ~bit;
    // A release is passed on only if the matching press was captured. With left and right held,
    // releasing left clears its bit and the capture stays until right is released too.
    if (mCapture != nullptr && (mCaptureButtons & bit) != 0)
    {
        Widget* capture = mCapture;
        mCaptureButtons &= ~bit;
        // The capture ends before the handler runs, so the handler may remove the widget or start
        // something modal without a second release being sent.
        if (mCaptureButtons == 0)
            mCapture = nullptr;
        capture->HandleMouseRelease(theX - capture->X, theY - capture->Y, theClickCode);
    }
    // Hover was limited to the capture widget during the drag, so the widget now under the pointer
    // is looked up.
    MouseMove(theX, theY);
}

void WidgetManager::MouseDrag(int32_t theX, int32_t theY)
{
    if (mCapture == nullptr)
    {
        MouseMove(theX, theY);
        return;
    }
    mMouseX = theX;
    mMouseY = theY;
    // During a drag no widget but the captured one may count as hovered.
    if (mOver != nullptr && mOver != mCapture)
    {
        Widget* over = mOver;
        mOver = nullptr;
        over->HandleMouseLeave();
    }
    Widget* capture = mCapture;
    capture->HandleDrag(theX - capture->X, theY - capture->Y);
    // The drag handler may have removed the widget or ended the capture; then its pointer must not
    // be used again. Otherwise enter and leave follow its own shape, even where another widget
    // lies in front.
    if (mCapture == capture)
    {
        bool inside = capture->GetInsetRect().Contains(theX, theY) &&
                      capture->IsPointVisible(theX - capture->X, theY - capture->Y);
        if (inside && mOver != capture)
        {
            mOver = capture;
            capture->HandleMouseEnter();
        }
        else if (!inside && mOver == capture)
        {
            mOver = nullptr;
            capture->HandleMouseLeave();
        }
    }
    MoveCursorWidget();
}

// The wheel goes to the focused widget, not to the one under the pointer.
void WidgetManager::MouseWheel(int32_t theDelta)
{
    if (mFocus != nullptr)
        mFocus->HandleWheel(theDelta);
}

// The capture is kept, so a drag that leaves the window goes on.
void WidgetManager::MouseExit()
{
    if (mOver != nullptr)
    {
        Widget* over = mOver;
        mOver = nullptr;
        over->HandleMouseLeave();
    }
}

// [SECTION] Keyboard and focus

bool WidgetManager::IsKeyDown(int32_t theKey) const
{
    return theKey >= 0 && theKey < KEY_TABLE_SIZE && mKeysDown[theKey];
}

void WidgetManager::KeyDown(int32_t theKey)
{
    // Codes outside the table are not remembered as held, but the focused widget still gets them.
    if (theKey >= 0 && theKey < KEY_TABLE_SIZE)
        mKeysDown[theKey] = true;
    if (mFocus != nullptr)
        mFocus->HandleKeyDown(theKey);
}

void WidgetManager::KeyUp(int32_t theKey)
{
    if (theKey >= 0 && theKey < KEY_TABLE_SIZE)
        mKeysDown[theKey] = false;
    // Ctrl+Tab belongs to the host, as in KeyChar, so the focused widget does not hear Tab go up
    // while Control is held.
    if (theKey == KEY_TAB && mKeysDown[KEY_CONTROL])
        return;
    if (mFocus != nullptr)
        mFocus->HandleKeyUp(theKey);
}

void WidgetManager::KeyChar(char theChar)
{
    if (theChar == '\t' && mKeysDown[KEY_CONTROL])
    {
        if (mHost != nullptr)
            mHost->HandleHostChar(theChar);
        return;
    }
    if (mFocus != nullptr)
        mFocus->HandleChar(theChar);
}

// Releases each held key towards the focused widget, since key releases may not arrive while the
// application is in the background. mFocus stays set, so FocusGained returns the focus to the same
// widget.
void WidgetManager::FocusLost()
{
    mAppHasFocus = false;
    // Read before the loop, which may clear Control before it gets to Tab.
    bool control = mKeysDown[KEY_CONTROL];
    for (int32_t key = 0; key < KEY_TABLE_SIZE; ++key)
    {
        if (!mKeysDown[key])
            continue;
        mKeysDown[key] = false;
        if (mFocus != nullptr && !(key == KEY_TAB && control))
            mFocus->HandleKeyUp(key);
    }
    mButtonsDown = 0;
    if (mFocus != nullptr)
        mFocus->HandleFocusLost();
}

void WidgetManager::FocusGained()
{
    mAppHasFocus = true;
    if (mFocus != nullptr)
        mFocus->HandleFocusGained();
}

// [SECTION] Update and drawing

void WidgetManager::Update()
{
    ++mTick;
    // Remembers whether a walk was already running, so that an Update called from within a
    // widget's Update gives the outer walk its index and flag back.
    bool outer = !mWalking;
    int64_t saved = mWalkIndex;
    mWalking = true;
    for (mWalkIndex = 0; mWalkIndex < static_cast<int64_t>(mWidgets.size()); ++mWalkIndex)
    {
        Widget* widget = mWidgets[static_cast<size_t>(mWalkIndex)];
        // The tick mark keeps a widget that moves forward during the walk from being updated again
        // when the walk meets it at its new place. It is set before Update, so it also holds when
        // that call does the moving.
        if (widget->UpdateCount == mTick)
            continue;
        widget->UpdateCount = mTick;
        widget->Update();
    }
    mWalkIndex = saved;
    mWalking = !outer;
}

// Walks like Update, with the same index correction when the list changes, but without the tick
// mark.
void WidgetManager::UpdateSmooth(double theFraction)
{
    bool outer = !mWalking;
    int64_t saved = mWalkIndex;
    mWalking = true;
    for (mWalkIndex = 0; mWalkIndex < static_cast<int64_t>(mWidgets.size()); ++mWalkIndex)
        mWidgets[static_cast<size_t>(mWalkIndex)]->UpdateSmooth(theFraction);
    mWalkIndex = saved;
    mWalking = !outer;
}

namespace
{

int64_t Area(const Rect& theRect)
{
    // Widened before multiplying, as 50000 by 50000 would overflow 32 bits.
    return int64_t(theRect.mWidth) * theRect.mHeight;
}

// The smallest rectangle around both. An empty rectangle still counts with its corner and could
// stretch the result, so empty areas are filtered out before they are queued.
Rect Union(const Rect& theA, const Rect& theB)
{
    const int32_t left = std::min(theA.mX, theB.mX);
    const int32_t top = std::min(theA.mY, theB.mY);
    const int32_t right = std::max(theA.mX + theA.mWidth, theB.mX + theB.mWidth);
    const int32_t bottom = std::max(theA.mY + theA.mHeight, theB.mY + theB.mHeight);
    return Rect(left, top, right - left, bottom - top);
}

// Each area costs a walk of the widgets and a draw call per widget on it, so
// near areas are drawn as one when the pixels drawn twice are few.
constexpr int64_t MERGE_SLACK_PIXELS = 32 * 32;
// Beyond this many areas the frame is drawn as their bounding box.
constexpr size_t MAX_AREAS = 64;

bool ShouldMerge(const Rect& theA, const Rect& theB)
{
    if (theA.Intersects(theB))
        return true;
    // Waste is the part of the bounding box that neither area needs. Two 10 by 10 areas at x 0 and
    // 50 give 600 - 200 = 400, within the limit of 1024 + 25, and merge. At x 0 and 200 they give
    // 2100 - 200 = 1900 and stay apart.
    const int64_t waste = Area(Union(theA, theB)) - Area(theA) - Area(theB);
    return waste <= MERGE_SLACK_PIXELS + (Area(theA) + Area(theB)) / 8;
}

// A widget that does not paint all of its rectangle must set HasTransparencies or HasAlpha.
// Otherwise drawing starts at it and whatever should show through is never painted.
bool IsOpaque(const Widget* theWidget)
{
    return !theWidget->HasTransparencies && !theWidget->HasAlpha && theWidget->Clip;
}

} // namespace

void WidgetManager::MarkDirtyArea(const Rect& theArea)
{
    if (theArea.IsEmpty())
        return;
    mDirtyAreas.push_back(theArea);
    mSomethingToDraw = true;
}

// Compares each widget with where it was last drawn, so even a direct change of X or Visible is
// noticed. A hidden widget has an empty rectangle: hiding marks the old place, and showing counts
// as a move although Draw cleared its Dirty flag.
void WidgetManager::CollectChangedWidgets()
{
    const size_t backdropEnd = BackdropEnd();
    for (size_t i = 0; i < mWidgets.size(); ++i)
    {
        Widget* widget = mWidgets[i];
        const Rect rect = widget->Visible ? widget->GetRect() : Rect();
        const Rect shown = widget->ShownRect;
        const bool moved = !(rect == shown) && !(rect.IsEmpty() && shown.IsEmpty());
        if (!moved && !(widget->Dirty && widget->Visible))
            continue;
        // Without clipping the widget may paint anywhere, so the whole frame is redrawn, and the
        // whole backdrop picture too if the widget is part of it.
        if (!widget->Clip)
        {
            mAllDirty = true;
            mBackdropAllStale = mBackdropAllStale || i < backdropEnd;
        }
        if (moved)
            MarkDirtyArea(shown);
        // Old and new place are queued separately. A 20 by 20 widget moved from x 10 to 15 gives
        // two overlapping areas, which later merge into one of 25 by 20.
        MarkDirtyArea(rect);
        if (i < backdropEnd)
        {
            if (moved)
                MarkBackdropStale(shown);
            MarkBackdropStale(rect);
        }
    }
}

// Afterwards no two areas overlap, so no pixel is drawn for two areas. The order of the list is
// not kept.
void WidgetManager::MergeAreas(std::vector<Rect>& theAreas)
{
    // A grown area may reach ones already passed, so repeat until nothing merges.
    bool merged = true;
    while (merged)
    {
        merged = false;
        for (size_t i = 0; i < theAreas.size(); ++i)
            for (size_t j = i + 1; j < theAreas.size();)
            {
                if (!ShouldMerge(theAreas[i], theAreas[j]))
                {
                    ++j;
                    continue;
                }
                theAreas[i] = Union(theAreas[i], theAreas[j]);
                // The last area fills the gap, and the scan for area i starts over because its
                // larger box may now reach areas it missed before.
                theAreas[j] = theAreas.back();
                theAreas.pop_back();
                j = i + 1;
                merged = true;
            }
    }
    if (theAreas.size() > MAX_AREAS)
    {
        Rect all = theAreas.front();
        for (const Rect& area : theAreas)
            all = Union(all, area);
        theAreas.assign(1, all);
    }
}

// Searches mDrawList below theEnd and returns theEnd when no single widget covers the whole area;
// several that cover it together do not count.
size_t WidgetManager::OpaqueCover(const Rect& theArea, size_t theEnd) const
{
    // Nothing behind the frontmost opaque widget that covers the area shows.
    for (size_t i = theEnd; i-- > 0;)
    {
        Widget* widget = mDrawList[i];
        if (widget->Visible && IsOpaque(widget) && widget->GetRect().Contains(theArea))
            return i;
    }
    return theEnd;
}

void WidgetManager::DrawWidgets(Graphics* theGraphics, const Rect& theArea, size_t theFirst, size_t theEnd,
                                bool& theDrew)
{
    for (size_t i = theFirst; i < theEnd; ++i)
    {
        Widget* widget = mDrawList[i];
        // A widget that does not clip is drawn for each area, wherever its rectangle lies, as it
        // may paint outside it.
        if (!widget->Visible || (widget->Clip && !widget->GetRect().Intersects(theArea)))
            continue;
        if (theGraphics == nullptr)
            widget->Draw(nullptr);
        else
        {
            // Each widget draws through its own copy, so its changes to clip or translation do not
            // reach the next one. Both clip rectangles are in screen coordinates and are therefore
            // set before the translation.
            Graphics graphics(*theGraphics);
            graphics.ClipRect(theArea);
            if (widget->Clip)
                graphics.ClipRect(widget->GetRect());
            graphics.Translate(widget->X, widget->Y);
            widget->Draw(&graphics);
        }
        theDrew = true;
    }
}

void WidgetManager::DrawArea(Graphics* theGraphics, const Rect& theArea, bool& theDrew)
{
    const size_t end = mDrawList.size();
    const size_t cover = OpaqueCover(theArea, end);
    // Without a cover the drawing starts at the rearmost widget.
    size_t first = cover == end ? 0 : cover;
    // Drawing from an opaque cover, the backdrop's pixels are the same whichever
    // way they come: from the picture when the cover is one of its widgets.
    if (cover < mBackdropDrawEnd)
    {
        RefreshBackdrop(*theGraphics, theArea);
        theGraphics->GetDestination()->CopyRect(mBackdrop, theArea.Intersection(theGraphics->GetClipRect()));
        first = mBackdropDrawEnd;
        theDrew = true;
    }
    DrawWidgets(theGraphics, theArea, first, end, theDrew);
}

// Returns whether anything was drawn. With a null theGraphics the widgets still get their Draw
// calls, with null, for areas within the size given to SetScreenSize.
bool WidgetManager::Draw(Graphics* theGraphics)
{
    const Rect screen =
        theGraphics != nullptr ? theGraphics->GetClipRect() : Rect(0, 0, mScreenWidth, mScreenHeight);
    CollectChangedWidgets();
    mDrawnAreas.clear();
    if (mAllDirty)
        mDrawnAreas.push_back(screen);
    else
        for (const Rect& area : mDirtyAreas)
        {
            Rect visible = area.Intersection(screen);
            if (!visible.IsEmpty())
                mDrawnAreas.push_back(visible);
        }
    MergeAreas(mDrawnAreas);
    // The requests are cleared before the widgets draw, so an area marked during drawing is kept
    // for the next frame. The Dirty flags are cleared early for the same reason.
    mDirtyAreas.clear();
    mAllDirty = false;
    mSomethingToDraw = false;

    // Drawing may not change the list, but a copy keeps a misbehaving widget harmless.
    mDrawList = mWidgets;
    for (Widget* widget : mDrawList)
    {
        // Done for the whole list, also for widgets outside the drawn areas, so the next
        // CollectChangedWidgets compares with this frame.
        widget->Dirty = false;
        widget->ShownRect = widget->Visible ? widget->GetRect() : Rect();
    }
    // The picture holds screen pixels: it serves a drawing into a picture of its size without translation.
    mBackdropDrawEnd = 0;
    if (theGraphics != nullptr && theGraphics->GetTranslateX() == 0.0 && theGraphics->GetTranslateY() == 0.0)
    {
        const MemoryImage* destination = theGraphics->GetDestination();
        // Counted on mWidgets but used as an index into mDrawList, which works because the copy
        // was made just above.
        mBackdropDrawEnd = BackdropEnd();
        if (mBackdropDrawEnd > 0 && (mBackdrop.GetWidth() != destination->GetWidth() ||
                                     mBackdrop.GetHeight() != destination->GetHeight()))
        {
            // A new size invalidates the old pixels, so the full picture is marked stale. The next
            // step turns that flag into one rectangle, which RefreshBackdrop then works off.
            mBackdrop.Create(destination->GetWidth(), destination->GetHeight());
            mBackdropAllStale = true;
        }
        if (mBackdropDrawEnd > 0 && mBackdropAllStale)
        {
            mBackdropStale.assign(1, Rect(0, 0, mBackdrop.GetWidth(), mBackdrop.GetHeight()));
            mBackdropAllStale = false;
        }
        MergeAreas(mBackdropStale);
    }
    bool drew = false;
    for (const Rect& area : mDrawnAreas)
        DrawArea(theGraphics, area, drew);
    mBackdropDrawEnd = 0;
    return drew;
}

// [SECTION] Backdrop

void WidgetManager::SetBackdrop(Widget* theTop)
{
    if (theTop == mBackdropTop)
        return;
    mBackdropTop = theTop;
    mBackdropStale.clear();
    mBackdropAllStale = true;
    if (theTop == nullptr)
        mBackdrop = MemoryImage();
}

size_t WidgetManager::BackdropEnd() const
{
    if (mBackdropTop == nullptr)
        return 0;
    const int32_t index = IndexOf(mBackdropTop);
    // One past the top widget, so 0 means no backdrop, including when the top is not in the list.
    return index < 0 ? 0 : static_cast<size_t>(index) + 1;
}

void WidgetManager::MarkBackdropStale(const Rect& theArea)
{
    // When everything is stale already, single areas add nothing.
    if (theArea.IsEmpty() || mBackdropTop == nullptr || mBackdropAllStale)
        return;
    mBackdropStale.push_back(theArea);
    // Changes pile up while nothing draws into a picture of the screen's size.
    if (mBackdropStale.size() > 2 * MAX_AREAS)
        MergeAreas(mBackdropStale);
}

// Brings the picture up to date where theArea needs it. Stale areas that do not touch it stay
// queued, so parts hidden behind other widgets cost nothing until they show.
void WidgetManager::RefreshBackdrop(const Graphics& theGraphics, const Rect& theArea)
{
    Graphics graphics(theGraphics, &mBackdrop);
    const Rect picture(0, 0, mBackdrop.GetWidth(), mBackdrop.GetHeight());
    for (size_t i = 0; i < mBackdropStale.size();)
    {
        const Rect stale = mBackdropStale[i].Intersection(picture);
        if (!stale.IsEmpty() && !stale.Intersects(theArea))
        {
            ++i;
            continue;
        }
        // The entry is replaced by the last one and i stays put, so the moved entry is examined
        // next. A stale area is redrawn whole, even where it reaches beyond theArea, which is what
        // allows dropping it from the list.
        mBackdropStale[i] = mBackdropStale.back();
        mBackdropStale.pop_back();
        if (stale.IsEmpty())
            continue;
        const size_t cover = OpaqueCover(stale, mBackdropDrawEnd);
        bool drew = false;
        DrawWidgets(&graphics, stale, cover == mBackdropDrawEnd ? 0 : cover, mBackdropDrawEnd, drew);
    }
}

// The flags on the widgets are needed besides mAllDirty: through them CollectChangedWidgets also
// marks the backdrop stale, which mAllDirty alone would not do.
void WidgetManager::MarkAllDirty()
{
    for (Widget* widget : mWidgets)
        widget->Dirty = true;
    mAllDirty = true;
    mSomethingToDraw = true;
}

void WidgetManager::SetScreenSize(int32_t theWidth, int32_t theHeight)
{
    mScreenWidth = theWidth;
    mScreenHeight = theHeight;
    MarkAllDirty();
}

} // namespace Rada
