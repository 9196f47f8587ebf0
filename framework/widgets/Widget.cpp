/*
 * Holds the behaviour widgets share: position and size, colours, the flags for focus, hover and
 * press, and the redraw mark. State changes are stored here first and then reported to the
 * WidgetManager, if there is one; a null Manager means the widget is not attached, and the methods
 * still work without it. Moves and resizes end in the four-number SetBounds, which subclasses such
 * as Dialog override. Mouse events arrive with a click code and are split into button and count
 * for the simpler handlers.
 */
#include "widgets/Widget.h"

#include "widgets/WidgetManager.h"

namespace Rada
{

Widget::~Widget()
{
    // The derived parts are already destroyed here, so a HandleRemoved call made on this widget
    // from now on runs Widget's version, not an override.
    if (Manager != nullptr)
        Manager->Remove(this);
}

void Widget::HandleAdded(WidgetManager* theManager)
{
    Manager = theManager;
}

void Widget::HandleRemoved(WidgetManager*)
{
    Manager = nullptr;
}

void Widget::SetVisible(bool theVisible)
{
    if (Visible == theVisible)
        return;
    Visible = theVisible;
    // Hiding or showing a widget can change what lies under a mouse that has not moved, hence the
    // call to the manager after the redraw mark.
    MarkAllDirty();
    if (Manager != nullptr)
        Manager->RehupMouse();
}

void Widget::SetColorsRgba(const int32_t theColors[][4], int32_t theCount)
{
    Colors.clear();
    for (int32_t i = 0; i < theCount; ++i)
        Colors.push_back(Color{theColors[i][0], theColors[i][1], theColors[i][2], theColors[i][3]});
    MarkDirty();
}

void Widget::SetColorsRgb(const int32_t theColors[][3], int32_t theCount)
{
    Colors.clear();
    for (int32_t i = 0; i < theCount; ++i)
        Colors.push_back(Color{theColors[i][0], theColors[i][1], theColors[i][2], 255});
    MarkDirty();
}

void Widget::SetColor(int32_t theIndex, const Color& theColor)
{
    // A negative index has to be caught before the cast, which would turn it into a huge size.
    if (theIndex < 0)
        return;
    // Gaps are filled with white: setting index 2 on an empty list makes three entries, with 0 and
    // 1 white.
    if (static_cast<size_t>(theIndex) >= Colors.size())
        Colors.resize(static_cast<size_t>(theIndex) + 1, Color{255, 255, 255, 255});
    Colors[static_cast<size_t>(theIndex)] = theColor;
    MarkDirty();
}

// Reading grows the list too, so an index that was not set gives white and takes up an entry from
// then on.
Color Widget::GetColor(int32_t theIndex)
{
    if (theIndex < 0)
        return Color{255, 255, 255, 255};
    if (static_cast<size_t>(theIndex) >= Colors.size())
        Colors.resize(static_cast<size_t>(theIndex) + 1, Color{255, 255, 255, 255});
    return Colors[static_cast<size_t>(theIndex)];
}

void Widget::SetDisabled(bool theDisabled)
{
    if (Disabled == theDisabled)
        return;
    // The flag is stored before the manager is called, so whatever it asks of the widget sees the
    // new state. On enabling, the mouse matters only if it is already inside the rectangle.
    Disabled = theDisabled;
    if (Manager != nullptr && theDisabled)
        Manager->ForgetWidget(this);
    MarkDirty();
    if (Manager != nullptr && !theDisabled && GetRect().Contains(Manager->MouseX(), Manager->MouseY()))
        Manager->RehupMouse();
}

void Widget::ShowFingerCursor(bool theFinger)
{
    if (Manager != nullptr && Manager->Host() != nullptr)
        Manager->Host()->SetCursorKind(theFinger ? CURSOR_HAND : CURSOR_POINTER);
}

void Widget::SetBounds(const Rect& theRect)
{
    SetBounds(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

void Widget::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // An unchanged rectangle causes neither a redraw nor a new mouse check, so calling this
    // repeatedly is cheap.
    if (X == theX && Y == theY && Width == theWidth && Height == theHeight)
        return;
    MarkAllDirty();
    X = theX;
    Y = theY;
    Width = theWidth;
    Height = theHeight;
    MarkAllDirty();
    if (Manager != nullptr)
        Manager->RehupMouse();
}

void Widget::MoveTo(int32_t theX, int32_t theY)
{
    // Goes through SetBounds so that an override also hears of plain moves.
    SetBounds(theX, theY, Width, Height);
}

// The manager stamps UpdateCount with its tick before calling Update, which
// is what keeps a widget from being updated twice in one tick.
void Widget::Update() {}

void Widget::HandleFocusGained()
{
    HasFocus = true;
}

void Widget::HandleFocusLost()
{
    HasFocus = false;
}

void Widget::HandleKeyDown(int32_t theKey)
{
    if (theKey != KEY_TAB || Manager == nullptr)
        return;
    // Tab follows TabNext and Shift+Tab follows TabPrev. A null link leaves the focus where it is.
    Widget* next = Manager->IsKeyDown(KEY_SHIFT) ? TabPrev : TabNext;
    if (next != nullptr)
        Manager->SetKeyFocus(next);
}

void Widget::HandleMouseEnter()
{
    IsOver = true;
    if (DoFinger)
        ShowFingerCursor(true);
}

void Widget::HandleMouseLeave()
{
    IsOver = false;
    if (DoFinger)
        ShowFingerCursor(false);
}

void Widget::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    // Set before HandlePress, so the handler already finds the widget pressed.
    IsDown = true;
    HandlePress(theX, theY, ButtonOfClickCode(theClickCode), ClickCountOf(theClickCode));
}

void Widget::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    // Clears IsDown before HandleRelease runs; a subclass that needs the old value there must save
    // it earlier.
    HandleReleaseAt(theX, theY);
    HandleRelease(theX, theY, ButtonOfClickCode(theClickCode), ClickCountOf(theClickCode));
}

