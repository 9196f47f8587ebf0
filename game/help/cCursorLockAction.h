// cCursorLockAction: a padlock snaps shut on a random movable flower of the
// help board (a script's "lock"), as the lock timer does in play; done at once.
#pragma once

#include "core/cAction.h"

namespace Rada
{

class hCursor;

class cCursorLockAction : public cAction
{
public:
    cCursorLockAction(GameApp* theApp, hCursor* theCursor) : cAction(theApp), mCursor(theCursor) {}

    bool IsDone() override { return mDone; }
    void Update(tList<cAction>* theQueue) override;

private:
    hCursor* mCursor;
    bool mDone = false;
};

} // namespace Rada
