// wGameScreen: the screen on which a game is played. It shares a game
// controller with the application and surrounds its circular track with the
// heads-up display: sky, rainbow and emitter, the clouds with the level and
// time texts, the score, the sun (beams that show the level's progress,
// irises that follow the pointer, blinking eyelids, a sleeping "ZZZ"), the
// lock bar, the key ring of escape keys, the winter carrot and lantern, four
// buttons and, in action mode, the letters of the bonus word.
//
// The screen draws nothing itself: every display object is a widget of the
// same widget manager, stacked in a fixed order (BuildStacking), and the
// game's flowers go in front of an invisible playfield layer. Each update the
// screen animates the display and runs the game one tick; when the game stops
// playing it decides between level end, stuck and game over and opens the
// matching dialog (wGameScreen_LevelEnd.cpp). It saves itself with its game
// into the player's saved-game document and is rebuilt from it on continuing
// (wGameScreen_Save.cpp).
//
// Split by concern: wGameScreen.cpp (building, stacking, the interface for
// the game), wGameScreen_Hud.cpp (per-update animation, sun, rainbow, lock
// bar, keys, letters, glitters, the pause pieces), wGameScreen_LevelEnd.cpp
// (level end, stuck, game over, the dialogs' signals, developer commands) and
// wGameScreen_Save.cpp (saving and restoring).
#pragma once

#include "app/SunIrisesInfo.h"
#include "app/wGameScreenControl.h"
#include "dialogs/cLevelStats.h"
#include "graphics/Rect.h"
#include "objects/gPlayfieldHost.h"
#include "rules/gTrack.h"
#include "screens/wScreen.h"
#include "tList.h"
#include "tPtr.h"

#include <array>
#include <cstdint>
#include <vector>

class vpwXMLEntity;

namespace Rada
{

class Image;
class cArchive;
class cFunction;
class cResolver;
class gGame;
class gWordLetter;
class wBackground;
class wDummy;
class wGameButton;
class wSprite;
class wTextBox;

class wGameScreen : public wScreen, public wGameScreenControl, public gPlayfieldHost
{
public:
    static constexpr int32_t SUN_BEAM_STEPS = 25;
    static constexpr int32_t MAX_ESCAPES = 5;
    // The stuck view delay the developer command asks for.
    static constexpr int32_t STUCK_VIEW_DELAY = 300;
    // Stuck states.
    static constexpr int32_t STUCK_IDLE = 0;
    static constexpr int32_t STUCK_ESCAPE_CONFIRMED = 1;

    // Object kinds the screen makes itself (effects, never saved).
    enum EffectKind : int32_t
    {
        KIND_RAINBOW_SPARKLE = ASSET_GLITTER,
        KIND_SCREEN_POOF = ASSET_PLAIN,
        KIND_LETTER_POOF = 10,
    };

    // The screen of theGame (shared with the application), in the loaded theme.
    wGameScreen(GameApp* theApp, gGame* theGame);
    ~wGameScreen() override;

    gGame* GetGame() const { return mGame; }

    // [SECTION] Widget and screen
    void Start() override;
    void HandleRemoved(WidgetManager* theManager) override;
    void Update() override;
    void HandleChar(char theChar) override;
    void OnButtonPressed(int32_t theId) override;
    void OnButtonClicked(int32_t theId) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    wGameScreenControl* GameScreenControl() override { return this; }

    // [SECTION] wGameScreenControl
    bool IsGameOver() override;
    bool IsGamePaused() override;
    void SetGamePaused(bool thePaused) override;
    void PauseAtNextUpdate() override;
    void ForgetBallUnderCursor() override {}
    void SaveGame() override;
    void RunCheat(int32_t theNumber) override;
    void GetSun(int32_t& theX, int32_t& theY, int32_t& theHeight) override;
    // Places the sun and everything attached to it (ZZZ, irises, eyelids, beams).
    void MoveSun(int32_t theX, int32_t theY) override;
    int32_t SunUnpausedY() override { return mSunUnpausedY; }
    void SetSunUnpausedY(int32_t theY) override { mSunUnpausedY = theY; }
    // Fades the rainbow, lock-bar glow, beams, flowers and flying objects (0..255).
    void SetPlayfieldAlpha(int32_t theAlpha) override;
    void SetPauseTint(double theValue) override;
    void PlaySunZZZ(bool theForwards) override;
    bool StepSunZZZ() override;
    void HideSunZZZ() override;

    // [SECTION] Saving
    // Writes the game with a "Screen" child into the current player's element;
    // an ended game deletes its element instead.
    void SaveInto(vpwXMLEntity* thePlayer);

