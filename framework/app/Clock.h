// Clock: the millisecond time source and the sleep of the main loop. The
// application uses SystemClock; tests inject their own clock so that the loop
// logic runs without real time passing.
#pragma once

#include <cstdint>

namespace Rada
{

class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic clock (the origin is arbitrary; wraps after 49 days).
    virtual uint32_t NowMs() = 0;
    virtual void SleepMs(int32_t theMilliseconds) = 0;
};

class SystemClock : public Clock
{
public:
    uint32_t NowMs() override;
    void SleepMs(int32_t theMilliseconds) override;
};

} // namespace Rada
