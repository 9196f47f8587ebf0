// gGame: one game of a mode: its levels, the board (trains, flowers and the
// queue of swaps, from gBoard), its bees, scores, timers and flags. The
// application makes one per mode and keeps it; the screen that shows it
// attaches (SetScreen), calls Update once per tick, and reads the flags
// Playing, Stuck and GameOver to run the level's end. The mode classes
// (gPuzzleGame, gBonusGame, gCreditsGame, gHelpGame) replace the virtual
// steps they play differently.
//
// Each tick (Update): the pause request, the end of an emptied board, the
// timers (Tick), drift and joining, the queued swaps and signals, the match
// check, then, while no laser bolt flies, the refill, the trains of specials
// and the stuck test; the heads-up texts; the bees.
//
// To the application it is the controller of its mode (cGameControl): made
// on the loading thread, named after its element in players.xml, and asked
// for its level count, its restore request and its bonus-level flags.
//
// Spread over gGame.cpp (flow, timers, bees, signals), gGameRefill.cpp
// (refill and the stuck test) and gGameSave.cpp (the saved form).
#pragma once

#include "app/cGameControl.h"
#include "core/cFunction.h"
#include "objects/gBoard.h"
#include "rules/gLevelList.h"
#include "tList.h"
#include "tPtr.h"
#include "vpwString.h"

#include <cstdint>
#include <vector>

class vpwXMLDocument;
class vpwXMLEntity;

namespace Rada
{

class cAsset;
class gBee;
class gLaserBolt;

class gGame : public gBoard, public cGameControl
{
public:
    // Ticks the screen waits before it handles a stuck or emptied board.
    static constexpr int32_t STUCK_VIEW_DELAY = 300;
    // The bee timer's random wait between bees.
    static constexpr int32_t BEE_DELAY_MIN = 500;
    static constexpr int32_t BEE_DELAY_MAX = 1000;

    // Reads the levels of theLevels (which must outlive the game) and chooses
    // the start level; no screen yet.
    gGame(GameApp* theApp, int32_t theGameMode, vpwXMLDocument* theLevels);
    ~gGame() override;

    // [SECTION] Levels
    virtual void LoadLevels();
    // The current level becomes the start level (the player's choice in
    // mChosenStartLevel, or the file's "startLevel").
    virtual void ChooseStartLevel();
    // 0-based place of the current level, -1 for none.
    int32_t LevelIndex() const { return mLevels.PlaceOf(mCurrentLevel); }
    const gLevelList& Levels() const { return mLevels; }

    // [SECTION] The screen
    // Attaches the screen (null detaches): the track, the sound lists, the
    // look and the labels; escapes that a start level granted before the
    // screen existed are handed over now.
    void SetScreen(wGameScreenInterface* theScreen);
    void AttachScreen(wGameScreenInterface* theScreen) override;

    // [SECTION] Game flow, called by the screen and the application
    // The whole game back to its start, without music: an empty board, the
    // start level, every flag and counter as before the first level.
    virtual void Reset();
    // Scores and times 0, Playing, the first-time flags; music with theStartMusic.
    void NewGame(bool theStartMusic);
    // The game-start step of the screen: a new game with music.
    void StartGame() { NewGame(true); }
    virtual void ResetLevelCounters();
    virtual void StartLevel();
    virtual void NextLevel();
    virtual void StartMusic();
    virtual void StopMusic();
    bool IsInteractive() const override { return true; }
    void Update();
    // Drift and joining alone, while the screen waits (a dialog, the level's end).
    void IdleTrainMovement(bool theOnlyIfAlone) { MoveTrains(theOnlyIfAlone); }
    void SetPaused(bool thePaused);
    // Leaves the stuck state with every lock opened and a full lock timer.
    void UseEscape();
    // Ends the level as stuck (the screen's give-up).
    void GiveUp();
    void AddScoreBonus();
    // Every flower, bee, queued action and the laser bolt leave; the music stops.
    void ClearBoard() override;
    // The board cleared and the game started again at its start level.
    void ClearAndRestart();
    // The board cleared and the game back at its start, not started.
    void ClearAndReset();
    void SetTint(int32_t theAlpha);
    // A developer aid: every flower becomes a joker.
    void MakeAllJokers();
    // This game's score (time) plus that of its related game: the game a
    // bonus level belongs to, or for another game its bonus-level game.
    int32_t TotalScore() const;
    int32_t TotalTime() const;