    // [SECTION] wGameScreenInterface
    WidgetManager* GetWidgetManager() override { return Manager; }
    int32_t GetMouseX() override;
    int32_t GetMouseY() override;
    void AddPlayfieldWidget(Widget* theWidget) override;
    wTextBox* GetLevelText() override { return mLevelText; }
    wTextBox* GetScoreText() override { return mScoreText; }
    wTextBox* GetTimeText() override { return mTimeText; }
    wSprite* GetEmitter() override { return mEmitter; }
    void PressPauseButton() override;
    double GetTrackLength() override { return gTrack::LENGTH; }
    void GetTrackCentre(double& theX, double& theY) override { TrackCentre(theX, theY); }
    double GetTrackRadius() override { return gTrack::RADIUS; }
    double GetTrackStartAngle() override { return gTrack::START_ANGLE; }
    void SetLockBarPercentage(double thePercentage) override;
    void SetLevelCompletion(double thePercent) override;
    bool IsLevelCompletionFull() override { return SunFull(); }
    void SetEscapeCount(int32_t theCount) override;
    void AddEscapes(int32_t theCount, bool theWithEffect, bool theDirect) override;
    void SetStuckViewDelay(int32_t theDelay) override { mStuckViewDelay = theDelay; }
    void ShowFeature(const char* theFeature) override;
    bool HasUncollectedLetter() override;
    void CollectLetter(gWordLetter* theLetter) override;
    vpwString RandomLetter() override;
    gWordLetter* FindUncollectedLetter(const vpwString& theText) override;
    void AddPendingReference(cResolver* theResolver) override;
    void BeginPlayfieldDraw(Graphics*) override {}
    void EndPlayfieldDraw(Graphics*) override {}

    // [SECTION] State, readable by tests
    wSprite* Sun() const { return mSun; }
    wSprite* KeyRing() const { return mKeyRing; }
    int32_t EscapeCount() const { return mEscapeCount; }
    int32_t LevelCompletionStep() const { return mLevelCompletionStep; }
    // Whether the glitter that greets a sun shining in full is running.
    bool SunGlitterPlaying() const;
    double LockBarPercentage() const { return mLockBarPercentage; }
    bool IsDisplayingLevelEndDialog() const { return mDisplayingLevelEndDialog; }
    bool IsBonusLevelNext() const { return mBonusLevelNext; }
    const std::vector<gWordLetter*>& WordLetters() const { return mWordLetters; }
    // Every display object by its saved name (null when it does not exist).
    Widget* DisplayObject(const char* theName) const;

private:
    // [SECTION] Building (wGameScreen.cpp)
    void BuildFresh();
    // Deletes every display object, child, function and pending reference.
    void DiscardEverything();
    // Creates the display objects a restore did not bring (all of them on a fresh screen).
    void CreateMissingDisplayObjects();
    void CreateFunctions();
    void BuildStacking();
    void CreateWordLetters();
    void FinishShowing();
    void FetchSunBeams();
    wSprite* MakeSprite(int32_t theImageId, bool theThemed);
    wGameButton* MakeButton(int32_t theId, int32_t theSummerDownImage, const char* theLabel,
                            const char* theTooltip, int32_t theX, int32_t theY);
    wTextBox* MakeText(int32_t theFont, int32_t theOutlineFont);
    // The text boxes' places: the level and time texts in their clouds, the
    // score inside the ring below the flowers at its top.
    Rect CloudTextRect(const wSprite* theCloud) const;
    Rect ScoreTextRect() const;
    // The centre of the ring the rainbow draws: the flowers run on it.
    void TrackCentre(double& theX, double& theY) const;
    // Whether the sun shows its last beam step.
    bool SunFull() const { return mLevelCompletionStep == SUN_BEAM_STEPS - 1; }
    bool HasKeyRing() const;
    bool HasWinterDecorations() const;
    // Adds a one-shot effect sprite centred on a point, at the very front;
    // theRaw: it plays on while a dialog lies in front.
    wSprite* AddEffect(int32_t theImageId, bool theThemed, int32_t theKind, int32_t theCentreX,
                       int32_t theCentreY, bool theRaw);
    // In the screen's theme.
    void PlayResourceSound(int32_t theSoundId);
    void PlaySoundResource(int32_t theResourceId) override { PlayResourceSound(theResourceId); }
    // In front of the emitter.
    void PlaceOverlayWidget(Widget* theWidget) override;
    void ForgetPlayfieldObject(cAsset* theObject) override;

    // [SECTION] Per-update animation (wGameScreen_Hud.cpp)
    void UpdateFirstHalf();
    void LayoutLockBar();
    void UpdateRainbow();
    void SpawnRainbowSparkle();
    void SpawnSunGlitter();
    void SpawnWordGlitter();
    void UseEscape();
    void ShowEscapeCount();
    void SetAlpha(cAsset* theAsset, int32_t theAlpha);

    // The beams for thePercent of the level; with theAnnounce, a sun that
    // has just come to shine in full is greeted with its sound and glitter
    // (not when a continued game shows where it stood).
    void ShowLevelCompletion(double thePercent, bool theAnnounce);

