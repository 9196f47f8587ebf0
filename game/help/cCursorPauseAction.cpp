#include "help/cCursorPauseAction.h"

#include "vpwMath.h"

#include <algorithm>

namespace Rada
{

// A pause from a file is kept within a minute, so that a typo cannot stop a page for good.
cCursorPauseAction::cCursorPauseAction(GameApp* theApp, double theSeconds)
    : cAction(theApp), mLeft(static_cast<int32_t>(Round(std::clamp(theSeconds, 0.0, 60.0) * 100.0)))
{
}

} // namespace Rada
