// The settings dialog: what it starts with, volumes changed at once and
// restored on cancel, the refused full-screen and acceleration choices, the
// winter box only away from the game, the symbols box, and its layout.
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wCreditsDialog.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wSettingsDialog.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "widgets/wCheckbox.h"
#include "widgets/wDialogButton.h"
#include "widgets/wSlider.h"
#include "widgets/wSliderButton.h"

#include <gtest/gtest.h>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// The acceleration test's answer in these tests.
bool sAccelerationWorks = false;

// Swaps the dialog's acceleration test for one that answers from sAccelerationWorks, so the
// results do not depend on the machine's graphics. The replaced function pointer is static and
// outlives the fixture, hence it is saved in the constructor and put back in the destructor.
class SettingsDialog : public DialogFixture
{
protected:
    SettingsDialog() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "GameScreen"})
    {
        // The two volumes differ, so a dialog that mixed up its sliders would fail. Both are exact
        // in binary.
        mApp.mSfxVolume = 0.5;
        mApp.mMusicVolume = 0.25;
        // The flag lives at namespace scope and keeps its value from one test to the next, so it
        // is reset here.
        sAccelerationWorks = false;
        mRealTest = wSettingsDialog::AccelerationAvailable;
        // A lambda converts to a plain function pointer only if it captures nothing, which is why
        // the answer is kept outside the fixture.
        wSettingsDialog::AccelerationAvailable = [] { return sAccelerationWorks; };
    }
    ~SettingsDialog() override { wSettingsDialog::AccelerationAvailable = mRealTest; }
    bool (*mRealTest)() = nullptr;
    // The defaults are the menu's signals; the test that listens for signals passes the game's
    // pair instead.
    wSettingsDialog* Open(int32_t theAccept = SIGNAL_MENU_SETTINGS_OK,
                          int32_t theDiscard = SIGNAL_MENU_SETTINGS_DISCARD)
    {
        return Show(new wSettingsDialog(&mApp, theAccept, theDiscard));
    }
};

TEST_F(SettingsDialog, StartsFromTheApplicationsState)
{
    // The stored wish for acceleration and its availability are separate, because the box is
    // checked only when both hold. In the game row the theme is winter, but with no winter box the
    // choice must read as false.
    struct Case
    {
        const char* mName;
        bool mWindowed;
        bool m3DChosen, m3DWorks;
        int32_t mScreen;
        int32_t mTheme;
        bool mWinterBox;
        bool mWinterChecked;
        bool mSymbols;
    } cases[] = {
        {"menu, windowed, summer", true, false, true, GameApp::SCREEN_MENU, THEME_SUMMER, true, false, false},
        {"acceleration chosen but not available", true, true, false, GameApp::SCREEN_MENU, THEME_SUMMER, true,
         false, true},
        {"menu, full screen, accelerated, winter", false, true, true, GameApp::SCREEN_MENU, THEME_WINTER,
         true, true, false},
        {"from the game: no winter box, symbols kept", true, false, false, GameApp::SCREEN_GAME, THEME_WINTER,
         false, false, true},
    };
    for (const Case& c : cases)
    {
        mApp.mWindowed = c.mWindowed;
        mApp.mHardware3D = c.m3DChosen;
        sAccelerationWorks = c.m3DWorks;
        mApp.mCurrentScreen = c.mScreen;
        mApp.mPlayerTheme = c.mTheme;
        mApp.mFlowerSymbols = c.mSymbols;
        // No real volume is -1, so finding 0.5 and 0.25 afterwards shows that opening the dialog
        // saved the current volumes.
        mApp.mSavedSfxVolume = mApp.mSavedMusicVolume = -1.0;
        wSettingsDialog* dialog = Open();
        EXPECT_DOUBLE_EQ(dialog->SoundSlider->Value(), 0.5) << c.mName;
        EXPECT_DOUBLE_EQ(dialog->MusicSlider->Value(), 0.25) << c.mName;
        EXPECT_FALSE(dialog->SoundSlider->Knob->Continuous)
            << c.mName << ": the sound sample plays once per drag";
        EXPECT_TRUE(dialog->MusicSlider->Knob->Continuous) << c.mName;
        EXPECT_DOUBLE_EQ(mApp.mSavedSfxVolume, 0.5) << c.mName;
        EXPECT_DOUBLE_EQ(mApp.mSavedMusicVolume, 0.25) << c.mName;
        EXPECT_EQ(dialog->FullScreenBox->Checked, !c.mWindowed) << c.mName;
        EXPECT_EQ(dialog->Hardware3DBox->Checked, c.m3DChosen && c.m3DWorks) << c.mName;
        EXPECT_EQ(dialog->HasWinterChoice(), c.mWinterBox) << c.mName;
        EXPECT_EQ(dialog->WinterChosen(), c.mWinterChecked) << c.mName;
        EXPECT_EQ(dialog->SymbolsChosen(), c.mSymbols) << c.mName;
        CloseAll();
    }
    // Looks for the exact event anywhere in the log, since other events may stand around it.
    EXPECT_NE(std::find(mApp.LoggedEvents().begin(), mApp.LoggedEvents().end(), "Settings"),
              mApp.LoggedEvents().end());
}

