/*
 * Builds sound files as byte vectors for tests. The Put helpers append fields to the end of a
 * vector, so the order of the calls is the file layout; FormatBody, PutChunk and Riff nest into
 * Wav16, while Au writes its header in one go. EncodeOgg runs float samples, such as those from
 * Sine, through libvorbis and libogg and collects the pages. WriteFile and ReadFile move such
 * bytes to and from disk, and ScratchFolder gives them a directory that lasts as long as the
 * object.
 */
#include "support/SoundTestFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace SoundTestFiles
{
void PutU16LE(Bytes& theOut, uint32_t theValue)
{
    theOut.push_back(uint8_t(theValue));
    theOut.push_back(uint8_t(theValue >> 8));
}

// Low half first, so 0x00012345 becomes the bytes 45 23 01 00.
void PutU32LE(Bytes& theOut, uint32_t theValue)
{
    PutU16LE(theOut, theValue & 0xFFFF);
    PutU16LE(theOut, theValue >> 16);
}

void PutU32BE(Bytes& theOut, uint32_t theValue)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        theOut.push_back(uint8_t(theValue >> shift));
}

// Reads exactly four characters, so a shorter tag has to be padded with a space, as "fmt " is.
void PutTag(Bytes& theOut, const char* theTag)
{
    for (int i = 0; i < 4; ++i)
        theOut.push_back(uint8_t(theTag[i]));
}

// The size field counts the body alone, not the eight bytes of tag and size before it.
void PutChunk(Bytes& theOut, const char* theTag, const Bytes& theBody)
{
    PutTag(theOut, theTag);
    PutU32LE(theOut, uint32_t(theBody.size()));
    theOut.insert(theOut.end(), theBody.begin(), theBody.end());
}

Bytes FormatBody(uint16_t theChannels, uint32_t theRate, uint16_t theBits, uint16_t theFormatTag)
{
    Bytes body;
    // Bytes per frame: 2 channels of 16 bits give 4, and at 44100 Hz a byte rate of 176400.
    const uint32_t blockAlign = theChannels * theBits / 8u;
    PutU16LE(body, theFormatTag);
    PutU16LE(body, theChannels);
    PutU32LE(body, theRate);
    PutU32LE(body, theRate * blockAlign);
    PutU16LE(body, blockAlign);
    PutU16LE(body, theBits);
    return body;
}

Bytes Riff(const Bytes& theChunks)
{
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own eight header bytes but includes the four of "WAVE", hence
    // the 4.
    PutU32LE(out, uint32_t(theChunks.size() + 4));
    PutTag(out, "WAVE");
    out.insert(out.end(), theChunks.begin(), theChunks.end());
    return out;
}

Bytes Wav16(uint16_t theChannels, uint32_t theRate, const std::vector<int16_t>& theSamples)
{
    Bytes chunks, data;
    PutChunk(chunks, "fmt ", FormatBody(theChannels, theRate, 16));
    for (int16_t sample : theSamples)
        PutU16LE(data, uint16_t(sample));
    PutChunk(chunks, "data", data);
    return Riff(chunks);
}

Bytes Au(uint32_t theEncoding, uint32_t theRate, uint32_t theChannels, const Bytes& theSamples,
         uint32_t theOffset, uint32_t theSizeField)
{
    Bytes out;
    PutTag(out, ".snd");
    PutU32BE(out, theOffset);
    // The default UINT32_MAX - 1 means "measure theSamples"; other values are written as given, so
    // a test can store a size that differs from the data.
    PutU32BE(out, theSizeField == UINT32_MAX - 1 ? uint32_t(theSamples.size()) : theSizeField);
    PutU32BE(out, theEncoding);
    PutU32BE(out, theRate);
    PutU32BE(out, theChannels);
    // The six fields take 24 bytes. An offset of 32 adds 8 zero bytes before the samples; a
    // smaller one is stored, yet the samples still start at 24.
    if (theOffset > out.size())
        out.resize(theOffset, 0);
    out.insert(out.end(), theSamples.begin(), theSamples.end());
    return out;
}

namespace
{
// Copies both parts at once, because the page only points into the stream's buffers, which later
// libogg calls reuse.
void AppendPage(Bytes& theOut, const ogg_page& thePage)
{
    theOut.insert(theOut.end(), thePage.header, thePage.header + thePage.header_len);
    theOut.insert(theOut.end(), thePage.body, thePage.body + thePage.body_len);
}
} // namespace

Bytes EncodeOgg(int theChannels, long theRate, const std::vector<float>& theSamples,
                const std::vector<std::string>& theComments)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, theChannels, theRate, 0.4f) != 0)
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const std::string& entry : theComments)
        vorbis_comment_add(&comment, entry.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The fixed serial number keeps this field the same from run to run.
    ogg_stream_init(&stream, 1234);

    Bytes out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing here closes the header pages, since Vorbis audio has to begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    // Samples of an incomplete last frame are dropped. 2500 frames go in as 1024, 1024, 452 and
    // then 0; no samples at all go straight to the 0.
    const int frames = int(theSamples.size()) / theChannels;
    const int piece = 1024;
    for (int start = 0;; start += piece)
    {
        const int count = std::max(0, std::min(piece, frames - start));
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i)
                for (int channel = 0; channel < theChannels; ++channel)
                    buffer[channel][i] = theSamples[size_t((start + i) * theChannels + channel)];
        }
        // A count of 0 marks the end of the stream.
        vorbis_analysis_wrote(&dsp, count);
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
        if (count == 0)
            break;
    }
    // Takes out packets still waiting for a fuller page.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    // Cleared in reverse order of setup, as the block and the analysis state refer to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Channel n sounds at (n + 1) times the frequency, at half of full scale: 440 Hz in stereo gives
// 440 left and 880 right, so swapped channels can be told apart.
std::vector<float> Sine(int theChannels, long theRate, double theFrequency, int theFrames)
{
    std::vector<float> samples(size_t(theFrames * theChannels));
    for (int i = 0; i < theFrames; ++i)
        for (int channel = 0; channel < theChannels; ++channel)
            samples[size_t(i * theChannels + channel)] =
                float(0.5 * std::sin(2.0 * M_PI * theFrequency * (channel + 1) * i / double(theRate)));
    return samples;
}

// The stream is checked once after writing, which also catches a file that could not be opened.
void WriteFile(const std::filesystem::path& thePath, const Bytes& theBytes)
{
    std::ofstream file(thePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(theBytes.data()), std::streamsize(theBytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + thePath.string());
}

// A file that cannot be opened gives empty bytes, not an exception.
Bytes ReadFile(const std::filesystem::path& thePath)
{
    std::ifstream file(thePath, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

ScratchFolder::ScratchFolder()
{
    std::random_device random;
    mPath = std::filesystem::temp_directory_path() / ("tomoma-sound-" + std::to_string(random()));
    std::filesystem::create_directories(mPath);
}

ScratchFolder::~ScratchFolder()
{
    // Owner rights are put back first, as a folder without them could not be emptied. The
    // error_code overloads keep the destructor from throwing.
    std::error_code error;
    std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(mPath, error);
}
} // namespace SoundTestFiles
