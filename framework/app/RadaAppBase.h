// RadaAppBase: the application object of the framework. It owns the main
// window (through the Platform), the widget manager, the back buffer (a
// MemoryImage the widgets draw into, cleared to opaque black) and the
// stored settings; it runs the fixed-rate main loop (an update every 10 ms,
// drawing in the spare time), the loading thread, the numbered dialogs,
// deferred deletion, demo recording and playback, the debug keys and the
// crash report. The game derives from it and overrides the hooks (grouped
// below; the operations after them). The class spreads over
// RadaAppBase*.cpp, one file per concern.
//
//     GameApp app;                       // sets mProductName, mRegistryKey, sizes...
//     app.SetCommandLine(argc, argv);
//     if (app.Start()) app.Run();
//     return app.ExitCode();
//
// Rules: everything runs on the main thread except LoadingThreadProc, which
// may only write its own results and the loading counters; the main thread
// reads them after mLoadingFinished. Tests may inject a Clock and a Platform
// before Start; without a platform the application runs on a NullPlatform,
// so the loop logic (LoopStep) needs neither a window nor Start.
#pragma once

#include "app/Clock.h"
#include "app/CommandLine.h"
#include "app/DemoFile.h"
#include "app/SettingsStore.h"
#include "graphics/MemoryImage.h"
#include "graphics/Rect.h"
#include "input/ButtonListener.h"
#include "input/InputEvent.h"
#include "widgets/WidgetHost.h"

#include "vpwRandom.h"
#include "vpwString.h"

