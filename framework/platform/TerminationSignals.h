// TerminationSignals: SIGTERM and SIGINT (the system shutting down, Ctrl+C
// in a terminal) become a request the main loop polls, so that the program
// ends the way a normal quit does, saving what it must, instead of dying on
// the spot. The handler only sets a flag.
#pragma once

namespace Rada
{

class TerminationSignals
{
public:
    // Installs the handlers (once; later calls do nothing).
    static void Install();
    // True once a termination signal arrived; stays true.
    static bool Requested();
    // For tests: forget an earlier request.
    static void Reset();
};

} // namespace Rada
