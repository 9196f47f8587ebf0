// vpwIntArray: growable array of 32-bit integers with bounds assertions
// ("i < ElementsInUse"). Set past the end grows to the next multiple of Grow.
#pragma once

#include "tSlotArray.h"

class vpwRandom;

class vpwIntArray : public tSlotArray<int32_t>
{
public:
    explicit vpwIntArray(int32_t theGrow = 10) : tSlotArray<int32_t>(theGrow) {}

    int32_t Get(int32_t i) const { return SlotAt(i); }
    int32_t& operator[](int32_t i) { return SlotAt(i); }
    void Set(int32_t i, int32_t theValue);
    void Add(int32_t theValue);
    void SetCapacity(int32_t theCapacity, int32_t theGrow) { ResizeSlots(theCapacity, theGrow); }
    void Clear() { FreeSlots(); }

    // Permutes the elements with draws from theRandom: two elements always
    // change places; more get 100 x n random exchanges.
    void Shuffle(vpwRandom& theRandom);
};
