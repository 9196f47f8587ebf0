// The change-player dialog: every path (choose, add, rename, remove, cancel)
// with the list, the current player and players.xml agreeing after each step,
// the add and remove buttons' limits, and the menu button that opens it.
#include "GameRegistration.h"
#include "app/cPlayerData.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "dialogs/wChangePlayerDialog.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wNameInputDialog.h"
#include "support/DialogTestKit.h"
#include "support/TempFolder.h"
#include "vpwXMLEntity.h"
#include "widgets/wDialogButton.h"
#include "widgets/wTextEdit.h"
#include "widgets/wTextSelectButton.h"
#include "widgets/wTextSelectList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

using Names = std::vector<std::string>;

// Each test opens the dialog over a known set of players, drives it with clicks, then compares its
// rows, the application's player records and a fresh read of the saved file. The helpers that
// click or list rows go through mDialog, so Open, or the menu test's own lookup, has to come
// first. The name input and the question box are looked up by dialog id when needed, because the
// dialog under test opens them itself.
class ChangePlayer : public DialogFixture
{
protected:
    ChangePlayer()
    {
        mApp.mCurrentScreen = GameApp::SCREEN_MENU;
        mFile = mFolder.File("players.xml");
        // The player file is set before any player is created, so what the tests save goes into
        // the temporary folder, where FileContents reads it back.
        mApp.SetPlayerFile(mFile);
    }

    // Players of these names, theCurrent of them current, and the dialog open over them.
    wChangePlayerDialog* Open(const Names& theNames, int32_t theCurrent)
    {
        for (const std::string& name : theNames)
            mApp.CreatePlayer(name.c_str());
        // theCurrent is an index from 0 in creation order, so selecting waits until the players
        // exist: Open({"Ann", "Bob"}, 1) makes Bob current.
        mApp.SelectPlayer(mApp.PlayerAt(theCurrent));
        // Saving here gives the file the starting state. A path that changes nothing, such as
        // rename and cancel, can then still be compared with it.
        EXPECT_TRUE(mApp.SavePlayers());
        mDialog = Show(new wChangePlayerDialog(&mApp));
        return mDialog;
    }

    wNameInputDialog* NameInput()
    {
        // The cast yields null both when no dialog has this id and when it is of another type, so
        // callers can also use this helper to ask whether the name input is open.
        auto* input = dynamic_cast<wNameInputDialog*>(mApp.GetDialog(DIALOG_ID_NAME_INPUT));
        if (input != nullptr)
            Grow(input);
        return input;
    }
    // Types theName into the open name input and clicks OK.
    void Enter(const char* theName)
    {
        wNameInputDialog* input = NameInput();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its next
        // step. The same holds for CancelName, AnswerDelete and ExpectState.
        ASSERT_NE(input, nullptr);
        input->Field->SetText(theName);
        ClickOn(input->Button(0));
    }
    void CancelName()
    {
        wNameInputDialog* input = NameInput();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(input->Button(1), nullptr);
        ClickOn(input->Button(1));
    }
    // Answers the open "remove this player?" question.
    void AnswerDelete(bool theYes)
    {
        auto* box = dynamic_cast<wMessageBox*>(mApp.GetDialog(DIALOG_ID_DELETE_PLAYER));
        ASSERT_NE(box, nullptr);
        Grow(box);
        // Button 0 answers yes and button 1 answers no.
        ClickOn(box->Button(theYes ? 0 : 1));
    }
    // Row buttons have consecutive ids from FirstId, so theIndex counts rows from 0 in the order
    // in which the players are listed.
    void ClickRow(int32_t theIndex) { ClickOn(mDialog->List->Button(mDialog->List->FirstId + theIndex)); }

