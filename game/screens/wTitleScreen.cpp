/*
 * Runs the title screen as a row of flags that must all be set before the player can go on.
 * LoadingFinished sets the first, and sets the other two as well when a player file exists;
 * otherwise it opens the full-screen question, whose answer and the name input after it come back
 * through OnSignal and set them one by one. Update watches the flags, calls ShowContinue once and
 * then pulses the line. HandleAdded builds the child widgets, so code that can run earlier checks
 * their pointers for null.
 */
#include "screens/wTitleScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "dialogs/wMessageBox.h"
#include "dialogs/wNameInputDialog.h"
#include "graphics/Graphics.h"
#include "objects/wBackground.h"
#include "objects/wTextBox.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"
#include "widgets/wButton.h"

namespace Rada
{

namespace
{
// The continue line's alpha runs from this to 255 with the pulse.
constexpr int32_t MIN_CONTINUE_ALPHA = 100;
constexpr double THROB_POWER = 2.0;
} // namespace

wTitleScreen::wTitleScreen(GameApp* theApp)
    : wScreen(theApp), Throb(new cThrobFunction(theApp, true, THROB_STEPS, THROB_POWER))
{
    // The base's default is true; the title screen goes without the minimise, windowed and close
    // buttons even in full screen.
    WindowButtonsWanted = false;
    App->LogEvent("TitleScreen");
}

void wTitleScreen::HandleAdded(WidgetManager* theManager)
{
    wScreen::HandleAdded(theManager);
    // On a second adding the children already exist; building them again would overwrite the
    // pointers and leave duplicates on the screen.
    if (BarBackground != nullptr)
        return;
    // Pieces of the title picture under the bar and the text: they redraw
    // what lies behind them when those change.
    BarBackground = new wBackground(App, IMAGE_TITLESCREEN_BACKGROUND);
    // Clip and position use the same point, so the piece falls exactly on the picture that Draw
    // paints from 0, 0.
    BarBackground->SetClipRect(BAR_X, BAR_Y, IMAGE_TITLESCREEN_LOADING_BAR->GetWidth(),
                               IMAGE_TITLESCREEN_LOADING_BAR->GetHeight());
    BarBackground->SetBounds(BAR_X, BAR_Y, BarBackground->ClipRect.mWidth, BarBackground->ClipRect.mHeight);
    LoadingBar = new wBackground(App, IMAGE_TITLESCREEN_LOADING_BAR);
    LoadingBar->HasAlpha = true;
    // Starts empty; UpdateLoadingBar gives it a height together with its first width above 0.
    LoadingBar->SetBounds(BAR_X, BAR_Y, 0, 0);

    LoadingText = new wTextBox(App, FONT_DEFAULT18, FONT_DEFAULT18_SHADOW);
    LoadingText->SetText(App->GetText("TitleScreen", "label", "loading"));
    LoadingText->FitToText();
    LoadingText->MoveTo((Width - LoadingText->Width) / 2, Height - LoadingText->Height);
    TextBackground = new wBackground(App, IMAGE_TITLESCREEN_BACKGROUND);
    TextBackground->SetClipRect(LoadingText->X, LoadingText->Y, LoadingText->Width, LoadingText->Height);
    TextBackground->SetBounds(LoadingText->X, LoadingText->Y, LoadingText->Width, LoadingText->Height);

    VersionText = new wTextBox(App, FONT_DEFAULT9, FONT_DEFAULT9_SHADOW);
    VersionText->SetText(App->mProductVersion);
    VersionText->FitToText();
    VersionText->MoveTo(0, 0);

    // Each background piece comes before the bar or text that lies over it.
    for (Widget* widget :
         std::initializer_list<Widget*>{BarBackground, LoadingBar, TextBackground, LoadingText, VersionText})
    {
        AddChildAsset(dynamic_cast<cAsset*>(widget));
        theManager->Add(widget);
    }
    UpdateLoadingBar();
}

// The widget is ignored, so the answer depends on loading alone and not, as in the base, on
// dialogs in front.
bool wTitleScreen::IsCovered(Widget*)
{
    return !mLoadingFinished;
}

void wTitleScreen::UpdateLoadingBar()
{
    // Progress can be reported before HandleAdded has made the bar.
    if (LoadingBar == nullptr)
        return;
    // Once loading is finished the bar is full, whatever progress the application still reports.
    const double progress = mLoadingFinished ? 1.0 : App->GetLoadingProgress();
    // With a bar picture 400 pixels wide, a progress of 0.25 gives a width of 100.
    const int32_t width = static_cast<int32_t>(Round(progress * IMAGE_TITLESCREEN_LOADING_BAR->GetWidth()));
    if (width != LoadingBar->Width)
        LoadingBar->SetBounds(BAR_X, BAR_Y, width, IMAGE_TITLESCREEN_LOADING_BAR->GetHeight());
}

void wTitleScreen::LoadingFinished()
{
    App->PlaySample(SOUND_YARROW);
    // Must be set before UpdateLoadingBar below, which then fills the bar.
    mLoadingFinished = true;
    if (LoadingText != nullptr)
    {
        // Emptying the text is not enough: the picture behind it has to be repainted to wipe out
        // the old line.
        LoadingText->SetText(vpwString());
        TextBackground->MarkDirty();
    }
    UpdateLoadingBar();
    if (App->mNoPlayerFile)
    {
        // The answer arrives in OnSignal, because this screen is passed as the listener; until
        // then mQuestionAnswered holds back the continue line.
        wMessageBox* question = new wMessageBox(
            App, FULLSCREEN_QUESTION_ID, App->GetText("TitleScreen", "label", "fullscreenheader"),
            App->GetText("TitleScreen", "label", "fullscreen"), this, App->mYesText, SIGNAL_FULLSCREEN_YES,
            App->mNoText, SIGNAL_FULLSCREEN_NO);
        App->ShowDialog(question);
    }
    else
    {
        // Nothing is left to ask, so the next Update that is not held up by a busy application
        // shows the continue line.
        mQuestionAnswered = true;
        mNameEntered = true;
    }
}

int32_t wTitleScreen::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_FULLSCREEN_YES:
    case SIGNAL_FULLSCREEN_NO:
        // Yes passes false and No passes true as the first argument; the hardware setting is
        // handed on unchanged.
        App->SetScreenMode(theSignal == SIGNAL_FULLSCREEN_NO, App->mHardware3D);
        mQuestionAnswered = true;
        App->ShowDialog(new wNameInputDialog(App, nullptr, false, this));
        return 0;
    case SIGNAL_NAME_ENTERED:
        // The application makes the first player from the name (or asks for
        // one when it is empty); the input stays open until a player exists.
        App->OnSignal(SIGNAL_NAME_ENTERED, theData);
        // Returning 1 with mNameEntered still false lets the player try another name.
        if (App->mCurrentPlayer == nullptr)
            return 1;
        mNameEntered = true;
        return 0;
    default:
        return wScreen::OnSignal(theSignal, theData);
    }
}

