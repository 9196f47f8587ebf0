#include "dialogs/wCreditsDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "core/AssetIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "graphics/DDImage.h"
#include "graphics/Graphics.h"
#include "objects/gCreditsGame.h"
#include "objects/wSprite.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <vector>

namespace Rada
{

wCreditsDialog::wCreditsDialog(GameApp* theApp)
    : wMessageBox(theApp, DIALOG_ID_CREDITS, theApp->GetText("CreditsScreen", "label", "header"), vpwString(),
                  this, theApp->mOkText, SIGNAL_CREDITS_OK),
      gPlayfieldHost(theApp, this), Picture(new wSprite(theApp, IMAGE_CREDITS))
{
    // The picture fills the content edge to edge.
    ContentInsets = Insets{0, 0, 0, 0};
    DrawInset = false;
    AddChildAsset(Picture);
    App->LogEvent("Credits");
    LayoutChildren();
}

wCreditsDialog::~wCreditsDialog()
{
    StopGame();
}

int32_t wCreditsDialog::ContentPreferredWidth()
{
    return Picture != nullptr ? Picture->Width : 0;
}

int32_t wCreditsDialog::ContentHeight(int32_t)
{
    return Picture != nullptr ? Picture->Height : 0;
}

void wCreditsDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (Picture != nullptr)
        Picture->MoveTo(X + ContentLeft(), Y + ContentTop());
}

int32_t wCreditsDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_CREDITS_OK:
        return 0;
    case SIGNAL_BALL_HIDDEN:
        // The credits game passes on only its last flower's: the credits are
        // over. The game is in the middle of its own signal: close at the next update.
        mEnded = true;
        return 0;
    default:
        wMessageBox::OnSignal(theSignal, theData);
        return 1;
    }
}

// [SECTION] The game

void wCreditsDialog::Update()
{
    wMessageBox::Update();
    if (mEnded)
    {
        App->RemoveDialog(DialogId);
        return;
    }
    if (!AppearanceFinished() || Manager == nullptr)
        return;
    if (!mStarted)
        StartGame();
    else if (mGame != nullptr && !App->IsBusy(this))
        RunGame();
}

void wCreditsDialog::StartGame()
{
    mStarted = true;
    // The application reads the credits' levels while loading; a dialog
    // opened without them reads its own copy.
    vpwXMLDocument* levels = &App->mCreditsLevels;
    try
    {
        if (levels->Root() == nullptr || levels->Root()->FirstChild("level") == nullptr)
        {
            GameApp::LoadDocument(mLevels, PropertiesFolder + "creditslevels.xml");
            levels = &mLevels;
        }
        mGame = std::make_unique<gCreditsGame>(App, levels);
    }
    catch (const vpwError& theError)
    {
        // Without levels or credits the picture stays on its own.
        mGame.reset();
        if (vpwXMLEntity* xNote = App->LogEvent("CreditsUnreadable"))
            xNote->SetAttribute("Reason", theError.Message);
        return;
    }
    mGame->SetScreen(this);
    mGame->Reset();
}

// The level flow of the game screen, without its dialogs: a new game, a new
// level, then one update of the game per update of the dialog.
void wCreditsDialog::RunGame()
{
    if (mGame->mFirstTimeInGame)
    {
        mGame->StartGame();
        mGame->mFirstTimeInGame = false;
    }
    if (mGame->mFirstTimeInLevel)
    {
        mGame->StartLevel();
        mGame->mFirstTimeInLevel = false;
        return;
    }
    if (mGame->mPlaying)
        mGame->Update();
    else
        mGame->IdleTrainMovement(false);
}

void wCreditsDialog::StopGame()
{
    if (mGame != nullptr)
    {
        // Flyers and letters leave while the game they point to still exists;
        // the flowers let go of their sprites as the board is cleared.
        RemoveObjectsOfKind(ASSET_SCORE_FLYER);
        mGame->ClearBoard();
        mGame.reset();
    }
    DeleteEffects();
}

void wCreditsDialog::HandleRemoved(WidgetManager* theManager)
{
    StopGame();
    wMessageBox::HandleRemoved(theManager);
}

// [SECTION] wGameScreenInterface

int32_t wCreditsDialog::GetMouseX()
{
    return Manager != nullptr ? Manager->MouseX() : 0;
}

int32_t wCreditsDialog::GetMouseY()
{
    return Manager != nullptr ? Manager->MouseY() : 0;
}

void wCreditsDialog::AddPlayfieldWidget(Widget* theWidget)
{
    if (Manager != nullptr && theWidget->Manager == nullptr)
        Manager->Add(theWidget);
}

void wCreditsDialog::GetTrackCentre(double& theX, double& theY)
{
    theX = Picture->X + TRACK_CENTRE_DX;
    theY = Picture->Y + TRACK_CENTRE_DY;
}

gWordLetter* wCreditsDialog::FindUncollectedLetter(const vpwString&)
{
    VPW_ASSERT(false);
    return nullptr;
}

void wCreditsDialog::AddPendingReference(cResolver* theResolver)
{
    delete theResolver;
    VPW_ASSERT(false);
}

// Flowers entering at the top of the track would otherwise cross the header
// and the leaves: they show on the picture only.
void wCreditsDialog::BeginPlayfieldDraw(Graphics* theGraphics)
{
    mSavedClip = theGraphics->GetClipRect();
    theGraphics->SetClipRect(
        mSavedClip.Intersection(Rect(Picture->X, Picture->Y, Picture->Width, Picture->Height)));
}

void wCreditsDialog::EndPlayfieldDraw(Graphics* theGraphics)
{
    theGraphics->SetClipRect(mSavedClip);
}

} // namespace Rada
