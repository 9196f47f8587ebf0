// hDemoPlayfield: what a help page's live board is to its game: the game
// screen interface of a headless screen (level flow, flyers, effects), with
// the track placed on the board, the cursor's tip as the mouse, sounds
// played through the application, and flowers clipped to the board so that
// those running off the track do not stray over the page's text.
#pragma once

#include "graphics/Rect.h"
#include "objects/gHeadlessScreen.h"

namespace Rada
{

class hGameScreen;

class hDemoPlayfield : public gHeadlessScreen
{
public:
    hDemoPlayfield(GameApp* theApp, gGame* theGame, WidgetManager* theManager, hGameScreen* theBoard);

    int32_t GetMouseX() override;
    int32_t GetMouseY() override;
    // Heard, as on any playfield, not recorded.
    void PlaySound(const char* theSoundId) override { gPlayfieldHost::PlaySound(theSoundId); }
    // Flowers and effects go behind the cursor.
    void AddPlayfieldWidget(Widget* theWidget) override;
    void GetTrackCentre(double& theX, double& theY) override;
    void ShowFeature(const char*) override {}
    void BeginPlayfieldDraw(Graphics* theGraphics) override;
    void EndPlayfieldDraw(Graphics* theGraphics) override;

private:
    hGameScreen* mBoard;
    Rect mSavedClip;
};

} // namespace Rada
