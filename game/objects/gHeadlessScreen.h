// gHeadlessScreen: a game screen without pictures. It gives a game
// everything the screen interface promises (the game screen's track, the key
// ring's escapes, the sun's completion steps, the bonus word's letters, the
// flyers as its children) and runs the game's level flow once per tick, but
// draws nothing and opens no dialog. The level tool plays whole level files
// through it, and the tests use it to run games headless.
//
//     gHeadlessScreen screen(app, game);   // the first widget of the app's manager
//     each tick: app->mWidgetManager->Update(); app->ProcessDeferredDeletions();
//
// Rule: it must be added to the widget manager before the game's flowers, so
// that the game's rules run before the flowers update, as on the game screen.
#pragma once

#include "core/cContainer.h"
#include "core/cResolver.h"
#include "objects/gPlayfieldHost.h"
#include "rules/gTrack.h"
#include "tList.h"
#include "widgets/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{

class cArchive;

class GameApp;
class gGame;
class gWordLetter;

class gHeadlessScreen : public Widget, public cContainer, public gPlayfieldHost
{
public:
    static constexpr int32_t MAX_ESCAPES = 5;
    static constexpr int32_t COMPLETION_STEPS = 24;

    // Attaches to theGame and adds itself to theManager; in the action game the
    // six letters of the bonus word are made.
    gHeadlessScreen(GameApp* theApp, gGame* theGame, WidgetManager* theManager);
    ~gHeadlessScreen() override;

    // The level flow of the game screen: a new level starts, a playing game
    // updates, an ended one keeps its trains moving while flyers land.
    void Update() override;
    // Whether any flyer (score, bonus, letter, key, laser bolt) is still alive.
    bool FlyersAlive() const;
    // Spends one escape on a stuck game; false when there is none.
    bool UseEscape();

    // The game with this screen's children, as the game screen saves them.
    vpwXMLEntity* SaveGame(vpwXMLEntity* theParent) const;
    // Restores what SaveGame wrote into an empty board, then fixes references;
    // a reference that names nothing stays empty. A save that cannot be
    // restored (an object or animation of no known kind, a reference to an
    // object of the wrong kind) is refused: false, and the game is set up to
    // start afresh, as the game screen does.
    bool RestoreGame(vpwXMLEntity* theElement);
    // Offers every pending reference to the children and the game's objects.
    void ResolveReferences();

    // [SECTION] wGameScreenInterface
    WidgetManager* GetWidgetManager() override { return mManager; }
    int32_t GetMouseX() override { return mMouseX; }
    int32_t GetMouseY() override { return mMouseY; }
    // Recorded by name (mRecordSounds), never heard.
    void PlaySound(const char* theSoundId) override;
    void AddPlayfieldWidget(Widget* theWidget) override;
    wTextBox* GetLevelText() override { return nullptr; }
    wTextBox* GetScoreText() override { return nullptr; }
    wTextBox* GetTimeText() override { return nullptr; }
    wSprite* GetEmitter() override { return nullptr; }
    void PressPauseButton() override { ++mPausePresses; }
    double GetTrackLength() override { return gTrack::LENGTH; }
    void GetTrackCentre(double& theX, double& theY) override;
    double GetTrackRadius() override { return gTrack::RADIUS; }
    double GetTrackStartAngle() override { return gTrack::START_ANGLE; }
    void SetLockBarPercentage(double thePercent) override { mLockBar = thePercent; }
    void SetLevelCompletion(double thePercent) override;
    bool IsLevelCompletionFull() override { return mCompletionStep == COMPLETION_STEPS; }
    void SetEscapeCount(int32_t theCount) override;
    void AddEscapes(int32_t theCount, bool theWithEffect, bool theDirect) override;
    void SetStuckViewDelay(int32_t theTicks) override { mStuckViewDelay = theTicks; }
    // Recorded and marked shown, as the feature dialog would.
    void ShowFeature(const char* theFeature) override;
    bool HasUncollectedLetter() override;
    void CollectLetter(gWordLetter* theLetter) override;
    vpwString RandomLetter() override;
    gWordLetter* FindUncollectedLetter(const vpwString& theLetter) override;
    void AddPendingReference(cResolver* theResolver) override { mReferences.push_back(theResolver); }
    void BeginPlayfieldDraw(Graphics*) override {}
    void EndPlayfieldDraw(Graphics*) override {}

    // [SECTION] What the game told the screen
    GameApp* mApp;
    gGame* mGame;
    WidgetManager* mManager;
    int32_t mMouseX = 0;
    int32_t mMouseY = 0;
    bool mRecordSounds = true;
    std::vector<std::string> mSounds;
    std::vector<std::string> mFeatures;
    double mLockBar = -1.0;
    int32_t mCompletionStep = 0;
    int32_t mEscapeCount = 0;
    int32_t mExtraEscapeCount = 0;
    int32_t mStuckViewDelay = 0;
    int32_t mPausePresses = 0;
    bool mBonusLevelNext = false;
    std::vector<gWordLetter*> mWordLetters;
    std::vector<cResolver*> mReferences;
    int32_t mUnresolvedReferences = 0;

protected:
    void ForgetPlayfieldObject(cAsset* theObject) override;

private:
    void CreateWordLetters();
    void RestoreOrThrow(vpwXMLEntity* theElement);
    // The screen's counters and its flyers and letters, in the "Screen" element.
    void SerializeScreen(cArchive& theScreen);
    // Everything a refused restore left behind goes; the game starts afresh.
    void StartAfresh();
};

} // namespace Rada
