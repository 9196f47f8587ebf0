// vpwFile: a binary file through the standard library's streams. Every
// operation returns an error code (ERR_OK on success); callers wrap them in
// VPW_CHECK. Paths may use backslashes: they become "/" when a file is opened.
#pragma once

#include "tListNode.h"
#include "vpwString.h"

#include <cstdint>
#include <cstdio>

class vpwBuffer;

class vpwFile : public tListNode
{
public:
    vpwFile() = default;
    ~vpwFile() override;

    int32_t Create(const char* theName);
    int32_t Open(const char* theName);
    // ERR_F_CANT_WRITE when any write to the open file failed (also one of
    // printf, which does not stop at a failure), ERR_F_CANT_CLOSE when closing did.
    int32_t Close();
    int32_t GetSize(int32_t& theSize);
    int32_t Read(void* theData, int32_t theCount);
    int32_t Write(const void* theData, int32_t theCount);
    // Formatted output straight into the open stream; does nothing when closed.
    // ERR_F_CANT_WRITE when the output failed.
    int32_t printf(const char* theFormat, ...) __attribute__((format(printf, 2, 3)));
    // Reads the whole file into theBuffer with a NUL after the data.
    int32_t Load(vpwBuffer* theBuffer, const char* theName);

    bool IsOpen() const { return mStream != nullptr; }

    vpwString FileName;

private:
    int32_t OpenStream(const char* theName, const char* theMode, int32_t theFailure);

    std::FILE* mStream = nullptr;
};
