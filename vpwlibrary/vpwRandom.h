// vpwRandom: the program's pseudo-random generator, the classic linear
// congruential rand(): state = state * 214013 + 2531011, a draw is bits 16..30
// (0 to 32767). The application owns one, seeded once from the clock.
#pragma once

#include <cstdint>

class vpwRandom
{
public:
    explicit vpwRandom(uint32_t theSeed = 1) : mState(theSeed) {}

    void Seed(uint32_t theSeed) { mState = theSeed; }
    // Seeds from the current calendar time in seconds.
    void SeedFromClock();
    uint32_t State() const { return mState; }

    // 0 to 32767.
    int32_t Draw();
    // 0 to theCount - 1; theCount must be positive.
    int32_t RandomInt(int32_t theCount);
    // theLow to theHigh inclusive; theHigh must not be below theLow.
    int32_t RandomRange(int32_t theLow, int32_t theHigh);

    static constexpr int32_t MAX_DRAW = 32767;

private:
    uint32_t mState;
};