#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Rada
{

class Dialog;
class Font;
class Graphics;
class InstanceLock;
class ResourceManager;
class Platform;
class SoundOutput;
class Widget;
class WidgetManager;

class RadaAppBase : public ButtonListener, public WidgetHost
{
public:
    // Message box flags and answers (the values the game's code compares).
    static constexpr int32_t MB_OK = 0x0;
    static constexpr int32_t MB_OKCANCEL = 0x1;
    static constexpr int32_t MB_YESNO = 0x4;
    static constexpr int32_t MB_ICONERROR = 0x10;
    static constexpr int32_t MB_ICONWARNING = 0x30;
    static constexpr int32_t MB_ICONINFORMATION = 0x40;
    static constexpr int32_t IDOK = 1;
    static constexpr int32_t IDCANCEL = 2;
    static constexpr int32_t IDYES = 6;
    static constexpr int32_t IDNO = 7;
    static constexpr int32_t MAX_UPDATE_CLOCK_MS = 1000;
    // The step of the playback jump keys ("1" jumps to this long before the end).
    static constexpr int32_t PLAYBACK_JUMP_MS = 10000;
    // Space between the debug overlay's text and the edges of its box.
    static constexpr int32_t OVERLAY_MARGIN = 2;
    static constexpr int32_t DEFAULT_SCREEN_SAVER_TIMEOUT_S = 600;

    RadaAppBase();
    ~RadaAppBase() override;
    RadaAppBase(const RadaAppBase&) = delete;
    RadaAppBase& operator=(const RadaAppBase&) = delete;

    // [SECTION] Set-up before Start
    // Not owned; default: the system clock.
    void SetClock(Clock* theClock) { mClock = theClock; }
    // Not owned. Until one is set, the application has a NullPlatform (no
    // window, no events) and Start puts the SDL platform in its place; a set
    // platform stays. Null is ignored.
    void SetPlatform(Platform* thePlatform);
    // The program's arguments (argv[0] is the program).
    void SetCommandLine(int theCount, char** theArguments);
    // The status the process should exit with (0 after a normal run).
    int32_t ExitCode() const { return mExitCode; }

    // [SECTION] Hooks: what a derived application overrides to take part.
    // The base versions do nothing, or the least that is correct; an override
    // of UpdateApp or HandleSwitch calls the base version.
    // Before the settings are read at start-up.
    virtual void BeforeStartup() {}
    // Before each (re)creation of the main window.
    virtual void BeforeDisplayCreation() {}
    // Sets mSoundOutput (or leaves it null: no sound).
    virtual void InitSoundManager() {}
    virtual void CreateMusicPlayer() {}
    // Runs on the loading thread (see the rules above).
    virtual void LoadingThreadProc() {}
    // On the main thread, at the first update after LoadingThreadProc returned.
    virtual void LoadingFinished() {}
    // The per-update hook: counts the update; unless minimised the widgets
    // update; then the music fades.
    virtual void UpdateApp();
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    // Asked before the window closes; false keeps it open.
    virtual bool MayClose() { return true; }
    // Every event on its way to the widgets, just before they get it: live
    // input, a demo's recorded input and the program's own (InjectInput) all
    // pass here, so a replay shows what the player saw.
    virtual void BeforeDispatch(const InputEvent&) {}
    // One command-line switch; false rejects the command line.
    virtual bool HandleSwitch(const CommandLine::Switch& theSwitch);
    virtual vpwString TranslateText(const char* theText) { return vpwString(theText); }
    // False makes start-up change the working folder to the program's folder.
    virtual bool KeepWorkingFolder(const char*) { return false; }
    // Developer aid (Shift+R with the debug keys on): re-read tunable constants.
    virtual void ReloadTunables() {}
    // Appends the HTML rows of the image list dump (F11); the drawing layer fills it.
    virtual void WriteImageList(std::string&) {}

    // [SECTION] Operations: what the application does. They are virtual so
    // that a derived application (or a test) can extend one; an override
    // calls the base version to keep its behaviour.
    // Life cycle.
    virtual bool Start();
    virtual void Run();
    virtual void Shutdown();
    virtual bool ReadCommandLine();
    virtual std::vector<vpwString> ParseParameters(const char* theText);
    virtual void ReadSettings();
    virtual void WriteSettings();
    // The loop: pumps events and runs loop steps until shut-down, or until
    // the given dialog (-1: none) has a result.
    virtual void RunUntil(int32_t theDialogId);
    virtual bool LoopStep(bool theMaySleep);
    // Starts loading the resources beside the loop (once); Run does it, a
    // program that runs the loop steps itself calls it first.
    void StartLoadingThread();
    // One update; false when none ran (idle pause, demo at its end).
    virtual bool UpdateStep();
    virtual void Draw();
    // True when the key was taken as a debug key.
    virtual bool DebugKey(int32_t theKey);
    // Display and window.
    virtual bool CreateMainWindow();
    virtual void DisplayRecreated();
    virtual void ReapplyCursor();
    virtual void SetScreenMode(bool theWindowed, bool theHardware3D);
    virtual void SetScreenMode(bool theWindowed);
    virtual void SetMinimised(bool theMinimised) { mMinimised = theMinimised; }
    // Shrinks the main window to the task bar.
    void MinimizeWindow();
    virtual double GetLoadingProgress();
    // Sound.
    virtual void PlaySample(int32_t theId, int32_t thePan);
    virtual void PlaySample(int32_t theId);
    virtual void SetSystemWaveVolume(double theVolume);
    virtual void SetMusicVolume(double theVolume);
    virtual void SetSfxVolume(double theVolume);
    virtual void Mute(bool theAutomatic);
    virtual void Unmute(bool theAutomatic);
    // Message boxes, dialogs by id, deferred deletion.
    virtual int32_t MessageBox(const char* theText, const char* theCaption, int32_t theFlags);
    virtual void FatalMessage(const char* theText);
    virtual Dialog* GetDialog(int32_t theId);
    virtual void AddDialog(int32_t theId, Dialog* theDialog);
    virtual void RemoveDialog(int32_t theId);
    virtual int32_t DialogCount();
    virtual void SafeDeleteWidget(Widget* theWidget);

    // [SECTION] WidgetHost
    void SetCursorKind(CursorKind theKind) override;
    vpwString GetClipboardText() override;
    void SetClipboardText(const vpwString& theText) override;
    ButtonListener* HostButtonListener() override { return this; }
    void HandleHostChar(char) override {}

    // [SECTION] Input, used by the event pump, demo playback and tests
    void HandleEvent(const InputEvent& theEvent);
    // Input the program makes itself (the computer player): handled as a
    // player's would be, also during demo playback, and never recorded (it
    // is made again when the demo plays back).
    void InjectInput(const InputEvent& theEvent);
    void PumpEvents();
    void ProcessDeferredDeletions();
    // Writes the back buffer as PNG; returns an ERR_ code.
    int32_t WriteScreenshot(const char* theFileName);
    bool DebugKeysOn() const { return mDebugKeys; }
    // Plays theDemo back from here on (start-up does this for "-play");
    // screenshot markers are written relative to theFolder.
    void StartPlayback(DemoFile theDemo, const vpwString& theFolder);
    bool PlaybackPaused() const { return mPlaybackPaused; }
    bool IdlePaused() const { return mIdlePaused; }
    bool DrawPending() const { return mDrawPending; }
    double UpdateClock() const { return mUpdateClock; }
    // Restarts the update clock from 0 (after a pause, a display change).
    void RestartUpdateClock();
    // The idle check with the time of the last input (ms on the clock).
    void IdleCheck(uint32_t theNow);

    // [SECTION] Members
    vpwString mProductName = "Product";
    vpwString mProductVersion;
    vpwString mWindowTitle = "RadaApp";
    vpwString mRegistryKey;
    int32_t mClientWidth = 640;
    int32_t mClientHeight = 480;
    bool mWindowed = true;
    bool mWindowedImpossible = false;
    bool mFullScreenImpossible = false;
    bool mHardware3D = false;
    int32_t mPreferredX = -1;
    int32_t mPreferredY = -1;
    bool mCustomCursors = false;
    bool mWaitForVSync = false;
    double mMusicVolume = 0.85;
    double mSfxVolume = 0.85;
    int32_t mMuteCount = 0;
    int32_t mAutoMuteCount = 0;
    bool mMuteWhenInactive = true;
    int32_t mUpdateIntervalMs = 10;
    double mSpeedFactor = 1.0;
    // Updates run back to back, as fast as the machine allows, and one frame
    // in FAST_DRAW_EVERY is drawn (soak runs of the computer player).
    bool mFastMode = false;
    static constexpr int32_t FAST_DRAW_EVERY = 10;
    int32_t mUpdateCount = 0;
    std::atomic<int32_t> mLoadingTotal{0};
    std::atomic<int32_t> mLoadingDone{0};
    std::atomic<bool> mLoadingFinished{false};
    bool mLoadingFinishedHandled = false;
    bool mShuttingDown = false;
    std::atomic<bool> mShutdownRequested{false};
    bool mMinimised = false;
    bool mActive = false;
    bool mScreenSaverMode = false;
    std::map<int32_t, Dialog*> mDialogs;
    std::vector<Dialog*> mDialogList;

    std::unique_ptr<WidgetManager> mWidgetManager;
    // Images, fonts and sounds by resource id (the manifest is read at start-up).
    std::unique_ptr<ResourceManager> mResourceManager;
    // The back buffer: widgets draw into it through a Graphics; the window shows it.
    MemoryImage mScreenImage;
    SettingsStore mSettings;
    vpwRandom mRandom;
    // Set by the sound-manager hook; may stay null (no sound).
    SoundOutput* mSoundOutput = nullptr;
    CommandLine mCommandLine;
    // The user's data folder (players, crash reports, screenshots, demos).
    vpwString mDataFolder;
    // Host for crash reports ("ReportHost" setting); empty: reports are not sent.
    vpwString mReportHost;
    int32_t mScreenSaverTimeoutS = DEFAULT_SCREEN_SAVER_TIMEOUT_S;
    // The font of the debug overlay (F3/F4); not owned, set by the game. Without
    // one the overlay draws nothing.
    Font* mOverlayFont = nullptr;

    // Statistics printed at the end of Run.
    int32_t mSleepCount = 0;
    int32_t mDrawCount = 0;
    int32_t mDrawTimeMs = 0;
    int32_t mPresentCount = 0;

protected:
    bool Playback() const { return mPlayback; }
    bool Recording() const { return mRecorder.IsOpen(); }
    void RequestExit(int32_t theCode);
    void ApplyVolumes();
    uint32_t Now() { return mClock->NowMs(); }

private:
    // Adds the time since the previous step to the update clock (capped).
    void AdvanceUpdateClock();
    void UpdateActiveState();
    // The one road of input to the widgets (see BeforeDispatch).
    void DispatchInput(const InputEvent& theEvent);
    // Playback control by typed characters: "+", "-", "=" speed, "P" pause,
    // "N" one update while paused, "1".."9" jump to that many times ten seconds
    // before the recorded end, "M" jump to just before the next screenshot marker.
    bool PlaybackKey(char theChar);
    // Runs updates without drawing until theUpdate updates have run (never backwards).
    void FastForwardTo(int32_t theUpdate);
    void RunDemoEntries();
    bool OpenDemo();
    vpwString DemoFileName(int32_t theNumber) const;
    vpwString ResolveAgainstStart(const vpwString& thePath) const;
    void ScreenSaverEvent(const InputEvent& theEvent);
    // The settings table (RadaAppBase_Settings.cpp): every stored value once,
    // with how it is read and when it is written.
    enum class SettingWritten
    {
        AtExit,        // by WriteSettings
        WhenConfirmed, // by the operation that confirms it (ConfirmHardwareAcceleration)
        ByHand,        // never by the program: the user or an installer sets it
    };
    struct SettingRow
    {
        const char* Name;
        SettingWritten When;
        void (*Read)(RadaAppBase& theApp, const SettingsStore& theStore, const char* theName);
        // Null exactly for the rows written by hand.
        void (*Write)(const RadaAppBase& theApp, SettingsStore& theStore, const char* theName);
    };
    static std::span<const SettingRow> SettingRows();
    // Writes one row's value into the store (not yet to disk).
    void WriteSettingRow(const char* theName);
    void RunCrashReporter(const std::string& theReportFile, const std::string& theDemoFile);
    void ConfirmHardwareAcceleration();
    // Counts one presented frame towards the frames-per-second figure.
    void CountFrame(uint32_t theNow);
    // The debug overlay's text on a black box at the top left corner.
    void DrawOverlay(Graphics& theGraphics);

    SystemClock mSystemClock;
    Clock* mClock = &mSystemClock;
    // The platform the application made (a NullPlatform, then the SDL one);
    // mPlatform is never null.
    std::unique_ptr<Platform> mOwnedPlatform;
    Platform* mPlatform;
    bool mPlatformChosen = false;
    std::unique_ptr<InstanceLock> mInstanceLock;
    std::vector<vpwString> mArguments;
    vpwString mStartFolder;
    int32_t mExitCode = 0;
    bool mInitialised = false;
    bool mCommandLineRead = false;
    bool mSettingsRead = false;

    // Loop state.
    double mUpdateClock = 0.0;
    uint32_t mLastStepTime = 0;
    bool mClockStarted = false;
    int32_t mRunCount = 0;
    bool mDrawPending = false;
    bool mFullRedraw = true;
    // Parts of the back buffer drawn since the last picture shown.
    std::vector<Rect> mPresentAreas;
    uint32_t mLastPresent = 0;
    uint32_t mNextPresentAllowed = 0;
    uint32_t mLastIdleCheck = 0;
    bool mIdlePaused = false;
    uint32_t mLastInputTime = 0;
    bool mDisplayLost = false;
    bool mWindowFocus = true;
    bool mHardware3DSwitchedOn = false;

    // Loading thread.
    std::thread mLoadingThread;
    bool mLoadingStarted = false;

    // Deferred deletion.
    std::vector<Widget*> mDeferredDeletes;

    // Debug keys.
    bool mDebugKeys = false;
    bool mOverlay = false;
    bool mOverlayShowsMouse = false;
    // Frames per second: frames presented over the last whole second.
    bool mFpsStarted = false;
    uint32_t mFpsStart = 0;
    int32_t mFpsFrames = 0;
    int32_t mFps = 0;
    bool mPerfTiming = false;
    uint32_t mPerfStart = 0;
    int32_t mPerfUpdates = 0;
    int32_t mPerfDraws = 0;

    // Demo recording and playback.
    bool mPlayback = false;
    bool mPlaybackPaused = false;
    DemoFile mDemo;
    size_t mDemoNext = 0;
    vpwString mDemoFolder;
    DemoRecorder mRecorder;

    // Screen-saver mode.
    int32_t mScreenSaverMoves = 0;
    int32_t mScreenSaverLastX = -1;
    int32_t mScreenSaverLastY = -1;
};

} // namespace Rada
