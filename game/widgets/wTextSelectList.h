// wTextSelectList: the list of player names of the change-player dialog. One
// wTextSelectButton per name (ids from FirstId on, stacked from the list's
// top-left corner inset by 2); empty names are empty slots, disabled. A click
// selects its row and tells the signal listener (SIGNAL_SELECTION_CHANGED,
// the list as data). Rows are its child assets, in list order; they join and
// leave the widget manager with the list, directly behind it.
#pragma once

#include "core/cContainer.h"
#include "input/ButtonListener.h"
#include "objects/wAssetWidget.h"

class vpwNamedList;

namespace Rada
{

class wTextSelectButton;

class wTextSelectList : public wAssetWidget<cContainer>, public ButtonListener
{
public:
    static constexpr int32_t INSET = 2;

    // One row per member of theNames, in order; the member whose Selected is
    // set is selected (the first row when none is). theTooltipKey may be null.
    wTextSelectList(GameApp* theApp, int32_t theWidth, int32_t theFirstId, const vpwNamedList& theNames,
                    cSignalListener* theListener, const char* theTooltipKey);

    wTextSelectButton* Button(int32_t theId) const;
    wTextSelectButton* SelectedButton() const { return Button(SelectedId); }
    void SetEntryText(int32_t theId, const vpwString& theText);
    // Selects and enables the first empty slot; false (nothing changes) when
    // every row holds a name.
    bool SelectFreeSlot();
    // Empties the row, moves it to the end and renumbers the rows; a removed
    // selection moves to the next row holding a name, else to the previous one.
    void RemoveEntry(int32_t theId);

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void SetVisible(bool theVisible) override;
    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void OnButtonClicked(int32_t theId) override;

    int32_t FirstId;
    int32_t SelectedId;
    cSignalListener* Listener;

private:
    wTextSelectButton* Row(cAsset* theChild) const;
    void Select(int32_t theId);
    void LayoutRows();
};

} // namespace Rada
