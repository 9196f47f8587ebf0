// cCursorButtonAction: the help cursor presses or releases its button
// (a script's "down" and "up"); done at once.
#pragma once

#include "help/cCursorAction.h"

#include <cstdint>

namespace Rada
{

class cCursorButtonAction : public cCursorAction
{
public:
    cCursorButtonAction(GameApp* theApp, hCursor* theCursor, int32_t theHow)
        : cCursorAction(theApp, theCursor), mHow(theHow)
    {
    }

    void Update(tList<cAction>* theQueue) override;

private:
    int32_t mHow;
};

} // namespace Rada