    // [SECTION] The application's view (cGameControl)
    const char* GameName() override { return mSectionName.Text(); }
    void SetGameName(const char* theName) override { mSectionName = theName; }
    // A bonus level's game: the classic or action game it belongs to.
    void SetParentGame(cGameControl* theParent) override;
    // The labels, and for the classic and action games the application's
    // bonus-level game whose score they show with their own.
    void FetchResources() override;
    void RemoveEmptyTrains() override;
    void ClearRestoreRequest() override { mRestoreRequested = false; }
    void SetFirstBonusLevel() override { mFirstBonusLevel = true; }
    // Not playing, not stuck, paused or over; the next screen starts the game.
    void ResetStateFlags() override;
    int32_t LevelCount() override { return mLevels.Count(); }

    // [SECTION] Heads-up display
    virtual vpwString ScoreText() const;
    virtual vpwString TimeText() const;
    // Ticks as the application's time format.
    virtual vpwString FormatTime(int32_t theTicks) const;
    virtual void RefreshHud();
    virtual void Tick();
    void UpdateCompletion() override;

    // [SECTION] Refill and the stuck test (gGameRefill.cpp)
    // New flowers by the random type in force; true when some were needed.
    bool Refill();
    bool DoublesAllowed() const;
    // Whether some move can still make progress.
    bool IsMovePossible() const;
    virtual void StuckCheck();

    // [SECTION] Random picks
    // The kinds a random bonus is drawn from: the level's kinds that may
    // appear now, the j-th of them j times (later kinds come more often).
    std::vector<int32_t> BonusKindPool() const;
    int32_t RandomBonusKind() override;

    // [SECTION] Bees
    void SpawnBee();
    // The bee leaves the list and the screen (deleted after the update).
    void RemoveBee(gBee* theBee);
    // A screen point for a bee to fly to: a visible flower, or the track's centre.
    void BeeTarget(double& theX, double& theY);
    // A bonus for the flower under (x, y): 0 given, 1 none there, 2 nothing to give.
    int32_t Pollinate(double theX, double theY);

    // [SECTION] Flyers and signals
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void StartBonusFlyer(gBall* theBall, const char* theImageId, const char* theSoundId) override;
    bool StartLetterFlyer(gBall* theBall) override;
    void StartScoreFlyer(const std::vector<gScoreLineText>& theLines, double theDistance) override;
    // Fires a laser bolt from track position (x, y) in theDirection, unless one flies.
    void FireLaserBolt(double theX, double theY, int32_t theDirection);
    // A laser signal still queued for theBall becomes a shot from its place.
    void KeepLaserShot(gBall* theBall);
    // The flying laser bolt has ended: the game forgets it.
    void ForgetLaserBolt(gLaserBolt* theBolt);
    // Burns at most one flower near the bolt's track point (the bolt's
    // thePoofCount-th); true when one burnt, with the points it scored.
    bool LaserBurn(double theDistance, double theLateral, int32_t thePoofCount, int32_t& thePoints);

    // [SECTION] Level values for the board
    int32_t LevelFactor() const override;
    int32_t LevelColorCount() const override;
    int32_t LevelBonusTimeout() const override;
    gLockTimes LevelLockTimes() const override;
    int32_t CurrentRandomType() const override { return mRandomType; }

    // [SECTION] Saving (gGameSave.cpp)
    // The game's element (named by mSectionName) under theParent, emptied first.
    vpwXMLEntity* SaveState(vpwXMLEntity* theParent) const;
    // Restores from an element written by SaveState into an empty board; the
    // caller resolves the references the screen collected afterwards.
    void LoadState(vpwXMLEntity* theElement);
    // The counters and flags as attributes, then the trains with their
    // flowers, the bees, the bee timer and the queued actions.
    void Serialize(cArchive& theArchive);
    // After the references are fixed up: drops queued swaps whose flowers are
    // missing or no neighbours, and frees flowers marked swapping that no
    // swap turns, so that a damaged save cannot leave a flower busy for ever.
    void FinishRestore();
    vpwXMLEntity* FindSavedState(vpwXMLEntity* theParent) const;
    bool HasSavedState(vpwXMLEntity* theParent) const { return FindSavedState(theParent) != nullptr; }
    void DeleteSavedState(vpwXMLEntity* theParent) const;
    // The objects a saved reference may point to that are not the screen's
    // children: the flowers and the bees.
    std::vector<cAsset*> ResolutionRoots() const;