TEST_F(SettingsDialog, SlidersChangeTheVolumesAtOnceAndCancelRestoresThem)
{
    // The -1.0 entries of the OK row are never compared: there the expected volumes are the ones
    // the drags produced. Cancel must bring back the values from before the dialog opened.
    struct Case
    {
        const char* mName;
        bool mAccept;
        double mSfx, mMusic;
    } cases[] = {
        {"OK keeps the new volumes", true, -1.0, -1.0},
        {"Cancel restores those of the opening", false, 0.5, 0.25},
    };
    for (const Case& c : cases)
    {
        // The volumes are set again for each row because OK leaves the dragged ones in place.
        mApp.mSfxVolume = 0.5;
        mApp.mMusicVolume = 0.25;
        mApp.mCurrentScreen = GameApp::SCREEN_MENU;
        wSettingsDialog* dialog = Open();
        // Cleared after opening, so that the list holds just the sounds of the drag.
        mApp.mPlayed.clear();
        Widget* knob = dialog->SoundSlider->Knob;
        // Checks that the knob is the widget found at its own centre before anything is dragged.
        // If it is covered or has no size, the test stops here and prints the position, theme and
        // image instead of failing later on the volumes.
        ASSERT_EQ(mApp.Manager().GetWidgetAt(knob->X + knob->Width / 2, knob->Y + knob->Height / 2), knob)
            << knob->X << "," << knob->Y << " " << knob->Width << "x" << knob->Height << " theme "
            << mApp.ScreenTheme() << " image "
            << (void*)mApp.GetThemedImage(mApp.ScreenTheme(), IMAGE_SUMMER_SLIDER_NORMAL_ID);
        DragBy(dialog->SoundSlider->Knob, -40);
        // Read while the dialog is still open, which proves that the slider acts at once; the
        // value is kept for the comparison after OK.
        const double sfx = mApp.mSfxVolume;
        EXPECT_LT(sfx, 0.5) << c.mName << ": dragging left makes it quieter";
        EXPECT_DOUBLE_EQ(sfx, dialog->SoundSlider->Value()) << c.mName;
        // Comparing the whole list demands exactly one sound, however many steps the drag took. It
        // is checked before the music slider moves.
        EXPECT_EQ(mApp.mPlayed, std::vector<int32_t>{SOUND_GAME_POOF1})
            << c.mName << ": one sample, on release";
        DragBy(dialog->MusicSlider->Knob, 40);
        const double music = mApp.mMusicVolume;
        EXPECT_GT(music, 0.25) << c.mName;
        ClickOn(c.mAccept ? dialog->OkButton : dialog->CancelButton);
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_SETTINGS), nullptr) << c.mName << ": closed";
        EXPECT_DOUBLE_EQ(mApp.mSfxVolume, c.mAccept ? sfx : c.mSfx) << c.mName;
        EXPECT_DOUBLE_EQ(mApp.mMusicVolume, c.mAccept ? music : c.mMusic) << c.mName;
        CloseAll();
    }
}

