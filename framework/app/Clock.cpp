/*
 * Reads the steady clock, which setting the system time does not move, and keeps the low 32 bits
 * of its milliseconds.
 */
#include "app/Clock.h"

#include <chrono>
#include <thread>

namespace Rada
{

uint32_t SystemClock::NowMs()
{
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SystemClock::SleepMs(int32_t theMilliseconds)
{
    if (theMilliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(theMilliseconds));
}

} // namespace Rada
