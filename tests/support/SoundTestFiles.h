// Small sound files made in memory for the sound tests: WAV and AU bytes laid
// out field by field, Ogg Vorbis encoded with vorbisenc, and a scratch folder
// that is removed again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace SoundTestFiles
{
using Bytes = std::vector<uint8_t>;

void PutU16LE(Bytes& theOut, uint32_t theValue);
void PutU32LE(Bytes& theOut, uint32_t theValue);
void PutU32BE(Bytes& theOut, uint32_t theValue);
void PutTag(Bytes& theOut, const char* theTag);
void PutChunk(Bytes& theOut, const char* theTag, const Bytes& theBody);

// A "fmt " body: PCM (tag 1 unless given) with the block align and byte rate
// that the other fields imply.
Bytes FormatBody(uint16_t theChannels, uint32_t theRate, uint16_t theBits, uint16_t theFormatTag = 1);
// "RIFF" + size + "WAVE" around already built chunks.
Bytes Riff(const Bytes& theChunks);
// A plain PCM WAV file of 16-bit samples.
Bytes Wav16(uint16_t theChannels, uint32_t theRate, const std::vector<int16_t>& theSamples);

Bytes Au(uint32_t theEncoding, uint32_t theRate, uint32_t theChannels, const Bytes& theSamples,
         uint32_t theOffset = 24, uint32_t theSizeField = UINT32_MAX - 1);

// theSamples interleaved, -1..1; returns a complete Ogg Vorbis stream with
// theComments ("NAME=value") in its comment header.
Bytes EncodeOgg(int theChannels, long theRate, const std::vector<float>& theSamples,
                const std::vector<std::string>& theComments = {});
std::vector<float> Sine(int theChannels, long theRate, double theFrequency, int theFrames);

void WriteFile(const std::filesystem::path& thePath, const Bytes& theBytes);
Bytes ReadFile(const std::filesystem::path& thePath);

class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return mPath; }
    std::string operator/(const std::string& theName) const { return (mPath / theName).string(); }

private:
    std::filesystem::path mPath;
};
} // namespace SoundTestFiles