    // The names in the list's rows that hold one, in order.
    Names ListNames() const
    {
        Names names;
        // Goes through all the possible rows and skips missing buttons and empty slots. The result
        // is therefore packed: a gap between two named rows would not show in it.
        for (int32_t i = 0; i < GameApp::MAX_PLAYERS; ++i)
        {
            wTextSelectButton* row = mDialog->List->Button(mDialog->List->FirstId + i);
            if (row != nullptr && !wTextSelectButton::IsEmptySlot(row->Text()))
                names.push_back(row->Text().Text());
        }
        return names;
    }
    // Reads the application's records in memory, the second of the three views that ExpectState
    // compares.
    Names DocumentNames() const
    {
        Names names;
        for (int32_t i = 0; i < mApp.PlayerCount(); ++i)
            names.push_back(GameApp::PlayerName(mApp.PlayerAt(i)).Text());
        return names;
    }
    // The names and the current player's name in players.xml as written.
    std::pair<Names, std::string> FileContents() const
    {
        std::ifstream in(mFile);
        std::stringstream text;
        text << in.rdbuf();
        // A separate cPlayerData parses the file, so the result depends on the written text alone
        // and not on the records the application holds.
        cPlayerData file;
        // EXPECT is needed here because a fatal ASSERT works only in functions that return void.
        EXPECT_EQ(file.ReadPlayers(text.str().c_str()), cPlayerData::FileState::Loaded);
        Names names;
        for (int32_t i = 0; i < file.PlayerCount(); ++i)
            names.push_back(cPlayerData::PlayerName(file.PlayerAt(i)).Text());
        return {names, cPlayerData::PlayerName(file.mCurrentPlayer).Text()};
    }

    // The list, the current player and the file agree on theNames with theCurrent current.
    void ExpectState(const Names& theNames, const std::string& theCurrent, const char* theStep)
    {
        // Adds the step's name to each failure below, as many steps share these checks.
        SCOPED_TRACE(theStep);
        EXPECT_EQ(ListNames(), theNames);
        EXPECT_EQ(DocumentNames(), theNames);
        EXPECT_EQ(mDialog->PlayerCount(), static_cast<int32_t>(theNames.size()));
        EXPECT_EQ(mApp.CurrentPlayerName().Text(), theCurrent);
        // Compares the player records themselves; the names are compared separately in the lines
        // around this one.
        EXPECT_EQ(mDialog->SelectedPlayer(), mApp.mCurrentPlayer);
        // The next line dereferences the selected button, so a missing selection ends the checks
        // here, before the file and the button limits are looked at.
        ASSERT_NE(mDialog->List->SelectedButton(), nullptr);
        EXPECT_EQ(mDialog->List->SelectedButton()->Text().Text(), theCurrent);
        EXPECT_EQ(FileContents(), std::make_pair(theNames, theCurrent));
        // The limits follow from the number of names: one player disables removing, two to nine
        // leave both buttons enabled, and ten disable adding.
        EXPECT_EQ(mDialog->DeleteButton->Disabled, theNames.size() <= 1);
        EXPECT_EQ(mDialog->AddButton->Disabled, theNames.size() >= 10);
    }

    TempFolder mFolder;
    std::string mFile;
    // Null until Open or the menu test sets it. ClickRow, ListNames and ExpectState dereference it
    // without a check, and it has to be set again after CloseAll.
    wChangePlayerDialog* mDialog = nullptr;
};

TEST_F(ChangePlayer, OpensFromTheMenuButtonWithTheCurrentPlayerSelected)
{
    mApp.CreatePlayer("Ann");
    mApp.CreatePlayer("Bob");
    mApp.SelectPlayer(mApp.PlayerAt(1));
    // Open constructs the dialog directly, but here the application has to make it from a button
    // id, so the game's classes are registered before the click.
    RegisterGameClasses();
    mApp.OnButtonClicked(BUTTON_CHANGE_PLAYER);
    mDialog = dynamic_cast<wChangePlayerDialog*>(mApp.GetDialog(DIALOG_ID_CHANGE_PLAYER));
    ASSERT_NE(mDialog, nullptr);
    Grow(mDialog);
    EXPECT_EQ(ListNames(), (Names{"Ann", "Bob"}));
    EXPECT_EQ(mDialog->SelectedPlayer(), mApp.PlayerAt(1));
    EXPECT_FALSE(mDialog->MissingListener());
    // Menu only closes the dialog.
    ClickOn(mDialog->Button(0));
    mApp.Tick();
    EXPECT_EQ(mApp.GetDialog(DIALOG_ID_CHANGE_PLAYER), nullptr);
}