    // [SECTION] State
    vpwXMLDocument* mLevelsDocument;
    gLevelList mLevels;
    gLevelData* mCurrentLevel = nullptr;
    // The element name of the game in saved files ("ClassicGame" ...).
    vpwString mSectionName;
    // For a bonus level: the game it belongs to.
    gGame* mParentGame = nullptr;
    // For a classic or action game: the bonus-level game the application keeps.
    gGame* mBonusLevelGame = nullptr;
    // The start level the player chose (1 unless the level choice set another).
    int32_t mChosenStartLevel = 1;
    tList<gBee> mBees;
    tPtr<cFunction> mBeeTimer;
    gLaserBolt* mLaserBolt = nullptr;
    bool mPaused = false;
    bool mPausePending = false;
    bool mGameOver = false;
    bool mFirstTimeInGame = false;
    bool mFirstTimeInLevel = false;
    bool mLevelHasBeenDisplayed = false;
    bool mTimeHasBeenDisplayed = false;
    bool mFirstBonusLevel = true;
    // The application's flags: restore this game when its screen shows, or
    // skip one such restore.
    bool mRestoreRequested = false;
    bool mSkipRestore = false;
    // A bonus level handed play back: once restored, the game goes on at its
    // next level. Not saved: the hand-back and the restore happen in one run.
    bool mNextLevelAfterRestore = false;
    int32_t mHighscoreType = 0;
    int32_t mStartNumberOfBalls = 0;
    int32_t mTotalNumberOfBallsCreated = 0;
    int32_t mTotalNumberOfDoublesCreated = 0;
    int32_t mTotalNumberOfJokersCreated = 0;
    int32_t mTotalNumberOfBombsCreated = 0;
    int32_t mMinimumPoofsForNextLevel = 0;
    int32_t mGameTime = 0;
    int32_t mLevelTime = 0;
    double mLevelCompletion = 0.0;
    int32_t mRandomType = 0;
    // Bonuses the bees placed in this game (mBonusesCollected: those collected).
    int32_t mBonusesGiven = 0;
    // Formats of the heads-up texts: level (or bonus level), score, time, laser bolt.
    vpwString mLevelLabel = "Level %d";
    vpwString mScoreLabel = "%s";
    vpwString mTimeLabel = "%s";
    vpwString mLaserBoltLabel = "%s";

protected:
    // The heads-up labels from the strings file (kept when a text is missing).
    void ReadLabels();
    // An event of the session log with one number (theName may be null).
    void LogEvent(const char* theEvent, const char* theName, int32_t theValue);
    // True when the player has neither seen nor switched off the introduction of theFeature.
    bool WantsFeature(const char* theFeature);
    // Shows the introductions of the level's new things (classic: every
    // switch; action: letters only).
    void IntroduceFeatures();
    // Builds the start train of a classic, action or bonus level.
    void BuildStartTrain();
    // The counters and flags every level start resets.
    void ResetLevelState();
    // Deletes every bee and starts or stops the bee timer for the level.
    void RestartBees();
    void StepBees();
    int32_t LockTimerMax() const;
    // The bees under "Bees"; reading replaces the game's bees by the saved ones.
    void SerializeBees(cArchive& theArchive);
    // Queued signals are saved by their number, a laser signal as its shot.
    void SaveGameAction(vpwXMLEntity* theActions, cAction* theAction) const override;
    // Besides swaps, laser shots and a queued shuffle come back.
    cAction* MakeGameAction(const vpwString& theType, vpwXMLEntity* theElement) override;

private:
    // Escapes a start level granted while no screen was attached.
    int32_t mPendingEscapes = 0;
};

} // namespace Rada
