#include "app/GameApp.h"

#include "core/cTooltipRegistry.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"
#include "resources/ResourceManager.h"
#include "sound/sSoundOutput.h"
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
    mSessionLog.Start(mProductName.Text(), mProductVersion.Text());
    LoadPlayers();
    mLoadedTheme = mPlayerTheme;
    mGameTheme = mPlayerTheme;
    mNewInstallation = mNoPlayerFile;
}

GameApp::~GameApp()
{
    if (!mNoPlayerFile)
    {
        SavePlayers();
        std::string folder = PlayerFolder();
        if (!folder.empty())
            mSessionLog.Finish(folder + "data.xml");
    }
    SetTooltipWidget(nullptr);
    // The base outlives this object's members: it must not reach the sound any more.
    mSoundOutput = nullptr;
    mResourceManager->SetSoundLoader(nullptr);
    mSound.reset();
}

void GameApp::InitSoundManager()
{
    mSound = std::make_unique<sSoundOutput>();
    mSoundOutput = mSound.get();
    mResourceManager->SetSoundLoader(&mSound->Manager());
}

void GameApp::SetTooltipWidget(cTooltipRegistry* theTooltip)
{
    delete mTooltip; // leaves its widget manager first
    mTooltip = theTooltip;
}

Image* GameApp::GetImageResource(const vpwString& theId) const { return mResourceManager->GetImage(theId.Text()); }

Font* GameApp::GetFontResource(const vpwString& theId) const { return mResourceManager->GetFont(theId.Text()); }

} // namespace Rada
