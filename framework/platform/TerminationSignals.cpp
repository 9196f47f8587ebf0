#include "platform/TerminationSignals.h"

#include <csignal>
#include <signal.h>

namespace Rada
{

namespace
{
volatile std::sig_atomic_t gRequested = 0;
bool gInstalled = false;

void OnTerminationSignal(int)
{
    gRequested = 1;
}
} // namespace

void TerminationSignals::Install()
{
    if (gInstalled)
        return;
    gInstalled = true;
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume; the loop notices the flag at its next step.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool TerminationSignals::Requested()
{
    return gRequested != 0;
}

void TerminationSignals::Reset()
{
    gRequested = 0;
}

} // namespace Rada
