// cCursorLockAction: a padlock snaps shut on a random movable flower of the
// help board (a script's "lock"), as the lock timer does in play; done at once.
#pragma once

#include "help/cCursorAction.h"

namespace Rada
{

class cCursorLockAction : public cCursorAction
{
public:
    cCursorLockAction(GameApp* theApp, hCursor* theCursor) : cCursorAction(theApp, theCursor) {}

    void Update(tList<cAction>* theQueue) override;
};

} // namespace Rada
