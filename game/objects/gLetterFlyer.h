// gLetterFlyer: a collected letter flying in a straight line from its flower
// to its place in the bonus word; on arrival the screen collects the letter.
// It stands still while the game is paused or a dialog is open, and throws
// off a sparkle now and then on its way.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class gBall;
class gGame;
class gWordLetter;
class wSprite;

class gLetterFlyer : public wAssetWidget<cContainer>
{
public:
    // Ticks between the sparkles it throws off.
    static constexpr int32_t GLITTER_TICKS = 4;

    // From theBall's place to theLetter, which becomes "flying".
    gLetterFlyer(gGame* theGame, gBall* theBall, gWordLetter* theLetter);
    // An empty flyer of theGame, to be filled by Serialize.
    gLetterFlyer(GameApp* theApp, gGame* theGame);
    ~gLetterFlyer() override;

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    // The flower's track distance and lateral, and its letter image's size.
    double StartX = 0.0;
    double StartY = 0.0;
    int32_t StartWidth = 0;
    int32_t StartHeight = 0;
    int32_t GlitterTimeout = GLITTER_TICKS;
    gWordLetter* WordLetter = nullptr;
    wSprite* Sprite = nullptr;
    tPtr<cFunction> MoveFunction;

private:
    void Place();
    void DropSprite();
};

} // namespace Rada
