/*
 * Checks the whole header through a ByteReader before it touches the result, then converts the
 * samples in one loop per encoding. Every failed check returns false with theResult unchanged, so
 * the caller's earlier data survives a bad file.
 */
#include "sound/AuFile.h"

#include "sound/ByteReader.h"

namespace Rada
{

namespace
{
constexpr uint32_t ENCODING_MULAW_8 = 1;
constexpr uint32_t ENCODING_LINEAR_8 = 2;
constexpr uint32_t HEADER_SIZE = 24;
// The format's "size unknown" mark: the samples run to the end of the file.
constexpr uint32_t UNKNOWN_SIZE = 0xFFFFFFFF;
constexpr uint32_t MAX_RATE = 384000;
constexpr uint32_t MAX_CHANNELS = 8;
} // namespace

// After the inversion bit 7 is the sign, bits 4 to 6 are the shift and the low four bits the step
// within it. 0x00 inverts to 0xFF: magnitude (120 + 132) << 7 = 32256, result 132 - 32256 =
// -32124. 0xFF gives 0.
int16_t AuFile::MuLawToLinear(uint8_t theByte)
{
    const int value = ~theByte & 0xFF;
    int magnitude = ((value & 0x0F) << 3) + 0x84;
    magnitude <<= (value & 0x70) >> 4;
    return int16_t((value & 0x80) != 0 ? 0x84 - magnitude : magnitude - 0x84);
}

bool AuFile::Parse(const uint8_t* theData, size_t theSize, PcmData& theResult)
{
    ByteReader reader(theData, theSize);
    uint32_t offset = 0, size = 0, encoding = 0, rate = 0, channels = 0;
    if (!reader.ReadTag(".snd") || !reader.ReadU32BE(offset) || !reader.ReadU32BE(size) ||
        !reader.ReadU32BE(encoding) || !reader.ReadU32BE(rate) || !reader.ReadU32BE(channels))
        return false;
    if (offset < HEADER_SIZE || !reader.Seek(offset))
        return false;
    if (rate == 0 || rate > MAX_RATE || channels == 0 || channels > MAX_CHANNELS)
        return false;
    if (encoding != ENCODING_MULAW_8 && encoding != ENCODING_LINEAR_8)
        return false;
    if (size == UNKNOWN_SIZE)
        size = uint32_t(reader.Remaining());
    else if (size > reader.Remaining())
        return false;

    // The division drops an incomplete last frame: 7 bytes in 2 channels give 3 frames and 6
    // samples.
    const size_t frames = size / channels;
    const size_t count = frames * channels;
    const uint8_t* samples = reader.Current();
    theResult = PcmData();
    theResult.Channels = int32_t(channels);
    theResult.Rate = int32_t(rate);
    if (encoding == ENCODING_MULAW_8)
    {
        theResult.BitsPerSample = 16;
        theResult.Bytes.resize(count * 2);
        for (size_t i = 0; i < count; ++i)
        {
            const uint16_t linear = uint16_t(MuLawToLinear(samples[i]));
            // Low byte first, whatever the byte order of the host.
            theResult.Bytes[2 * i] = uint8_t(linear);
            theResult.Bytes[2 * i + 1] = uint8_t(linear >> 8);
        }
    }
    else
    {
        theResult.BitsPerSample = 8;
        theResult.Bytes.resize(count);
        // The sum wraps at 256, which moves the zero line to 128: 0x80 (-128) becomes 0, 0 becomes
        // 128 and 0x7F becomes 255.
        for (size_t i = 0; i < count; ++i)
            theResult.Bytes[i] = uint8_t(samples[i] + 128);
    }
    return true;
}
} // namespace Rada
