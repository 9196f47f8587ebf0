// GameApp, life cycle: start-up, the loading thread and its end, the
// per-update work, close requests (the window's close box, SIGTERM, SIGINT),
// focus and screen-mode changes, the -verbose milestones, and the run
// switches -autoplay, -autoplay-levels, -ticks and -fast.
#include "app/GameApp.h"

#include "app/ProgramFolders.h"
#include "app/cGameControl.h"
#include "app/wGameScreenControl.h"
#include "app/wScreenInterface.h"
#include "core/SignalIds.h"
#include "core/cTooltipRegistry.h"
#include "platform/TerminationSignals.h"
#include "resources/ResourceManager.h"
#include "sound/sSoundOutput.h"
#include "vpwError.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Rada
{

// [SECTION] Start-up

bool GameApp::FailStart()
{
    // Nothing happened in this run: the player file and the log stay as they are.
    mStartFailed = true;
    // Asks for exit code 1. The false result lets Start leave with a single return statement.
    RequestExit(1);
    return false;
}

bool GameApp::Start()
{
    // Installed before anything else, so a request to end that arrives during start-up is noted
    // and LoopStep acts on it later.
    TerminationSignals::Install();
    if (!RadaAppBase::Start())
    {
        mStartFailed = true;
        return false;
    }
    Milestone("window");
    // The texts must be loaded before the player file notice, which takes its words from GetText.
    if (!LoadStrings())
        return FailStart();
    ShowPlayerFileNotice();

    // The manifest's paths are relative to the properties folder.
    mResourceManager =
        std::make_unique<ResourceManager>(PropertiesFolder, mSound ? &mSound->Manager() : nullptr);
    bool loaded = mResourceManager->ParseResourcesFile(PropertiesFolder + "resources.xml");
    // Only what the title screen needs is loaded here; the other groups are left to the loading
    // thread. After a first failure the && skips the remaining steps, so the error text still
    // describes that failure.
    for (const char* group : {"Init", "TitleScreen"})
        loaded = loaded && mResourceManager->LoadResources(group) && BindGroup(group);
    if (!loaded)
    {
        FatalMessage(mResourceManager->GetErrorText().c_str());
        return FailStart();
    }
    if (!LoadConfig())
        return FailStart();

    wScreenInterface* title = CreateScreen(SCREEN_TITLE);
    mCurrentScreen = SCREEN_TITLE;
    if (title != nullptr)
    {
        // The theme is set before the screen is added and started, so it never runs without one.
        title->SetTheme(mLoadedTheme);
        mScreenSlots[SCREEN_TITLE].mScreen = title;
        mWidgetManager->Add(title->ScreenWidget());
        title->SetWindowButtons(mWindowed);
        title->Start();
    }
    Milestone("title");

    int32_t total = 0;
    for (int32_t slot = SCREEN_MENU; slot < SCREEN_BONUS_GAME; ++slot)
        if (mScreenSlots[slot].mHasBinder)
            total += mResourceManager->GetNumResources(mScreenSlots[slot].mGroup.Text());
    for (const DialogGroup& group : mDialogGroups)
        if (!group.mLoaded)
            total += mResourceManager->GetNumResources(group.mGroup.Text());
    mLoadingTotal = total;
    return true;
}

// [SECTION] Loading (the loading thread)

void GameApp::ReportLoadingFailure(const vpwString& theText)
{
    // The text is stored before the flag, so whoever sees the flag set also finds the reason.
    mLoadingFailure = theText;
    mLoadingFailed = true;
}

bool GameApp::LoadGroupCounted(const char* theGroup)
{
    mResourceManager->StartLoadResources(theGroup);
    // Resources are loaded one at a time so that progress can be counted and a shutdown noticed
    // between two of them.
    while (mResourceManager->LoadNextResource())
    {
        ++mLoadingDone;
        if (mShutdownRequested)
            return false;
    }
    // LoadNextResource also returns false after an error, so the end of the loop alone doesn't
    // prove that the group was loaded.
    if (mResourceManager->HadError() || !BindGroup(theGroup))
    {
        std::string error = mResourceManager->GetErrorText();
        // The resource manager may have no error text, for instance when only BindGroup failed.
        // The message then names the group.
        ReportLoadingFailure(error.empty() ? vpwString(("Can't load " + std::string(theGroup)).c_str())
                                           : vpwString(error.c_str()));
        return false;
    }
    return true;
}

bool GameApp::LoadLevelFiles()
{
    struct LevelFile
    {
        const char* mName;
        vpwXMLDocument* mDocument;
    } files[] = {
        {"classiclevels.xml", &mClassicLevels}, {"actionlevels.xml", &mActionLevels},
        {"puzzlelevels.xml", &mPuzzleLevels},   {"bonuslevels.xml", &mBonusLevels},
        {"creditslevels.xml", &mCreditsLevels}, {"helplevels.xml", &mHelpLevels},
    };
    for (const LevelFile& file : files)
    {
        try
        {
            LoadDocument(*file.mDocument, PropertiesFolder + file.mName);
        }
        catch (const vpwError&)
        {
            // The exception is turned into a reported failure here, on the loading thread;
            // LoadingFinished shows it afterwards. The first bad file ends the loading.
            ReportLoadingFailure((std::string("Can't load ") + file.mName).c_str());
            return false;
        }
    }
    return true;
}

void GameApp::LoadingThreadProc()
{
    // A false result means a failure or a shutdown, and either one ends the thread's work.
    // LoadingFinished tells them apart by mLoadingFailed.
    for (int32_t slot = SCREEN_MENU; slot < SCREEN_SLOT_COUNT; ++slot)
        if (mScreenSlots[slot].mHasBinder && !LoadGroupCounted(mScreenSlots[slot].mGroup.Text()))
            return;
    for (DialogGroup& group : mDialogGroups)
        if (!group.mLoaded)
        {
            if (!LoadGroupCounted(group.mGroup.Text()))
                return;
            // Set only after the whole group has been loaded and bound.
            group.mLoaded = true;
        }
    if (mShutdownRequested || !LoadLevelFiles())
        return;
    // This comes last because the controllers are built from the level documents just read.
    CreateGameControls();
}

void GameApp::CreateGameControls()
{
    struct Controller
    {
        int32_t mMode;
        vpwXMLDocument* mLevels;
        const char* mName;
    } controllers[] = {
        {MODE_CLASSIC, &mClassicLevels, "ClassicGame"},
        {MODE_ACTION, &mActionLevels, "ActionGame"},
        {MODE_PUZZLE, &mPuzzleLevels, "PuzzleGame"},
        {MODE_BONUS, &mBonusLevels, nullptr},
    };
    try
    {
        for (const Controller& c : controllers)
        {
            mGames[c.mMode] = cCreators::MakeGame(this, c.mMode, c.mLevels);
            if (mGames[c.mMode] != nullptr && c.mName != nullptr)
                mGames[c.mMode]->SetGameName(c.mName);
        }
    }
    catch (const vpwError& error)
    {
        // Controllers made before the exception stay in mGames, but LoadingFinished sees the
        // failure and shuts down before using them.
        ReportLoadingFailure(error.Describe());
    }
}

void GameApp::LoadingFinished()
{
    // Once the program is shutting down, the result of the loading no longer matters, not even a
    // failure.
    if (mShuttingDown)
        return;
    if (mLoadingFailed)
    {
        MessageBox(mLoadingFailure.Text(), "Error", MB_OK | MB_ICONERROR);
        mStartFailed = true;
        Shutdown();
        RequestExit(1);
        return;
    }
    // All four controllers must exist by now. They fetch their resources only at this point, when
    // every group is loaded, and the title screen is told last.
    for (int32_t mode = MODE_CLASSIC; mode <= MODE_BONUS; ++mode)
    {
        VPW_ASSERT(mGames[mode] != nullptr);
        mGames[mode]->FetchResources();
    }
    cCreators::LoadingFinished(this);
    if (wScreenInterface* title = mScreenSlots[SCREEN_TITLE].mScreen)
        title->LoadingFinished();
    Milestone("loaded");
}

// [SECTION] Updates and close requests

bool GameApp::LoopStep(bool theMaySleep)
{
    if (TerminationSignals::Requested() && !mShuttingDown && !mTerminating)
    {
        // The system asks the program to end: save as on a normal quit, without asking.
        mTerminating = true;
        OnSignal(SIGNAL_SAVE_AND_QUIT, 0);
        mShutdownRequested = true;
    }
    return RadaAppBase::LoopStep(theMaySleep);
}

void GameApp::UpdateApp()
{
    // A limit of 0 means no limit. With -ticks 500 the run ends at the first update that finds
    // mUpdateCount at 500 or more.
    if (mTickLimit > 0 && mUpdateCount >= mTickLimit && !mShuttingDown)
    {
        // The run's length is up: end it as a quit does, saving the game.
        OnSignal(SIGNAL_SAVE_AND_QUIT, 0);
        return;
    }
    if (mUpdateHook && !mMinimised)
        mUpdateHook();
    RadaAppBase::UpdateApp();
    // While minimised, queued actions wait and no trains are removed, although the base update
    // above has still run.
    if (mMinimised)
        return;
    // Queued pauses and signals take effect here, after the base update and not in the middle of a
    // button's handler.
    cAction::RunQueue(mActions);
    for (cGameControl* game : mGames)
        if (game != nullptr)
            game->RemoveEmptyTrains();
    // The milestone waits for the queue to empty, so it marks a menu that is ready for use, and is
    // reported once per run.
    if (!mMenuShown && mCurrentScreen == SCREEN_MENU && mActions.IsEmpty())
    {
        mMenuShown = true;
        Milestone("menu");
    }
}

bool GameApp::MayClose()
{
    // True lets the caller close now. The menu and the game screen put their own question and
    // return false, so the close happens only through the answer.
    switch (mCurrentScreen)
    {
    case SCREEN_MENU:
        OnSignal(SIGNAL_ASK_QUIT, 0);
        return false;
    case SCREEN_GAME:
        OnSignal(SIGNAL_GAME_QUIT, 0);
        return false;
    default:
        // On the other screens a close is refused while actions are still queued.
        return mActions.IsEmpty();
    }
}

void GameApp::LostFocus()
{
    // A minimised window is left out: UpdateApp returns early in that state.
    if (wGameScreenControl* game = CurrentGameScreen(); game != nullptr && !mMinimised)
        game->PauseAtNextUpdate();
}

void GameApp::SetScreenMode(bool theWindowed, bool theHardware3D)
{
    RadaAppBase::SetScreenMode(theWindowed, theHardware3D);
    // The base call comes first because the buttons must show mWindowed as it is after the switch.
    if (wScreenInterface* screen = CurrentScreen())
        screen->SetWindowButtons(mWindowed);
}

void GameApp::SetScreenMode(bool theWindowed)
{
    RadaAppBase::SetScreenMode(theWindowed);
    if (wScreenInterface* screen = CurrentScreen())
        screen->SetWindowButtons(mWindowed);
}

void GameApp::BeforeDispatch(const InputEvent&)
{
    if (Tooltip() != nullptr)
        Tooltip()->Hide();
}

bool GameApp::HandleSwitch(const CommandLine::Switch& theSwitch)
{
    if (theSwitch.Name.SameAs("-verbose"))
    {
        mVerbose = true;
        return true;
    }
    // A switch that needs a value but has none is not taken here; it falls through to the base
    // class at the end.
    if (theSwitch.Name.SameAs("-autoplay") && theSwitch.HasValue)
    {
        mAutoplayMode = theSwitch.Value;
        return true;
    }
    if (theSwitch.Name.SameAs("-autoplay-levels") && theSwitch.HasValue)
    {
        // Text that is not a number gives 0, and a negative number is raised to 0: "12" gives 12
        // and "-3" gives 0.
        mAutoplayLevels = std::max(0, std::atoi(theSwitch.Value.Text()));
        return true;
    }
    if (theSwitch.Name.SameAs("-ticks") && theSwitch.HasValue)
    {
        mTickLimit = std::max(0, std::atoi(theSwitch.Value.Text()));
        return true;
    }
    if (theSwitch.Name.SameAs("-fast"))
    {
        mFastMode = true;
        return true;
    }
    return RadaAppBase::HandleSwitch(theSwitch);
}

void GameApp::Milestone(const char* theMilestone)
{
    // Times count from mStartTime and go to stderr, and only with -verbose.
    if (mVerbose)
        std::fprintf(stderr, "tomoma: %s %u ms\n", theMilestone, static_cast<unsigned>(Now() - mStartTime));
}

} // namespace Rada
