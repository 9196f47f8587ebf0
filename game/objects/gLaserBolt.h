// gLaserBolt: the bolt a collected laser bonus fires. It runs once around the
// whole track in 200 ticks, from the fired flower backwards (Direction 1) or
// forwards, burns at most one flower per tick near its point (each worth more
// than the one before), and shows its growing score in a flying score that
// follows it. It ends when its run is over or it leaves the visible track;
// while its flyer still fades it stays, hidden, until the flyer lets it go.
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
class gScoreFlyer;
class wSprite;

class gLaserBolt : public wAssetWidget<cContainer>
{
public:
    static constexpr int32_t RUN_TICKS = 200;

    // Fired from a flower at track position (theX, theY) with its Direction.
    gLaserBolt(gGame* theGame, double theX, double theY, int32_t theDirection);
    // An empty bolt of theGame, to be filled by Serialize.
    gLaserBolt(GameApp* theApp, gGame* theGame);
    ~gLaserBolt() override;

    // The flying score that follows the bolt.
    void StartScoreFlyer();
    // Taken off the board at once (the level is cleared).
    void Discard();
    void SetTint(int32_t theAlpha);

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    wSprite* Bolt = nullptr;
    double StartX = 0.0;
    double StartY = 0.0;
    double WorldX = 0.0;
    double WorldY = 0.0;
    double ScreenX = 0.0;
    double ScreenY = 0.0;
    int32_t Direction = 0;
    int32_t PoofCount = 1;
    bool DeletePending = false;
    int32_t Score = 0;
    gScoreFlyer* ScoreFlyer = nullptr;
    tPtr<cFunction> OffsetFunction;

private:
    void CreateSprite();
    void Place();
    void End();
    void Leave();
};

} // namespace Rada
