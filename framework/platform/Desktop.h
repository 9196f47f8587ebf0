// Desktop: small services of the operating system: opening a web address in
// the user's browser, posting bytes to a host over TCP, the thread id.
#pragma once

#include <cstdint>
#include <string>

namespace Rada
{

class Desktop
{
public:
    // Starts "xdg-open" with the address as its one argument (no shell is
    // involved, so the address cannot run anything); false when it could not
    // be started.
    static bool OpenUrl(const char* theUrl);
    // Connects to theHost (a name with an optional ":port", default 80),
    // sends theRequest and reads the reply until the peer closes; false on any
    // failure or after theTimeoutMs without progress.
    static bool PostToHost(const char* theHost, const std::string& theRequest, int32_t theTimeoutMs,
                           std::string& theReply);
    static uint64_t ThreadId();
};

} // namespace Rada
