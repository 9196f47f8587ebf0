// wSettingsDialog: the options: sound and music volume sliders, full screen,
// hardware acceleration, symbols on flowers and (away from the game) the
// winter theme. The
// volumes change at once while the sliders move; the volumes of the moment
// the dialog opened are noted in the application, which restores them when
// the player cancels. OK and Cancel raise the accept and discard signals the
// opener chose, with the dialog as a cSettingsAnswer; the application reads
// the check boxes from it. About opens the credits.
//
//     app->ShowDialog(new wSettingsDialog(app, SIGNAL_MENU_SETTINGS_OK, SIGNAL_MENU_SETTINGS_DISCARD));
//
// Layout, from the top: header on the leaves; on the panel the "sound" label,
// its slider, the "music" label, its slider, then one row per check box with
// its label to the right; OK, About and Cancel at the bottom.
#pragma once

#include "app/cDialogAnswers.h"
#include "dialogs/wDialog.h"
#include "input/CheckboxListener.h"
#include "input/SliderListener.h"

namespace Rada
{

class wCheckbox;
class wDialogButton;
class wSlider;
class wTextBox;

class wSettingsDialog : public wDialog, public CheckboxListener, public SliderListener, public cSettingsAnswer
{
public:
    static constexpr int32_t OK_ID = 2;
    static constexpr int32_t CANCEL_ID = 3;
    static constexpr int32_t INFO_ID = 108;
    static constexpr int32_t SOUND_SLIDER_ID = 116;
    static constexpr int32_t MUSIC_SLIDER_ID = 117;
    static constexpr int32_t HARDWARE_3D_ID = 118;
    static constexpr int32_t FULL_SCREEN_ID = 119;
    static constexpr int32_t WINTER_ID = 150;
    static constexpr int32_t SYMBOLS_ID = 151;

    // The display's acceleration test (tests put their own answer here).
    static bool (*AccelerationAvailable)();

    // Notes the current volumes in the application (mSavedSfxVolume,
    // mSavedMusicVolume). Logs the "Settings" event.
    wSettingsDialog(GameApp* theApp, int32_t theAcceptSignal, int32_t theDiscardSignal);

    // [SECTION] What the application reads on accept
    bool FullScreenChosen() override;
    bool Hardware3DChosen() override;
    bool HasWinterChoice() override { return WinterBox != nullptr; }
    bool WinterChosen() override;
    bool SymbolsChosen() override;

    // [SECTION] Layout protocol
    int32_t HeaderWidth() override;
    int32_t HeaderHeight() override;
    int32_t ButtonRowWidth() override;
    int32_t ButtonRowHeight() override;
    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    // The sliders' width: whole thirds of the bar image that fit the content.
    int32_t SliderWidth();

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void OnButtonClicked(int32_t theId) override;
    void OnCheckboxChanged(int32_t theId, bool theChecked) override;
    void OnSliderValue(int32_t theId, double theValue) override;

    wTextBox* HeaderText;
    wTextBox* SoundLabel;
    wTextBox* MusicLabel;
    wSlider* SoundSlider;
    wSlider* MusicSlider;
    wCheckbox* FullScreenBox;
    wTextBox* FullScreenLabel;
    wCheckbox* Hardware3DBox;
    wTextBox* Hardware3DLabel;
    wCheckbox* SymbolsBox;
    wTextBox* SymbolsLabel;
    // Null when the dialog was opened from the game.
    wCheckbox* WinterBox = nullptr;
    wTextBox* WinterLabel = nullptr;
    wDialogButton* OkButton;
    wDialogButton* InfoButton;
    wDialogButton* CancelButton;
    int32_t AcceptSignal;
    int32_t DiscardSignal;

private:
    wTextBox* MakeLabel(const char* theKey);
    void LayoutChildren();
    // Height of a check box row: the taller of box and label.
    static int32_t RowHeight(wCheckbox* theBox, wTextBox* theLabel);
    // Explains a refused choice in a message box of theDialogId.
    void Explain(int32_t theDialogId, const char* theHeaderKey, const char* theMessageKey);
};

} // namespace Rada
