/*
 * Sets up the application's identity, players and themes, and takes everything down in a fixed
 * order at the end. The sound object is shared: InitSoundManager makes it and lends it to the base
 * and its sound loader to the resource manager, and the destructor withdraws both pointers before
 * freeing it. The feature calls look an entry up by name and accept that there is none.
 */
#include "app/GameApp.h"

#include "app/cFeatureInfo.h"
#include "app/cGameControl.h"
#include "app/wScreenInterface.h"
#include "core/cTooltipRegistry.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"
#include "resources/ResourceManager.h"
#include "sound/sSoundOutput.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

GameApp::GameApp()
{
    mRandom.SeedFromClock();
    mProductName = "Tomoma deluxe";
    mProductVersion = "v0.9";
    mWindowTitle = mProductName + " - " + mProductVersion;
    mRegistryKey = "Verdant Pixel Works\\Tomoma deluxe";
    mClientWidth = 800;
    mClientHeight = 600;
    mStartTime = Now();
    mSessionLog.Start(mProductName.Text(), mProductVersion.Text());
    // Comes before the lines below because they copy mPlayerTheme and mNoPlayerFile, which reading
    // the player file may set.
    LoadPlayers();
    mLoadedTheme = mPlayerTheme;
    mGameTheme = mPlayerTheme;
    mNewInstallation = mNoPlayerFile;
    FillSlots();
}

GameApp::~GameApp()
{
    // Shut-down in order: the boards, the screens, the actions (a theme
    // change's thread is joined here), the tooltip, the resources, then the
    // player file and the session log, and last the controllers. Dialogs
    // still open at the quit go first: they report to the screens.
    std::vector<int32_t> openDialogs;
    // The ids are copied first, since removing a dialog can change mDialogs while a loop is still
    // walking it.
    for (const auto& [id, dialog] : mDialogs)
        openDialogs.push_back(id);
    // The qualified name calls the base's version directly and passes over GameApp's own override.
    for (int32_t id : openDialogs)
        RadaAppBase::RemoveDialog(id);
    ProcessDeferredDeletions();
    for (cGameControl* game : mGames)
        if (game != nullptr)
            game->ClearBoard();
    for (ScreenSlot& slot : mScreenSlots)
        if (slot.mScreen != nullptr)
        {
            Widget* widget = slot.mScreen->ScreenWidget();
            // The manager does not own its widgets, so one deleted while still listed would leave
            // it a dangling pointer.
            if (widget->Manager != nullptr)
                widget->Manager->Remove(widget);
            delete widget;
            slot.mScreen = nullptr;
        }
    mActions.DeleteAll();
    SetTooltipWidget(nullptr);
    ProcessDeferredDeletions();
    mResourceManager->DeleteResources("");
    if (!mNoPlayerFile && !mStartFailed)
    {
        SavePlayers();
        std::string folder = PlayerFolder();
        if (!folder.empty())
            mSessionLog.Finish(folder + "data.xml");
    }
    // Taken by reference, so the null is written into mGames itself and not into a copy.
    for (cGameControl*& game : mGames)
    {
        delete game;
        game = nullptr;
    }
    // The base outlives this object's members: it must not reach the sound any more.
    mSoundOutput = nullptr;
    // The loader is part of mSound, so the resource manager has to let go of it before the reset.
    mResourceManager->SetSoundLoader(nullptr);
    mSound.reset();
}

// With a null theName the event is logged without an attribute.
void GameApp::LogGameEvent(const char* theEvent, const char* theName, int32_t theValue)
{
    vpwXMLEntity* xEvent = LogEvent(theEvent);
    if (theName != nullptr && xEvent != nullptr)
        xEvent->SetAttribute(theName, theValue);
}

bool GameApp::WantsFeature(const char* theFeature)
{
    const cFeatureInfo* feature = FindFeature(theFeature);
    return feature != nullptr && !feature->mShown && !feature->mNoShow;
}

void GameApp::FeatureShown(const char* theFeature)
{
    if (cFeatureInfo* feature = FindFeature(theFeature))
        feature->mShown = true;
}

void GameApp::InitSoundManager()
{
    mSound = std::make_unique<sSoundOutput>();
    mSoundOutput = mSound.get();
    mResourceManager->SetSoundLoader(&mSound->Manager());
}

// Does nothing while there is no sound object, as before InitSoundManager has run.
void GameApp::PlayMusic(int32_t theSoundId)
{
    if (mSound)
        mSound->Music().PlayTrack(theSoundId);
}

void GameApp::StopMusic(int32_t theSoundId)
{
    if (mSound)
        mSound->Music().StopTrack(theSoundId);
}

// theTooltip must not be the widget already held, because that one is deleted before the new
// pointer is stored. Null just removes the current one.
void GameApp::SetTooltipWidget(cTooltipRegistry* theTooltip)
{
    delete mTooltip; // leaves its widget manager first
    mTooltip = theTooltip;
}

Image* GameApp::GetImageResource(const vpwString& theId) const
{
    return mResourceManager->GetImage(theId.Text());
}

Image* GameApp::GetImageResource(const char* theId) const
{
    return theId != nullptr ? mResourceManager->GetImage(theId) : nullptr;
}

Font* GameApp::GetFontResource(const vpwString& theId) const
{
    return mResourceManager->GetFont(theId.Text());
}

} // namespace Rada
