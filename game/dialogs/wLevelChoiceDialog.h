// wLevelChoiceDialog: the level a new game starts at: the number in a circle
// between a down and an up arrow, from 1 to the highest level the player has
// reached. Holding an arrow repeats: a first step on the press, the next
// after 32 updates and then one every 8. OK writes the choice into the
// application's start level and raises the accept signal, Cancel the cancel
// signal (each to the given listener, with no data, unless it is 0).
//
//     app->ShowDialog(new wLevelChoiceDialog(app, 3, 7, "classicheader", "body",
//                                            SIGNAL_NEW_CLASSIC, 0, app));
#pragma once

#include "dialogs/wMessageBox.h"
#include "tPtr.h"

namespace Rada
{

class cTimerFunction;
class wSprite;

class wLevelChoiceDialog : public wMessageBox
{
public:
    static constexpr int32_t DOWN_ID = 130;
    static constexpr int32_t UP_ID = 131;
    // Updates before an arrow held down repeats, and between repeats.
    static constexpr int32_t FIRST_REPEAT = 32;
    static constexpr int32_t NEXT_REPEAT = 8;

    // Header and message are the texts of theHeaderKey and theMessageKey.
    wLevelChoiceDialog(GameApp* theApp, int32_t theCurrentLevel, int32_t theHighestLevel,
                       const char* theHeaderKey, const char* theMessageKey, int32_t theAcceptSignal,
                       int32_t theCancelSignal, cSignalListener* theListener);
    ~wLevelChoiceDialog() override;

    // Moves the choice by theDelta, kept within 1 ... the highest level.
    void ChangeChoice(int32_t theDelta);
    int32_t Choice() const { return mChoice; }
    int32_t HighestLevel() const { return mHighestLevel; }

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    void Update() override;
    void OnButtonPressedCount(int32_t theId, int32_t theCount) override;
    void OnButtonClicked(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    wDialogButton* DownButton;
    wDialogButton* UpButton;
    wSprite* Circle;
    wTextBox* Number;

protected:
    void LayoutChildren() override;

private:
    int32_t RowHeight() const;

    int32_t mChoice;
    int32_t mHighestLevel;
    int32_t mAcceptSignal;
    int32_t mCancelSignal;
    cSignalListener* mListener;
    tPtr<cTimerFunction> mRepeat;
};

} // namespace Rada
