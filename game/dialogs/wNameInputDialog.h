// wNameInputDialog: asks for a player's name: a message box with one text
// field of at most 18 characters under the message. OK raises
// SIGNAL_NAME_ENTERED (its data word is the dialog as a cNameAnswer);
// renaming or adding through the player list also offers Cancel
// (SIGNAL_NAME_CANCELLED). Enter in the field acts as a click on OK. The
// field takes the keyboard focus when the frame has grown, and again when a
// message box over the dialog closes.
//
// Opened by the title screen for the first player (no player element) and by
// the player list to add or rename.
#pragma once

#include "app/cDialogAnswers.h"
#include "dialogs/wMessageBox.h"
#include "input/EditListener.h"

class vpwXMLEntity;

namespace Rada
{

class wTextEdit;

class wNameInputDialog : public wMessageBox, public EditListener, public cNameAnswer
{
public:
    static constexpr int32_t FIELD_ID = 101;
    static constexpr int32_t MAX_NAME_LENGTH = 18;
    static constexpr int32_t FIELD_WIDTH = 300;

    // thePlayer (may be null) is the "Player" element being named; its name
    // fills the field. theAdding chooses the texts for a new player and an
    // empty field; a player element then only offers Cancel.
    wNameInputDialog(GameApp* theApp, vpwXMLEntity* thePlayer, bool theAdding, cSignalListener* theListener);

    const vpwString& Text() const;
    vpwString EnteredName() override { return Text(); }

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    void Update() override;
    void OnEditEntered(int32_t theId, const vpwString& theText) override;

    vpwXMLEntity* Player;
    wTextEdit* Field;

protected:
    intptr_t SignalData() override { return reinterpret_cast<intptr_t>(static_cast<cNameAnswer*>(this)); }
    void LayoutChildren() override;

private:
    bool mFocusGiven = false;
};

} // namespace Rada