TEST_F(ChangePlayer, ChoosingARowMakesThatPlayerCurrent)
{
    Open({"Ann", "Bob", "Cleo"}, 0);
    // The test does not save after Open, which wrote Ann as current. Finding Cleo in the file
    // therefore shows that the click on the row led to the write.
    ClickRow(2);
    ExpectState({"Ann", "Bob", "Cleo"}, "Cleo", "chose Cleo");
    ClickRow(1);
    ExpectState({"Ann", "Bob", "Cleo"}, "Bob", "chose Bob");
}

TEST_F(ChangePlayer, EveryPathKeepsListPlayerAndFileInStep)
{
    // Each case starts from Ann and Bob with Bob current.
    enum Step
    {
        ADD,
        EDIT,
        DELETE,
        NAME,
        CANCEL,
        YES,
        NO
    };
    struct Action
    {
        Step mStep;
        // Read only by the NAME step; the other steps carry an empty string.
        const char* mName;
    };
    // One path as a list of clicks and the state it has to end in. For example ADD, NAME "   ",
    // YES first makes a new player, then gets the removal question because the trimmed name is
    // empty, and ends with Ann and Bob and Bob current again.
    struct Case
    {
        const char* mPath;
        std::vector<Action> mActions;
        // In the accents case the literals are split after \xED because a hex escape takes in all
        // hex digits that follow, and the "a" of the name is one. The trailing \xA0 is expected to
        // be trimmed together with the ordinary space.
        Names mNames;
        std::string mCurrent;
        // Whether the name input is still open after the last action. Of these paths only
        // answering no after renaming to nothing leaves it open at the end.
        bool mNameInputOpen;
    } cases[] = {
        {"add a player", {{ADD, ""}, {NAME, "Cleo"}}, {"Ann", "Bob", "Cleo"}, "Cleo", false},
        {"add: spaces at both ends go, inner ones and accents stay",
         {{ADD, ""},
          {NAME, "  Jos\xE9"
                 " Mar\xED"
                 "a\xA0 "}},
         {"Ann", "Bob",
          "Jos\xE9"
          " Mar\xED"
          "a"},
         "Jos\xE9"
         " Mar\xED"
         "a",
         false},
        {"add, then cancel the name: the new player goes",
         {{ADD, ""}, {CANCEL, ""}},
         {"Ann", "Bob"},
         "Bob",
         false},
        {"add under another player's name in other capitals: that player, no unnamed one left",
         {{ADD, ""}, {NAME, "aNN"}},
         {"Ann", "Bob"},
         "Ann",
         false},
        {"add with an empty name asks to remove the new player",
         {{ADD, ""}, {NAME, "   "}, {YES, ""}},
         {"Ann", "Bob"},
         "Bob",
         false},
        {"add with an empty name, keep it, then name it",
         {{ADD, ""}, {NAME, ""}, {NO, ""}, {NAME, "Dora"}},
         {"Ann", "Bob", "Dora"},
         "Dora",
         false},
        {"rename", {{EDIT, ""}, {NAME, " Robert "}}, {"Ann", "Robert"}, "Robert", false},
        {"rename to the own name in other capitals",
         {{EDIT, ""}, {NAME, "BOB"}},
         {"Ann", "BOB"},
         "BOB",
         false},
        {"rename to another player's name chooses that player, both names stay",
         {{EDIT, ""}, {NAME, "ann"}},
         {"Ann", "Bob"},
         "Ann",
         false},
        {"rename, then cancel", {{EDIT, ""}, {CANCEL, ""}}, {"Ann", "Bob"}, "Bob", false},
        {"rename to nothing asks to remove; yes removes the player and closes the name input",
         {{EDIT, ""}, {NAME, ""}, {YES, ""}},
         {"Ann"},
         "Ann",
         false},
        {"rename to nothing, no: the name input stays",
         {{EDIT, ""}, {NAME, ""}, {NO, ""}},
         {"Ann", "Bob"},
         "Bob",
         true},
        {"remove", {{DELETE, ""}, {YES, ""}}, {"Ann"}, "Ann", false},
        {"remove, no", {{DELETE, ""}, {NO, ""}}, {"Ann", "Bob"}, "Bob", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mPath);
        // The dialogs close before the players are reset, so none is left open over records that
        // are being dropped. Without the reset, Ann and Bob of the previous case would still be
        // there when Open creates them again.
        CloseAll();
        mApp.ResetPlayers();
        Open({"Ann", "Bob"}, 1);
        // The actions run in order, and each may open the dialog that the next one looks up: ADD
        // opens the name input for NAME, and an empty NAME opens the question for YES or NO.
        for (const Action& action : c.mActions)
            switch (action.mStep)
            {
            case ADD:
                ClickOn(mDialog->AddButton);
                break;
            case EDIT:
                ClickOn(mDialog->EditButton);
                break;
            case DELETE:
                ClickOn(mDialog->DeleteButton);
                break;
            case NAME:
                Enter(action.mName);
                break;
            case CANCEL:
                CancelName();
                break;
            case YES:
                AnswerDelete(true);
                break;
            case NO:
                AnswerDelete(false);
                break;
            }
        // One update passes before the end state is read, so that dialogs closed by the last click
        // are gone from the lookup.
        mApp.Tick();
        EXPECT_EQ(NameInput() != nullptr, c.mNameInputOpen);
        ExpectState(c.mNames, c.mCurrent, c.mPath);
    }
}

