// cSignalListener: receiver of numbered signals with one data word (often the
// object that raised it). Screens, dialogs, containers and the application
// listen; the signal numbers are one program-wide enumeration (SignalIds.h).
#pragma once

#include <cstdint>

namespace Rada
{

class cSignalListener
{
public:
    virtual ~cSignalListener() = default;
    // The result is not used by any caller.
    virtual int32_t OnSignal(int32_t theSignal, intptr_t theData) = 0;
};

} // namespace Rada
