/*
 * Adds the writing operations and the shuffle to the slot array, which supplies the storage and
 * its growth.
 */
#include "vpwIntArray.h"

#include "vpwRandom.h"

#include <utility>

void vpwIntArray::Set(int32_t i, int32_t theValue)
{
    VPW_ASSERT(i >= 0);
    // With Grow 10, index 23 gives 10 * (33 / 10) = 30 slots. ElementsInUse then becomes 24, so
    // skipped slots count as elements.
    if (i >= Capacity)
        ResizeSlots(Grow * ((i + Grow) / Grow), Grow);
    if (ElementsInUse < i + 1)
        ElementsInUse = i + 1;
    Buffer[i] = theValue;
}

void vpwIntArray::Add(int32_t theValue)
{
    int32_t slot = AppendSlot(); // may move Buffer
    Buffer[slot] = theValue;
}

void vpwIntArray::Shuffle(vpwRandom& theRandom)
{
    int32_t n = ElementsInUse;
    if (n <= 1)
        return;
    if (n == 2)
    {
        std::swap(Buffer[0], Buffer[1]);
        return;
    }
    for (int32_t exchange = 0; exchange < 100 * n; ++exchange)
    {
        // Draw is never negative, so the remainder is a valid index.
        int32_t a = theRandom.Draw() % n;
        int32_t b = theRandom.Draw() % n;
        std::swap(Buffer[a], Buffer[b]);
    }
}
