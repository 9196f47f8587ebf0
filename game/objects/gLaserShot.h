// gLaserShot: a laser bolt waiting in the game's queue to be fired, with the
// place and direction of the flower that carried it. A collected laser bonus
// queues a signal naming its flower; when that flower leaves the board
// before the signal's turn (a swap ahead of it in the queue), or when the
// game is saved, the signal becomes a shot, so the bolt never reads a flower
// that is gone and a saved game keeps it.
#pragma once

#include "core/cAction.h"

#include <cstdint>

namespace Rada
{

class gGame;

class gLaserShot : public cAction
{
public:
    gLaserShot(gGame* theGame, double theX, double theY, int32_t theDirection);
    // Empty, to be filled by Serialize.
    explicit gLaserShot(gGame* theGame);

    bool IsDone() override { return mFired; }
    void Update(tList<cAction>* theQueue) override;
    void Serialize(cArchive& theArchive) override;

    gGame* mGame;
    double mX = 0.0;
    double mY = 0.0;
    int32_t mDirection = 0;

private:
    bool mFired = false;
};

} // namespace Rada