void Widget::HandleReleaseAt(int32_t, int32_t)
{
    IsDown = false;
}

bool Widget::IsBehindDialog()
{
    return Manager != nullptr && Manager->IsBehindDialog(this);
}

bool Widget::Contains(int32_t theX, int32_t theY)
{
    return GetRect().Contains(theX, theY);
}

Rect Widget::GetInsetRect()
{
    // Each side moves inwards: X = 10 and Width = 100 with left and right insets of 5 give x = 15
    // and width 90.
    return Rect{X + MouseInsets.mLeft, Y + MouseInsets.mTop, Width - MouseInsets.mLeft - MouseInsets.mRight,
                Height - MouseInsets.mTop - MouseInsets.mBottom};
}

Rect Widget::GetRect()
{
    return Rect{X, Y, Width, Height};
}

bool Widget::Intersects(Widget* theOther)
{
    return GetRect().Intersects(theOther->GetRect());
}

// The manager redraws a dirty widget's area from the opaque widget behind it,
// so both marks come to the same.
void Widget::MarkAllDirty()
{
    MarkDirty();
}

void Widget::MarkDirty()
{
    // Only sets the flag and tells the manager there is work; the drawing happens later.
    Dirty = true;
    if (Manager != nullptr)
        Manager->SetSomethingToDraw();
}

void Widget::Layout(int32_t theFlags, Widget* theOther, int32_t theDx, int32_t theDy, int32_t theDw,
                    int32_t theDh)
{
    // The LAY_Set flags ignore this rectangle and work without another widget; the others measure
    // from it.
    Rect r = theOther != nullptr ? theOther->GetRect() : Rect{};
    int32_t x = X, y = Y, w = Width, h = Height;
    // Flags are applied from the lowest bit to the highest, whatever order the caller combined
    // them in, and each case uses x, y, w and h as earlier ones left them. A size that a position
    // depends on must therefore have the lower bit. A flag above LAY_VCenter would not be reached
    // unless this limit is raised.
    for (int32_t bit = 1; bit <= LAY_VCenter; bit <<= 1)
    {
        switch (theFlags & bit)
        {
        case LAY_SameWidth:
            w = r.mWidth + theDw;
            break;
        case LAY_SameHeight:
            h = r.mHeight + theDh;
            break;
        case LAY_SetLeft:
            x = theDx;
            break;
        case LAY_SetTop:
            y = theDy;
            break;
        case LAY_SetWidth:
            w = theDw;
            break;
        case LAY_SetHeight:
            h = theDh;
            break;
        case LAY_Above:
            y = r.mY + theDy - h;
            break;
        case LAY_Below:
            y = r.mY + r.mHeight + theDy;
            break;
        case LAY_Right:
            x = r.mX + r.mWidth + theDx;
            break;
        case LAY_Left:
            x = r.mX + theDx - w;
            break;
        case LAY_SameLeft:
            x = r.mX + theDx;
            break;
        case LAY_SameRight:
            // Lines up the right edges: with the other widget at 100, 50 wide, and w = 20, x
            // becomes 130.
            x = r.mX + r.mWidth + theDx - w;
            break;
        case LAY_SameTop:
            y = r.mY + theDy;
            break;
        case LAY_SameBottom:
            y = r.mY + r.mHeight + theDy - h;
            break;
        case LAY_GrowToRight:
            // Keeps x and stretches to the other's right edge: for the same widget and x = 110, w
            // becomes 40.
            w = r.mX + r.mWidth + theDw - x;
            break;
        case LAY_GrowToLeft:
            w = r.mX + theDw - x;
            break;
        case LAY_GrowToTop:
            h = r.mY + theDh - y;
            break;
        case LAY_GrowToBottom:
            h = r.mY + r.mHeight + theDh - y;
            break;
        case LAY_HCenter:
            // Half the spare width goes on each side: 100 + (50 - 20) / 2 = 115.
            x = r.mX + theDx + (r.mWidth - w) / 2;
            break;
        case LAY_VCenter:
            y = r.mY + theDy + (r.mHeight - h) / 2;
            break;
        default:
            break;
        }
    }
    // Applied once at the end, so the steps in between cause no redraw or mouse check.
    SetBounds(x, y, w, h);
}

} // namespace Rada
