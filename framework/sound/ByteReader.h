// ByteReader: bounds-checked reading of little- and big-endian numbers from a
// byte block that the caller keeps alive. Every read reports whether the bytes
// were there; a failed read leaves the position unchanged, so parsers of
// outside input never read past the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Rada
{

class ByteReader
{
public:
    ByteReader(const uint8_t* theData, size_t theSize) : mData(theData), mSize(theSize) {}

    size_t Position() const { return mPosition; }
    size_t Remaining() const { return mSize - mPosition; }
    const uint8_t* Current() const { return mData + mPosition; }

    bool Skip(size_t theCount);
    bool Seek(size_t thePosition);
    bool ReadBytes(void* theTarget, size_t theCount);
    bool ReadU16LE(uint16_t& theValue);
    bool ReadU32LE(uint32_t& theValue);
    bool ReadU32BE(uint32_t& theValue);
    // True when the next four bytes are theTag; consumes them only then.
    bool ReadTag(const char* theTag);
    bool PeekByte(uint8_t& theValue) const;

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mPosition = 0;
};
} // namespace Rada
