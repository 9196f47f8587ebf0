// RadaAppBase, core and life cycle: construction, the command line,
// start-up (platform, crash check, single instance, demo, settings, window,
// sound), Run and shut-down, sound volumes, screen mode, cursor and
// clipboard. The other concerns of the class live beside it:
// RadaAppBase_Loop.cpp (main loop and pacing), RadaAppBase_Input.cpp
// (events), RadaAppBase_Demo.cpp (demo recording and playback),
// RadaAppBase_Debug.cpp (debug keys and overlay), RadaAppBase_Settings.cpp
// (the settings table), RadaAppBase_Crash.cpp (crash report) and
// RadaAppBase_Dialogs.cpp (message boxes, dialogs by id, deferred deletion).
#include "app/RadaAppBase.h"

#include "platform/CrashHandler.h"
#include "platform/InstanceLock.h"
#include "platform/NullPlatform.h"
#include "platform/SdlPlatform.h"
#include "platform/UserFolders.h"
#include "resources/ResourceManager.h"
#include "sound/SoundOutput.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Rada
{

// The NullPlatform gives mPlatform a valid target until Start or SetPlatform chooses another. The
// start folder is stored now because Start may change the working folder, and ResolveAgainstStart
// still needs the old one.
RadaAppBase::RadaAppBase()
    : mWidgetManager(std::make_unique<WidgetManager>(this)),
      mResourceManager(std::make_unique<ResourceManager>()), mOwnedPlatform(std::make_unique<NullPlatform>()),
      mPlatform(mOwnedPlatform.get())
{
    std::error_code error;
    mStartFolder = std::filesystem::current_path(error).string().c_str();
}

RadaAppBase::~RadaAppBase()
{
    // The thread works on this object, and destroying a std::thread that is still joinable ends
    // the program.
    if (mLoadingThread.joinable())
        mLoadingThread.join();
    ProcessDeferredDeletions();
    // Dialogs belong to their owners; leave none in the manager we destroy.
    mDialogs.clear();
    mDialogList.clear();
}

void RadaAppBase::SetCommandLine(int theCount, char** theArguments)
{
    mArguments.clear();
    // Starts at 1 because entry 0 is the program name.
    for (int i = 1; i < theCount; ++i)
        mArguments.push_back(theArguments[i]);
}

// A platform set here is used by Start in place of SdlPlatform. It is not owned, so the caller
// must keep it alive as long as the application uses it. Null leaves the current platform in
// place.
void RadaAppBase::SetPlatform(Platform* thePlatform)
{
    if (thePlatform == nullptr)
        return;
    mPlatform = thePlatform;
    mPlatformChosen = true;
}

// Marks the application as shutting down, so a later Shutdown returns at once and Run starts
// neither the loading thread nor the window.
void RadaAppBase::RequestExit(int32_t theCode)
{
    mExitCode = theCode;
    mShuttingDown = true;
}

// [SECTION] Start-up

bool RadaAppBase::ReadCommandLine()
{
    // The parameters are interpreted once; later calls return true without reading them again.
    if (mCommandLineRead)
        return true;
    mCommandLineRead = true;
    // Goes through this class's HandleSwitch rather than CommandLine::Parse, and builds the
    // message itself so that it is translated.
    for (const vpwString& parameter : mArguments)
        if (!HandleSwitch(CommandLine::SplitSwitch(parameter)))
        {
            MessageBox((TranslateText("Invalid Command Line Param") + ": " + parameter).Text(),
                       mProductName.Text(), MB_OK | MB_ICONERROR);
            return false;
        }
    mScreenSaverMode = mCommandLine.ScreenSaver;
    return true;
}

std::vector<vpwString> RadaAppBase::ParseParameters(const char* theText)
{
    return CommandLine::SplitParameters(theText);
}

bool RadaAppBase::HandleSwitch(const CommandLine::Switch& theSwitch)
{
    return mCommandLine.HandleSwitch(theSwitch);
}

// With the start folder /home/user, "demo.dmo" becomes "/home/user/demo.dmo". Absolute and empty
// paths come back unchanged.
vpwString RadaAppBase::ResolveAgainstStart(const vpwString& thePath) const
{
    std::filesystem::path path(thePath.Text());
    if (path.is_absolute() || thePath.IsEmpty())
        return thePath;
    return (std::filesystem::path(mStartFolder.Text()) / path).string().c_str();
}

// Brings the application up in a fixed order, as later steps use the results of earlier ones. Each
// early return has called RequestExit with its exit code first, so Run after a failed Start opens
// nothing.
bool RadaAppBase::Start()
{
    if (!mPlatformChosen)
    {
        mOwnedPlatform = std::make_unique<SdlPlatform>();
        mPlatform = mOwnedPlatform.get();
        mPlatformChosen = true;
    }
    vpwString error;
    // A failure is reported only further down, so that a pending crash report is dealt with even
    // when the display does not come up.
    bool platformReady = mPlatform->Init(error);

    mDataFolder = UserFolders::DataFolder(mProductName.Text());
    std::string pendingReport, pendingDemo;
    if (CrashHandler::PendingReport(pendingReport, pendingDemo))
    {
        // Settings are read only for the report host; this run leaves them as they are.
        mScreenSaverMode = true;
        ReadSettings();
        mSettingsRead = false;
        mScreenSaverMode = false;
        RunCrashReporter(pendingReport, pendingDemo);
        RequestExit(1);
        return false;
    }
    if (!platformReady)
    {
        MessageBox((TranslateText("Failed to initialize the display") + ": " + error).Text(), "Error",
                   MB_OK | MB_ICONERROR);
        RequestExit(1);
        return false;
    }
    if (!ReadCommandLine())
    {
        RequestExit(1);
        return false;
    }
    // Needs mScreenSaverMode from ReadCommandLine: a screen saver run takes no lock. If the lock
    // can't be acquired, the program ends without a message and with exit code 0.
    if (!mScreenSaverMode)
    {
        vpwString folder = UserFolders::RuntimeDir();
        if (folder.IsEmpty())
            folder = mDataFolder;
        mInstanceLock = std::make_unique<InstanceLock>();
        if (!mInstanceLock->Acquire((folder + "/" + mProductName + ".lock").Text()))
        {
            RequestExit(0);
            return false;
        }
    }
    vpwString programFolder = UserFolders::ExecutableFolder();
    // Moves to the program's folder unless KeepWorkingFolder objects. The error code overload
    // keeps a failure from throwing.
    if (!KeepWorkingFolder(programFolder.Text()) && !programFolder.IsEmpty())
    {
        std::error_code folderError;
        std::filesystem::current_path(programFolder.Text(), folderError);
    }

    mLastInputTime = Now();
    if (!OpenDemo())
    {
        RequestExit(1);
        return false;
    }
    // The demo has to be open by now, because a played demo brings its own seed. Otherwise the
    // seed mixes the time of day with the millisecond clock.
    if (mPlayback && mDemo.HasSeed)
        mRandom.Seed(mDemo.Seed);
    else
        mRandom.Seed(static_cast<uint32_t>(std::time(nullptr)) ^ (Now() << 10));
    // Recorded straight after seeding, before the start-up steps below could draw random numbers.
    if (Recording())
        mRecorder.WriteSeed(mRandom.State());

    // Comes after OpenDemo because it needs the name of the file being recorded.
    CrashHandler::Install((mDataFolder + "/crash.txt").Text(),
                          Recording() ? mRecorder.FileName().Text() : "");
    // Only now, with the handler installed, does the deliberate crash go through it.
    if (mCommandLine.Crash)
        CrashHandler::CrashNow();

    BeforeStartup();
    ReadSettings();

    mScreenImage.Create(mClientWidth, mClientHeight);
    mScreenImage.Fill(0xFF000000u);
    mWidgetManager->SetScreenSize(mClientWidth, mClientHeight);
    InitSoundManager();

    // A window as large as the desktop in either direction switches to full screen: 800 x 600 on a
    // desktop 600 pixels high does so. Playback then overrides this and is always windowed.
    int32_t desktopWidth = 0, desktopHeight = 0;
    if (mWindowed && mPlatform->GetDesktopSize(desktopWidth, desktopHeight) && !mPlatform->IsHeadless() &&
        (mClientWidth >= desktopWidth || mClientHeight >= desktopHeight))
        mWindowed = false;
    if (mPlayback)
        mWindowed = true;
    if (!CreateMainWindow())
    {
        RequestExit(1);
        return false;
    }
    ReapplyCursor();
    ApplyVolumes();
    CreateMusicPlayer();
    // Repeated so that the volumes are also set with the music player in place.
    ApplyVolumes();
    // The new window starts with the focus; no automatic mute to undo.
    mActive = true;
    mInitialised = true;
    return true;
}

// Used at start-up and again by SetScreenMode when hardware drawing is switched. A failed
// full-screen attempt is followed by one windowed attempt; HasWindow then decides for both whether
// there is a window.
bool RadaAppBase::CreateMainWindow()
{
    BeforeDisplayCreation();
    WindowSpec spec;
    spec.Title = mWindowTitle;
    spec.Width = mClientWidth;
    spec.Height = mClientHeight;
    spec.Windowed = mWindowed || mPlayback;
    spec.Accelerated = mHardware3D;
    spec.WaitForVSync = mWaitForVSync;
    spec.PreferredX = mPreferredX;
    spec.PreferredY = mPreferredY;
    vpwString error;
    if (!mPlatform->CreateMainWindow(spec, error) && !spec.Windowed)
    {
        // Full screen could not be entered: windowed from now on.
        mFullScreenImpossible = true;
        mWindowed = spec.Windowed = true;
        // Drops the first attempt's text, so that a message shows only why the windowed attempt
        // failed.
        error = "";
        mPlatform->CreateMainWindow(spec, error);
    }
    if (!mPlatform->HasWindow())
    {
        MessageBox((TranslateText("Failed to initialize the display") + ": " + error).Text(), "Error",
                   MB_OK | MB_ICONERROR);
        return false;
    }
    // The new window is not minimised, so the state of the old one is undone, including its
    // automatic mute.
    if (mMinimised)
    {
        if (mMuteWhenInactive)
            Unmute(true);
        SetMinimised(false);
        UpdateActiveState();
    }
    mWidgetManager->MarkAllDirty();
    mFullRedraw = true;
    return true;
}

// [SECTION] Run

void RadaAppBase::StartLoadingThread()
{
    if (mLoadingStarted)
        return;
    mLoadingStarted = true;
    mLoadingThread = std::thread(
        [this]
        {
            uint32_t started = Now();
            LoadingThreadProc();
            std::fprintf(stderr, "Resource Loading Time: %d\n", static_cast<int32_t>(Now() - started));
            // Set last, so that it never shows before LoadingThreadProc has returned.
            mLoadingFinished = true;
        });
}

// Runs the whole session: it starts loading, shows the window, stays in RunUntil until the loop
// ends, then waits for the loading thread before printing the statistics and saving. The update
// clock restarts after the window is shown, so the time spent on start-up is left out.
void RadaAppBase::Run()
{
    if (!mShuttingDown)
    {
        StartLoadingThread();
        mPlatform->ShowMainWindow();
        RestartUpdateClock();
    }
    uint32_t started = Now();
    RunUntil(-1);
    ProcessDeferredDeletions();
    if (mLoadingThread.joinable())
        mLoadingThread.join();

    // Holds milliseconds and is divided when printed: 90500 shows as 90.5.
    uint32_t seconds = Now() - started;
    std::fprintf(stderr,
                 "Seconds       = %g\nSleep Count   = %d\nUpdate Count  = %d\nDraw Count    = %d\n"
                 "Draw Time     = %d\nScreen Blt    = %d\n",
                 seconds / 1000.0, mSleepCount, mUpdateCount, mDrawCount, mDrawTimeMs, mPresentCount);
    // The rate counts drawing time only: 300 draws in 1500 ms give 200. The test avoids a division
    // by zero.
    if (mDrawTimeMs > 0)
        std::fprintf(stderr, "Avg FPS       = %d\n", static_cast<int32_t>(mDrawCount * 1000 / mDrawTimeMs));
    ConfirmHardwareAcceleration();
    WriteSettings();
    if (Recording())
    {
        // Written last, when the update count no longer changes.
        mRecorder.WriteEnd(mUpdateCount);
        mRecorder.Close();
    }
}

// [SECTION] Shut-down

void RadaAppBase::Shutdown()
{
    if (mShuttingDown)
        return;
    // Set before the steps below, so a nested call returns at once.
    mShuttingDown = true;
    if (mSoundOutput != nullptr)
        mSoundOutput->StopAllMusic();
    mPlatform->HideMainWindow();
    WriteSettings();
}

// [SECTION] Sound

void RadaAppBase::ApplyVolumes()
{
    if (mSoundOutput == nullptr)
        return;
    // Muting sends zero but leaves the stored volumes alone, so they return with the last Unmute.
    bool muted = mMuteCount > 0;
    mSoundOutput->SetSoundVolume(muted ? 0.0 : mSfxVolume);
    mSoundOutput->SetMusicVolume(muted ? 0.0 : mMusicVolume);
}

void RadaAppBase::PlaySample(int32_t theId, int32_t thePan)
{
    // Ids outside 0 to 255 are ignored, as are calls without a sound output.
    if (theId >= 0 && theId <= 255 && mSoundOutput != nullptr)
        mSoundOutput->PlaySound(theId, true, thePan);
}

void RadaAppBase::PlaySample(int32_t theId)
{
    if (theId >= 0 && theId <= 255 && mSoundOutput != nullptr)
        mSoundOutput->PlaySound(theId, false, 0);
}

void RadaAppBase::SetSystemWaveVolume(double theVolume)
{
    // The desktop's own mixer is the user's; only our sound volume follows.
    SetSfxVolume(theVolume);
}

void RadaAppBase::SetMusicVolume(double theVolume)
{
    mMusicVolume = theVolume;
    // While muted, the new value is only stored; ApplyVolumes sends it once the mute count is back
    // at 0.
    if (mSoundOutput != nullptr)
        mSoundOutput->SetMusicVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

void RadaAppBase::SetSfxVolume(double theVolume)
{
    mSfxVolume = theVolume;
    if (mSoundOutput != nullptr)
        mSoundOutput->SetSoundVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

// Mutes are counted, not switched. After Mute(true) and Mute(false) the count is 2; one Unmute
// leaves 1 and silence, and the second brings the sound back. Automatic mutes are also counted on
// their own.
void RadaAppBase::Mute(bool theAutomatic)
{
    ++mMuteCount;
    if (theAutomatic)
        ++mAutoMuteCount;
    ApplyVolumes();
}

void RadaAppBase::Unmute(bool theAutomatic)
{
    // Stops at 0, so a surplus Unmute does not cancel a later Mute.
    mMuteCount = std::max(0, mMuteCount - 1);
    if (theAutomatic)
        mAutoMuteCount = std::max(0, mAutoMuteCount - 1);
    ApplyVolumes();
}

// [SECTION] Loading, screen mode, cursor, clipboard

double RadaAppBase::GetLoadingProgress()
{
    // Exactly 1.0 is certain only once the end of loading has been handled; an unknown total gives
    // 0.
    if (mLoadingFinishedHandled)
        return 1.0;
    int32_t total = mLoadingTotal, done = mLoadingDone;
    if (!mLoadingStarted || total <= 0)
        return 0.0;
    // 30 of 120 gives 0.25; the limit holds if more is done than was announced.
    return std::min(1.0, static_cast<double>(done) / total);
}

void RadaAppBase::SetScreenMode(bool theWindowed, bool theHardware3D)
{
    if (mWindowedImpossible)
        theWindowed = false;
    if (theHardware3D && !mHardware3D)
        mHardware3DSwitchedOn = true;
    // With the window mode unchanged, only a change of hardware drawing needs work, and that takes
    // a new window. A change of mode keeps the window and goes through SetFullScreen.
    if (theWindowed == mWindowed)
    {
        if (theHardware3D != mHardware3D)
        {
            mHardware3D = theHardware3D;
            if (mPlatform->HasWindow() && CreateMainWindow())
            {
                mPlatform->ShowMainWindow();
                DisplayRecreated();
            }
        }
        return;
    }
    mHardware3D = theHardware3D;
    mWindowed = theWindowed;
    // If full screen can't be entered, the application stays windowed and remembers that. Without
    // a window, only the fields change here.
    if (mPlatform->HasWindow() && !mPlatform->SetFullScreen(!theWindowed) && !theWindowed)
    {
        mFullScreenImpossible = true;
        mWindowed = true;
    }
    DisplayRecreated();
}

void RadaAppBase::MinimizeWindow()
{
    mPlatform->MinimizeMainWindow();
}

void RadaAppBase::SetScreenMode(bool theWindowed)
{
    SetScreenMode(theWindowed, mHardware3D);
}

// Exactly one cursor is enabled: the cursor widget or the system's.
void RadaAppBase::ReapplyCursor()
{
    mWidgetManager->EnableCursorWidget(mCustomCursors);
    mPlatform->ShowSystemCursor(!mCustomCursors);
}

void RadaAppBase::SetCursorKind(CursorKind theKind)
{
    if (!mCustomCursors)
        mPlatform->SetCursorKind(theKind);
}

vpwString RadaAppBase::GetClipboardText()
{
    return mPlatform->GetClipboardText();
}

void RadaAppBase::SetClipboardText(const vpwString& theText)
{
    mPlatform->SetClipboardText(theText);
}

} // namespace Rada
