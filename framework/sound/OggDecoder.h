// OggDecoder: reads an Ogg Vorbis stream a piece at a time as 16-bit signed
// interleaved samples, from bytes in memory or from a file that it keeps
// open. Whole-file decoding (OggFile) and streamed music (SoundStream) both
// read through it.
//
// A stream whose channel count or rate changes between chained sections, or
// that is damaged beyond a few skipped gaps, reads as an error. The comment
// tag LOOPSTART=<frame> names the frame a looping stream returns to; a
// missing, malformed or out-of-range value means the first frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Rada
{
class OggDecoder
{
public:
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int32_t MAX_RATE = 384000;

    OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder();

    // theData must outlive the decoder. False (and closed) when the bytes
    // are not an Ogg Vorbis stream of 1 to 8 channels at a usable rate.
    bool OpenMemory(const uint8_t* theData, size_t theSize);
    bool OpenFile(const std::string& thePath);
    void Close();
    bool IsOpen() const;

    int32_t Channels() const { return mChannels; }
    int32_t Rate() const { return mRate; }
    // Frames in the whole stream; -1 when the stream does not say.
    int64_t TotalFrames() const { return mTotalFrames; }
    int64_t LoopStart() const { return mLoopStart; }

    // Decodes up to theFrames frames (Channels() samples each) into theOut:
    // the count decoded, 0 at the end of the stream, -1 on an error.
    int Read(int16_t* theOut, int theFrames);
    // Continues reading at theFrame; false when the stream cannot seek there.
    bool SeekToFrame(int64_t theFrame);

    // The value of LOOPSTART in a comment list ("NAME=value" entries), or 0.
    static int64_t ParseLoopStart(const char* const* theComments, int theCount, int64_t theTotalFrames);

private:
    struct State;
    bool Start();

    std::unique_ptr<State> mState;
    int32_t mChannels = 0;
    int32_t mRate = 0;
    int64_t mTotalFrames = -1;
    int64_t mLoopStart = 0;
    int mHoles = 0;
};
} // namespace Rada
