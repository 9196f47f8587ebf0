/*
 * Lets the user choose, add, rename and delete players while keeping the rows of List, the players
 * of App and mCount in step. A row's distance from FirstId is its player's index. Choosing a row
 * makes its player current; Add and Edit open the name input, whose answer returns through
 * OnSignal to NameEntered. While mAdding is true the chosen row has no player yet: NameEntered
 * creates one, or StopAdding gives the row up. Completed changes end with WritePlayers.
 */
#include "dialogs/wChangePlayerDialog.h"

#include "app/GameApp.h"
#include "app/cDialogAnswers.h"
#include "app/wScreenInterface.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wNameInputDialog.h"
#include "vpwError.h"
#include "vpwNamedList.h"
#include "vpwXMLEntity.h"
#include "widgets/wDialogButton.h"
#include "widgets/wTextSelectButton.h"
#include "widgets/wTextSelectList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Rada
{

namespace
{
const char* const SECTION = "ChangePlayerScreen";
// A caption longer than this takes the wide button.
constexpr int32_t NARROW_CAPTION_LENGTH = 3;
// The non-breaking space of the 8-bit text.
constexpr char NBSP = static_cast<char>(160);

wDialogButton* MakeButton(GameApp* theApp, int32_t theId, const char* theKey, const char* theTooltip,
                          ButtonListener* theListener)
{
    const vpwString caption = theApp->GetText(SECTION, "button", theKey);
    // A caption of 3 characters passes false for the wide button, one of 4 passes true.
    auto* button = new wDialogButton(theApp, caption.Length() > NARROW_CAPTION_LENGTH, theId, theListener);
    button->SetLabel(caption);
    button->SetTooltip(theTooltip);
    return button;
}

// The list: one row per player in document order, empty rows up to ten.
wTextSelectList* MakeList(GameApp* theApp, cSignalListener* theListener)
{
    vpwNamedList names;
    // Owns the entries that names links together; both last until the list widget has been built
    // from them.
    std::vector<std::unique_ptr<vpwNamedList>> rows;
    for (int32_t i = 0; i < GameApp::MAX_PLAYERS; ++i)
    {
        vpwXMLEntity* player = theApp->PlayerAt(i);
        rows.push_back(
            std::make_unique<vpwNamedList>(player != nullptr ? GameApp::PlayerName(player).Text() : ""));
        // The null test matters when there is no current player: without it every empty row would
        // equal null and be marked as selected.
        rows.back()->Selected = player != nullptr && player == theApp->mCurrentPlayer ? 1 : 0;
        names.AddTail(rows.back().get());
    }
    return new wTextSelectList(theApp, wChangePlayerDialog::LIST_WIDTH, wChangePlayerDialog::FIRST_ROW_ID,
                               names, theListener, "setplayer");
}

// The name without spaces and non-breaking spaces at either end.
vpwString Trimmed(const vpwString& theName)
{
    const char* text = theName.Text();
    int32_t begin = 0;
    int32_t end = theName.Length();
    // end is exclusive. Two spaces, "Al" and one space give begin 2 and end 4, so Mid takes 2
    // characters. A name of spaces alone comes out empty, which NameEntered handles.
    while (begin < end && (text[begin] == ' ' || text[begin] == NBSP))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == NBSP))
        --end;
    return theName.Mid(begin, end - begin);
}
} // namespace

wChangePlayerDialog::wChangePlayerDialog(GameApp* theApp)
    : wMessageBox(theApp, DIALOG_ID_CHANGE_PLAYER, theApp->GetText(SECTION, "label", "header"),
                  theApp->GetText(SECTION, "label", "body"), theApp,
                  theApp->GetText(SECTION, "button", "menu"), 0),
      List(MakeList(theApp, this)), AddButton(MakeButton(theApp, ADD_ID, "add", "addplayer", this)),
      EditButton(MakeButton(theApp, EDIT_ID, "edit", "editplayer", this)),
      DeleteButton(MakeButton(theApp, DELETE_ID, "delete", "deleteplayer", this)),
      mCount(theApp->PlayerCount())
{
    Button(0)->SetTooltip("menu");
    AddChildAsset(List);
    AddChildAsset(AddButton);
    AddChildAsset(EditButton);
    AddChildAsset(DeleteButton);
    EnableButtons();
    LayoutChildren();
}

