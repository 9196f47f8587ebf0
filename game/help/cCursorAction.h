// cCursorAction: a step of a help page's script that the help cursor carries
// out (a move, a press, a lock, a reset); it runs in the action queue until
// it says it is done.
#pragma once

#include "core/cAction.h"

namespace Rada
{

class hCursor;

class cCursorAction : public cAction
{
public:
    cCursorAction(GameApp* theApp, hCursor* theCursor) : cAction(theApp), mCursor(theCursor) {}

    bool IsDone() override { return mDone; }

protected:
    hCursor* mCursor;
    bool mDone = false;
};

} // namespace Rada
