// gBonusFlyer: a collected coin or jewel flying from its flower towards the
// middle of the track circle; on arrival it sounds, sparkles and fades out.
// It stands still while the game is paused or a dialog is open.
#pragma once

#include "core/cFunction.h"
#include "objects/gSpriteFlyer.h"
#include "tPtr.h"
#include "vpwString.h"

namespace Rada
{

class cArchive;

class gGame;

class gBonusFlyer : public gSpriteFlyer
{
public:
    static constexpr int32_t MOVE_TICKS = 50;
    static constexpr int32_t FADE_TICKS = 10;

    // From track distance theDistance (lateral 0) towards the centre.
    gBonusFlyer(gGame* theGame, double theDistance, const char* theImageId, const char* theSoundId);
    // An empty flyer of theGame, to be filled by Serialize.
    gBonusFlyer(GameApp* theApp, gGame* theGame);

    void Update() override;
    // Faded with the flyer.
    void Draw(Graphics* theGraphics) override;
    void Serialize(cArchive& theArchive) override;

    double StartX = 0.0;
    double StartY = 0.0;
    double EndY = 0.0;
    tPtr<cFunction> FadeFunction;
    vpwString SoundId;

protected:
    void Place() override;
};

} // namespace Rada
