// vpwBuffer: a zero-filled heap block, the target of vpwFile::Load. Data()
// starts at the read offset. Allocation failure throws ERR_OUT_OF_MEMORY.
#pragma once

#include <cstdint>

class vpwBuffer
{
public:
    vpwBuffer() = default;
    vpwBuffer(const vpwBuffer&) = delete;
    vpwBuffer& operator=(const vpwBuffer&) = delete;
    ~vpwBuffer() { Free(); }

    // Frees any previous block, then allocates theCount x theElementSize zero bytes.
    void Allocate(int32_t theCount, int32_t theElementSize);
    void Free();
    char* Data() const { return mData != nullptr ? mData + mReadOffset : nullptr; }
    int32_t Size() const { return mByteSize; }

private:
    char* mData = nullptr;
    int32_t mByteSize = 0;
    int32_t mElementSize = 0;
    int32_t mReadOffset = 0;
    int32_t mAllocatedSize = 0;
};
