/*
 * Builds the options dialog, places its parts and reacts to them. The constructor fills the
 * controls from the application's current settings. Slider moves go straight back to the
 * application, while check box states stay in the dialog until the receiver of the accept signal
 * asks for them. The size queries add up the children's sizes, and SetBounds then has
 * LayoutChildren step down the panel by the same heights that ContentHeight counted. The winter
 * row may be absent, so code that uses it tests WinterBox for null first.
 */
#include "dialogs/wSettingsDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "dialogs/wCreditsDialog.h"
#include "dialogs/wMessageBox.h"
#include "graphics/Image.h"
#include "objects/wTextBox.h"
#include "platform/DisplayAcceleration.h"
#include "widgets/ButtonWidget.h"
#include "widgets/ThemedResources.h"
#include "widgets/wCheckbox.h"
#include "widgets/wDialogButton.h"
#include "widgets/wSlider.h"
#include "widgets/wSliderButton.h"

#include <algorithm>

namespace Rada
{

namespace
{
// The section that the dialog's own captions and explanations are looked up in; the OK and Cancel
// captions come from the application instead.
const char* const SECTION = "SettingsScreen";
// A button whose caption is longer than this takes the wide style.
constexpr int32_t NARROW_CAPTION_LENGTH = 3;

// The width style follows the caption's length, so a translated text picks its own: "OK" with 2
// characters is narrow, a caption of 4 is wide.
wDialogButton* MakeButton(GameApp* theApp, int32_t theId, const vpwString& theCaption, const char* theTooltip,
                          ButtonListener* theListener)
{
    auto* button = new wDialogButton(theApp, theCaption.Length() > NARROW_CAPTION_LENGTH, theId, theListener);
    button->SetLabel(theCaption);
    button->SetTooltip(theTooltip);
    return button;
}
} // namespace

// Called through the pointer at each use, so a replacement also counts for a dialog that is
// already open.
bool (*wSettingsDialog::AccelerationAvailable)() = &DisplayAcceleration::Available;

// MakeLabel is called while members are still being initialised; that works because it needs only
// App, which the base class already has by then. The 3D box starts checked only if the setting is
// on and the display can do it, and the full screen box shows the opposite of mWindowed.
wSettingsDialog::wSettingsDialog(GameApp* theApp, int32_t theAcceptSignal, int32_t theDiscardSignal)
    : wDialog(theApp, DIALOG_ID_SETTINGS),
      HeaderText(new wTextBox(theApp, FONT_DEFAULT16, FONT_DEFAULT16_SHADOW)), SoundLabel(MakeLabel("sound")),
      MusicLabel(MakeLabel("music")),
      SoundSlider(new wSlider(theApp, SOUND_SLIDER_ID, theApp->mSfxVolume, false, this)),
      MusicSlider(new wSlider(theApp, MUSIC_SLIDER_ID, theApp->mMusicVolume, true, this)),
      FullScreenBox(new wCheckbox(theApp, FULL_SCREEN_ID, !theApp->mWindowed, this)),
      FullScreenLabel(MakeLabel("fullscreen")),
      Hardware3DBox(
          new wCheckbox(theApp, HARDWARE_3D_ID, theApp->mHardware3D && AccelerationAvailable(), this)),
      Hardware3DLabel(MakeLabel("3d")),
      SymbolsBox(new wCheckbox(theApp, SYMBOLS_ID, theApp->mFlowerSymbols, this)),
      SymbolsLabel(MakeLabel("symbols")),
      OkButton(MakeButton(theApp, OK_ID, theApp->mOkText, "settingsok", this)),
      InfoButton(MakeButton(theApp, INFO_ID, theApp->GetText(SECTION, "button", "info"), "info", this)),
      CancelButton(MakeButton(theApp, CANCEL_ID, theApp->mCancelText, "settingsnok", this)),
      AcceptSignal(theAcceptSignal), DiscardSignal(theDiscardSignal)
{
    // Noted before a slider can move, because OnSliderValue changes the live volumes and a cancel
    // needs the old ones.
    theApp->mSavedSfxVolume = theApp->mSfxVolume;
    theApp->mSavedMusicVolume = theApp->mMusicVolume;

    HeaderText->SetJustification(Justify::Centre);
    // The text has to be set before FitToText, which sizes the box to it; HeaderWidth and
    // HeaderHeight report that size.
    HeaderText->SetText(theApp->GetText(SECTION, "label", "header"));
    HeaderText->FitToText();
    HeaderText->BuildCache();
    AddChildAsset(HeaderText);
    for (wTextBox* label : {SoundLabel, MusicLabel})
        label->SetJustification(Justify::Centre);
    // The knob is what the pointer rests on; the slider itself takes no mouse.
    SoundSlider->Knob->SetTooltip("sound");
    MusicSlider->Knob->SetTooltip("music");
    FullScreenBox->SetTooltip("fullscreen");
    Hardware3DBox->SetTooltip("3d");
    SymbolsBox->SetTooltip("symbols");
    // The casts give the list one element type, without which the loop over labels, sliders and
    // boxes would not compile.
    for (cAsset* child : {static_cast<cAsset*>(SoundLabel), static_cast<cAsset*>(SoundSlider),
                          static_cast<cAsset*>(MusicLabel), static_cast<cAsset*>(MusicSlider),
                          static_cast<cAsset*>(FullScreenBox), static_cast<cAsset*>(FullScreenLabel),
                          static_cast<cAsset*>(Hardware3DBox), static_cast<cAsset*>(Hardware3DLabel),
                          static_cast<cAsset*>(SymbolsBox), static_cast<cAsset*>(SymbolsLabel)})
        AddChildAsset(child);
    // The theme is chosen on the menu only: a game keeps the theme it started in.
    if (theApp->mCurrentScreen != GameApp::SCREEN_GAME)
    {
        // From here on a non-null WinterBox also means that WinterLabel exists; the layout code
        // relies on the two being made together.
        WinterBox = new wCheckbox(theApp, WINTER_ID, theApp->mPlayerTheme == THEME_WINTER, this);
        WinterBox->SetTooltip("winter");
        WinterLabel = MakeLabel("winter");
        AddChildAsset(WinterBox);
        AddChildAsset(WinterLabel);
    }
    AddChildAsset(OkButton);
    AddChildAsset(InfoButton);
    AddChildAsset(CancelButton);
    App->LogEvent("Settings");
}

wTextBox* wSettingsDialog::MakeLabel(const char* theKey)
{
    // Label sizes are fixed here, once: the layout methods read Width and Height but do not fit
    // the text again.
    auto* label = new wTextBox(App, FONT_DIALOG_TEXT, FONT_DIALOG_TEXT_SHADOW);
    label->ColorizeColor = PANEL_TEXT_COLOR;
    label->SetText(App->GetText(SECTION, "label", theKey));
    label->FitToText();
    label->BuildCache();
    return label;
}

// [SECTION] What the application reads on accept

bool wSettingsDialog::FullScreenChosen()
{
    return FullScreenBox->Checked;
}

bool wSettingsDialog::Hardware3DChosen()
{
    return Hardware3DBox->Checked;
}

bool wSettingsDialog::WinterChosen()
{
    // False means either unchecked or not offered; HasWinterChoice tells the two apart, so that a
    // dialog opened in a game is not taken as a choice against winter.
    return WinterBox != nullptr && WinterBox->Checked;
}

bool wSettingsDialog::SymbolsChosen()
{
    return SymbolsBox->Checked;
}

// [SECTION] Layout

int32_t wSettingsDialog::HeaderWidth()
{
    return HeaderText->Width;
}

int32_t wSettingsDialog::HeaderHeight()
{
    return HeaderText->Height;
}

int32_t wSettingsDialog::ButtonRowWidth()
{
    // Three buttons have two gaps between them, hence twice SPACING.
    return OkButton->Width + InfoButton->Width + CancelButton->Width + 2 * SPACING;
}

int32_t wSettingsDialog::ButtonRowHeight()
{
    return std::max({OkButton->Height, InfoButton->Height, CancelButton->Height});
}

int32_t wSettingsDialog::ContentPreferredWidth()
{
    // The sliders are left out because their width is itself derived from the content width, in
    // SliderWidth. A check box row counts box and label side by side, with no gap, just as
    // LayoutChildren places them.
    int32_t width =
        std::max({SoundLabel->Width, MusicLabel->Width, FullScreenBox->Width + FullScreenLabel->Width,
                  Hardware3DBox->Width + Hardware3DLabel->Width, SymbolsBox->Width + SymbolsLabel->Width});
    if (WinterBox != nullptr)
        width = std::max(width, WinterBox->Width + WinterLabel->Width);
    return width;
}

int32_t wSettingsDialog::RowHeight(wCheckbox* theBox, wTextBox* theLabel)
{
    return std::max(theBox->Height, theLabel->Height);
}

int32_t wSettingsDialog::ContentHeight(int32_t)
{
    // The width is ignored since no row's height depends on it. A row added here needs its
    // counterpart in LayoutChildren, or the content and the space reserved for it drift apart.
    int32_t height = SoundLabel->Height + SoundSlider->Height + MusicLabel->Height + MusicSlider->Height +
                     RowHeight(FullScreenBox, FullScreenLabel) + RowHeight(Hardware3DBox, Hardware3DLabel) +
                     RowHeight(SymbolsBox, SymbolsLabel);
    if (WinterBox != nullptr)
        height += RowHeight(WinterBox, WinterLabel);
    return height;
}

int32_t wSettingsDialog::SliderWidth()
{
    const Image* bar = ThemedImage(App, IMAGE_SUMMER_SLIDER_BAR_ID);
    // Integer division rounds down to whole thirds: a bar 90 wide has thirds of 30, and a content
    // width of 250 gives 30 * 8 = 240. A missing bar, or one under 3 pixels wide, yields 0 and
    // takes the full content width, which also avoids dividing by zero.
    const int32_t third = bar != nullptr ? bar->GetWidth() / 3 : 0;
    if (third <= 0)
        return ContentWidth();
    return third * (ContentWidth() / third);
}

void wSettingsDialog::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // Compared before the base call, which replaces the old size. A call that changes only the
    // position does not lay the children out here.
    const bool resized = theWidth != Width || theHeight != Height;
    wDialog::SetBounds(theX, theY, theWidth, theHeight);
    if (resized)
        LayoutChildren();
}

