// GameApp: the game's one application object, built on the framework's
// application base, and the hub of the game's services: configuration and
// texts, players and saved games (cPlayerData), the session log, the screen
// slots and the action queue that changes screens, the dialogs it opens, the
// game controllers, and the tables of button and signal ids every screen and
// dialog reports to. It knows screens, dialogs and game controllers only
// through their interfaces and the creators registered from above (cCreators),
// never by including them; the core objects see only its cGameServices part.
//
// Spread by concern over GameApp.cpp (construction, shut-down, sound),
// GameAppLifecycle.cpp (start-up, loading, per-update work, close requests),
// GameAppScreens.cpp (screen slots, dialogs, the action queue),
// GameAppDispatch.cpp (buttons, signals, games, cheat words),
// GameAppTexts.cpp and GameAppPlayers.cpp.
#pragma once

#include "app/RadaAppBase.h"
#include "app/cConfiguration.h"
#include "app/cCreators.h"
#include "app/cPlayerData.h"
#include "app/cSessionLog.h"
#include "core/cAction.h"
#include "core/cGameServices.h"
#include "core/cSignalListener.h"
#include "tList.h"
#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Rada
{

class DDImage;
class Dialog;
class Font;
class Image;
struct SunIrisesInfo;
class Widget;
class cGameControl;
class sSoundOutput;
class wGameScreenControl;
class wScreenInterface;
class cTooltipRegistry;

class GameApp : public RadaAppBase, public cGameServices, public cPlayerData, public cSignalListener
{
public:
    // The seven screen slots.
    enum ScreenSlotIndex : int32_t
    {
        SCREEN_TITLE = 0,
        SCREEN_MENU = 1,
        SCREEN_GAME = 2,
        SCREEN_HELP = 3,
        SCREEN_THEMED_MENU = 4,
        SCREEN_THEMED_GAME = 5,
        SCREEN_BONUS_GAME = 6,
        SCREEN_SLOT_COUNT = 7
    };
    // The game controllers by mode (index 0 unused).
    enum GameModeIndex : int32_t
    {
        MODE_BONUS = 4,
        GAME_CONTROL_COUNT = 5
    };
    static constexpr int32_t CHEAT_WORD_COUNT = 7;

    GameApp();
    ~GameApp() override;

    // 0 to theCount - 1 from the one generator (seeded from the clock at construction).
    int32_t RandomInt(int32_t theCount) override { return mRandom.RandomInt(theCount); }
    int32_t RandomRange(int32_t theLow, int32_t theHigh) override
    {
        return mRandom.RandomRange(theLow, theHigh);
    }

    // [SECTION] Configuration, themes and texts (GameAppTexts.cpp)
    // The text of the first theTag element below theSection whose "name" is
    // theName (compared without regard to case); empty when the section or
    // entry is missing.
    vpwString GetText(const char* theSection, const char* theTag, const char* theName) const override;
    // A built-in English text of the framework in the player's language
    // (section "VerUvi"); the text itself when strings.xml has none.
    vpwString TranslateText(const char* theText) override;
    // Digits grouped by the thousands separator of strings.xml ("1,234,567").
    vpwString FormatNumber(int32_t theValue) const;
    // theFormat of strings.xml ("%d coins", "Your final score: %s") with
    // theCount put in: plain digits for %d, FormatNumber's text for %s.
    vpwString CountText(const vpwString& theFormat, int32_t theCount) const;
    // "mm:ss", or "h:mm:ss" from one hour on.
    vpwString FormatTime(int32_t theSeconds) const;
    // Reads PropertiesFolder + "strings.xml" and the captions of "General";
    // false (after the "Error" message) when it cannot be read.
    bool LoadStrings();
    // Reads PropertiesFolder + "config.xml" for mLoadedTheme; false (after
    // the "Error" message with the fault) when a file, section or key is
    // missing, and the previous values stay.
    bool LoadConfig();
    // The configuration values of the loaded theme.
    const cConfiguration& Config() const { return mConfiguration; }
    // The image or sound shown in theTheme for a summer resource id (numbers
    // of Res.h); ids without a themed counterpart give the summer resource.
    DDImage* GetThemedImage(int32_t theTheme, int32_t theSummerId) const;
    int32_t GetThemedSound(int32_t theTheme, int32_t theSoundId) const;
    // "IMAGE_SUMMER_GAME_FLOWER" (or winter, bonus) for the loaded theme.
    const char* FlowerImageName() const;
    // Moves one iris of the sun towards the mouse (once per update and iris).
    void UpdateIris(SunIrisesInfo& theIris);
    // Reads theFileName into theDocument; throws vpwError when the file cannot
    // be read ("StringFile.Load(&Buffer,FileName)") or parsed.
    static void LoadDocument(vpwXMLDocument& theDocument, const std::string& theFileName);

    // [SECTION] Players and the session log (GameAppPlayers.cpp; the document
    // and its operations are cPlayerData's)
    // The folder of players.xml and data.xml, ending in "/", created when
    // missing; empty (after the "Error" message) when it cannot be created.
    std::string PlayerFolder();
    // Reads players.xml (at construction). A file that cannot be used is
    // moved aside (players.xml.unreadable-<time>) and the player is told at
    // start-up; an older version is kept as a backup before the first write.
    void LoadPlayers();
    // Writes players.xml safely (temporary file, synced, renamed; the old file
    // stays as players.xml.bak). Called at every safe point: a player created,
    // renamed, deleted or changed, a highscore, a level end, a game saved, and
    // shut-down. Nothing is written while there is no player. False (after
    // the "Can't write player data" message) when writing failed.
    bool SavePlayers();
    // Tells the player where an unusable player file was kept (once, after
    // the texts are loaded).
    void ShowPlayerFileNotice();
    vpwXMLEntity* LogEvent(const char* theEvent) { return mSessionLog.LogEvent(theEvent); }
    // The game services' view of the session log and the current player's
    // feature introductions (the game controllers use these).
    void LogGameEvent(const char* theEvent, const char* theName, int32_t theValue) override;
    bool WantsFeature(const char* theFeature) override;
    void FeatureShown(const char* theFeature) override;

    // Loaded resources by id; null when there is none (saved games may name
    // resources that no longer exist).
    Image* GetImageResource(const vpwString& theId) const;
    // The same without making a string (drawing asks by literal ids).
    Image* GetImageResource(const char* theId) const;
    Font* GetFontResource(const vpwString& theId) const;

    // Takes ownership of the tooltip (Tooltip(); an objects/wTooltip, created when
    // loading has finished) and deletes the previous one.
    void SetTooltipWidget(cTooltipRegistry* theTooltip);

    // Makes the sound manager and the music player (the application base's hook).
    void InitSoundManager() override;
    void PlayMusic(int32_t theSoundId);
    void StopMusic(int32_t theSoundId);

    // [SECTION] Life cycle (GameAppLifecycle.cpp)
    // Start-up: the base's window and settings, strings.xml, the resource
    // manifest and the "Init" and "TitleScreen" groups, config.xml, the title
    // screen and the number of loading tasks. False after a fatal message.
    bool Start() override;
    // The loading thread: the other resource groups, the six level files and
    // the game controllers. Touches no widget: it only advances the loading
    // counters; a failure is stored and shown by the main thread.
    void LoadingThreadProc() override;
    // Makes the four game controllers through the registered creator (the
    // loading thread's last step).
    void CreateGameControls();
    // Main thread, after the loading thread: shows a stored failure and shuts
    // down, else readies the controllers, tells the title screen, makes the tooltip.
    void LoadingFinished() override;
    // Each update: the widgets, then (unless minimised) the action queue and
    // the controllers' removal of emptied trains.
    void UpdateApp() override;
    // A termination signal (SIGTERM, SIGINT) ends the run as a normal quit does.
    bool LoopStep(bool theMaySleep) override;
    // The window's close box: asks on the menu and the game screen.
    bool MayClose() override;
    void LostFocus() override;
    void SetScreenMode(bool theWindowed, bool theHardware3D) override;
    void SetScreenMode(bool theWindowed) override;
    void RemoveDialog(int32_t theId) override;
    // Any input hides the tooltip and restarts its wait.
    void BeforeDispatch(const InputEvent& theEvent) override;
    bool HandleSwitch(const CommandLine::Switch& theSwitch) override;
    // Prints "tomoma: <milestone> <ms> ms" with -verbose.
    void Milestone(const char* theMilestone);
    // Runs at the start of every update, before the widgets (the computer
    // player of -autoplay sends its input here).
    void SetUpdateHook(std::function<void()> theHook) { mUpdateHook = std::move(theHook); }

    // [SECTION] Screens, dialogs and the action queue (GameAppScreens.cpp)
    // Queues fade-out, a theme change when theTheme is not loaded, the new
    // screen of theSlot and fade-in.
    void ChangeScreen(int32_t theSlot, int32_t theTheme);
    void RemoveCurrentScreen();
    // Makes the screen of theSlot (null for slots without one).
    wScreenInterface* CreateScreen(int32_t theSlot);
    wScreenInterface* CurrentScreen() const;
    // The current screen's game part when it is a game screen, else null.
    wGameScreenControl* CurrentGameScreen() const;
    // Adds theDialog under its id, in front, and tells the screen it is covered.
    void ShowDialog(Dialog* theDialog);
    // Makes and shows a dialog of theKind through its registered creator.
    Dialog* OpenDialog(DialogKind theKind, const cDialogRequest& theRequest);
    // A message box of the application's own, reporting to the application.
    void ShowMessageBox(int32_t theDialogId, const vpwString& theHeader, const vpwString& theMessage,
                        const vpwString& theText1, int32_t theSignal1,
                        const vpwString& theText2 = vpwString(), int32_t theSignal2 = 0);
    // True while actions run, else (except on the title screen) whether a
    // dialog covers theWidget (or the screen).
    virtual bool IsBusy(Widget* theWidget);
    // Appends theAction to the queue, which owns it from now on.
    void QueueAction(cAction* theAction);
    // The queue's block, pause and signal actions in one call each.
    void QueueBlock(bool theBlock);
    void QueuePause(bool thePause);
    void QueueSignal(int32_t theSignal, intptr_t theData = 0);
    // Binds a loaded group's resources to their handles (Res.h); false when one is missing.
    bool BindGroup(const char* theGroup);
    void UnloadGroup(const char* theGroup);
    // The resource groups of a theme: dialogs, menu screen, game screen.
    static std::vector<std::string> ThemeGroups(int32_t theTheme);
    vpwString CurrentPlayerName() const { return PlayerName(mCurrentPlayer); }
    int32_t ScreenTheme() const { return mLoadedTheme; }

    // [SECTION] Buttons, signals and games (GameAppDispatch.cpp)
    void OnButtonClicked(int32_t theId) override;
    void OnButtonPressed(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void ContinueGame(int32_t theMode);
    void NewGame(int32_t theMode);
    // The game screen passes each typed character (cheat words).
    void TypedChar(char theChar);
    // The controller of mode 1 ... 4, null until the loading thread made it.
    cGameControl* Game(int32_t theMode) const { return mGames[theMode]; }

    // Captions from section "General" of strings.xml, used by every message box.
    char mThousandsChar = '\0';
    vpwString mYesText;
    vpwString mNoText;
    vpwString mOkText;
    vpwString mCancelText;
    vpwString mContinueText;
    // The theme whose resources and configuration are loaded (summer, winter
    // or bonus) and the theme of normal play (mPlayerTheme is cPlayerData's).
    int32_t mLoadedTheme = THEME_SUMMER;
    int32_t mGameTheme = THEME_SUMMER;
    vpwXMLDocument mStrings;
    vpwXMLDocument mConfig;
    // The six level documents.
    vpwXMLDocument mClassicLevels;
    vpwXMLDocument mActionLevels;
    vpwXMLDocument mPuzzleLevels;
    vpwXMLDocument mBonusLevels;
    vpwXMLDocument mCreditsLevels;
    vpwXMLDocument mHelpLevels;
    // Index of the current screen slot; -1 between removing a screen and making the next.
    int32_t mCurrentScreen = SCREEN_TITLE;
    struct ScreenSlot
    {
        vpwString mGroup;
        bool mHasBinder = false;
        wScreenInterface* mScreen = nullptr;
    };
    ScreenSlot mScreenSlots[SCREEN_SLOT_COUNT];
    struct DialogGroup
    {
        bool mLoaded = false;
        vpwString mGroup;
    };
    DialogGroup mDialogGroups[2];
    tList<cAction> mActions;
    // Level at which the next new game starts (the level choice writes it).
    int32_t mStartLevel = 1;
    vpwString mTypedWord;
    vpwString mCheatWords[CHEAT_WORD_COUNT];
    bool mFirstMenuVisit = true;
    bool mContinued = false;
    double mSavedSfxVolume = 0.0;
    double mSavedMusicVolume = 0.0;
    bool mVerbose = false;
    // -autoplay=MODE: the mode the computer player plays ("classic", "action", "puzzle").
    vpwString mAutoplayMode;
    // -autoplay-levels=N: the computer player lets each game be lost after N levels (0: never).
    int32_t mAutoplayLevels = 0;
    // -ticks=N: the run ends as a normal quit after N updates (0: no limit).
    int32_t mTickLimit = 0;
    // Full path of players.xml; empty until the player folder is known.
    std::string mPlayerFileName;
    // mNoPlayerFile as it was at the end of construction.
    bool mNewInstallation = false;
    cSessionLog mSessionLog;

private:
    void FillSlots();
    // Start-up and loading steps (GameAppLifecycle.cpp).
    bool LoadLevelFiles();
    bool LoadGroupCounted(const char* theGroup);
    void ReportLoadingFailure(const vpwString& theText);
    bool FailStart();
    // Dispatch steps (GameAppDispatch.cpp).
    void AskQuit();
    void GameQuit();
    void ChooseLevel(int32_t theMode);
    void OfferSavedGame(int32_t theMode);
    void DropSavedGame(const char* theGame);
    void NameEntered(class cNameAnswer* theAnswer);
    void ApplySettings(class cSettingsAnswer* theAnswer, bool theReadTheme);
    void RestoreVolumes();
    void SaveRunningGame();
    void QueueBlockPauseSignal(int32_t theSignal);
    void Resume();

    // The controllers by mode (owned); written by the loading thread, read by
    // the main thread after loading has finished.
    cGameControl* mGames[GAME_CONTROL_COUNT] = {};
    // A failure of the loading thread, shown by the main thread.
    vpwString mLoadingFailure;
    bool mLoadingFailed = false;
    uint32_t mStartTime = 0;
    bool mTerminating = false;
    // Start-up or loading failed: shut-down writes nothing.
    bool mStartFailed = false;
    bool mMenuShown = false;
    // Where an unusable player file was moved (shown once at start-up), and
    // where an older version's file is kept before the first write.
    std::string mPlayerFileMovedTo;
    std::string mOldVersionBackup;
    cConfiguration mConfiguration;
    std::unique_ptr<sSoundOutput> mSound;
    std::function<void()> mUpdateHook;
};

} // namespace Rada
