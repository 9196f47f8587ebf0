// InstanceLock: keeps one running instance per user and product through an
// advisory lock on a lock file. The lock ends with the process (also when it
// crashes), and is not inherited by programs it starts.
#pragma once

#include "vpwString.h"

namespace Rada
{

class InstanceLock
{
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Takes the lock on theFileName; false when another process holds it.
    // A lock file that cannot be created counts as taken by nobody (true), so
    // that an odd file system never keeps the game from starting.
    bool Acquire(const char* theFileName);
    void Release();
    bool Held() const { return mFile >= 0; }

private:
    int mFile = -1;
};

} // namespace Rada
