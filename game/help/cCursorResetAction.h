// cCursorResetAction: the help board starts again (a script's "reset"). Once
// the flowers have settled into one train it lets them run off the track,
// waits until the track is empty, and lays the demonstration's row out anew.
#pragma once

#include "core/cAction.h"

namespace Rada
{

class hCursor;

class cCursorResetAction : public cAction
{
public:
    cCursorResetAction(GameApp* theApp, hCursor* theCursor) : cAction(theApp), mCursor(theCursor) {}

    bool IsDone() override { return mDone; }
    void Update(tList<cAction>* theQueue) override;

private:
    hCursor* mCursor;
    bool mDone = false;
};

} // namespace Rada