vpwXMLEntity* wChangePlayerDialog::SelectedPlayer() const
{
    // With FirstId 100 and SelectedId 102 this is the player at index 2.
    return App->PlayerAt(List->SelectedId - List->FirstId);
}

void wChangePlayerDialog::EnableButtons()
{
    // Works from mCount, so call it after each change of the count.
    DeleteButton->SetDisabled(mCount <= 1);
    AddButton->SetDisabled(mCount >= GameApp::MAX_PLAYERS);
}

void wChangePlayerDialog::WritePlayers()
{
    App->SavePlayers();
}

// [SECTION] Layout

int32_t wChangePlayerDialog::ContentPreferredWidth()
{
    return std::max(wMessageBox::ContentPreferredWidth(), AddButton->Width + List->Width);
}

int32_t wChangePlayerDialog::ContentHeight(int32_t theWidth)
{
    // The list stands beside the column of three buttons, so the taller one counts. A list of 200
    // beside buttons of 40 each adds 200, not 320.
    return wMessageBox::ContentHeight(theWidth) +
           std::max(List->Height, AddButton->Height + 2 * EditButton->Height);
}

void wChangePlayerDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (DeleteButton == nullptr)
        return;
    const int32_t top = Y + ContentTop() + wMessageBox::ContentHeight(Width);
    List->MoveTo(X + ContentLeft(), top);
    // The button column is aligned to the right edge of the content; each button's top follows
    // from the one above, so they are placed in this order.
    const int32_t buttonsLeft = X + ContentLeft() + ContentWidth() - AddButton->Width;
    AddButton->MoveTo(buttonsLeft, top);
    EditButton->MoveTo(buttonsLeft, AddButton->Y + AddButton->Height);
    DeleteButton->MoveTo(buttonsLeft, EditButton->Y + EditButton->Height);
}

// [SECTION] Buttons and signals

void wChangePlayerDialog::MakeSelectedCurrent()
{
    // Players are chosen on the menu, whose welcome line names the current one.
    VPW_ASSERT_TEXT(App->mCurrentScreen == GameApp::SCREEN_MENU, "theMenuScreen");
    // Nothing is saved here; the callers follow with WritePlayers.
    App->SelectPlayer(SelectedPlayer());
    if (wScreenInterface* menu = App->CurrentScreen())
        menu->RefreshWelcome();
}

void wChangePlayerDialog::OnButtonClicked(int32_t theId)
{
    wMessageBox::OnButtonClicked(theId);
    switch (theId)
    {
    case ADD_ID:
        // The new player's row is chosen now; the player itself is made when
        // its name is entered, so that no player without a name is ever kept.
        if (mCount >= GameApp::MAX_PLAYERS || !List->SelectFreeSlot())
            return;
        // Set before the name input opens, so that its answer is taken as a new player and not as
        // a rename of the current one.
        mAdding = true;
        App->ShowDialog(new wNameInputDialog(App, App->mCurrentPlayer, true, this));
        break;
    case EDIT_ID:
        App->ShowDialog(new wNameInputDialog(App, App->mCurrentPlayer, false, this));
        break;
    case DELETE_ID:
        if (mCount > 1)
            AskDelete();
        break;
    default:
        break;
    }
}

void wChangePlayerDialog::AskDelete()
{
    // Nothing is deleted yet: Yes comes back to this dialog as SIGNAL_DELETE_CONFIRMED, while No
    // carries 0.
    App->ShowDialog(new wMessageBox(App, DIALOG_ID_DELETE_PLAYER,
                                    App->GetText("DeletePlayerScreen", "label", "header"),
                                    App->GetText("DeletePlayerScreen", "label", "body"), this, App->mYesText,
                                    SIGNAL_DELETE_CONFIRMED, App->mNoText, 0));
}

