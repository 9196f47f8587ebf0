/*
 * Forms the tree that help pages are built from: elements are loaded recursively into children,
 * measured, stacked from top to bottom, drawn and sent mouse events. Measuring queries go down the
 * tree, while ContentChanged, CreateSpecial and GetPage climb through Parent until an override
 * answers, so an object must sit below one that does. Layout overwrites position and size, and
 * ResetSize brings back the loaded values. Mouse events follow the chain of HoverChild pointers
 * that MouseMove sets up.
 */
#include "help/hObject.h"

#include "app/GameApp.h"
#include "help/hColumn.h"
#include "help/hImage.h"
#include "help/hPage.h"
#include "help/hRow.h"
#include "help/hText.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <algorithm>

namespace Rada
{

namespace
{
// The current value goes in as the default, and the result is clamped either way: a width of -5
// becomes -1, which the width queries treat as not set.
int32_t ReadBounded(vpwXMLEntity* theElement, const char* theName, int32_t theValue, int32_t theLow,
                    int32_t theHigh)
{
    theElement->GetAttribute(theName, theValue);
    return std::clamp(theValue, theLow, theHigh);
}
} // namespace

hObject::hObject(GameApp* theApp) : cContainer(cAppHandle(theApp)) {}

hObject* hObject::AsObject(cAsset* theChild)
{
    auto* child = dynamic_cast<hObject*>(theChild);
    VPW_ASSERT_TEXT(child != nullptr, "theChild");
    return child;
}

hObject* hObject::Parent() const
{
    auto* o = dynamic_cast<hObject*>(Container);
    VPW_ASSERT_TEXT(o != nullptr, "o");
    return o;
}

int32_t hObject::Depth() const
{
    // Counts the containers above this one; an object without a container has depth 0.
    int32_t depth = 0;
    for (const cContainer* above = Container; above != nullptr; above = above->Container)
        ++depth;
    return depth;
}

Justify hObject::Alignment() const
{
    if (AlignH.SameAs("right"))
        return Justify::Right;
    if (AlignH.SameAs("center"))
        return Justify::Centre;
    return Justify::Left;
}

// [SECTION] Loading

void hObject::LoadContent(vpwXMLEntity* theElement)
{
    X = ReadBounded(theElement, "x", X, -1, SIZE_LIMIT);
    Y = ReadBounded(theElement, "y", Y, -1, SIZE_LIMIT);
    Width = ReadBounded(theElement, "width", Width, -1, SIZE_LIMIT);
    Height = ReadBounded(theElement, "height", Height, -1, SIZE_LIMIT);
    theElement->GetAttribute("align-h", AlignH);
    PadL = ReadBounded(theElement, "pad-l", PadL, -PAD_LIMIT, PAD_LIMIT);
    PadR = ReadBounded(theElement, "pad-r", PadR, -PAD_LIMIT, PAD_LIMIT);
    PadT = ReadBounded(theElement, "pad-t", PadT, -PAD_LIMIT, PAD_LIMIT);
    PadB = ReadBounded(theElement, "pad-b", PadB, -PAD_LIMIT, PAD_LIMIT);
    // Saved now because LayoutAt overwrites the working values.
    RequestedX = X;
    RequestedY = Y;
    RequestedWidth = Width;
    RequestedHeight = Height;
    // At the depth limit the object keeps its own attributes but loads no children, which bounds
    // the recursion for deeply nested documents.
    if (Depth() >= MAX_DEPTH)
        return;
    for (vpwXMLEntity* xChild = theElement->FirstChild(); xChild != nullptr;
         xChild = theElement->NextChild(xChild))
    {
        if (!xChild->IsElement())
            continue;
        const vpwString& name = xChild->Name;
        hObject* child = nullptr;
        if (name.SameAs("text"))
            child = new hText(App);
        else if (name.SameAs("column"))
            child = new hColumn(App);
        else if (name.SameAs("row"))
            child = new hRow(App);
        else if (name.SameAs("image"))
            child = new hImage(App);
        else if (name.SameAs("special"))
            child = CreateSpecial(xChild);
        // Unknown elements, and specials that no one above makes, are skipped without an error.
        if (child == nullptr)
            continue;
        // The child must be added before it loads: its depth check and its CreateSpecial calls
        // climb through Container, which adding sets.
        AddChildAsset(child);
        child->LoadContent(xChild);
    }
}

// [SECTION] Width and height queries

int32_t hObject::MinWidth()
{
    // Takes the widest child including its pads, or the object's own width if larger; children
    // answering -1 do not count. With no own width, children of 100 plus 10 of pads and of 80 give
    // 110.
    int64_t result = Width;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t m = child->MinWidth();
        if (m != -1)
            result = std::max<int64_t>(result, int64_t{m} + child->PadsH());
    }
    // The sum is made in 64 bits and capped at a quarter of the range, so callers can add a few
    // such widths without overflow.
    return static_cast<int32_t>(std::clamp<int64_t>(result, -1, INT32_MAX / 4));
}

int32_t hObject::MaxWidth()
{
    int64_t result = Width;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t m = child->MaxWidth();
        // One child without a limit removes the limit for the whole object, even if it has a width
        // of its own.
        if (m == -1)
            return -1;
        result = std::max<int64_t>(result, int64_t{m} + child->PadsH());
    }
    return static_cast<int32_t>(std::clamp<int64_t>(result, -1, INT32_MAX / 4));
}

