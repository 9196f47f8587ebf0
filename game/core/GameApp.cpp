/*
 * Sets up and tears down the services the application owns itself: random generator, asset
 * registry, sound output and tooltip. InitSoundManager lends raw pointers into the owned sound
 * output to the base and the resource manager, so the destructor withdraws both before it frees
 * the sound.
 */
#include "GameApp.h"

#include "DDImage.h"
#include "Font.h"
#include "ResourceManager.h"
#include "WidgetManager.h"
#include "cAssetFactory.h"
#include "sSoundOutput.h"
#include "wTooltip.h"

namespace Rada
{

GameApp::GameApp()
{
    mRandom.SeedFromClock();
    cAssetFactory::RegisterGameAssets();
}

GameApp::~GameApp()
{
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

void GameApp::SetTooltipWidget(wTooltip* theTooltip)
{
    if (mTooltip != nullptr)
    {
        // The manager would keep a pointer to the old tooltip, so it leaves before the delete.
        if (mTooltip->Manager != nullptr)
            mTooltip->Manager->Remove(mTooltip);
        delete mTooltip;
    }
    mTooltip = theTooltip;
}

Image* GameApp::GetImageResource(const vpwString& theId) const { return mResourceManager->GetImage(theId.Text()); }

Font* GameApp::GetFontResource(const vpwString& theId) const { return mResourceManager->GetFont(theId.Text()); }

} // namespace Rada
