// wMessageBox: the game's standard dialog: a header, a word-wrapped message
// and one to three buttons. Each button raises the signal id its creator gave
// it to the signal listener, with the box as data; the box then closes unless
// the listener answers non-zero. A button with signal 0 only closes the box.
//
//     wMessageBox* box = new wMessageBox(app, DIALOG_ID_QUIT, header, text, app,
//                                        app->mYesText, SIGNAL_SAVE_AND_QUIT, app->mNoText, 0);
//     app->ShowDialog(box);
//
// Signals to the box itself replace its texts: SIGNAL_SET_HEADER and
// SIGNAL_SET_MESSAGE with a vpwString* as data.
//
// Rule: every button that raises a signal needs a listener; a box without one
// is a programming error that MissingListener() reports (the tests check every
// box the game makes); in play such a button only closes the box.
#pragma once

#include "dialogs/wDialog.h"
#include "input/ButtonListener.h"

#include <array>

namespace Rada
{

class wDialogButton;
class wTextBox;

class wMessageBox : public wDialog
{
public:
    static constexpr int32_t MAX_BUTTONS = 3;
    // Framework ids of the three buttons.
    static constexpr int32_t FIRST_BUTTON_ID = 2;
    // Captions longer than this take the wide button.
    static constexpr int32_t NARROW_CAPTION_LENGTH = 3;
    // The message wraps at no less than this width.
    static constexpr int32_t MIN_MESSAGE_WIDTH = 400;

    // A button exists for each caption that is given (not empty). Logs the
    // "Message" event.
    wMessageBox(GameApp* theApp, int32_t theDialogId, const vpwString& theHeader, const vpwString& theMessage,
                cSignalListener* theListener, const vpwString& theText1 = vpwString(), int32_t theSignal1 = 0,
                const vpwString& theText2 = vpwString(), int32_t theSignal2 = 0,
                const vpwString& theText3 = vpwString(), int32_t theSignal3 = 0);

    void SetHeader(const vpwString& theText);
    void SetMessage(const vpwString& theText);
    // The button of position 0, 1 or 2 (null when it has no caption).
    wDialogButton* Button(int32_t theIndex) const { return mButtons[static_cast<size_t>(theIndex)]; }
    int32_t ButtonSignal(int32_t theIndex) const { return mSignals[static_cast<size_t>(theIndex)]; }
    // True when a button raises a signal but there is nobody to hear it.
    bool MissingListener() const;

    // [SECTION] Layout protocol
    int32_t HeaderWidth() override;
    int32_t HeaderHeight() override;
    int32_t ButtonRowWidth() override;
    int32_t ButtonRowHeight() override;
    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void OnButtonClicked(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    wTextBox* HeaderText;
    wTextBox* MessageText;
    cSignalListener* mSignalListener;

protected:
    // The data word of the buttons' signals: the box itself; a box that
    // answers through an interface of its own passes that instead.
    virtual intptr_t SignalData() { return reinterpret_cast<intptr_t>(this); }
    // Places the header, message and buttons; derived boxes add their own after it.
    virtual void LayoutChildren();
    // The message's wrapping width: at least MIN_MESSAGE_WIDTH, or the button row.
    int32_t MessageWrapWidth();
    void FitMessage();

private:
    std::array<wDialogButton*, MAX_BUTTONS> mButtons{};
    std::array<int32_t, MAX_BUTTONS> mSignals{};
};

} // namespace Rada
