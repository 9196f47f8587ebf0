// cCursorResetAction: the help board starts again (a script's "reset"). Once
// the flowers have settled into one train it lets them run off the track,
// waits until the track is empty, and lays the demonstration's row out anew.
#pragma once

#include "help/cCursorAction.h"

namespace Rada
{

class cCursorResetAction : public cCursorAction
{
public:
    cCursorResetAction(GameApp* theApp, hCursor* theCursor) : cCursorAction(theApp, theCursor) {}

    void Update(tList<cAction>* theQueue) override;
};

} // namespace Rada
