// gBee: a bee that flies out of its hive and puts bonuses on flowers. It
// steers towards a target point (a visible flower, chosen by the game),
// turning a little faster every tick, sometimes the long way round; every 200
// ticks it asks the game to pollinate the flower under it, and once its
// budget is spent, or nothing is left to give, it flies home and leaves.
// It stands still while the game is not playing, is paused, or a dialog is open.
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
class wSprite;
class wGameScreenInterface;
class gBall;

class gBee : public wAssetWidget<cContainer>
{
public:
    static constexpr double AIR_SPEED = 3.0;
    static constexpr int32_t POLLINATE_TICKS = 200;
    enum
    {
        TURN_LEFT = 1,  // to larger angles
        TURN_RIGHT = 2, // to smaller angles
    };

    // A new bee at the hive with theBudget bonuses to give.
    gBee(gGame* theGame, int32_t theBudget);
    // An empty bee of theGame, to be filled by Serialize.
    gBee(GameApp* theApp, gGame* theGame);
    ~gBee() override;

    // Turns towards (x, y): mostly the short way, one time in five the long way.
    void Target(double theX, double theY);
    void SetTint(int32_t theAlpha);
    // The puff where a bee left a bonus on theBall.
    static void PlayPoofAt(GameApp* theApp, wGameScreenInterface* theScreen, gBall* theBall);

    void Update() override;
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    wSprite* Body = nullptr;
    double mPosX = 0.0;
    double mPosY = 0.0;
    double mAngle = 0.0;
    double mAngleSweep = 0.0;
    double mAngleSpeed = 0.0;
    double mAirSpeed = AIR_SPEED;
    int32_t mTurnDirection = TURN_LEFT;
    bool mGoHome = false;
    int32_t mPollinateCount = 0;
    tPtr<cFunction> PollinateTimer;

private:
    void CreateBody();
    void HivePosition(double& theX, double& theY) const;
    void Place();
    void Fly();
};

} // namespace Rada
