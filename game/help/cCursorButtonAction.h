// cCursorButtonAction: the help cursor presses or releases its button
// (a script's "down" and "up"); done at once.
#pragma once

#include "core/cAction.h"

#include <cstdint>

namespace Rada
{

class hCursor;

class cCursorButtonAction : public cAction
{
public:
    cCursorButtonAction(GameApp* theApp, hCursor* theCursor, int32_t theHow)
        : cAction(theApp), mCursor(theCursor), mHow(theHow)
    {
    }

    bool IsDone() override { return mDone; }
    void Update(tList<cAction>* theQueue) override;

private:
    hCursor* mCursor;
    int32_t mHow;
    bool mDone = false;
};

} // namespace Rada
