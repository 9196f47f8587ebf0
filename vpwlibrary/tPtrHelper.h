// tPtrHelper: base of every object shared through tPtr. It carries the
// intrusive reference count; the last tPtr to let go deletes the object.
// Never delete such an object directly while a tPtr may still refer to it.
#pragma once

#include <cstdint>

class tPtrHelper
{
public:
    tPtrHelper() = default;
    tPtrHelper(const tPtrHelper&) : ReferenceCount(0) {}
    tPtrHelper& operator=(const tPtrHelper&) { return *this; }
    virtual ~tPtrHelper() = default;

    int32_t ReferenceCount = 0;
};
