/*
 * Moves one position through a borrowed block and keeps it between 0 and the block's size, so
 * Remaining() cannot wrap below zero. The number readers go through ReadBytes, which makes the
 * bounds check and the advance for them.
 */
#include "sound/ByteReader.h"

#include <cstring>

namespace Rada
{

bool ByteReader::Skip(size_t theCount)
{
    // Comparing with Remaining() avoids the sum mPosition + theCount, which could overflow for a
    // huge count.
    if (theCount > Remaining())
        return false;
    mPosition += theCount;
    return true;
}

bool ByteReader::Seek(size_t thePosition)
{
    if (thePosition > mSize)
        return false;
    mPosition = thePosition;
    return true;
}

bool ByteReader::ReadBytes(void* theTarget, size_t theCount)
{
    if (theCount > Remaining())
        return false;
    // memcpy must not be given a null pointer even for zero bytes, and an empty block may have
    // one.
    if (theCount > 0)
        std::memcpy(theTarget, mData + mPosition, theCount);
    mPosition += theCount;
    return true;
}

bool ByteReader::ReadU16LE(uint16_t& theValue)
{
    uint8_t bytes[2];
    if (!ReadBytes(bytes, 2))
        return false;
    theValue = uint16_t(bytes[0] | (bytes[1] << 8));
    return true;
}

bool ByteReader::ReadU32LE(uint32_t& theValue)
{
    uint8_t bytes[4];
    if (!ReadBytes(bytes, 4))
        return false;
    // Each byte is widened before its shift; as a plain int, a shift by 24 could reach the sign
    // bit.
    theValue = uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) |
               (uint32_t(bytes[3]) << 24);
    return true;
}

bool ByteReader::ReadU32BE(uint32_t& theValue)
{
    uint8_t bytes[4];
    if (!ReadBytes(bytes, 4))
        return false;
    theValue = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) |
               uint32_t(bytes[3]);
    return true;
}

bool ByteReader::ReadTag(const char* theTag)
{
    if (Remaining() < 4 || std::memcmp(mData + mPosition, theTag, 4) != 0)
        return false;
    mPosition += 4;
    return true;
}

bool ByteReader::PeekByte(uint8_t& theValue) const
{
    if (Remaining() < 1)
        return false;
    theValue = mData[mPosition];
    return true;
}
} // namespace Rada
