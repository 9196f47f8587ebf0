/*
 * Holds an flock for as long as its descriptor stays open.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Rada
{

InstanceLock::~InstanceLock()
{
    Release();
}

bool InstanceLock::Acquire(const char* theFileName)
{
    Release();
    int file = open(theFileName, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return true;
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
    {
        // Read before close, which may change errno. Other lock errors return true with nothing
        // held.
        bool taken = errno == EWOULDBLOCK;
        close(file);
        return !taken;
    }
    mFile = file;
    return true;
}

void InstanceLock::Release()
{
    if (mFile < 0)
        return;
    flock(mFile, LOCK_UN);
    close(mFile);
    mFile = -1;
}

} // namespace Rada
