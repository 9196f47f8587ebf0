// wChangePlayerDialog: the players: a list of up to ten names with the
// current player selected, and New player, Rename and Remove beside it.
// Choosing a row makes that player current; New player and Rename ask for a
// name (wNameInputDialog, heard by this dialog); Remove asks first. The list,
// the current player and players.xml agree after every step: the file is
// written after each change.
//
// Names are trimmed of spaces at both ends and otherwise kept as typed. A
// name that is another player's (in any letter case) chooses that player
// instead. New player takes the first empty row at once but makes the player
// only when a name is entered: cancelling, an empty name or another player's
// name leave no player without a name behind, not even in a file written
// while the name is still being asked.
//
// Opened from the menu only: a player becoming current refreshes the menu's
// welcome line.
#pragma once

#include "dialogs/wMessageBox.h"

class vpwXMLEntity;

namespace Rada
{

class wTextSelectList;

class wChangePlayerDialog : public wMessageBox
{
public:
    static constexpr int32_t ADD_ID = 123;
    static constexpr int32_t EDIT_ID = 124;
    static constexpr int32_t DELETE_ID = 125;
    // The list's rows take the ids from here on.
    static constexpr int32_t FIRST_ROW_ID = 132;
    static constexpr int32_t LIST_WIDTH = 300;

    explicit wChangePlayerDialog(GameApp* theApp);

    int32_t PlayerCount() const { return mCount; }
    // The player of the selected row.
    vpwXMLEntity* SelectedPlayer() const;

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    void OnButtonClicked(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    wTextSelectList* List;
    wDialogButton* AddButton;
    wDialogButton* EditButton;
    wDialogButton* DeleteButton;

protected:
    void LayoutChildren() override;

private:
    // The player at the selected row becomes current.
    void MakeSelectedCurrent();
    // Remove is off with one player, New player with ten.
    void EnableButtons();
    void AskDelete();
    void DeleteCurrent();
    // Selects thePlayer's row, which makes it current.
    void ChooseRowOf(vpwXMLEntity* thePlayer);
    // Gives up the new player's row.
    void StopAdding();
    // Answers the name input: 1 keeps it open.
    int32_t NameEntered(const vpwString& theName);
    void WritePlayers();

    int32_t mCount = 0;
    // A name is being asked for a new player (its row is selected, it does not exist yet).
    bool mAdding = false;
};

} // namespace Rada