int32_t hObject::ActualWidth()
{
    int64_t result = Width;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t w = child->ActualWidth();
        if (w != -1)
            result = std::max<int64_t>(result, int64_t{w} + child->PadsH());
    }
    return static_cast<int32_t>(std::clamp<int64_t>(result, -1, INT32_MAX / 4));
}

int32_t hObject::FixedWidth()
{
    int64_t result = Width;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        const int32_t f = child->FixedWidth();
        // As in MaxWidth, a single child without a fixed width makes the answer -1.
        if (f == -1)
            return -1;
        result = std::max<int64_t>(result, int64_t{f} + child->PadsH());
    }
    return static_cast<int32_t>(std::clamp<int64_t>(result, -1, INT32_MAX / 4));
}

int32_t hObject::ActualHeight()
{
    // Children are stacked, so heights add up where widths take the maximum. A Height of 50 with
    // children of 20 plus 10 of pads and of 30 gives 60. An unset Height without children gives 0.
    int64_t sum = 0;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        sum += int64_t{child->ActualHeight()} + child->PadT + child->PadB;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(Height, sum), -1, INT32_MAX / 4));
}

// [SECTION] Layout

void hObject::LayoutAt(int32_t theX, int32_t theY, int32_t theWidth)
{
    X = theX;
    Y = theY;
    Width = theWidth;
    const int32_t cx = theX + PadL;
    int64_t cy = int64_t{theY} + PadT;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
    {
        hObject* child = AsObject(a);
        // A child's pads narrow the width it gets: 300 with pads of 10 and 20 leaves 270.
        child->LayoutAt(cx, static_cast<int32_t>(std::min<int64_t>(cy, INT32_MAX / 4)),
                        Width - child->PadL - child->PadR);
        // The height is read after the child's layout, because layout may change it, as it does
        // for images.
        cy += int64_t{child->ActualHeight()} + child->PadT + child->PadB;
    }
}

// [SECTION] Drawing and updates

void hObject::Draw(Graphics* theGraphics)
{
    // Later children are drawn over earlier ones, which is why MouseMove searches from the last.
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->Draw(theGraphics);
}

void hObject::Update()
{
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->Update();
}

void hObject::ResetSize()
{
    X = RequestedX;
    Y = RequestedY;
    Width = RequestedWidth;
    Height = RequestedHeight;
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->ResetSize();
}

void hObject::ContentChanged()
{
    Parent()->ContentChanged();
}

hObject* hObject::CreateSpecial(vpwXMLEntity* theElement)
{
    return Parent()->CreateSpecial(theElement);
}

hPage* hObject::GetPage()
{
    return Parent()->GetPage();
}

void hObject::SetActive(bool theActive)
{
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->SetActive(theActive);
}

void hObject::DetachPageWidgets(WidgetManager* theManager)
{
    for (cAsset* a = Children.First(); a != nullptr; a = Children.Next(a))
        AsObject(a)->DetachPageWidgets(theManager);
    DetachWidgets();
}

// [SECTION] Mouse, in page coordinates

bool hObject::Contains(int32_t theX, int32_t theY)
{
    // The right and bottom edges are outside: X 10 with width 20 covers 10 to 29. A width of -1
    // contains nothing.
    return X <= theX && theX < X + ActualWidth() && Y <= theY && theY < Y + ActualHeight();
}

void hObject::MouseMove(int32_t theX, int32_t theY)
{
    // An object without children is the end of the hover chain; it sets the cursor once, on the
    // first move after entering.
    if (Children.IsEmpty())
    {
        if (!Hovered)
        {
            Hovered = true;
            if (Clickable)
                App->SetCursorKind(CURSOR_HAND);
        }
        return;
    }
    hObject* hit = nullptr;
    for (cAsset* a = Children.Last(); a != nullptr && hit == nullptr; a = Children.Prev(a))
        if (AsObject(a)->Contains(theX, theY))
            hit = AsObject(a);
    if (hit != nullptr && hit == HoverChild)
    {
        hit->MouseMove(theX, theY);
        return;
    }
    // Leave must come before enter: the old child sets the pointer cursor and the new one may then
    // set the hand. The other way round, the hand would be lost.
    if (HoverChild != nullptr)
        HoverChild->MouseLeave();
    HoverChild = hit;
    if (hit != nullptr)
        hit->MouseEnter(theX, theY);
}

void hObject::MouseEnter(int32_t theX, int32_t theY)
{
    // Entering counts as a first move, so the hover reaches the innermost object at once.
    MouseMove(theX, theY);
}

void hObject::MouseLeave()
{
    // The leave runs down the chain to the innermost object, clearing each link on the way.
    if (HoverChild != nullptr)
    {
        HoverChild->MouseLeave();
        HoverChild = nullptr;
    }
    else if (Hovered)
    {
        Hovered = false;
        if (Clickable)
            App->SetCursorKind(CURSOR_POINTER);
    }
}

void hObject::MouseDown(int32_t theX, int32_t theY)
{
    // The position is not tested again; the press goes to the child that the last MouseMove found.
    if (HoverChild != nullptr)
        HoverChild->MouseDown(theX, theY);
}

void hObject::MouseUp()
{
    // The release travels the same chain, and the object at its end takes the click only if it is
    // Clickable.
    if (HoverChild != nullptr)
        HoverChild->MouseUp();
    else if (Hovered && Clickable)
        OnClick();
}

} // namespace Rada