void wTitleScreen::Update()
{
    wScreen::Update();
    UpdateLoadingBar();
    // While the application is busy the line neither appears nor pulses, but the bar has already
    // been brought up to date.
    if (App->IsBusy(this))
        return;
    if (!mContinueShown && mLoadingFinished && mQuestionAnswered && mNameEntered)
        ShowContinue();
    if (!mContinueShown)
        return;
    Throb->Advance();
    // A throb value of 0 gives alpha 100, 0.2 gives 31 + 100 = 131, and 1 gives 155 + 100 = 255.
    LoadingText->ColorizeColor.mAlpha =
        static_cast<int32_t>(Round(Throb->Value() * 155.0)) + MIN_CONTINUE_ALPHA;
    // The picture has to be redrawn under the half-transparent text, or each frame would blend
    // over the one before.
    TextBackground->MarkDirty();
    LoadingText->MarkDirty();
}

// Turns the emptied loading line into the continue line and lays a click area over the whole
// screen. Update calls it once, as mContinueShown is set here first.
void wTitleScreen::ShowContinue()
{
    mContinueShown = true;
    LoadingText->SetText(App->GetText("TitleScreen", "label", "continue"));
    LoadingText->FitToText();
    // The new caption has another width, so it is centred afresh at the same height: 200 wide on
    // an 800 wide screen puts X at 300. The background piece then has to follow the new bounds.
    LoadingText->MoveTo((Width - LoadingText->Width) / 2, LoadingText->Y);
    TextBackground->SetClipRect(LoadingText->X, LoadingText->Y, LoadingText->Width, LoadingText->Height);
    TextBackground->SetBounds(LoadingText->X, LoadingText->Y, LoadingText->Width, LoadingText->Height);
    ContinueButton = new wButton(App, BUTTON_CONTINUE, this);
    // The button serves only to catch clicks; what the player sees is the text.
    ContinueButton->NoDraw = true;
    ContinueButton->DoFinger = false;
    ContinueButton->ClickSound = -1;
    ContinueButton->SetBounds(0, 0, Width, Height);
    AddChildAsset(ContinueButton);
    if (Manager != nullptr)
    {
        // In front of everything on the screen, the text included: nothing
        // see-through lies over it to be redrawn (without what is under it)
        // each time the pulsing line repaints the whole button's area.
        Manager->Add(ContinueButton);
        Manager->MoveToFront(ContinueButton);
    }
    Throb->Play();
}

void wTitleScreen::OnButtonClicked(int32_t theId)
{
    // The button is first made in ShowContinue, so this cannot be reached by a click while loading
    // or questions are pending.
    if (theId == BUTTON_CONTINUE)
        App->ChangeScreen(GameApp::SCREEN_MENU, App->mPlayerTheme);
}

void wTitleScreen::Draw(Graphics* theGraphics)
{
    theGraphics->SetColor(Color(255, 255, 255, 255));
    theGraphics->DrawImage(IMAGE_TITLESCREEN_BACKGROUND, 0, 0);
}

} // namespace Rada
