/*
 * Keeps a column of name rows with consecutive ids and one selected id. Rows are found by walking
 * the child assets, so list order, screen order and id order must agree; LayoutRows and the
 * renumbering in RemoveEntry see to that. A click arrives in OnButtonClicked, which moves the
 * selection and then informs the listener, while selections made through SelectFreeSlot or
 * RemoveEntry send it no signal.
 */
#include "widgets/wTextSelectList.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "vpwError.h"
#include "vpwNamedList.h"
#include "widgets/WidgetManager.h"
#include "widgets/wTextSelectButton.h"

namespace Rada
{

wTextSelectList::wTextSelectList(GameApp* theApp, int32_t theWidth, int32_t theFirstId,
                                 const vpwNamedList& theNames, cSignalListener* theListener,
                                 const char* theTooltipKey)
    : wAssetWidget<cContainer>(theApp), FirstId(theFirstId), SelectedId(theFirstId), Listener(theListener)
{
    HasAlpha = true;
    MouseVisible = false;
    Widget::SetBounds(0, 0, theWidth, 0);
    int32_t id = theFirstId;
    bool found = false;
    // Empty names use up an id as well, so ids match positions.
    for (vpwNamedList* name = theNames.FirstMember(); name != nullptr; name = theNames.NextMember(name), ++id)
    {
        wTextSelectButton* button = new wTextSelectButton(theApp, id, this, theWidth - 2 * INSET, name->Name);
        if (wTextSelectButton::IsEmptySlot(name->Name))
            button->SetDisabled(true);
        if (theTooltipKey != nullptr)
            button->SetTooltip(theTooltipKey);
        // Of several marked names the first wins; with none marked, SelectedId keeps the first id
        // from the initialiser list.
        if (name->Selected != 0 && !found)
        {
            SelectedId = id;
            found = true;
        }
        AddChildAsset(button);
    }
    if (wTextSelectButton* selected = SelectedButton())
        selected->SetSelected(true);
    LayoutRows();
}

wTextSelectButton* wTextSelectList::Row(cAsset* theChild) const
{
    // A null child or one of another type gives null, so callers can pass what lies beyond the
    // ends of the list.
    return dynamic_cast<wTextSelectButton*>(theChild);
}

wTextSelectButton* wTextSelectList::Button(int32_t theId) const
{
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child); button != nullptr && button->Id == theId)
            return button;
    return nullptr;
}

void wTextSelectList::SetEntryText(int32_t theId, const vpwString& theText)
{
    if (wTextSelectButton* button = Button(theId))
        button->SetText(theText);
}

void wTextSelectList::Select(int32_t theId)
{
    // The old row is looked up by SelectedId, so this must come before the id changes. An id
    // without a row leaves nothing highlighted.
    if (wTextSelectButton* old = SelectedButton())
        old->SetSelected(false);
    SelectedId = theId;
    if (wTextSelectButton* chosen = SelectedButton())
        chosen->SetSelected(true);
}

bool wTextSelectList::SelectFreeSlot()
{
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child);
            button != nullptr && wTextSelectButton::IsEmptySlot(button->Text()))
        {
            // The row stays empty until SetEntryText names it.
            button->SetDisabled(false);
            Select(button->Id);
            return true;
        }
    return false;
}

void wTextSelectList::RemoveEntry(int32_t theId)
{
    wTextSelectButton* removed = Button(theId);
    if (removed == nullptr)
        return;
    // SelectedId is set to what the id will be after the renumbering below. With names 10, 11, 12
    // and an empty 13, removing the selected 11 keeps SelectedId at 11, which row 12 then becomes;
    // removing the selected 12 lowers it to 11, the row before.
    if (theId == SelectedId)
    {
        wTextSelectButton* next = Row(Children.Next(removed));
        wTextSelectButton* theOtherButton = nullptr;
        if (next != nullptr && !wTextSelectButton::IsEmptySlot(next->Text()))
            theOtherButton = next;
        else
        {
            theOtherButton = Row(Children.Prev(removed));
            --SelectedId;
        }
        // A selected row can be removed if a name follows it or a row precedes it, so a sole name
        // in the first row cannot.
        VPW_ASSERT(theOtherButton);
        theOtherButton->SetSelected(true);
    }
    else if (theId < SelectedId)
        --SelectedId;
    removed->SetText(" ");
    removed->SetDisabled(true);
    removed->SetSelected(false);
    // Taking the row out and adding it again puts it last; the ids then follow the new order.
    RemoveChildAsset(removed);
    AddChildAsset(removed);
    int32_t id = FirstId;
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child))
            button->Id = id++;
    LayoutRows();
    if (Manager != nullptr)
        Manager->MoveBehind(removed, this);
}

void wTextSelectList::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    Widget::SetBounds(theX, theY, theWidth, theHeight);
    LayoutRows();
}

void wTextSelectList::LayoutRows()
{
    int32_t y = Y + INSET;
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child))
        {
            button->MoveTo(X + INSET, y);
            y += button->Height;
        }
    // The height follows the rows, whatever was asked for: at Y 100 three rows of 18 end at 156,
    // giving 58. The base SetBounds is called, as the override would come back here.
    if (Height != y - Y + INSET)
        Widget::SetBounds(X, Y, Width, y - Y + INSET);
}

void wTextSelectList::SetVisible(bool theVisible)
{
    Widget::SetVisible(theVisible);
    // Rows are widgets of their own in the manager, so each has to be told.
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child))
            button->SetVisible(theVisible);
}

void wTextSelectList::HandleAdded(WidgetManager* theManager)
{
    Widget::HandleAdded(theManager);
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (wTextSelectButton* button = Row(child))
        {
            theManager->Add(button);
            theManager->MoveBehind(button, this);
        }
}

void wTextSelectList::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    DetachWidgets();
}

void wTextSelectList::OnButtonClicked(int32_t theId)
{
    // Selecting first lets the listener read the new SelectedId.
    Select(theId);
    if (Listener != nullptr)
        Listener->OnSignal(SIGNAL_SELECTION_CHANGED, reinterpret_cast<intptr_t>(this));
}

} // namespace Rada
