#include "app/RadaAppBase.h"

#include "app/CrashReport.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "image/PngWriter.h"
#include "platform/CrashHandler.h"
#include "platform/Desktop.h"
#include "platform/InstanceLock.h"
#include "platform/SdlPlatform.h"
#include "platform/UserFolders.h"
#include "resources/ResourceManager.h"
#include "sound/SoundOutput.h"
#include "widgets/CursorWidget.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include "vpwErrorCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Rada
{

namespace
{

MessageIcon IconOf(int32_t theFlags)
{
    switch (theFlags & 0xF0)
    {
    case RadaAppBase::MB_ICONERROR: return MessageIcon::Error;
    case RadaAppBase::MB_ICONWARNING: return MessageIcon::Warning;
    case RadaAppBase::MB_ICONINFORMATION: return MessageIcon::Information;
    default: return MessageIcon::None;
    }
}

bool IsUserInput(InputKind theKind)
{
    switch (theKind)
    {
    case InputKind::MouseMove:
    case InputKind::MouseDown:
    case InputKind::MouseUp:
    case InputKind::MouseWheel:
    case InputKind::KeyDown:
    case InputKind::KeyUp:
    case InputKind::Char: return true;
    default: return false;
    }
}

std::string ReadWholeFile(const std::string& theFileName)
{
    std::ifstream file(theFileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

RadaAppBase::RadaAppBase()
    : mWidgetManager(std::make_unique<WidgetManager>(this)), mResourceManager(std::make_unique<ResourceManager>())
{
    std::error_code error;
    mStartFolder = std::filesystem::current_path(error).string().c_str();
}

RadaAppBase::~RadaAppBase()
{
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
    for (int i = 1; i < theCount; ++i)
        mArguments.push_back(theArguments[i]);
}

void RadaAppBase::RequestExit(int32_t theCode)
{
    mExitCode = theCode;
    mShuttingDown = true;
}

// [SECTION] Start-up

bool RadaAppBase::ReadCommandLine()
{
    if (mCommandLineRead)
        return true;
    mCommandLineRead = true;
    for (const vpwString& parameter : mArguments)
        if (!HandleSwitch(CommandLine::SplitSwitch(parameter)))
        {
            MessageBox((TranslateText("Invalid Command Line Param") + ": " + parameter).Text(), mProductName.Text(),
                       MB_OK | MB_ICONERROR);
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

vpwString RadaAppBase::ResolveAgainstStart(const vpwString& thePath) const
{
    std::filesystem::path path(thePath.Text());
    if (path.is_absolute() || thePath.IsEmpty())
        return thePath;
    return (std::filesystem::path(mStartFolder.Text()) / path).string().c_str();
}

vpwString RadaAppBase::DemoFileName(int32_t theNumber) const
{
    vpwString name;
    name.Format(32, "%d.dmo", theNumber);
    return mDataFolder + "/" + name;
}

bool RadaAppBase::OpenDemo()
{
    const CommandLine& line = mCommandLine;
    vpwString file = line.DemoFile.IsEmpty() ? mDataFolder + "/demo.dmo" : ResolveAgainstStart(line.DemoFile);
    if (line.Play)
    {
        if (line.PlayNumber > 0 && line.DemoFile.IsEmpty())
            file = DemoFileName(line.PlayNumber);
        if (!mDemo.Load(file.Text()))
        {
            MessageBox((vpwString("Demo file ") + file + ": " + mDemo.Error()).Text(), mProductName.Text(),
                       MB_OK | MB_ICONERROR);
            return false;
        }
        StartPlayback(std::move(mDemo), std::filesystem::path(file.Text()).parent_path().string().c_str());
        return true;
    }
    if (line.Record)
    {
        if (line.RecordFiles > 0 && line.DemoFile.IsEmpty())
        {
            // Rotate: the first number without a file, else the oldest file.
            std::error_code error;
            int32_t chosen = 1;
            std::filesystem::file_time_type oldest = std::filesystem::file_time_type::max();
            for (int32_t number = 1; number <= line.RecordFiles; ++number)
            {
                std::filesystem::path path(DemoFileName(number).Text());
                if (!std::filesystem::exists(path, error))
                {
                    chosen = number;
                    break;
                }
                auto time = std::filesystem::last_write_time(path, error);
                if (!error && time < oldest)
                {
                    oldest = time;
                    chosen = number;
                }
            }
            file = DemoFileName(chosen);
        }
        if (!mRecorder.Open(file.Text()))
        {
            MessageBox((vpwString("Can't write the demo file ") + file).Text(), mProductName.Text(),
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

bool RadaAppBase::Start()
{
    if (mPlatform == nullptr)
    {
        mOwnedPlatform = std::make_unique<SdlPlatform>();
        mPlatform = mOwnedPlatform.get();
    }
    vpwString error;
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
    if (mPlayback && mDemo.HasSeed)
        mRandom.Seed(mDemo.Seed);
    else
        mRandom.Seed(static_cast<uint32_t>(std::time(nullptr)) ^ (Now() << 10));
    if (Recording())
        mRecorder.WriteSeed(mRandom.State());

    CrashHandler::Install((mDataFolder + "/crash.txt").Text(), Recording() ? mRecorder.FileName().Text() : "");
    if (mCommandLine.Crash)
        CrashHandler::CrashNow();

    BeforeStartup();
    ReadSettings();

    mScreenImage.Create(mClientWidth, mClientHeight);
    mScreenImage.Fill(0xFF000000u);
    mWidgetManager->SetScreenSize(mClientWidth, mClientHeight);
    InitSoundManager();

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
    ApplyVolumes();
    // The new window starts with the focus; no automatic mute to undo.
    mActive = true;
    mInitialised = true;
    return true;
}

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
        error = "";
        mPlatform->CreateMainWindow(spec, error);
    }
    if (!mPlatform->HasWindow())
    {
        MessageBox((TranslateText("Failed to initialize the display") + ": " + error).Text(), "Error",
                   MB_OK | MB_ICONERROR);
        return false;
    }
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

// [SECTION] Settings

void RadaAppBase::ReadSettings()
{
    if (mRegistryKey.IsEmpty())
        return;
    mSettings.SetFileName(UserFolders::SettingsFile(mRegistryKey.Text()));
    if (mPlayback)
    {
        // A demo plays with the settings it was recorded with.
        mSettings.Clear();
        for (const auto& [name, value] : mDemo.Settings)
            mSettings.WriteString(name.c_str(), value.c_str());
    }
    else
        mSettings.Load();
    if (Recording())
        for (const auto& [name, value] : mSettings.Values())
            mRecorder.WriteSetting(name.c_str(), value.c_str());

    int32_t value = 0;
    if (mSettings.ReadInt("MusicVolume", value))
        mMusicVolume = value * 0.01;
    if (mSettings.ReadInt("SfxVolume", value))
        mSfxVolume = value * 0.01;
    mSettings.ReadInt("Muted", mMuteCount);
    if (mSettings.ReadInt("ScreenMode", value))
        mWindowed = value == 0;
    mSettings.ReadInt("PreferredX", mPreferredX);
    mSettings.ReadInt("PreferredY", mPreferredY);
    if (mSettings.ReadBool("CustomCursors", mCustomCursors) && mInitialised)
        ReapplyCursor();
    mSettings.ReadBool("WaitForVSync", mWaitForVSync);
    mSettings.ReadBool("Is3D", mHardware3D);
    mSettings.ReadString("ReportHost", mReportHost);
    mSettings.ReadInt("ScreenSaverTimeout", mScreenSaverTimeoutS);
    mSettingsRead = true;

    // "InProgress" stays 1 on disk while a run is going, so a crash leaves it set.
    if (!mScreenSaverMode && !mPlayback)
    {
        mSettings.WriteInt("InProgress", 1);
        mSettings.Save();
    }
}

void RadaAppBase::WriteSettings()
{
    if (mRegistryKey.IsEmpty() || !mSettingsRead || mPlayback)
        return;
    mSettings.WriteInt("MusicVolume", static_cast<int32_t>(mMusicVolume * 100.0));
    mSettings.WriteInt("SfxVolume", static_cast<int32_t>(mSfxVolume * 100.0));
    mSettings.WriteInt("Muted", mMuteCount - mAutoMuteCount > 0 ? 1 : 0);
    mSettings.WriteInt("ScreenMode", mWindowed ? 0 : 1);
    mSettings.WriteInt("PreferredX", mPreferredX);
    mSettings.WriteInt("PreferredY", mPreferredY);
    mSettings.WriteInt("CustomCursors", mCustomCursors ? 1 : 0);
    if (!mScreenSaverMode)
        mSettings.WriteInt("InProgress", 0);
    mSettings.WriteInt("WaitForVSync", mWaitForVSync ? 1 : 0);
    mSettings.Save();
}

// [SECTION] Run and the loop

void RadaAppBase::StartLoadingThread()
{
    if (mLoadingStarted)
        return;
    mLoadingStarted = true;
    mLoadingThread = std::thread([this] {
        uint32_t started = Now();
        LoadingThreadProc();
        std::fprintf(stderr, "Resource Loading Time: %d\n", static_cast<int32_t>(Now() - started));
        mLoadingFinished = true;
    });
}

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

    uint32_t seconds = Now() - started;
    std::fprintf(stderr,
                 "Seconds       = %g\nSleep Count   = %d\nUpdate Count  = %d\nDraw Count    = %d\n"
                 "Draw Time     = %d\nScreen Blt    = %d\n",
                 seconds / 1000.0, mSleepCount, mUpdateCount, mDrawCount, mDrawTimeMs, mPresentCount);
    if (mDrawTimeMs > 0)
        std::fprintf(stderr, "Avg FPS       = %d\n", static_cast<int32_t>(mDrawCount * 1000 / mDrawTimeMs));
    ConfirmHardwareAcceleration();
    WriteSettings();
    if (Recording())
    {
        mRecorder.WriteEnd(mUpdateCount);
        mRecorder.Close();
    }
}

void RadaAppBase::PumpEvents()
{
    if (mPlatform == nullptr)
        return;
    InputEvent event;
    while (!mShuttingDown && mPlatform->PollEvent(event))
        HandleEvent(event);
}

void RadaAppBase::RunUntil(int32_t theDialogId)
{
    while (!mShuttingDown)
    {
        PumpEvents();
        if (mShuttingDown)
            break;
        LoopStep(true);
        if (theDialogId >= 0)
        {
            Dialog* dialog = GetDialog(theDialogId);
            if (dialog == nullptr || dialog->Result() != -1)
                return;
        }
    }
}

void RadaAppBase::RestartUpdateClock()
{
    mUpdateClock = 0.0;
    mLastStepTime = Now();
    mClockStarted = true;
}

void RadaAppBase::AdvanceUpdateClock()
{
    uint32_t now = Now();
    if (!mClockStarted)
    {
        mLastStepTime = now;
        mClockStarted = true;
    }
    mUpdateClock = std::min<double>(mUpdateClock + static_cast<uint32_t>(now - mLastStepTime), MAX_UPDATE_CLOCK_MS);
    mLastStepTime = now;
}

bool RadaAppBase::LoopStep(bool theMaySleep)
{
    if (mShutdownRequested)
        Shutdown();
    uint32_t stepStart = Now();
    int32_t slept = 0;
    if (!mPlaybackPaused && mSpeedFactor > 0.0 && !mShuttingDown)
    {
        AdvanceUpdateClock();
        ++mRunCount;
        double interval = mUpdateIntervalMs / mSpeedFactor;
        bool mayRunAgain = mRunCount < static_cast<int32_t>(std::ceil(mSpeedFactor * 10.0)) || !mLoadingFinishedHandled;
        if (mayRunAgain && mUpdateClock >= interval)
        {
            UpdateStep();
            mUpdateClock -= interval;
            mDrawPending = true;
        }
        else
        {
            mRunCount = 0;
            if (mDrawPending)
                Draw();
            else
            {
                int32_t wait = static_cast<int32_t>(interval - mUpdateClock);
                if (wait >= 1 && theMaySleep)
                {
                    mClock->SleepMs(wait);
                    slept = wait;
                    ++mSleepCount;
                }
            }
        }
        // While loading, give the loading thread time in proportion to this step's own work.
        if (mLoadingStarted && !mLoadingFinishedHandled && theMaySleep)
        {
            int32_t took = static_cast<int32_t>(Now() - stepStart);
            int32_t yield = std::min((took - slept) * 2 - slept, 250);
            if (yield > 0)
                mClock->SleepMs(yield);
        }
    }
    else if (theMaySleep && !mShuttingDown)
    {
        // Paused playback: nothing is due, so wait instead of spinning.
        mClock->SleepMs(mUpdateIntervalMs);
        ++mSleepCount;
    }
    ProcessDeferredDeletions();
    return true;
}

bool RadaAppBase::UpdateStep()
{
    if (mLoadingFinished && !mLoadingFinishedHandled)
    {
        mLoadingFinishedHandled = true;
        LoadingFinished();
    }
    if (mIdlePaused)
        return false;
    if (mPlayback)
    {
        RunDemoEntries();
        if (mShuttingDown || (mDemo.End >= 0 && mUpdateCount >= mDemo.End))
            return false;
    }
    UpdateApp();
    return true;
}

void RadaAppBase::UpdateApp()
{
    ++mUpdateCount;
    if (mPerfTiming)
        ++mPerfUpdates;
    if (!mMinimised)
        mWidgetManager->Update();
    if (mSoundOutput != nullptr)
        mSoundOutput->UpdateMusic();
}

void RadaAppBase::Draw()
{
    uint32_t now = Now();
    if (now - mLastIdleCheck >= 1000)
    {
        mLastIdleCheck = now;
        IdleCheck(now);
    }
    if (mDisplayLost)
    {
        if (mPlatform != nullptr && !mMinimised && mPlatform->Present(mScreenImage.GetBits(), mScreenImage.GetWidth(), mScreenImage.GetHeight()))
        {
            mDisplayLost = false;
            DisplayRecreated();
        }
        mDrawPending = false;
        return;
    }
    if (!mIdlePaused)
    {
        Graphics graphics(&mScreenImage);
        bool drew = mWidgetManager->Draw(&graphics);
        uint32_t drawn = Now();
        ++mDrawCount;
        if (mPerfTiming)
            ++mPerfDraws;
        mDrawTimeMs += static_cast<int32_t>(drawn - now);
        bool due = drew || now - mLastPresent >= 1000 || mFullRedraw;
        if (due && static_cast<int32_t>(now - mNextPresentAllowed) >= 0)
        {
            CountFrame(now);
            if (mOverlay)
                DrawOverlay(graphics);
            if (mPlatform != nullptr && mPlatform->HasWindow())
            {
                if (mPlatform->Present(mScreenImage.GetBits(), mScreenImage.GetWidth(), mScreenImage.GetHeight()))
                    ++mPresentCount;
                else
                    mDisplayLost = true;
            }
            mLastPresent = now;
            // The overlay sits in the back buffer: repaint under it next frame so
            // it never leaves old figures behind and always shows the latest.
            mFullRedraw = mOverlay;
            if (mOverlay)
                mWidgetManager->MarkAllDirty();
            AdvanceUpdateClock();
            uint32_t after = Now();
            if (mLoadingStarted && !mLoadingFinishedHandled)
            {
                uint32_t next = mNextPresentAllowed + std::max<uint32_t>(after - now, 15) + 35;
                mNextPresentAllowed = static_cast<int32_t>(next - after) > 0 ? next : after;
            }
            else
                mNextPresentAllowed = after;
        }
    }
    mDrawPending = false;
}

void RadaAppBase::CountFrame(uint32_t theNow)
{
    if (!mFpsStarted)
    {
        mFpsStarted = true;
        mFpsStart = theNow;
        return;
    }
    ++mFpsFrames;
    uint32_t elapsed = theNow - mFpsStart;
    if (elapsed >= 1000)
    {
        mFps = static_cast<int32_t>(mFpsFrames * 1000 / elapsed);
        mFpsFrames = 0;
        mFpsStart = theNow;
    }
}

void RadaAppBase::DrawOverlay(Graphics& theGraphics)
{
    if (mOverlayFont == nullptr)
        return;
    vpwString text;
    if (mOverlayShowsMouse)
        text.Format(32, "%d,%d", mWidgetManager->MouseX(), mWidgetManager->MouseY());
    else
        text.Format(32, "FPS: %d", mFps);
    Graphics g(theGraphics);
    g.SetFont(mOverlayFont);
    g.SetColor(Color(0, 0, 0));
    g.FillRect(0, 0, g.StringWidth(text.Text()) + 2 * OVERLAY_MARGIN, mOverlayFont->GetHeight() + 2 * OVERLAY_MARGIN);
    g.SetColor(Color(255, 255, 255));
    g.WriteString(text, OVERLAY_MARGIN, OVERLAY_MARGIN + mOverlayFont->GetAscent());
}

void RadaAppBase::DisplayRecreated()
{
    mWidgetManager->MarkAllDirty();
    mFullRedraw = true;
    RestartUpdateClock();
}

void RadaAppBase::IdleCheck(uint32_t theNow)
{
    if (!mWindowed || mScreenSaverMode || mScreenSaverTimeoutS <= 0)
    {
        mIdlePaused = false;
        return;
    }
    int64_t thresholdMs = std::max<int64_t>(static_cast<int64_t>(mScreenSaverTimeoutS) - 2, 1) * 1000;
    bool idle = static_cast<int64_t>(static_cast<uint32_t>(theNow - mLastInputTime)) > thresholdMs;
    if (idle && !mIdlePaused)
        mIdlePaused = true;
    else if (!idle && mIdlePaused)
    {
        mIdlePaused = false;
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        RestartUpdateClock();
    }
}

// [SECTION] Events

void RadaAppBase::HandleEvent(const InputEvent& theEvent)
{
    HandleRawEvent(theEvent);
    if (mScreenSaverMode)
    {
        ScreenSaverEvent(theEvent);
        if (mShuttingDown)
            return;
    }
    if (IsUserInput(theEvent.Kind))
    {
        mLastInputTime = Now();
        if (mIdlePaused)
            IdleCheck(mLastInputTime);
    }
    switch (theEvent.Kind)
    {
    case InputKind::Close:
        if (MayClose())
            Shutdown();
        return;
    case InputKind::Exposed:
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        return;
    case InputKind::Moved:
        if (mWindowed && !mPlayback)
        {
            mPreferredX = theEvent.X;
            mPreferredY = theEvent.Y;
        }
        return;
    case InputKind::ToggleScreenMode:
        if (!mWindowedImpossible && !mFullScreenImpossible && !mPlayback)
            SetScreenMode(!mWindowed);
        return;
    default: break;
    }
    if (mPlayback)
    {
        // The demo drives the game; the real input only steers playback.
        if (theEvent.Kind == InputKind::Char)
            PlaybackKey(static_cast<char>(theEvent.Code));
        return;
    }
    if (theEvent.Kind == InputKind::KeyDown && DebugKey(theEvent.Code))
        return;
    if (Recording())
        mRecorder.WriteEvent(mUpdateCount, theEvent);
    DispatchInput(theEvent);
}

void RadaAppBase::DispatchInput(const InputEvent& theEvent)
{
    WidgetManager& manager = *mWidgetManager;
    switch (theEvent.Kind)
    {
    case InputKind::MouseMove:
        if (manager.ButtonsDown() != 0)
            manager.MouseDrag(theEvent.X, theEvent.Y);
        else
            manager.MouseMove(theEvent.X, theEvent.Y);
        break;
    case InputKind::MouseDown: manager.MouseDown(theEvent.X, theEvent.Y, theEvent.Code); break;
    case InputKind::MouseUp: manager.MouseUp(theEvent.X, theEvent.Y, theEvent.Code); break;
    case InputKind::MouseWheel: manager.MouseWheel(theEvent.Code); break;
    case InputKind::MouseExit: manager.MouseExit(); break;
    case InputKind::KeyDown: manager.KeyDown(theEvent.Code); break;
    case InputKind::KeyUp: manager.KeyUp(theEvent.Code); break;
    case InputKind::Char: manager.KeyChar(static_cast<char>(theEvent.Code)); break;
    case InputKind::FocusGained:
        mWindowFocus = true;
        UpdateActiveState();
        break;
    case InputKind::FocusLost:
        mWindowFocus = false;
        UpdateActiveState();
        break;
    case InputKind::Minimised:
        SetMinimised(theEvent.Code != 0);
        UpdateActiveState();
        break;
    default: break;
    }
}

void RadaAppBase::UpdateActiveState()
{
    bool active = mWindowFocus && !mMinimised;
    if (active == mActive)
        return;
    mActive = active;
    if (active)
    {
        if (mMuteWhenInactive)
            Unmute(true);
        mWidgetManager->FocusGained();
        GotFocus();
    }
    else
    {
        if (mMuteWhenInactive)
            Mute(true);
        mWidgetManager->FocusLost();
        LostFocus();
    }
}

void RadaAppBase::ScreenSaverEvent(const InputEvent& theEvent)
{
    bool close = false;
    switch (theEvent.Kind)
    {
    case InputKind::KeyDown:
    case InputKind::MouseDown:
    case InputKind::FocusLost:
    case InputKind::Close: close = true; break;
    case InputKind::MouseMove:
        if (theEvent.X != mScreenSaverLastX || theEvent.Y != mScreenSaverLastY)
        {
            mScreenSaverLastX = theEvent.X;
            mScreenSaverLastY = theEvent.Y;
            close = ++mScreenSaverMoves > 3;
        }
        break;
    default: break;
    }
    if (close && MayClose())
        Shutdown();
}

bool RadaAppBase::PlaybackKey(char theChar)
{
    switch (theChar)
    {
    case '+': mSpeedFactor *= 1.5; break;
    case '-': mSpeedFactor *= 2.0 / 3.0; break;
    case '=': mSpeedFactor = 1.0; break;
    case 'p':
    case 'P':
        mPlaybackPaused = !mPlaybackPaused;
        RestartUpdateClock();
        break;
    case 'n':
    case 'N':
        if (mPlaybackPaused)
            FastForwardTo(mUpdateCount + 1);
        break;
    case 'm':
    case 'M':
        for (size_t i = mDemoNext; i < mDemo.Entries.size(); ++i)
            if (mDemo.Entries[i].Kind == DemoFile::EntryKind::Screenshot && mDemo.Entries[i].Update > mUpdateCount)
            {
                FastForwardTo(mDemo.Entries[i].Update);
                break;
            }
        break;
    default:
        if (theChar >= '1' && theChar <= '9')
        {
            // Without a recorded end the last entry stands for it.
            int32_t end = mDemo.End >= 0 ? mDemo.End : mDemo.Entries.empty() ? 0 : mDemo.Entries.back().Update;
            FastForwardTo(end - (theChar - '0') * (PLAYBACK_JUMP_MS / std::max(1, mUpdateIntervalMs)));
            break;
        }
        return false;
    }
    return true;
}

void RadaAppBase::StartPlayback(DemoFile theDemo, const vpwString& theFolder)
{
    mDemo = std::move(theDemo);
    mDemoNext = 0;
    mDemoFolder = theFolder;
    mPlayback = true;
}

void RadaAppBase::FastForwardTo(int32_t theUpdate)
{
    if (theUpdate <= mUpdateCount)
        return;
    while (mUpdateCount < theUpdate && !mShuttingDown && UpdateStep())
    {
    }
    // Show where playback stands; the loop goes on from now, not catching up.
    mDrawPending = true;
    Draw();
    RestartUpdateClock();
}

void RadaAppBase::RunDemoEntries()
{
    while (mDemoNext < mDemo.Entries.size() && mDemo.Entries[mDemoNext].Update <= mUpdateCount && !mShuttingDown)
    {
        const DemoFile::Entry& entry = mDemo.Entries[mDemoNext++];
        switch (entry.Kind)
        {
        case DemoFile::EntryKind::Event: DispatchInput(entry.Event); break;
        case DemoFile::EntryKind::Screenshot:
        {
            std::filesystem::path path(entry.File.Text());
            if (path.is_relative())
                path = std::filesystem::path(mDemoFolder.Text()) / path;
            // Draw what the updates so far produced, then keep it.
            mDrawPending = true;
            Draw();
            if (WriteScreenshot(path.string().c_str()) != ERR_OK)
                std::fprintf(stderr, "Demo: can't write screenshot %s\n", path.string().c_str());
            break;
        }
        case DemoFile::EntryKind::Quit: Shutdown(); break;
        }
    }
}

int32_t RadaAppBase::WriteScreenshot(const char* theFileName)
{
    std::filesystem::path path(theFileName);
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    return PngWriter::Write(theFileName, mScreenImage.GetBits(), mScreenImage.GetWidth(), mScreenImage.GetHeight());
}

// [SECTION] Debug keys

bool RadaAppBase::DebugKey(int32_t theKey)
{
    bool control = mWidgetManager->IsKeyDown(KEY_CONTROL), shift = mWidgetManager->IsKeyDown(KEY_SHIFT);
    if (theKey == 'D' && control && shift)
    {
        mDebugKeys = !mDebugKeys;
        return true;
    }
    if (!mDebugKeys)
        return false;
    switch (theKey)
    {
    case KEY_F1 + 1: // F2
        if (!mPerfTiming)
        {
            mPerfTiming = true;
            mPerfStart = Now();
            mPerfUpdates = mPerfDraws = 0;
        }
        else
        {
            mPerfTiming = false;
            vpwString results;
            results.Format(160, "Time: %u ms\r\nUpdates: %d\r\nDraws: %d", Now() - mPerfStart, mPerfUpdates, mPerfDraws);
            MessageBox(results.Text(), "Perf Results", MB_OK);
        }
        return true;
    case KEY_F1 + 2: // F3
        mOverlay = !mOverlay;
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        return true;
    case KEY_F1 + 3: // F4
        mOverlayShowsMouse = mOverlay ? !mOverlayShowsMouse : mOverlayShowsMouse;
        mOverlay = true;
        mFullRedraw = true;
        return true;
    case KEY_F1 + 7: // F8
    {
        SetScreenMode(mWindowed, !mHardware3D);
        vpwString text;
        text.Format(32, "3D-Mode: %s", mHardware3D ? "ON" : "OFF");
        MessageBox(text.Text(), "Mode Switch", MB_OK);
        return true;
    }
    case KEY_F1 + 8: // F9
    {
        vpwString text;
        text.Format(96, "Back buffer: %d KB", static_cast<int32_t>(mScreenImage.GetWidth() * mScreenImage.GetHeight() * 4 / 1024));
        MessageBox(text.Text(), "Memory Usage", MB_OK);
        return true;
    }
    case KEY_F1 + 9: // F10
    {
        vpwString folder = mDataFolder + "/_screenshots";
        UserFolders::MakeFolders(folder.Text());
        std::error_code error;
        int32_t number = 0;
        vpwString name;
        do
        {
            name.Format(32, "/%d.png", number++);
        } while (std::filesystem::exists((folder + name).Text(), error));
        WriteScreenshot((folder + name).Text());
        return true;
    }
    case KEY_F1 + 10: // F11
    {
        vpwString folder = mDataFolder + "/_dump";
        UserFolders::MakeFolders(folder.Text());
        std::string html = "<html><body><table>\n";
        WriteImageList(html);
        html += "</table></body></html>\n";
        std::ofstream((folder + "/imagelist.html").Text(), std::ios::binary) << html;
        return true;
    }
    case 'R':
        if (!shift)
            return false;
        ReloadTunables();
        return true;
    default: return false;
    }
}

// [SECTION] Shut-down

void RadaAppBase::Shutdown()
{
    if (mShuttingDown)
        return;
    mShuttingDown = true;
    if (mSoundOutput != nullptr)
        mSoundOutput->StopAllMusic();
    if (mPlatform != nullptr)
        mPlatform->HideMainWindow();
    WriteSettings();
}

void RadaAppBase::ConfirmHardwareAcceleration()
{
    if (!mHardware3DSwitchedOn || mSettings.Has("Is3D") || mRegistryKey.IsEmpty() || mPlayback)
        return;
    bool keep = false;
    if (mHardware3D)
    {
        vpwString text = TranslateText("Hardware Acceleration was switched on during this session.") + "\r\n" +
                         TranslateText("If this resulted in slower performance, it should be switched off.") + "\r\n" +
                         TranslateText("Would you like to keep Hardware Acceleration switched on?");
        keep = MessageBox(text.Text(), TranslateText("Hardware Acceleration Confirmation").Text(), MB_YESNO) == IDYES;
    }
    mHardware3D = keep;
    mSettings.WriteInt("Is3D", keep ? 1 : 0);
}

// [SECTION] Message boxes and the crash reporter

int32_t RadaAppBase::MessageBox(const char* theText, const char* theCaption, int32_t theFlags)
{
    bool yesNo = (theFlags & 0xF) == MB_YESNO, okCancel = (theFlags & 0xF) == MB_OKCANCEL;
    if (mScreenSaverMode || mPlatform == nullptr)
    {
        std::fprintf(stderr, "%s: %s\n", theCaption != nullptr ? theCaption : "", theText != nullptr ? theText : "");
        return yesNo ? IDYES : IDOK;
    }
    std::vector<const char*> buttons;
    vpwString labels[2];
    if (yesNo)
    {
        labels[0] = TranslateText("Yes");
        labels[1] = TranslateText("No");
    }
    else if (okCancel)
    {
        labels[0] = TranslateText("OK");
        labels[1] = TranslateText("Cancel");
    }
    else
        labels[0] = TranslateText("OK");
    buttons.push_back(labels[0].Text());
    if (yesNo || okCancel)
        buttons.push_back(labels[1].Text());
    int32_t chosen = mPlatform->ShowMessageBox(theText, theCaption, IconOf(theFlags), buttons, 0);
    if (yesNo)
        return chosen == 0 ? IDYES : IDNO;
    if (okCancel)
        return chosen == 0 ? IDOK : IDCANCEL;
    return IDOK;
}

void RadaAppBase::FatalMessage(const char* theText)
{
    if (!mShuttingDown)
        MessageBox(theText, "FATAL ERROR", MB_OK | MB_ICONERROR);
}

void RadaAppBase::RunCrashReporter(const std::string& theReportFile, const std::string& theDemoFile)
{
    std::string report = ReadWholeFile(theReportFile);
    bool canSend = !mReportHost.IsEmpty() && CrashReport::IsValidHost(mReportHost.Text());
    std::vector<const char*> buttons;
    if (canSend)
        buttons.push_back("Send Report");
    buttons.push_back("Close Now");
    vpwString text = TranslateText("The program has crashed. Details:") + "\r\n" + report.c_str();
    int32_t chosen = mPlatform->ShowMessageBox(text.Text(), "Fatal Error!", MessageIcon::Error, buttons,
                                               static_cast<int32_t>(buttons.size()) - 1);
    if (!canSend || chosen != 0)
        return;
    mPlatform->ShowMessageBox(
        TranslateText("Please help out by providing as much information as you can about this crash.").Text(),
        "Send Report", MessageIcon::Information, {"OK"}, 0);
    CrashReport::Form form;
    form.Product = mProductName;
    form.Version = mProductVersion;
    form.ErrorTitle = "Fatal Error!";
    form.ErrorText = report;
    if (!theDemoFile.empty())
    {
        form.HasDemo = true;
        form.DemoBytes = ReadWholeFile(theDemoFile);
    }
    std::fprintf(stderr, "Submitting Report: Please Wait\n");
    std::string reply;
    std::string request = CrashReport::BuildRequest(mReportHost.Text(), CrashReport::BuildBody(form));
    if (!Desktop::PostToHost(mReportHost.Text(), request, 10000, reply))
        mPlatform->ShowMessageBox(TranslateText("Connection Failed").Text(), "Send Report", MessageIcon::Error,
                                  {"OK"}, 0);
}

// [SECTION] Sound

void RadaAppBase::ApplyVolumes()
{
    if (mSoundOutput == nullptr)
        return;
    bool muted = mMuteCount > 0;
    mSoundOutput->SetSoundVolume(muted ? 0.0 : mSfxVolume);
    mSoundOutput->SetMusicVolume(muted ? 0.0 : mMusicVolume);
}

void RadaAppBase::PlaySample(int32_t theId, int32_t thePan)
{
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
    if (mSoundOutput != nullptr)
        mSoundOutput->SetMusicVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

void RadaAppBase::SetSfxVolume(double theVolume)
{
    mSfxVolume = theVolume;
    if (mSoundOutput != nullptr)
        mSoundOutput->SetSoundVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

void RadaAppBase::Mute(bool theAutomatic)
{
    ++mMuteCount;
    if (theAutomatic)
        ++mAutoMuteCount;
    ApplyVolumes();
}

void RadaAppBase::Unmute(bool theAutomatic)
{
    mMuteCount = std::max(0, mMuteCount - 1);
    if (theAutomatic)
        mAutoMuteCount = std::max(0, mAutoMuteCount - 1);
    ApplyVolumes();
}

// [SECTION] Loading, screen mode, cursor, clipboard

double RadaAppBase::GetLoadingProgress()
{
    if (mLoadingFinishedHandled)
        return 1.0;
    int32_t total = mLoadingTotal, done = mLoadingDone;
    if (!mLoadingStarted || total <= 0)
        return 0.0;
    return std::min(1.0, static_cast<double>(done) / total);
}

void RadaAppBase::SetScreenMode(bool theWindowed, bool theHardware3D)
{
    if (mWindowedImpossible)
        theWindowed = false;
    if (theHardware3D && !mHardware3D)
        mHardware3DSwitchedOn = true;
    if (theWindowed == mWindowed)
    {
        if (theHardware3D != mHardware3D)
        {
            mHardware3D = theHardware3D;
            if (mPlatform != nullptr && mPlatform->HasWindow() && CreateMainWindow())
            {
                mPlatform->ShowMainWindow();
                DisplayRecreated();
            }
        }
        return;
    }
    mHardware3D = theHardware3D;
    mWindowed = theWindowed;
    if (mPlatform != nullptr && mPlatform->HasWindow() && !mPlatform->SetFullScreen(!theWindowed) && !theWindowed)
    {
        mFullScreenImpossible = true;
        mWindowed = true;
    }
    DisplayRecreated();
}

void RadaAppBase::MinimizeWindow()
{
    if (mPlatform != nullptr)
        mPlatform->MinimizeMainWindow();
}

void RadaAppBase::SetScreenMode(bool theWindowed)
{
    SetScreenMode(theWindowed, mHardware3D);
}

void RadaAppBase::ReapplyCursor()
{
    mWidgetManager->EnableCursorWidget(mCustomCursors);
    if (mPlatform != nullptr)
        mPlatform->ShowSystemCursor(!mCustomCursors);
}

void RadaAppBase::SetCursorKind(CursorKind theKind)
{
    if (mPlatform != nullptr && !mCustomCursors)
        mPlatform->SetCursorKind(theKind);
}

vpwString RadaAppBase::GetClipboardText()
{
    return mPlatform != nullptr ? mPlatform->GetClipboardText() : vpwString();
}

void RadaAppBase::SetClipboardText(const vpwString& theText)
{
    if (mPlatform != nullptr)
        mPlatform->SetClipboardText(theText);
}

// [SECTION] Dialogs and deferred deletion

Dialog* RadaAppBase::GetDialog(int32_t theId)
{
    auto it = mDialogs.find(theId);
    return it != mDialogs.end() ? it->second : nullptr;
}

void RadaAppBase::AddDialog(int32_t theId, Dialog* theDialog)
{
    RemoveDialog(theId);
    if (theDialog == nullptr)
        return;
    mDialogs[theId] = theDialog;
    mDialogList.push_back(theDialog);
    mWidgetManager->Add(theDialog);
    if (theDialog->IsModal)
    {
        mWidgetManager->SetModalBase(theDialog);
        mWidgetManager->SetKeyFocus(theDialog);
    }
}

void RadaAppBase::RemoveDialog(int32_t theId)
{
    auto it = mDialogs.find(theId);
    if (it == mDialogs.end())
        return;
    Dialog* dialog = it->second;
    mDialogs.erase(it);
    mDialogList.erase(std::remove(mDialogList.begin(), mDialogList.end(), dialog), mDialogList.end());
    mWidgetManager->Remove(dialog);
    SafeDeleteWidget(dialog);
    Dialog* topModal = nullptr;
    for (Dialog* remaining : mDialogList)
        if (remaining->IsModal &&
            (topModal == nullptr || mWidgetManager->IndexOf(remaining) > mWidgetManager->IndexOf(topModal)))
            topModal = remaining;
    mWidgetManager->SetModalBase(topModal);
    if (topModal != nullptr)
        mWidgetManager->SetKeyFocus(topModal);
}

int32_t RadaAppBase::DialogCount()
{
    return static_cast<int32_t>(mDialogs.size());
}

void RadaAppBase::SafeDeleteWidget(Widget* theWidget)
{
    if (theWidget == nullptr)
        return;
    if (std::find(mDeferredDeletes.begin(), mDeferredDeletes.end(), theWidget) == mDeferredDeletes.end())
        mDeferredDeletes.push_back(theWidget);
}

void RadaAppBase::ProcessDeferredDeletions()
{
    while (!mDeferredDeletes.empty())
    {
        std::vector<Widget*> widgets;
        widgets.swap(mDeferredDeletes);
        for (Widget* widget : widgets)
        {
            mWidgetManager->Remove(widget);
            delete widget;
        }
    }
}

} // namespace Rada