// The application hears the opener's signals with the dialog's choices as data.
TEST_F(SettingsDialog, OkAndCancelRaiseTheOpenersSignalsWithTheChoices)
{
    // Copies the choices while the signal is being handled, because the dialog may be closed once
    // OnSignal has returned.
    struct Spy : cSignalListener
    {
        int32_t OnSignal(int32_t theSignal, intptr_t theData) override
        {
            // The number must have been made from a cSettingsAnswer pointer. This cast does not
            // adjust the address, so a pointer to another base of the dialog would be misread.
            auto* answer = reinterpret_cast<cSettingsAnswer*>(theData);
            mSignal = theSignal;
            mFullScreen = answer->FullScreenChosen();
            // Asks for the existence of the winter box first, since a dialog opened from the game
            // has none.
            mWinter = answer->HasWinterChoice() && answer->WinterChosen();
            mSymbols = answer->SymbolsChosen();
            return mAnswer;
        }
        int32_t mSignal = 0;
        bool mFullScreen = false;
        bool mWinter = false;
        bool mSymbols = false;
        // 0 lets the dialog close, 1 keeps it open.
        int32_t mAnswer = 0;
    };
    struct Case
    {
        const char* mName;
        bool mOk;
        int32_t mAnswer;
        int32_t mSignal;
        bool mOpen;
    } cases[] = {
        {"OK", true, 0, SIGNAL_GAME_SETTINGS_OK, false},
        {"Cancel", false, 0, SIGNAL_GAME_SETTINGS_DISCARD, false},
        {"kept open by the listener", true, 1, SIGNAL_GAME_SETTINGS_OK, true},
    };
    for (const Case& c : cases)
    {
        // A new spy for each row keeps choices recorded earlier from satisfying the checks.
        Spy spy;
        spy.mAnswer = c.mAnswer;
        mApp.mSpy = &spy;
        // Everything starts switched off, so one click on each box turns it on. The Cancel row
        // expects the same three choices as OK: the dialog reports them either way, under a
        // different signal.
        mApp.mWindowed = true;
        mApp.mPlayerTheme = THEME_SUMMER;
        mApp.mFlowerSymbols = false;
        mApp.mCurrentScreen = GameApp::SCREEN_MENU;
        // The game's signals are used although the menu is the current screen. The menu is needed
        // for the winter box to exist, and the mix shows that the signals come from the opener and
        // not from the screen.
        wSettingsDialog* dialog = Open(SIGNAL_GAME_SETTINGS_OK, SIGNAL_GAME_SETTINGS_DISCARD);
        ClickOn(dialog->FullScreenBox);
        ClickOn(dialog->WinterBox);
        ClickOn(dialog->SymbolsBox);
        ClickOn(c.mOk ? dialog->OkButton : dialog->CancelButton);
        EXPECT_EQ(spy.mSignal, c.mSignal) << c.mName;
        EXPECT_TRUE(spy.mFullScreen) << c.mName;
        EXPECT_TRUE(spy.mWinter) << c.mName;
        EXPECT_TRUE(spy.mSymbols) << c.mName;
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_SETTINGS) != nullptr, c.mOpen) << c.mName;
        // The application must let go of the spy before the local object ends with this round of
        // the loop.
        mApp.mSpy = nullptr;
        CloseAll();
    }
}

TEST_F(SettingsDialog, RefusedChoicesAreExplainedAndUndone)
{
    // An mBox of 0 means that no explanation may appear. mChecked is the state after the click: a
    // refused box springs back, so "no window possible" starts checked in full screen and must end
    // checked, while "no full screen possible" starts and ends unchecked.
    struct Case
    {
        const char* mName;
        bool m3DSupported;
        bool mWindowedImpossible;
        bool mFullScreenImpossible;
        bool mWindowed;
        bool mClick3D;
        int32_t mBox;
        bool mChecked;
    } cases[] = {
        {"3D not supported", false, false, false, true, true, DIALOG_ID_3D_NOT_SUPPORTED, false},
        {"3D supported", true, false, false, true, true, 0, true},
        {"no window possible", false, true, false, false, false, DIALOG_ID_WINDOWED_NOT_SUPPORTED, true},
        {"no full screen possible", false, false, true, true, false, DIALOG_ID_FULL_SCREEN_NOT_SUPPORTED,
         false},
        {"full screen possible", false, false, false, true, false, 0, true},
    };
    const int32_t boxes[] = {DIALOG_ID_3D_NOT_SUPPORTED, DIALOG_ID_WINDOWED_NOT_SUPPORTED,
                             DIALOG_ID_FULL_SCREEN_NOT_SUPPORTED};
    for (const Case& c : cases)
    {
        sAccelerationWorks = c.m3DSupported;
        mApp.mWindowedImpossible = c.mWindowedImpossible;
        mApp.mFullScreenImpossible = c.mFullScreenImpossible;
        mApp.mWindowed = c.mWindowed;
        wSettingsDialog* dialog = Open();
        wCheckbox* box = c.mClick3D ? dialog->Hardware3DBox : dialog->FullScreenBox;
        ClickOn(box);
        EXPECT_EQ(box->Checked, c.mChecked) << c.mName;
        // All three boxes are looked up, so an explanation of the wrong kind fails as well as a
        // missing one.
        for (int32_t id : boxes)
            EXPECT_EQ(mApp.GetDialog(id) != nullptr, id == c.mBox) << c.mName << ": box " << id;
        if (c.mBox != 0)
        {
            auto* explanation = static_cast<wMessageBox*>(mApp.GetDialog(c.mBox));
            Grow(explanation);
            EXPECT_FALSE(explanation->MissingListener()) << c.mName;
            ClickOn(explanation->Button(0));
            // Closing the explanation must not take the settings dialog beneath it along.
            EXPECT_EQ(mApp.GetDialog(c.mBox), nullptr) << c.mName << ": OK closes the explanation";
            EXPECT_NE(mApp.GetDialog(DIALOG_ID_SETTINGS), nullptr) << c.mName << ": the settings stay";
        }
        CloseAll();
    }
}

