/*
 * Manages one zero-filled heap block; Allocate frees the old block before checking sizes, so a
 * throw leaves the buffer empty.
 */
#include "vpwBuffer.h"

#include "vpwError.h"

#include <cstdlib>

void vpwBuffer::Allocate(int32_t theCount, int32_t theElementSize)
{
    Free();
    if (theCount < 0 || theElementSize < 0)
        throw vpwError(__FILE__, __LINE__, ERR_OUT_OF_MEMORY);
    // Widened before multiplying, since 65536 * 65536 does not fit 32 bits.
    int64_t bytes = static_cast<int64_t>(theCount) * theElementSize;
    if (bytes > INT32_MAX)
        throw vpwError(__FILE__, __LINE__, ERR_OUT_OF_MEMORY);
    // A zero-byte request still takes one byte, so null can only mean failure.
    mData = static_cast<char*>(std::calloc(static_cast<size_t>(bytes > 0 ? bytes : 1), 1));
    if (mData == nullptr)
        throw vpwError(__FILE__, __LINE__, ERR_OUT_OF_MEMORY);
    mByteSize = static_cast<int32_t>(bytes);
    mElementSize = theElementSize;
    mReadOffset = 0;
    mAllocatedSize = mByteSize;
}

void vpwBuffer::Free()
{
    std::free(mData);
    mData = nullptr;
    mByteSize = 0;
    mElementSize = 0;
    mReadOffset = 0;
    mAllocatedSize = 0;
}