void wSettingsDialog::LayoutChildren()
{
    // Children are placed in the same coordinates as the dialog itself, so X and Y are added
    // throughout.
    HeaderText->MoveTo(X + (Width - HeaderText->Width) / 2, Y + Border.mTop + ContentInsets.mTop);
    const int32_t left = X + ContentLeft();
    const int32_t centre = left + ContentWidth() / 2;
    const int32_t sliderWidth = SliderWidth();
    int32_t y = Y + ContentTop();
    // y is the running top edge: each label and slider is centred on the content and moves y down
    // by its own height.
    for (auto [label, slider] : {std::pair{SoundLabel, SoundSlider}, std::pair{MusicLabel, MusicSlider}})
    {
        label->MoveTo(centre - label->Width / 2, y);
        y += label->Height;
        slider->SetBounds(centre - sliderWidth / 2, y, sliderWidth, slider->Height);
        y += slider->Height;
    }
    // The check boxes stand under the sliders' left end, their labels beside them.
    const int32_t boxLeft = MusicSlider->X;
    // The winter pair is listed even when its pointers are null; the test in the loop skips it
    // without using up a row.
    for (auto [box, label] :
         {std::pair{FullScreenBox, FullScreenLabel}, std::pair{Hardware3DBox, Hardware3DLabel},
          std::pair{SymbolsBox, SymbolsLabel}, std::pair{WinterBox, WinterLabel}})
    {
        if (box == nullptr)
            continue;
        // Box and label are both centred in the taller one's height: a box of 20 beside a label of
        // 14 puts the label 3 lower.
        const int32_t rowHeight = RowHeight(box, label);
        box->MoveTo(boxLeft, y + (rowHeight - box->Height) / 2);
        label->MoveTo(boxLeft + box->Width, y + (rowHeight - label->Height) / 2);
        y += rowHeight;
    }
    // Buttons are aligned by their lower edges, so differing heights still end on one line inside
    // the border.
    const int32_t bottom = Y + Height - Border.mBottom;
    const int32_t buttonsLeft = X + Border.mLeft;
    const int32_t buttonsRight = X + Width - Border.mRight;
    OkButton->MoveTo(buttonsLeft, bottom - OkButton->Height);
    CancelButton->MoveTo(buttonsRight - CancelButton->Width, bottom - CancelButton->Height);
    // The middle button is centred in the gap between the other two, not in the dialog. With the
    // gap from 60 to 300 and a button 80 wide, it starts at 60 + (240 - 80) / 2 = 140.
    const int32_t gapLeft = buttonsLeft + OkButton->Width;
    const int32_t gapRight = buttonsRight - CancelButton->Width;
    InfoButton->MoveTo(gapLeft + (gapRight - gapLeft - InfoButton->Width) / 2, bottom - InfoButton->Height);
}

