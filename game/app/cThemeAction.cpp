/*
 * Runs the theme change as a small state machine: mState 0 starts it, 1 polls the loading thread,
 * 2 is finished. Update calls Begin once, which tears down the old theme and launches
 * LoadOnThread; later updates read mLoaded to move the loader picture. Once the count is full,
 * Update joins the thread, removes the loader and either reports mFailure or reads the
 * configuration.
 */
#include "app/cThemeAction.h"

#include "app/GameApp.h"
#include "app/cLoaderWidget.h"
#include "graphics/Image.h"
#include "resources/ResourceManager.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

namespace
{
const char* LOADERS[3] = {"IMAGE_SUMMER_LOADER", "IMAGE_WINTER_LOADER", "IMAGE_BONUS_LOADER"};
const char* LOADING_TEXTS[3] = {"loadingsummer", "loadingwinter", "loadingbonus"};
} // namespace

cThemeAction::cThemeAction(GameApp* theApp, int32_t theTheme) : cAction(theApp), mNewTheme(theTheme) {}

// The flag must be set before joining, so that the thread quits after the resource in hand instead
// of loading the rest. After a completed run the thread is already joined and mLoader is null, so
// nothing is left to do here.
cThemeAction::~cThemeAction()
{
    mStop = true;
    if (mThread.joinable())
        mThread.join();
    if (mLoader != nullptr)
    {
        App->mWidgetManager->Remove(mLoader);
        App->SafeDeleteWidget(mLoader);
    }
}

void cThemeAction::Begin()
{
    App->RemoveCurrentScreen();
    for (const std::string& group : GameApp::ThemeGroups(App->mLoadedTheme))
        App->UnloadGroup(group.c_str());
    int32_t theme = mNewTheme >= THEME_SUMMER && mNewTheme <= THEME_BONUS ? mNewTheme : THEME_SUMMER;
    mLoader = new cLoaderWidget(App->GetImageResource(LOADERS[theme]), App->GetFontResource("FONT_DEFAULT12"),
                                App->GetFontResource("FONT_DEFAULT12_SHADOW"),
                                App->GetText("Messages", "message", LOADING_TEXTS[theme]),
                                App->mWidgetManager->ScreenWidth(), App->mWidgetManager->ScreenHeight());
    App->mWidgetManager->Add(mLoader);
    App->mWidgetManager->MoveToFront(mLoader);
    std::vector<std::string> groups = GameApp::ThemeGroups(mNewTheme);
    mLoaded = 0;
    mTotal = 0;
    for (const std::string& group : groups)
        mTotal += App->mResourceManager->GetNumResources(group);
    mLoading = true;
    mState = 1;
    // The thread starts last: if mLoading were set to true after this, it could overwrite the
    // thread's final false and IsDone would never hold. The group list is captured by value
    // because the local one ends with Begin.
    mThread = std::thread([this, groups] { LoadOnThread(groups); });
}

void cThemeAction::LoadOnThread(std::vector<std::string> theGroups)
{
    ResourceManager& manager = *App->mResourceManager;
    for (const std::string& group : theGroups)
    {
        manager.StartLoadResources(group);
        while (!mStop && !App->mShutdownRequested && manager.LoadNextResource())
            ++mLoaded;
        if (mStop || App->mShutdownRequested)
            break;
        if (manager.HadError() || !App->BindGroup(group.c_str()))
        {
            mFailure = manager.GetErrorText().c_str();
            if (mFailure.IsEmpty())
                mFailure = ("Can't bind " + group).c_str();
            break;
        }
    }
    // Whatever happened, the main thread may now go on.
    mLoaded = mTotal;
    mLoading = false;
}

void cThemeAction::Update(tList<cAction>*)
{
    if (mState == 0)
    {
        Begin();
        return;
    }
    if (mState != 1)
        return;
    // A fast run (the computer player, the whole-program tests) waits for the
    // theme here as it waits for the start-up loading, so that it takes the
    // same updates however fast the machine loads.
    if (App->mFastMode && mThread.joinable())
        mThread.join();
    int32_t loaded = mLoaded;
    // Being below the total also means mTotal is above zero, so the division is safe from zero; a
    // theme without resources goes straight on.
    if (loaded < mTotal)
    {
        mProgress = static_cast<double>(loaded) / mTotal;
        // Progress maps onto cels 0 to columns - 1: 5 of 20 resources with 9 columns gives 0.25 *
        // 8, cel 2.
        if (mLoader != nullptr && mLoader->mImage != nullptr)
            mLoader->SetCel(static_cast<int32_t>(Round(mProgress * (mLoader->mImage->GetNumCols() - 1))));
        return;
    }
    // The count can reach the total while the last group is still being bound, so joining is what
    // makes mFailure final before it is read.
    if (mThread.joinable())
        mThread.join();
    if (mLoader != nullptr)
    {
        App->mWidgetManager->Remove(mLoader);
        App->SafeDeleteWidget(mLoader);
        mLoader = nullptr;
    }
    mState = 2;
    if (!mFailure.IsEmpty())
    {
        App->MessageBox(mFailure.Text(), "Error", RadaAppBase::MB_OK | RadaAppBase::MB_ICONERROR);
        App->mShutdownRequested = true;
        return;
    }
    App->mLoadedTheme = mNewTheme;
    if (!App->LoadConfig())
        App->mShutdownRequested = true;
}

} // namespace Rada
