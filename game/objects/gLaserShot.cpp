/*
 * Fires its bolt when updated and then reports itself done through mFired; Serialize carries the
 * place and direction across a save.
 */
#include "objects/gLaserShot.h"

#include "core/cArchive.h"
#include "objects/gBall.h"
#include "objects/gGame.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

gLaserShot::gLaserShot(gGame* theGame) : cAction(theGame->mApp), mGame(theGame) {}

gLaserShot::gLaserShot(gGame* theGame, double theX, double theY, int32_t theDirection)
    : cAction(theGame->mApp), mGame(theGame), mX(theX), mY(theY), mDirection(theDirection)
{
}

void gLaserShot::Update(tList<cAction>*)
{
    mGame->FireLaserBolt(mX, mY, mDirection);
    mFired = true;
}

void gLaserShot::Serialize(cArchive& theArchive)
{
    // mFired is not written, so a restored shot counts as still to be fired.
    theArchive.Tag("ActionType", "LaserShot");
    theArchive.Value("X", mX);
    theArchive.Value("Y", mY);
    theArchive.Value("Direction", mDirection);
    if (!theArchive.Reading())
        return;
    // NaN and infinities become 0, while a finite 1500 is cut to 1000.
    mX = std::isfinite(mX) ? std::clamp(mX, -1000.0, 1000.0) : 0.0;
    mY = std::isfinite(mY) ? std::clamp(mY, -1000.0, 1000.0) : 0.0;
    mDirection = std::clamp(mDirection, 0, static_cast<int32_t>(gBall::DIRECTION_FORWARD));
}

} // namespace Rada
