/*
 * Reads WAV bytes into PcmData and writes cache files in the same format. Parse walks the chunks,
 * handing "fmt " and "dep " to their readers and skipping unknown ones, and finishes at "data", so
 * anything stored after that chunk is not read. BuildCache therefore puts the format and the
 * dependency before the samples.
 */
#include "sound/WavFile.h"

#include "sound/ByteReader.h"

#include <algorithm>

namespace Rada
{

namespace
{
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint32_t MAX_RATE = 384000;
constexpr uint16_t MAX_CHANNELS = 8;

// Reads the 16 fixed bytes, then skips whatever a longer format chunk adds. The size test comes
// first so that theChunkSize - 16 cannot wrap around. theResult is written only after every check
// has passed.
bool ReadFormat(ByteReader& theReader, uint32_t theChunkSize, PcmData& theResult)
{
    uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0, bytesPerSecond = 0;
    if (theChunkSize < 16 || !theReader.ReadU16LE(formatTag) || !theReader.ReadU16LE(channels) ||
        !theReader.ReadU32LE(rate) || !theReader.ReadU32LE(bytesPerSecond) ||
        !theReader.ReadU16LE(blockAlign) || !theReader.ReadU16LE(bits) || !theReader.Skip(theChunkSize - 16))
        return false;
    if (formatTag != FORMAT_PCM || channels == 0 || channels > MAX_CHANNELS || rate == 0 || rate > MAX_RATE ||
        (bits != 8 && bits != 16))
        return false;
    theResult.Channels = channels;
    theResult.Rate = int32_t(rate);
    theResult.BitsPerSample = bits;
    return true;
}

bool ReadDependency(ByteReader& theReader, uint32_t theChunkSize, WavDependency& theDependency)
{
    uint16_t nameLength = 0;
    // The chunk holds a 2-byte length, the name and 8 bytes of time, hence nameLength + 10.
    // Checking this here keeps the subtraction in the last Skip from going below zero.
    if (theChunkSize < 2 || !theReader.ReadU16LE(nameLength) || theChunkSize < uint32_t(nameLength) + 10u)
        return false;
    // Only the position is noted here; the bytes are copied after Skip has accepted the whole
    // name.
    const uint8_t* name = theReader.Current();
    uint32_t low = 0, high = 0;
    if (!theReader.Skip(nameLength) || !theReader.ReadU32LE(low) || !theReader.ReadU32LE(high) ||
        !theReader.Skip(theChunkSize - nameLength - 10))
        return false;
    theDependency.Present = true;
    // Just the stored copy is cut. The reader has already moved past the full name, so the time is
    // read from the right place.
    theDependency.SourcePath.assign(reinterpret_cast<const char*>(name),
                                    std::min<size_t>(nameLength, WavFile::MAX_DEPENDENCY_NAME));
    theDependency.LastWriteTime = (uint64_t(high) << 32) | low;
    return true;
}

// Writes the low 16 bits, low byte first; higher bits are dropped.
void PutU16(std::vector<uint8_t>& theOut, uint32_t theValue)
{
    theOut.push_back(uint8_t(theValue));
    theOut.push_back(uint8_t(theValue >> 8));
}

void PutU32(std::vector<uint8_t>& theOut, uint32_t theValue)
{
    PutU16(theOut, theValue & 0xFFFF);
    PutU16(theOut, theValue >> 16);
}

void PutTag(std::vector<uint8_t>& theOut, const char* theTag)
{
    for (int i = 0; i < 4; ++i)
        theOut.push_back(uint8_t(theTag[i]));
}
} // namespace

bool WavFile::Parse(const uint8_t* theData, size_t theSize, PcmData& theResult, WavDependency& theDependency)
{
    ByteReader reader(theData, theSize);
    uint32_t riffSize = 0;
    if (!reader.ReadTag("RIFF") || !reader.ReadU32LE(riffSize) || !reader.ReadTag("WAVE"))
        return false;

    theResult = PcmData();
    theDependency = WavDependency();
    for (;;)
    {
        char tag[4];
        uint32_t chunkSize = 0;
        if (!reader.ReadBytes(tag, 4) || !reader.ReadU32LE(chunkSize))
            return false;
        const std::string kind(tag, 4);
        if (kind == "data")
        {
            // Checked before the copy, so a data chunk that claims more than the input holds fails
            // instead of being shortened.
            if (chunkSize > reader.Remaining())
                return false;
            // Drops an incomplete last frame: 16-bit stereo has 4 bytes per frame, so a 10-byte
            // chunk keeps 8.
            const size_t whole = chunkSize - chunkSize % size_t(theResult.BlockAlign());
            theResult.Bytes.assign(reader.Current(), reader.Current() + whole);
            return true;
        }
        bool ok = true;
        if (kind == "fmt ")
            ok = ReadFormat(reader, chunkSize, theResult);
        else if (kind == "dep ")
            ok = ReadDependency(reader, chunkSize, theDependency);
        else
            ok = reader.Skip(chunkSize);
        if (!ok)
            return false;
        // Writers that follow the RIFF rule pad odd chunks with one zero byte;
        // a chunk id never starts with zero, so such a byte is skipped.
        uint8_t next = 0;
        // BuildCache writes no padding, so after an odd "dep " chunk the next byte is the "d" of
        // "data" and is left in place.
        if ((chunkSize & 1) != 0 && reader.PeekByte(next) && next == 0)
            reader.Skip(1);
    }
}

std::vector<uint8_t> WavFile::BuildCache(const PcmData& theSound, const std::string& theSourcePath,
                                         uint64_t theLastWriteTime)
{
    // The name length is stored in 16 bits, so a longer path is cut at 65535 bytes.
    const uint32_t nameLength = uint32_t(std::min<size_t>(theSourcePath.size(), 0xFFFF));
    const uint32_t dataSize = uint32_t(theSound.Bytes.size());
    std::vector<uint8_t> out;
    // RIFF header, format chunk, dependency header and body, data header, samples: the exact final
    // size, so the vector need not grow while being filled.
    out.reserve(12 + 24 + 8 + nameLength + 10 + 8 + dataSize);

    PutTag(out, "RIFF");
    PutU32(out, 0); // the file length - 8, filled in below
    PutTag(out, "WAVE");

    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FORMAT_PCM);
    PutU16(out, uint32_t(theSound.Channels));
    PutU32(out, uint32_t(theSound.Rate));
    PutU32(out, uint32_t(theSound.Rate) * uint32_t(theSound.BlockAlign()));
    PutU16(out, uint32_t(theSound.BlockAlign()));
    PutU16(out, uint32_t(theSound.BitsPerSample));

    PutTag(out, "dep ");
    PutU32(out, nameLength + 10);
    PutU16(out, nameLength);
    out.insert(out.end(), theSourcePath.begin(), theSourcePath.begin() + nameLength);
    PutU32(out, uint32_t(theLastWriteTime & 0xFFFFFFFFu));
    PutU32(out, uint32_t(theLastWriteTime >> 32));

    PutTag(out, "data");
    PutU32(out, dataSize);
    out.insert(out.end(), theSound.Bytes.begin(), theSound.Bytes.end());

    // Bytes 4 to 7 are the placeholder written above. The length leaves out the tag and the length
    // field itself, 8 bytes together.
    const uint32_t riffSize = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = uint8_t(riffSize >> (8 * i));
    return out;
}
} // namespace Rada
