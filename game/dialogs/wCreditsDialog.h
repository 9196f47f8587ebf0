// wCreditsDialog: "About": the credits picture in a message box with one OK
// button, and on the picture a small self-running game that spells the
// credits around its track, one after another. The dialog is the game's
// screen: the game starts once the frame has grown, its flowers draw clipped
// to the picture, and after the last credit the dialog closes by itself.
//
//     app->ShowDialog(new wCreditsDialog(app));
//
// Rule: the game goes when the dialog leaves the widget manager (OK, the
// last credit, or the application closing it), and its flowers, letters and
// flyers go with it while the game still exists.
#pragma once

#include "dialogs/wMessageBox.h"
#include "graphics/Rect.h"
#include "objects/gPlayfieldHost.h"
#include "rules/gTrack.h"
#include "vpwXMLDocument.h"

#include <memory>

namespace Rada
{

class gCreditsGame;
class wSprite;

class wCreditsDialog : public wMessageBox, public gPlayfieldHost
{
public:
    // The track's centre relative to the picture's top-left corner.
    static constexpr int32_t TRACK_CENTRE_DX = 266;
    static constexpr int32_t TRACK_CENTRE_DY = -41;

    // Logs the "Credits" event.
    explicit wCreditsDialog(GameApp* theApp);
    ~wCreditsDialog() override;

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    // Starts the game once the frame has grown, then runs it once per update.
    void Update() override;
    void HandleRemoved(WidgetManager* theManager) override;

    // The game, from the end of the frame's growth until the dialog leaves (may be null).
    gCreditsGame* Game() const { return mGame.get(); }
    // Whether the last credit has been spelled.
    bool Ended() const { return mEnded; }

    // [SECTION] wGameScreenInterface
    WidgetManager* GetWidgetManager() override { return Manager; }
    int32_t GetMouseX() override;
    int32_t GetMouseY() override;
    void AddPlayfieldWidget(Widget* theWidget) override;
    wTextBox* GetLevelText() override { return nullptr; }
    wTextBox* GetScoreText() override { return nullptr; }
    wTextBox* GetTimeText() override { return nullptr; }
    wSprite* GetEmitter() override { return nullptr; }
    void PressPauseButton() override {}
    double GetTrackLength() override { return gTrack::LENGTH; }
    void GetTrackCentre(double& theX, double& theY) override;
    double GetTrackRadius() override { return gTrack::RADIUS; }
    double GetTrackStartAngle() override { return gTrack::START_ANGLE; }
    void SetLockBarPercentage(double) override {}
    void SetLevelCompletion(double) override {}
    bool IsLevelCompletionFull() override { return false; }
    void SetEscapeCount(int32_t) override {}
    void AddEscapes(int32_t, bool, bool) override {}
    void SetStuckViewDelay(int32_t) override {}
    void ShowFeature(const char*) override {}
    bool HasUncollectedLetter() override { return false; }
    void CollectLetter(gWordLetter*) override {}
    vpwString RandomLetter() override { return vpwString(); }
    // The credits have no bonus word and are never restored: asking is an error.
    gWordLetter* FindUncollectedLetter(const vpwString& theLetter) override;
    void AddPendingReference(cResolver* theResolver) override;
    void BeginPlayfieldDraw(Graphics* theGraphics) override;
    void EndPlayfieldDraw(Graphics* theGraphics) override;

    wSprite* Picture;

protected:
    void LayoutChildren() override;

private:
    void StartGame();
    void StopGame();
    void RunGame();

    std::unique_ptr<gCreditsGame> mGame;
    // The credits' levels when the application has not read them (a dialog opened in a test).
    vpwXMLDocument mLevels;
    Rect mSavedClip;
    bool mStarted = false;
    bool mEnded = false;
};

} // namespace Rada
