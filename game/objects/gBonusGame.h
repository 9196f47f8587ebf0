// gBonusGame: a bonus level, reached by spelling the bonus word in the action
// game. It lasts 60 seconds, counted down on the time display and the sun;
// the board is kept full and every new flower carries a bonus. When the time
// is up the trains run off the track and the level ends. Scores count with
// the level factor of the game the bonus level belongs to (mParentGame).
#pragma once

#include "objects/gGame.h"

namespace Rada
{

class gBonusGame : public gGame
{
public:
    static constexpr int32_t LEVEL_TICKS = 6000;
    // The clock ticks audibly in the last ten seconds.
    static constexpr int32_t TICKING_TICKS = 1000;

    gBonusGame(GameApp* theApp, vpwXMLDocument* theLevels);

    void ResetLevelCounters() override;
    void StartLevel() override;
    void StartMusic() override;
    void StopMusic() override;
    vpwString TimeText() const override;
    void Tick() override;
    void UpdateCompletion() override;
    void StuckCheck() override;
};

} // namespace Rada
