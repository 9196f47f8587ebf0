// tArray: growable array of counted references to T (a tPtrHelper). Each
// non-null slot holds one reference; slots may be null and walkers skip them.
#pragma once

#include "tPtr.h"
#include "tSlotArray.h"

template <class T> class tArray : public tSlotArray<T*>
{
    using Base = tSlotArray<T*>;

public:
    explicit tArray(int32_t theGrow = 10) : Base(theGrow) {}
    ~tArray()
    {
        for (int32_t i = 0; i < Base::Capacity; ++i)
            if (T* object = Base::Buffer[i];
                object != nullptr && object->ReferenceCount > 0 && --object->ReferenceCount == 0)
                delete object;
    }

    T* Get(int32_t i) const { return Base::SlotAt(i); }
    T* operator[](int32_t i) const { return Base::SlotAt(i); }

    void Add(T* theObject)
    {
        int32_t slot = Base::AppendSlot();
        if (theObject != nullptr)
            ++theObject->ReferenceCount;
        Base::Buffer[slot] = theObject;
    }

    void SetCapacity(int32_t theCapacity, int32_t theGrow)
    {
        VPW_ASSERT_TEXT(theCapacity >= 0, "Capacity >= 0");
        if (theCapacity < Base::Capacity)
            ReleaseFrom(theCapacity);
        Base::ResizeSlots(theCapacity, theGrow);
    }

    // Releases every reference (deleting objects nobody else holds) and frees the block.
    void Clear()
    {
        if (Base::Capacity != 0)
            VPW_ASSERT(Base::Buffer != NULL);
        ReleaseFrom(0);
        Base::FreeSlots();
    }

private:
    void ReleaseFrom(int32_t theFirst)
    {
        for (int32_t i = theFirst; i < Base::Capacity; ++i)
        {
            T* object = Base::Buffer[i];
            Base::Buffer[i] = nullptr;
            if (object == nullptr)
                continue;
            VPW_ASSERT(object->ReferenceCount > 0);
            if (--object->ReferenceCount == 0)
                delete object;
        }
    }
};
