// gScoreFlyer: a flying score: a stack of text lines (points, chain and combo
// bonuses) that rises from where flowers vanished, then fades. A flyer with a
// mother (the laser bolt) follows it instead, and fades when the bolt ends.
// Positions are track coordinates; the flyer stands still while the game is
// paused or a dialog is open, and removes itself from the screen at its end.
//
// Signals to the mother: SIGNAL_FLYER_STARTS when made, SIGNAL_FLYER_MOVES
// every tick (the mother sets WorldX, WorldY), SIGNAL_FLYER_ENDS at the end.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/gBoard.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class cArchive;

class gGame;
class gLaserBolt;
class wTextBox;

class gScoreFlyer : public wAssetWidget<cContainer>
{
public:
    static constexpr int32_t MOVE_TICKS = 100;
    static constexpr int32_t FADE_TICKS = 100;
    static constexpr int32_t MOTHER_FADE_TICKS = 200;

    // Rises from (theStartX, theStartY) to (theEndX, theEndY), or follows theMother.
    gScoreFlyer(gGame* theGame, const std::vector<gScoreLineText>& theLines, double theStartX,
                double theStartY, double theEndX, double theEndY, gLaserBolt* theMother = nullptr);
    // An empty flyer of theGame, to be filled by Serialize.
    gScoreFlyer(GameApp* theApp, gGame* theGame);
    ~gScoreFlyer() override;

    // The text of line theLine (the laser bolt's growing score).
    void SetLineText(size_t theLine, const vpwString& theText);
    // Lingers theTicks between rising and fading; at its end theListener gets theSignal.
    void SetLinger(int32_t theTicks);
    void SetEndSignal(cSignalListener* theListener, int32_t theSignal);
    void StartFade();
    // The mother has gone: the flyer no longer follows it.
    void ForgetMother() { Mother = nullptr; }

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    std::vector<wTextBox*> TextBoxes;
    gLaserBolt* Mother = nullptr;
    double StartX = 0.0;
    double StartY = 0.0;
    double EndX = 0.0;
    double EndY = 0.0;
    double WorldX = 0.0;
    double WorldY = 0.0;
    tPtr<cFunction> MoveFunction;
    tPtr<cFunction> LingerFunction;
    tPtr<cFunction> FadeFunction;

private:
    void Stack();
    void Place();
    void End();
    void DropTextBoxes();

    cSignalListener* mEndListener = nullptr;
    int32_t mEndSignal = 0;
};

} // namespace Rada