// [SECTION] Buttons, check boxes and sliders

void wSettingsDialog::OnButtonClicked(int32_t theId)
{
    wDialog::OnButtonClicked(theId);
    if (theId == INFO_ID)
    {
        // The credits open while the settings stay as they are; no signal is raised.
        App->ShowDialog(new wCreditsDialog(App));
        return;
    }
    if (theId != OK_ID && theId != CANCEL_ID)
        return;
    const int32_t signal = theId == OK_ID ? AcceptSignal : DiscardSignal;
    // The cast to cSettingsAnswer comes first because with several base classes that part may lie
    // at another address than the dialog; the receiver has to turn the number back into the same
    // type.
    const intptr_t answer = reinterpret_cast<intptr_t>(static_cast<cSettingsAnswer*>(this));
    // A signal of 0 is not sent. A nonzero result leaves the dialog to the receiver, so nothing
    // here touches it afterwards; otherwise the dialog removes itself.
    if (signal != 0 && App->OnSignal(signal, answer) != 0)
        return;
    App->RemoveDialog(DialogId);
}

// Both keys name label texts, so a box's header can reuse the check box's caption, as "3d" does
// with the message "3dnotsupported".
void wSettingsDialog::Explain(int32_t theDialogId, const char* theHeaderKey, const char* theMessageKey)
{
    // The answer needs nobody to hear it: OK only closes the box.
    App->ShowDialog(new wMessageBox(App, theDialogId, App->GetText(SECTION, "label", theHeaderKey),
                                    App->GetText(SECTION, "label", theMessageKey), this, App->mOkText, 0));
}

