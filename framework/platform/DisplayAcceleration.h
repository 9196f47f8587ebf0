// DisplayAcceleration: the acceleration test of the display: whether the
// picture can be presented through an accelerated renderer on this machine
// (the settings' hardware acceleration box). The game draws in software
// either way; acceleration only scales and shows the finished picture.
#pragma once

namespace Rada
{

class DisplayAcceleration
{
public:
    // Tries an accelerated renderer once on a hidden window of its own and
    // remembers the answer; false while the video system is not started
    // (and under the dummy video driver, which has no accelerated renderer).
    static bool Available();
};

} // namespace Rada
