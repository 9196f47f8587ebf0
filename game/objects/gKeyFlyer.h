// gKeyFlyer: a key flying in a straight line from the track's centre to the
// key ring; on arrival the screen counts the escape(s) it carries and the key
// sparkles. It stands still while the game is paused or a dialog is open.
#pragma once

#include "objects/gSpriteFlyer.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class gGame;
class wGameScreenInterface;

class gKeyFlyer : public gSpriteFlyer
{
public:
    static constexpr int32_t MOVE_TICKS = 80;
    static constexpr int32_t SPARKLES = 6;

    // From (theStartX, theStartY) to the ring's centre (theEndX, theEndY), carrying theCount escapes.
    gKeyFlyer(gGame* theGame, wGameScreenInterface* theScreen, int32_t theStartX, int32_t theStartY,
              int32_t theEndX, int32_t theEndY, int32_t theCount);
    // An empty flyer of theGame, to be filled by Serialize.
    gKeyFlyer(GameApp* theApp, gGame* theGame);

    void Update() override;
    void Serialize(cArchive& theArchive) override;

    wGameScreenInterface* mScreen;
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t EndX = 0;
    int32_t EndY = 0;
    int32_t Count = 1;

protected:
    void Place() override;
};

} // namespace Rada