void wSettingsDialog::OnCheckboxChanged(int32_t theId, bool theChecked)
{
    // Only impossible choices are handled: the player gets an explanation and the box goes back to
    // its former state. Possible ones change nothing yet, as they are read on accept. Full screen
    // can be refused in both directions, since either mode may be unavailable.
    if (theId == HARDWARE_3D_ID && theChecked && !AccelerationAvailable())
    {
        Explain(DIALOG_ID_3D_NOT_SUPPORTED, "3d", "3dnotsupported");
        Hardware3DBox->SetChecked(false);
    }
    else if (theId == FULL_SCREEN_ID && !theChecked && App->mWindowedImpossible)
    {
        Explain(DIALOG_ID_WINDOWED_NOT_SUPPORTED, "windowed", "windowednotsupported");
        FullScreenBox->SetChecked(true);
    }
    else if (theId == FULL_SCREEN_ID && theChecked && App->mFullScreenImpossible)
    {
        Explain(DIALOG_ID_FULL_SCREEN_NOT_SUPPORTED, "fullscreen", "fullscreennotsupported");
        FullScreenBox->SetChecked(false);
    }
}

void wSettingsDialog::OnSliderValue(int32_t theId, double theValue)
{
    // The volume is set before the sample plays, or the player would hear the old one; a sample id
    // of -1 is not played.
    if (theId == SOUND_SLIDER_ID)
    {
        App->SetSfxVolume(theValue);
        // A sample at the new loudness.
        if (SOUND_GAME_POOF1 != -1)
            App->PlaySample(SOUND_GAME_POOF1);
    }
    else if (theId == MUSIC_SLIDER_ID)
        App->SetMusicVolume(theValue);
}

} // namespace Rada
