// gBonusFlyer: a collected coin or jewel flying from its flower towards the
// middle of the track circle; on arrival it sounds, sparkles and fades out.
// It stands still while the game is paused or a dialog is open.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"
#include "vpwString.h"

namespace Rada
{

class cArchive;

class gGame;
class wSprite;

class gBonusFlyer : public wAssetWidget<cContainer>
{
public:
    static constexpr int32_t MOVE_TICKS = 50;
    static constexpr int32_t FADE_TICKS = 10;

    // From track distance theDistance (lateral 0) towards the centre.
    gBonusFlyer(gGame* theGame, double theDistance, const char* theImageId, const char* theSoundId);
    // An empty flyer of theGame, to be filled by Serialize.
    gBonusFlyer(GameApp* theApp, gGame* theGame);
    ~gBonusFlyer() override;

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    double StartX = 0.0;
    double StartY = 0.0;
    double EndY = 0.0;
    wSprite* Sprite = nullptr;
    tPtr<cFunction> MoveFunction;
    tPtr<cFunction> FadeFunction;
    vpwString SoundId;

private:
    void Place();
    void DropSprite();
};

} // namespace Rada
