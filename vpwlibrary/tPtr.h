// tPtr: counted reference to a tPtrHelper-derived object. Copying adds a
// reference; Release drops one and deletes the object at zero. Dereferencing
// a null tPtr throws "ObjectPtr != NULL".
#pragma once

#include "tPtrHelper.h"
#include "vpwError.h"

#include <cstddef>

template <class T> class tPtr
{
public:
    tPtr() = default;
    tPtr(T* theObject) : ObjectPtr(theObject) { AddReference(); }
    tPtr(const tPtr& theOther) : ObjectPtr(theOther.ObjectPtr) { AddReference(); }
    // Destructors must not throw: a count already at zero (a bug elsewhere) is left alone here.
    ~tPtr()
    {
        if (ObjectPtr != nullptr && ObjectPtr->ReferenceCount > 0 && --ObjectPtr->ReferenceCount == 0)
            delete ObjectPtr;
    }

    tPtr& operator=(const tPtr& theOther) { return Assign(theOther.ObjectPtr); }
    tPtr& operator=(T* theObject) { return Assign(theObject); }

    // Drops this reference. At zero the object is deleted and this tPtr becomes
    // null; otherwise it keeps pointing at the still living object.
    void Release()
    {
        if (ObjectPtr == nullptr)
            return;
        VPW_ASSERT(ObjectPtr->ReferenceCount > 0);
        if (--ObjectPtr->ReferenceCount == 0)
        {
            T* dead = ObjectPtr;
            ObjectPtr = nullptr;
            delete dead;
        }
    }

    T* operator->() const
    {
        VPW_ASSERT(ObjectPtr != NULL);
        return ObjectPtr;
    }
    T& operator*() const
    {
        VPW_ASSERT(ObjectPtr != NULL);
        return *ObjectPtr;
    }
    operator T&() const { return **this; }

    T* Get() const { return ObjectPtr; }
    explicit operator bool() const { return ObjectPtr != nullptr; }
    bool operator==(const T* theObject) const { return ObjectPtr == theObject; }

    T* ObjectPtr = nullptr;

private:
    void AddReference()
    {
        if (ObjectPtr != nullptr)
            ++ObjectPtr->ReferenceCount;
    }

    tPtr& Assign(T* theObject)
    {
        if (theObject != nullptr)
            ++theObject->ReferenceCount; // first, so that self-assignment keeps the object alive
        Release();
        ObjectPtr = theObject;
        return *this;
    }
};
