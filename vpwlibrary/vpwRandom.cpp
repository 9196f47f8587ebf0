/*
 * Advances one 32-bit state per draw and reduces draws to a range by remainder.
 */
#include "vpwRandom.h"

#include "vpwError.h"

#include <ctime>

void vpwRandom::SeedFromClock()
{
    mState = static_cast<uint32_t>(std::time(nullptr));
}

int32_t vpwRandom::Draw()
{
    // Unsigned arithmetic wraps by design. Seed 1 gives state 2745024 and draw 41.
    mState = mState * 214013u + 2531011u;
    return static_cast<int32_t>((mState >> 16) & 0x7FFF);
}

int32_t vpwRandom::RandomInt(int32_t theCount)
{
    VPW_ASSERT(theCount > 0);
    return Draw() % theCount;
}

int32_t vpwRandom::RandomRange(int32_t theLow, int32_t theHigh)
{
    VPW_ASSERT(theHigh >= theLow);
    // In 32 bits the full integer range would overflow.
    int64_t span = static_cast<int64_t>(theHigh) - theLow + 1;
    return static_cast<int32_t>(theLow + Draw() % span);
}
