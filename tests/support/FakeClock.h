// FakeClock: a clock that stands still until a test moves it; sleeping
// moves it by the time asked and is counted, so loop tests run instantly
// and can check how long the loop chose to wait.
#pragma once

#include "app/Clock.h"

#include <cstdint>

class FakeClock : public Rada::Clock
{
public:
    uint32_t NowMs() override { return mNow; }
    void SleepMs(int32_t theMs) override
    {
        mSlept += theMs;
        ++mSleeps;
        mNow += static_cast<uint32_t>(theMs);
    }
    uint32_t mNow = 5000;
    int32_t mSlept = 0;
    int32_t mSleeps = 0;
};