TEST_F(ChangePlayer, TheOnlyPlayerCanNeitherBeRemovedNorLoseItsName)
{
    Open({"Ann"}, 0);
    EXPECT_TRUE(mDialog->DeleteButton->Disabled);
    // The click goes to the disabled button on purpose: it must not bring up the question.
    ClickOn(mDialog->DeleteButton);
    EXPECT_EQ(mApp.GetDialog(DIALOG_ID_DELETE_PLAYER), nullptr);
    ClickOn(mDialog->EditButton);
    // A single space is trimmed to an empty name. With two players this would ask about removing
    // one, but the only player gets a notice instead.
    Enter(" ");
    // The notice opens over the name input, which stays.
    auto* notice = dynamic_cast<wMessageBox*>(mApp.GetDialog(DIALOG_ID_ENTER_NAME));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->MissingListener());
    Grow(notice);
    ClickOn(notice->Button(0));
    mApp.Tick();
    EXPECT_NE(NameInput(), nullptr);
    // The name input is still open at this point, and the list, the records and the file must
    // nevertheless all keep the old name.
    ExpectState({"Ann"}, "Ann", "empty name refused");
}

TEST_F(ChangePlayer, TenPlayersDisableAddUntilOneIsRemoved)
{
    const Names ten = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    // Index 4 is P5, a player in the middle, so that the removal below has a neighbour on both
    // sides.
    Open(ten, 4);
    ExpectState(ten, "P5", "ten players");
    // A click on the disabled button adds nobody (there is no empty row to take one).
    mDialog->OnButtonClicked(wChangePlayerDialog::ADD_ID);
    EXPECT_EQ(NameInput(), nullptr);
    ExpectState(ten, "P5", "add refused");

    ClickOn(mDialog->DeleteButton);
    AnswerDelete(true);
    Names nine = ten;
    // Removes P5 at index 4, which moves P6 into its place and makes it the expected current
    // player. Removing the last row, as with Bob in the path table, selects the player before it
    // instead.
    nine.erase(nine.begin() + 4);
    ExpectState(nine, "P6", "one removed");
    ClickOn(mDialog->AddButton);
    Enter("P11");
    // From here on nine holds ten names again, so ExpectState expects the add button to be
    // disabled once more.
    nine.push_back("P11");
    ExpectState(nine, "P11", "the tenth again");
}

TEST_F(ChangePlayer, AFileWrittenWhileANewPlayersNameIsAskedHasNoUnnamedPlayer)
{
    Open({"Ann", "Bob"}, 0);
    ClickOn(mDialog->AddButton);
    wNameInputDialog* input = NameInput();
    ASSERT_NE(input, nullptr);
    // The empty field shows that the new player has no name yet, which is the state the save below
    // has to cope with.
    EXPECT_TRUE(input->Field->Text.IsEmpty());
    // As the application writes it on the way out with the name input still open.
    EXPECT_TRUE(mApp.SavePlayers());
    // Both parts matter: the unnamed player is left out of the list, and the current player
    // written is Ann, who was current before the add button was clicked.
    EXPECT_EQ(FileContents(), std::make_pair(Names{"Ann", "Bob"}, std::string("Ann")));
}

} // namespace
