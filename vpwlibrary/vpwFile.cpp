/*
 * Wraps one C stream at a time and turns each failure into an error code instead of an exception.
 * Opening goes through one helper that closes the previous stream first, and the destructor closes
 * whatever is still open. Load combines the other steps: open, measure, allocate, read, terminate
 * and close.
 */
#include "vpwFile.h"

#include "vpwBuffer.h"
#include "vpwError.h"

#include <algorithm>
#include <cstdarg>
#include <string>

namespace
{
// Upper limit in bytes for one fread or fwrite call; longer transfers are split.
const int32_t PIECE_SIZE = 0x100000;

// Data paths are written with backslashes; the file system wants "/".
vpwString NativePath(const char* theName)
{
    // A std::string cannot be built from null, so null becomes an empty path, which OpenStream
    // reports as a failure.
    std::string path(theName != nullptr ? theName : "");
    std::replace(path.begin(), path.end(), '\\', '/');
    return vpwString(path.c_str());
}
} // namespace

vpwFile::~vpwFile()
{
    Close();
}

// On failure the object stays closed and FileName keeps its earlier value. On success FileName
// holds the caller's spelling, backslashes included.
int32_t vpwFile::OpenStream(const char* theName, const char* theMode, int32_t theFailure)
{
    Close();
    vpwString path = NativePath(theName);
    mStream = path.IsEmpty() ? nullptr : std::fopen(path.Text(), theMode);
    if (mStream == nullptr)
        return theFailure;
    FileName = theName;
    return ERR_OK;
}

int32_t vpwFile::Create(const char* theName)
{
    return OpenStream(theName, "wb", ERR_F_CANT_CREATE);
}

int32_t vpwFile::Open(const char* theName)
{
    return OpenStream(theName, "rb", ERR_F_CANT_OPEN);
}

int32_t vpwFile::Close()
{
    if (mStream == nullptr)
        return ERR_OK;
    // A write that failed on the way (printf does not report each one) has
    // left the stream's error indicator set: the file is incomplete.
    bool failed = std::ferror(mStream) != 0;
    // The error indicator had to be read before this, because fclose ends the stream's life. The
    // pointer is cleared even when closing fails, so a second Close returns ERR_OK.
    int result = std::fclose(mStream);
    mStream = nullptr;
    if (failed)
        return ERR_F_CANT_WRITE;
    return result == 0 ? ERR_OK : ERR_F_CANT_CLOSE;
}

// Measures by seeking to the end, then restores the position so that reading can go on. A closed
// file counts as size 0 without an error.
int32_t vpwFile::GetSize(int32_t& theSize)
{
    theSize = 0;
    if (mStream == nullptr)
        return ERR_OK;
    long position = std::ftell(mStream);
    if (position < 0 || std::fseek(mStream, 0, SEEK_END) != 0)
        return ERR_F_CANT_GET_SIZE;
    long end = std::ftell(mStream);
    // INT32_MAX itself is refused too, so that Load can add 1 for the NUL without overflow.
    if (end < 0 || std::fseek(mStream, position, SEEK_SET) != 0 || end >= INT32_MAX)
        return ERR_F_CANT_GET_SIZE;
    theSize = static_cast<int32_t>(end);
    return ERR_OK;
}

// All or nothing: a file that ends early is an error, though theData may already be partly filled.
// A count of 2,621,440 is read as two full pieces and one of 524,288.
int32_t vpwFile::Read(void* theData, int32_t theCount)
{
    if (mStream == nullptr || theCount < 0)
        return ERR_F_CANT_READ;
    char* data = static_cast<char*>(theData);
    while (theCount > 0)
    {
        size_t piece = static_cast<size_t>(theCount < PIECE_SIZE ? theCount : PIECE_SIZE);
        if (std::fread(data, 1, piece, mStream) != piece || std::ferror(mStream))
            return ERR_F_CANT_READ;
        data += piece;
        theCount -= static_cast<int32_t>(piece);
    }
    return ERR_OK;
}

// Success may only mean that the stream has buffered the data; a late disk error shows up in
// Close. After a failed write the error indicator stays set, so later writes report failure as
// well.
int32_t vpwFile::Write(const void* theData, int32_t theCount)
{
    if (mStream == nullptr || theCount < 0)
        return ERR_F_CANT_WRITE;
    const char* data = static_cast<const char*>(theData);
    while (theCount > 0)
    {
        size_t piece = static_cast<size_t>(theCount < PIECE_SIZE ? theCount : PIECE_SIZE);
        if (std::fwrite(data, 1, piece, mStream) != piece || std::ferror(mStream))
            return ERR_F_CANT_WRITE;
        data += piece;
        theCount -= static_cast<int32_t>(piece);
    }
    return ERR_OK;
}

int32_t vpwFile::printf(const char* theFormat, ...)
{
    if (mStream == nullptr)
        return ERR_OK;
    va_list arguments;
    va_start(arguments, theFormat);
    int written = std::vfprintf(mStream, theFormat, arguments);
    va_end(arguments);
    return written < 0 ? ERR_F_CANT_WRITE : ERR_OK;
}

int32_t vpwFile::Load(vpwBuffer* theBuffer, const char* theName)
{
    try
    {
        int32_t result = Open(theName);
        int32_t size = 0;
        if (result == ERR_OK)
            result = GetSize(size);
        if (result == ERR_OK)
        {
            theBuffer->Allocate(size + 1, 1);
            result = Read(theBuffer->Data(), size);
        }
        // For 10 bytes of data the block has 11, and index 10 gets the NUL. An empty file gives an
        // empty text.
        if (result == ERR_OK)
            theBuffer->Data()[size] = 0;
        int32_t closeResult = Close();
        // The first error wins over one from closing.
        return result != ERR_OK ? result : closeResult;
    }
    catch (const vpwError& error)
    {
        // Allocate can throw while the file is open, so it is closed here and the exception
        // becomes a return code.
        Close();
        return error.Code;
    }
}