void wChangePlayerDialog::ChooseRowOf(vpwXMLEntity* thePlayer)
{
    // Goes through the list's own click handling. A player found in none of the rows leaves the
    // choice as it is.
    for (int32_t i = 0; i < mCount; ++i)
        if (App->PlayerAt(i) == thePlayer)
            List->OnButtonClicked(List->FirstId + i);
}

void wChangePlayerDialog::StopAdding()
{
    // No player was made for the row, so mCount and the saved players need no change.
    mAdding = false;
    // The new row goes back to being an empty slot; the current player's row is chosen again.
    List->RemoveEntry(List->SelectedId);
    ChooseRowOf(App->mCurrentPlayer);
}

void wChangePlayerDialog::DeleteCurrent()
{
    vpwXMLEntity* player = App->mCurrentPlayer;
    if (player == nullptr || mCount <= 1)
        return;
    // The row goes first, while SelectedId still names it. MakeSelectedCurrent must wait until the
    // player is gone too, since rows and player indexes do not match in between.
    List->RemoveEntry(List->SelectedId);
    App->DeletePlayer(player);
    --mCount;
    MakeSelectedCurrent();
    EnableButtons();
    WritePlayers();
}

// Returns 1 when an empty name is refused and 0 when the name has been dealt with; OnSignal hands
// this back to the sender.
int32_t wChangePlayerDialog::NameEntered(const vpwString& theName)
{
    const vpwString name = Trimmed(theName);
    vpwXMLEntity* current = App->mCurrentPlayer;
    if (name.IsEmpty())
    {
        // A new player without a name is as good as removed; the only player must have one.
        if (mCount <= 1 && !mAdding)
            App->ShowDialog(new wMessageBox(
                App, DIALOG_ID_ENTER_NAME, App->GetText("NameInputScreen", "label", "enteranametitle"),
                App->GetText("NameInputScreen", "label", "enteranamemessage"), this, App->mOkText, 0));
        else
            AskDelete();
        return 1;
    }
    // Another player's name (in any letter case) chooses that player; both names stay.
    for (int32_t i = 0; i < mCount; ++i)
    {
        vpwXMLEntity* player = App->PlayerAt(i);
        // When renaming, the current player is left out, so changing only the letter case of its
        // own name works. When adding, its name counts as taken like the others.
        if ((mAdding || player != current) && GameApp::PlayerName(player).SameAs(name))
        {
            // StopAdding removes the selected row, so it has to run before the found player's row
            // is chosen, or that row would be removed instead.
            if (mAdding)
                StopAdding();
            ChooseRowOf(player);
            return 0;
        }
    }
    // The selected row is the new player's when adding and the current player's when renaming, so
    // one call serves both.
    List->SetEntryText(List->SelectedId, name);
    if (mAdding)
    {
        mAdding = false;
        App->CreatePlayer(name);
        ++mCount;
        EnableButtons();
    }
    else
        App->RenamePlayer(current, name);
    if (wScreenInterface* menu = App->CurrentScreen())
        menu->RefreshWelcome();
    WritePlayers();
    return 0;
}

int32_t wChangePlayerDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_SELECTION_CHANGED:
        MakeSelectedCurrent();
        WritePlayers();
        return 0;
    case SIGNAL_NAME_ENTERED:
        // theData must have been made from a cNameAnswer pointer, because the cast cannot check
        // it.
        return NameEntered(reinterpret_cast<cNameAnswer*>(theData)->EnteredName());
    case SIGNAL_NAME_CANCELLED:
        if (mAdding)
            StopAdding();
        return 0;
    case SIGNAL_DELETE_CONFIRMED:
        // Asked over the name input (an empty name): the name input goes with the player.
        App->RemoveDialog(DIALOG_ID_NAME_INPUT);
        // While adding, only the unused row is dropped; the current player stays.
        if (mAdding)
            StopAdding();
        else
            DeleteCurrent();
        return 0;
    default:
        wMessageBox::OnSignal(theSignal, theData);
        return 0;
    }
}

} // namespace Rada
