// cCursorPauseAction: the help cursor waits (a script's "pause", in seconds).
#pragma once

#include "core/cAction.h"

#include <cstdint>

namespace Rada
{

class cCursorPauseAction : public cAction
{
public:
    cCursorPauseAction(GameApp* theApp, double theSeconds);

    bool IsDone() override { return mLeft <= 0; }
    void Update(tList<cAction>*) override { --mLeft; }

private:
    int32_t mLeft;
};

} // namespace Rada
