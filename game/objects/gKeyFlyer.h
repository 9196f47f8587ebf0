// gKeyFlyer: a key flying in a straight line from the track's centre to the
// key ring; on arrival the screen counts the escape(s) it carries and the key
// sparkles. It stands still while the game is paused or a dialog is open.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class gGame;
class wGameScreenInterface;
class wSprite;

class gKeyFlyer : public wAssetWidget<cContainer>
{
public:
    static constexpr int32_t MOVE_TICKS = 80;
    static constexpr int32_t SPARKLES = 6;

    // From (theStartX, theStartY) to the ring's centre (theEndX, theEndY), carrying theCount escapes.
    gKeyFlyer(gGame* theGame, wGameScreenInterface* theScreen, int32_t theStartX, int32_t theStartY,
              int32_t theEndX, int32_t theEndY, int32_t theCount);
    // An empty flyer of theGame, to be filled by Serialize.
    gKeyFlyer(GameApp* theApp, gGame* theGame);
    ~gKeyFlyer() override;

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    wGameScreenInterface* mScreen;
    wSprite* Sprite = nullptr;
    tPtr<cFunction> MoveFunction;
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t EndX = 0;
    int32_t EndY = 0;
    int32_t Count = 1;

private:
    void Place();
    void DropSprite();
};

} // namespace Rada
