// SoundStream: one playing use of a long sound (music), decoded from its Ogg
// file a little ahead of the mixer instead of being held decoded in memory.
// A feeder thread calls Fill() to top up a buffer of under a second; the
// audio thread takes stereo frames at the output rate from it with Read().
// The file's rate and channel count are converted while filling (linear
// interpolation, mono to both sides, the first two of more channels), the
// same conversion the mixer applies to sounds held in memory.
//
// Looping: at the end of the file decoding continues at the frame the file's
// LOOPSTART tag names (the first frame without one), so an introduction plays
// once and the rest repeats with no gap.
//
// Threads: Restart() from the thread that owns the mixer channel, Fill()
// from the feeder (one caller at a time), Read() from the audio thread. One
// short lock guards the buffer; decoding happens outside it. Read() never
// allocates or touches the file.
#pragma once

#include "sound/OggDecoder.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Rada
{
class SoundStream
{
public:
    // About three quarters of a second at 44.1 kHz.
    static constexpr int BUFFER_FRAMES = 32768;

    SoundStream(std::string thePath, int32_t theOutputRate);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Plays from the first frame again: what was buffered is dropped and
    // the next Fill() decodes from the start.
    void Restart(bool theLooping);
    // Decodes until the buffer is full or a one-shot sound has ended. The
    // file is opened by the first call, so opening never costs the caller of
    // Restart anything.
    void Fill();
    // Copies up to theFrames stereo frames into theOut and returns how many.
    // theEnded is set once a one-shot sound (or a file that failed) has
    // delivered its last frame; fewer frames without it mean the feeder is
    // behind, and the next call goes on where this one stopped.
    int Read(int16_t* theOut, int theFrames, bool& theEnded);

    const std::string& Path() const { return mPath; }

private:
    static constexpr int DECODE_FRAMES = 1024;
    static constexpr int SCRATCH_FRAMES = 4096;

    // Feeder side.
    bool StartOver();
    void DecodeMore(bool theLooping);
    int Convert(int16_t* theOut, int theFrames);
    void Append(const int16_t* theFrames, int theCount);

    const std::string mPath;
    const int32_t mOutputRate;

    // Guarded by mLock: the buffer and what the owner asked for.
    std::mutex mLock;
    std::vector<int16_t> mBuffer;
    int mReadFrame = 0;
    int mBufferedFrames = 0;
    uint64_t mGeneration = 0;
    bool mLooping = false;
    bool mEnded = false;

    // Feeder only, under mFillLock.
    std::mutex mFillLock;
    OggDecoder mDecoder;
    bool mOpened = false;
    bool mFailed = false;
    uint64_t mFilledGeneration = UINT64_MAX;
    std::vector<int16_t> mRaw;     // one piece as the file has it
    std::vector<int16_t> mPending; // decoded stereo frames not yet converted
    int mPendingFrames = 0;
    uint64_t mPosition = 0; // in pending frames, 32.32 fixed point
    uint64_t mStep = 0;
    bool mSourceEnded = false;
    bool mLoopedWithoutSound = false;
    std::vector<int16_t> mScratch;
};
} // namespace Rada
