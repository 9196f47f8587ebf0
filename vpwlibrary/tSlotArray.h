// tSlotArray: the storage shared by vpwIntArray and tArray: a growable block
// of slots with bounds assertions. New slots are zero (0 or null).
#pragma once

#include "vpwError.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

template <class Slot> class tSlotArray
{
public:
    explicit tSlotArray(int32_t theGrow = 10) : Grow(theGrow) { VPW_ASSERT(Grow > 0); }
    tSlotArray(const tSlotArray&) = delete;
    tSlotArray& operator=(const tSlotArray&) = delete;
    ~tSlotArray() { std::free(Buffer); }

    int32_t Count() const { return ElementsInUse; }

    int32_t Capacity = 0;
    int32_t Grow;
    int32_t ElementsInUse = 0;
    Slot* Buffer = nullptr;

protected:
    Slot& SlotAt(int32_t i) const
    {
        VPW_ASSERT(i < ElementsInUse);
        VPW_ASSERT(i >= 0);
        return Buffer[i];
    }

    // Resizes the block. Zero frees it; growing zero-fills the new slots; a
    // smaller size keeps the first slots and marks them all in use. The caller
    // has already released the slots that are cut off.
    void ResizeSlots(int32_t theCapacity, int32_t theGrow)
    {
        VPW_ASSERT_TEXT(theCapacity >= 0, "Capacity >= 0");
        VPW_ASSERT_TEXT(theGrow > 0, "Grow > 0");
        Grow = theGrow;
        if (theCapacity == 0)
        {
            FreeSlots();
            return;
        }
        Slot* block =
            static_cast<Slot*>(std::realloc(Buffer, sizeof(Slot) * static_cast<size_t>(theCapacity)));
        if (block == nullptr)
            throw vpwError(__FILE__, __LINE__, ERR_OUT_OF_MEMORY);
        Buffer = block;
        if (theCapacity > Capacity)
            std::memset(Buffer + Capacity, 0, sizeof(Slot) * static_cast<size_t>(theCapacity - Capacity));
        else
            ElementsInUse = theCapacity;
        Capacity = theCapacity;
    }

    void FreeSlots()
    {
        std::free(Buffer);
        Buffer = nullptr;
        Capacity = 0;
        ElementsInUse = 0;
    }

    // Index of a fresh slot at the end, growing by Grow when full.
    int32_t AppendSlot()
    {
        if (ElementsInUse == Capacity)
            ResizeSlots(Capacity + Grow, Grow);
        return ElementsInUse++;
    }
};
