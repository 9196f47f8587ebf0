// gBoard: the board part of a game controller: the trains of flowers on the
// track, the queue of game actions (swaps and signals), and the rules that act
// on them: drift and joining, swaps, runs, chains and combos, scoring and the
// lock timer's credits. gGame derives from it and adds levels, timers, bees,
// refill and saving; the hooks below are where the controller plugs in what
// the board cannot know (the level's values, flyers, completion).
//
// Each tick the controller runs, in this order: MoveTrains, UpdateGameActions,
// CheckMatches and, while no laser bolt flies, ClearSpecials. The flowers and
// their sprites are updated by the screen's widget manager in the same tick.
#pragma once

#include "core/cAction.h"
#include "core/cSignalListener.h"
#include "graphics/Color.h"
#include "objects/gTrain.h"
#include "rules/gScoreRules.h"
#include "rules/gTrack.h"
#include "tList.h"
#include "tPtrHelper.h"
#include "vpwRandom.h"
#include "vpwString.h"

#include <cstdint>
#include <vector>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class cArchive;
class gBall;
class wGameScreenInterface;

// The look and timing of the board, from the loaded theme's configuration
// and the texts (ReadLook, when the screen attaches).
struct gBoardLook
{
    int32_t FlowerSwapTime = 30;
    Color FlowerColors[6] = {{255, 64, 64, 255},  {64, 160, 255, 255}, {80, 220, 80, 255},
                             {255, 230, 60, 255}, {200, 90, 255, 255}, {255, 150, 40, 255}};
    Color ScoreColor{255, 255, 255, 255};
    Color BonusScoreColor{255, 255, 255, 255};
    Color ComboScoreColor{255, 255, 255, 255};
    Color JokerScoreColor{255, 255, 255, 255};
    Color BombScoreColor{255, 255, 255, 255};
    // The theme's flower images; a theme without eyes leaves EyesImage empty.
    vpwString FlowerImage = "IMAGE_SUMMER_GAME_FLOWER";
    vpwString EyesImage = "IMAGE_SUMMER_GAME_FLOWER_EYES";
    vpwString JokerCapImage = "IMAGE_SUMMER_GAME_JOKER_CAP";
    // Score line formats, each with one "%s" for the formatted number.
    vpwString BonusLabel = "Chain %s";
    vpwString ComboLabel = "Combo %s";
    vpwString BombBonusLabel = "Bombs %s";
    vpwString JokerBonusLabel = "Jokers %s";
    vpwString ColorCrackerLabel = "Cracked %s";
};

// One line of a flying score.
struct gScoreLineText
{
    vpwString Text;
    Color TextColor;
    const char* Font;
    const char* ShadowFont;
};

class gBoard : public tPtrHelper, public cSignalListener
{
public:
    // Game modes.
    enum
    {
        GAME_CLASSIC = 1,
        GAME_ACTION = 2,
        GAME_PUZZLE = 3,
        GAME_BONUS = 4,
        GAME_CREDITS = 5,
        GAME_HELP = 6,
    };

    gBoard(GameApp* theApp, int32_t theGameMode);
    ~gBoard() override;

    // [SECTION] Screen and track
    // Takes the track from the screen (the unit is the flower image's width)
    // and fills the sound lists; null detaches.
    virtual void AttachScreen(wGameScreenInterface* theScreen);
    // Fills mLook from the application's configuration, theme and texts.
    virtual void ReadLook();
    void SetTrack(const gTrack& theTrack) { mTrack = theTrack; }
    const gTrack& Track() const { return mTrack; }
    void TrackPoint(double theDistance, double theLateral, double& theX, double& theY) const;
    void TrackPoint(double theDistance, double theLateral, int32_t& theX, int32_t& theY) const;
    void TrackCoords(double theX, double theY, double& theDistance, double& theLateral) const;
    double TrackAngle(double theDistance) const { return mTrack.DrawAngle(theDistance); }
    bool IsOnTrack(double theDistance) const { return mTrack.IsOnTrack(theDistance); }
    void PointTowardsCentre(double theDistance, double theFraction, int32_t& theX, int32_t& theY) const;
    double FlowersPerRevolution() const { return mTrack.FlowersPerRevolution(); }
    double RadiusInFlowers() const { return mTrack.RadiusInFlowers(); }
    int32_t MaxBalls() const { return mTrack.MaxBalls(); }
    void PlaySound(const char* theSoundId);
    // Registers a flower (and its sprites) with the screen, when there is one.
    void ShowBall(gBall* theBall);
    // A flower that has left its train leaves the screen and is deleted after the update.
    void DropBall(gBall* theBall);

    // [SECTION] Trains
    // Drift towards the middle and joining; with theOnlyIfAlone only when
    // exactly one train exists.
    void MoveTrains(bool theOnlyIfAlone);
    int32_t CountBalls() const;
    bool AnyBusy() const;
    // Every locked flower of every train is unlocked, with animation.
    void UnlockAll();
    // A new train that the caller fills and places (PlaceAtStart or PlaceAtEnd).
    gTrain* NewTrain();

