/*
 * Locks a ball in the first train only; without a train the step still finishes.
 */
#include "help/cCursorLockAction.h"

#include "help/hCursor.h"
#include "objects/gHelpGame.h"
#include "objects/gTrain.h"

namespace Rada
{

void cCursorLockAction::Update(tList<cAction>*)
{
    if (gTrain* train = mCursor->Game->mTrains.First())
        train->LockRandomBall();
    mDone = true;
}

} // namespace Rada