TEST_F(SettingsDialog, AboutOpensTheCreditsOverTheSettings)
{
    wSettingsDialog* dialog = Open();
    ClickOn(dialog->InfoButton);
    EXPECT_NE(mApp.GetDialog(DIALOG_ID_CREDITS), nullptr);
    // Compares the pointer, so the settings must be the same dialog left open under the credits
    // and not one opened anew.
    EXPECT_EQ(mApp.GetDialog(DIALOG_ID_SETTINGS), dialog);
}

TEST_F(SettingsDialog, LayoutStacksTheControlsInsideThePanelWithoutOverlap)
{
    // The two screens give the two layouts: the menu has the winter box, the game does not.
    for (int32_t screen : {GameApp::SCREEN_MENU, GameApp::SCREEN_GAME})
    {
        mApp.mCurrentScreen = screen;
        wSettingsDialog* dialog = Open();
        // The bar is 60 wide: sliders are whole multiples of 20 that fit the content.
        const int32_t sliderWidth = dialog->SoundSlider->Width;
        EXPECT_EQ(sliderWidth % 20, 0);
        EXPECT_LE(sliderWidth, dialog->ContentWidth());
        // Together with the two checks above, this demands the largest multiple of 20 that fits: a
        // content width of 410 allows 400 and rejects 380.
        EXPECT_GT(sliderWidth, dialog->ContentWidth() - 20);
        EXPECT_EQ(dialog->MusicSlider->Width, sliderWidth);
        // Listed from top to bottom. The labels of the checkboxes are left out because they stand
        // beside their boxes and do not take a row of their own.
        std::vector<Widget*> stack = {dialog->SoundLabel,  dialog->SoundSlider,   dialog->MusicLabel,
                                      dialog->MusicSlider, dialog->FullScreenBox, dialog->Hardware3DBox,
                                      dialog->SymbolsBox};
        if (dialog->WinterBox != nullptr)
            stack.push_back(dialog->WinterBox);
        // Each control may touch the one above it but not reach into it. Comparing i + 1 with the
        // size avoids subtracting from an unsigned number.
        for (size_t i = 0; i + 1 < stack.size(); ++i)
            EXPECT_GE(stack[i + 1]->Y, stack[i]->Y + stack[i]->Height) << "screen " << screen << " row " << i;
        EXPECT_EQ(dialog->SoundLabel->Y, dialog->Y + dialog->ContentTop());
        EXPECT_EQ(dialog->FullScreenBox->X, dialog->MusicSlider->X) << "left edges aligned";
        EXPECT_EQ(dialog->FullScreenLabel->X, dialog->FullScreenBox->X + dialog->FullScreenBox->Width);
        const Widget* last = stack.back();
        // The height the dialog reports for its content must cover the last control, whichever box
        // that is on this screen.
        EXPECT_LE(last->Y + last->Height,
                  dialog->Y + dialog->ContentTop() + dialog->ContentHeight(dialog->Width));
        // Unlike the stack, this list also holds the header, the labels beside the boxes and the
        // buttons, so that each can be tested against the others.
        std::vector<Widget*> all = {dialog->HeaderText,      dialog->SoundLabel,    dialog->SoundSlider,
                                    dialog->MusicLabel,      dialog->MusicSlider,   dialog->FullScreenBox,
                                    dialog->FullScreenLabel, dialog->Hardware3DBox, dialog->Hardware3DLabel,
                                    dialog->SymbolsBox,      dialog->SymbolsLabel,  dialog->OkButton,
                                    dialog->InfoButton,      dialog->CancelButton};
        if (dialog->WinterBox != nullptr)
        {
            all.push_back(dialog->WinterBox);
            all.push_back(dialog->WinterLabel);
        }
        for (wTextBox* text : {dialog->HeaderText, dialog->SoundLabel, dialog->MusicLabel,
                               dialog->FullScreenLabel, dialog->Hardware3DLabel, dialog->SymbolsLabel})
            EXPECT_FALSE(text->Text.IsEmpty()) << "a text of strings.xml";
        for (size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_TRUE(Inside(all[i], dialog)) << "screen " << screen << " widget " << i;
            // Starting at i + 1 tests each pair once and no widget against itself: 91 pairs for
            // the 14 widgets of the game layout, 120 with the winter box and its label.
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(Overlap(all[i], all[j])) << "screen " << screen << " widgets " << i << ", " << j;
        }
        EXPECT_EQ(dialog->OkButton->X, dialog->X + dialog->Border.mLeft);
        // OK starts at the left border and Cancel ends at the right one, so both follow the
        // dialog's width.
        EXPECT_EQ(dialog->CancelButton->X + dialog->CancelButton->Width,
                  dialog->X + dialog->Width - dialog->Border.mRight);
        CloseAll();
    }
}

} // namespace