    // [SECTION] Swaps, runs and scores
    bool CanSwap(gBall* theBall, gBall* theOther) const;
    // From a dragged flower: queues a swap with theOther, or, when
    // theOther is not its direct neighbour, with the direct neighbour on
    // theOther's side.
    void RequestSwap(gBall* theBall, gBall* theOther);
    void UpdateGameActions();
    // One match check; true when anything poofed.
    bool CheckMatches();
    void FindRun(gTrain* theTrain, gBall* theBall, int32_t theMask, int32_t& thePoofs, int32_t& theRuns,
                 bool thePoof);
    virtual gWaveScore AddScore(int32_t thePoofCount, int32_t theChain, int32_t theCombo);
    virtual void ScorePoof(int32_t thePoofCount, int32_t theChain, int32_t theCombo, double theCentre,
                           bool theCracked);
    void CreditLockTime(int32_t theCombo, int32_t theChain);
    // A bomb's explosion adds the bomb time to the lock timer.
    void CreditBomb();
    void ClearSpecials();
    int32_t CountReachable(gTrain* theTrain, gBall* theBall, int32_t theMask) const;
    void WidenPoofExtent(double theDistance);

    // [SECTION] Saving (the controller writes its counters around these)
    // A "Trains" element with one "Train" per train, in list order.
    vpwXMLEntity* SaveTrains(vpwXMLEntity* theParent) const;
    // Replaces the trains by those saved under theTrains (may be null).
    void LoadTrains(vpwXMLEntity* theTrains);
    // A "GameActions" element with one "Action" per queued action.
    vpwXMLEntity* SaveGameActions(vpwXMLEntity* theParent) const;
    // Appends the saved actions of known types (MakeGameAction); a swap's
    // flowers come back through the screen's references.
    void LoadGameActions(vpwXMLEntity* theActions);
    // The lists in their own elements ("Trains", "GameActions"), written or read.
    void SerializeTrains(cArchive& theTrains);
    void SerializeGameActions(cArchive& theActions);
    // Writes one queued action under theActions.
    virtual void SaveGameAction(vpwXMLEntity* theActions, cAction* theAction) const;
    // An empty action of the saved type, to be read from theElement; null for
    // a type the board does not restore (a board restores its swaps).
    virtual cAction* MakeGameAction(const vpwString& theType, vpwXMLEntity* theElement);

    // [SECTION] Random picks
    int32_t Random(int32_t theCount);
    int32_t RandomRange(int32_t theLow, int32_t theHigh);
    // A colour mask: among the colours on the board (theUseKnown) or of the level.
    int32_t RandomColour(bool theUseKnown);
    int32_t RandomSecondColour(int32_t theFirst, bool theUseKnown);
    // A random permutation of a train's flowers.
    void ShuffleList(tList<gBall>& theBalls);
    // The generator the board draws from (the application's unless set).
    void SetRandom(vpwRandom* theRandom) { mRandom = theRandom; }

    // [SECTION] Hooks the controller fills
    virtual bool IsInteractive() const { return true; }
    virtual int32_t MouseX();
    virtual int32_t MouseY();
    virtual int32_t RandomBonusKind() { return 0; }
    // Called for every poof of a normal, double or joker flower.
    virtual void UpdateCompletion() {}
    virtual int32_t LevelFactor() const;
    virtual int32_t LevelColorCount() const { return 6; }
    // Ticks a bonus lasts on a flower; 0: no timer.
    virtual int32_t LevelBonusTimeout() const { return 0; }
    virtual gLockTimes LevelLockTimes() const { return gLockTimes(); }
    // The refill rule in force (5 gives new flowers bonuses).
    virtual int32_t CurrentRandomType() const { return 0; }
    // Flyers of collected bonuses and scores; a letter flyer only when the
    // screen accepts the letter (false otherwise).
    virtual void StartBonusFlyer(gBall*, const char* /*theImageId*/, const char* /*theSoundId*/) {}
    virtual bool StartLetterFlyer(gBall*) { return false; }
    virtual void StartScoreFlyer(const std::vector<gScoreLineText>&, double /*theDistance*/) {}
    // Decimal with a separator every three digits (the application's format).
    virtual vpwString FormatNumber(int32_t theNumber) const;
    int32_t OnSignal(int32_t, intptr_t) override { return 0; }

    // [SECTION] State
    GameApp* mApp;
    wGameScreenInterface* mScreen = nullptr;
    int32_t mGameMode;
    gTrack mTrack;
    gBoardLook mLook;
    tList<gTrain> mTrains;
    tList<cAction> mGameActions;
    bool mPlaying = false;
    bool mStuck = false;
    bool mScoreHasBeenDisplayed = false;
    int32_t mTotalNumberOfPoofs = 0;
    int32_t mLockTimeout = 0;
    int32_t mGameScore = 0;
    int32_t mLevelScore = 0;
    int32_t mChainCount = 0;
    int32_t mStatsCoinCount = 0;
    int32_t mStatsJewelCount = 0;
    int32_t mStatsChainCount = 0;
    int32_t mStatsLongestChain = 0;
    int32_t mStatsComboCount = 0;
    int32_t mBonusesCollected = 0;
    double mMinPoofDistance = 0.0;
    double mMaxPoofDistance = 0.0;
    int32_t mColorCrackerColors = 0;
    // Sound ids: the five poof sounds, combo, explosion, lock, lock appear.
    std::vector<vpwString> mPoofSounds;
    std::vector<vpwString> mComboSounds;
    std::vector<vpwString> mExplosionSounds;
    std::vector<vpwString> mLockSounds;
    std::vector<vpwString> mLockAppearSounds;

protected:
    vpwRandom* mRandom;

    void PlayFirst(const std::vector<vpwString>& theSounds);

private:
    gBall* mRefusedBall = nullptr;
    gBall* mRefusedOther = nullptr;
};

} // namespace Rada