    // [SECTION] Level end, stuck and game over (wGameScreen_LevelEnd.cpp)
    void UpdateSecondHalf();
    bool WaitingForFlyers() const;
    void StuckSequence();
    void GameOver();
    void LevelEnd();
    void RecordHighestLevel(bool theNextLevel);
    // A message box with theSection's header, its label theBody (and
    // theSecondLine below it, when given) and up to three buttons.
    void OpenBox(int32_t theDialogId, const char* theSection, const char* theBody,
                 std::initializer_list<const char*> theButtonKeys, std::initializer_list<int32_t> theSignals,
                 std::initializer_list<const char*> theTooltips, int32_t theSound,
                 const vpwString& theSecondLine = vpwString());
    void OpenGameOverBox();
    // What the statistics dialogs show, with the bonus going to this game.
    cLevelStats LevelStats() const;
    void OpenLevelStatsBox(bool theBonusLevel);
    void OpenGameCompleteBox(gGame* theRecord);
    void ContinueAfterLevel();
    void TryAgain();
    void Restart();
    void LeaveToMenu();
    bool EscapeAvailable() const;
    gGame* OuterGame() const;
    const char* HighestLevelAttribute() const;

    // [SECTION] Saving and restoring (wGameScreen_Save.cpp)
    // The saved element of the screen's game in the player's document, or null.
    vpwXMLEntity* SavedGameElement() const;
    bool ShouldRestore() const;
    // Rebuilds the display and the game from theGame's saved element; false
    // (and nothing half-built left behind) when the saved game cannot be used.
    bool Restore(vpwXMLEntity* theGameElement);
    void RestoreChildren(vpwXMLEntity* theChildren);
    void ResolvePendingReferences();
    // The screen's saved fields beside its game's (the "Screen" element and
    // the features shown) in either direction; reading then builds the
    // display around what was read. Throws vpwError on what cannot be read.
    void SerializeBesideGame(cArchive& theGame);
    // The "Screen" element: one list of fields for both directions, the
    // checks after reading under Reading().
    void Serialize(cArchive& theArchive) override;
    // Writes the display objects with their functions; reading takes back
    // the functions and where the sun stood (true when it was saved).
    bool SerializeDisplayObjects(cArchive& theScreen, int32_t& theSunX, int32_t& theSunY);

    gGame* mGame;

    // Display objects, owned by the screen (not children: they are saved by name).
    wBackground* mAir = nullptr;
    wSprite* mRainbow = nullptr;
    wSprite* mEmitter = nullptr;
    wTextBox* mScoreText = nullptr;
    wSprite* mCloudLeft = nullptr;
    wTextBox* mLevelText = nullptr;
    wSprite* mCloudRight = nullptr;
    wTextBox* mTimeText = nullptr;
    wSprite* mSunBeams = nullptr;
    wSprite* mSun = nullptr;
    wSprite* mSunZZZ = nullptr;
    wSprite* mSunIrisLeft = nullptr;
    wSprite* mSunIrisRight = nullptr;
    wSprite* mSunEyelids = nullptr;
    wSprite* mForegroundRight = nullptr;
    wSprite* mForegroundBottom = nullptr;
    wSprite* mLockBarBack = nullptr;
    wSprite* mLockBarGlow = nullptr;
    wSprite* mLockBarFore = nullptr;
    wSprite* mKeyRing = nullptr;
    wSprite* mCarrot = nullptr;
    wSprite* mLantern = nullptr;
    wGameButton* mMenuButton = nullptr;
    wGameButton* mHelpButton = nullptr;
    wGameButton* mSettingsButton = nullptr;
    wGameButton* mPauseButton = nullptr;
    wDummy* mPlayfieldLayer = nullptr;

    tPtr<cFunction> mSunEyelidsTimer;
    tPtr<cFunction> mRainbowFader;
    tPtr<cFunction> mLockBarMover;
    tPtr<cFunction> mLockBarGlower;
    tPtr<cFunction> mSunGlitterWiper;
    tPtr<cFunction> mWordGlitterWiper;

    SunIrisesInfo mIrisLeft;
    SunIrisesInfo mIrisRight;
    std::array<Image*, SUN_BEAM_STEPS> mSunBeamImages{};

    // State saved as attributes of the "Screen" element.
    bool mMaximumRainbow = true;
    bool mDisplayingLevelEndDialog = false;
    int32_t mSunUnpausedY = 0;
    int32_t mNumberOfGlitters = 0;
    int32_t mStuckViewDelay = 0;
    int32_t mLevelCompletionStep = 0;
    double mLockBarTargetPercentage = -1.0;
    double mLockBarPercentage = -1.0;
    int32_t mEscapeCount = 0;
    int32_t mExtraEscapeCount = 0;
    bool mGotAnExtraEscape = false;
    int32_t mStuckState = STUCK_IDLE;
    bool mBonusLevelNext = false;

    // Set only by developer commands.
    bool mFreeEscapes = false;
    bool mNoEscapes = false;
    bool mCompleteAfterLevel = false;

    // Word letters are children too; this list keeps them in word order.
    std::vector<gWordLetter*> mWordLetters;
    std::vector<cResolver*> mPendingReferences;
    bool mStarted = false;
};

} // namespace Rada
