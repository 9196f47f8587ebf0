/*
 * Carries a long sound from its file to the audio thread through a ring of stereo frames. Fill has
 * DecodeMore put file frames into mPending, Convert resample them into mScratch, and Append copy
 * the result into the ring that Read empties. Restart only resets the ring and raises a generation
 * number; Fill notices the change and rewinds the decoder itself, so the decoder stays with the
 * feeder.
 */
#include "sound/SoundStream.h"

#include <algorithm>
#include <cstring>

namespace Rada
{
SoundStream::SoundStream(std::string thePath, int32_t theOutputRate)
    : mPath(std::move(thePath)), mOutputRate(std::max(theOutputRate, 1)), mBuffer(size_t(2 * BUFFER_FRAMES)),
      mRaw(size_t(DECODE_FRAMES * OggDecoder::MAX_CHANNELS)), mPending(size_t(2 * (DECODE_FRAMES + 2))),
      mScratch(size_t(2 * SCRATCH_FRAMES))
{
}

void SoundStream::Restart(bool theLooping)
{
    std::lock_guard<std::mutex> lock(mLock);
    ++mGeneration;
    mLooping = theLooping;
    mReadFrame = 0;
    mBufferedFrames = 0;
    mEnded = false;
}

int SoundStream::Read(int16_t* theOut, int theFrames, bool& theEnded)
{
    std::lock_guard<std::mutex> lock(mLock);
    const int count = std::clamp(theFrames, 0, mBufferedFrames);
    // At most two pieces: up to the end of the ring, then from its start.
    const int first = std::min(count, BUFFER_FRAMES - mReadFrame);
    std::memcpy(theOut, mBuffer.data() + 2 * mReadFrame, size_t(first) * 2 * sizeof(int16_t));
    std::memcpy(theOut + 2 * first, mBuffer.data(), size_t(count - first) * 2 * sizeof(int16_t));
    mReadFrame = (mReadFrame + count) % BUFFER_FRAMES;
    mBufferedFrames -= count;
    // The end is reported only when the ring is drained too, so the last buffered frames are still
    // played.
    theEnded = mEnded && mBufferedFrames == 0;
    return count;
}

void SoundStream::Fill()
{
    std::lock_guard<std::mutex> fillLock(mFillLock);
    uint64_t generation = 0;
    bool looping = false;
    int space = 0;
    {
        std::lock_guard<std::mutex> lock(mLock);
        generation = mGeneration;
        looping = mLooping;
        space = BUFFER_FRAMES - mBufferedFrames;
        // A run that has ended stays idle until Restart raises the generation.
        if (generation == mFilledGeneration && mEnded)
            return;
    }
    // mFilledGeneration starts at UINT64_MAX, so the first Fill also gets here and opens the file.
    if (generation != mFilledGeneration)
    {
        mFilledGeneration = generation;
        mFailed = !StartOver();
    }
    while (space > 0)
    {
        // Zero frames mean one of three things: the run failed, the source is used up, or Convert
        // needs more input. Only the last goes back to decode more; the other two end the run
        // below.
        const int count = mFailed ? 0 : Convert(mScratch.data(), std::min(space, SCRATCH_FRAMES));
        if (count == 0 && !mFailed && !mSourceEnded)
        {
            DecodeMore(looping);
            continue;
        }
        std::lock_guard<std::mutex> lock(mLock);
        if (mGeneration != generation)
            return; // restarted meanwhile: this sound belongs to the old run
        if (count == 0)
        {
            mEnded = true;
            return;
        }
        Append(mScratch.data(), count);
        // Worked out afresh, since Read may have taken frames while this thread was decoding.
        space = BUFFER_FRAMES - mBufferedFrames;
    }
}

bool SoundStream::StartOver()
{
    mPendingFrames = 0;
    mPosition = 0;
    mSourceEnded = false;
    mLoopedWithoutSound = false;
    if (!mOpened)
    {
        mOpened = true;
        if (!mDecoder.OpenFile(mPath))
            return false;
        // File frames per output frame in 32.32 fixed point: 22050 Hz played at 44100 Hz gives
        // 0x80000000, half a frame per step.
        mStep = (uint64_t(mDecoder.Rate()) << 32) / uint64_t(mOutputRate);
        return true;
    }
    return mDecoder.SeekToFrame(0);
}

void SoundStream::DecodeMore(bool theLooping)
{
    // Frames before the one being converted are done with.
    const int done = int(std::min<uint64_t>(mPosition >> 32, uint64_t(mPendingFrames)));
    std::memmove(mPending.data(), mPending.data() + 2 * done,
                 size_t(mPendingFrames - done) * 2 * sizeof(int16_t));
    mPendingFrames -= done;
    mPosition -= uint64_t(done) << 32;

    // Limits the read to the room left in mPending, which holds DECODE_FRAMES + 2 frames.
    const int got = mDecoder.Read(mRaw.data(), std::min(DECODE_FRAMES, DECODE_FRAMES + 2 - mPendingFrames));
    if (got < 0)
    {
        mFailed = true;
        return;
    }
    if (got == 0)
    {
        // Back to the loop start; a loop that yields nothing is a broken file.
        if (!theLooping)
            mSourceEnded = true;
        else if (mLoopedWithoutSound || !mDecoder.SeekToFrame(mDecoder.LoopStart()))
            mFailed = true;
        else
            mLoopedWithoutSound = true;
        return;
    }
    // Sound arrived since the last jump back, so the next end of file may loop again.
    mLoopedWithoutSound = false;
    const int channels = mDecoder.Channels();
    for (int i = 0; i < got; ++i)
    {
        const int16_t* frame = mRaw.data() + size_t(i) * size_t(channels);
        mPending[size_t(2 * (mPendingFrames + i))] = frame[0];
        mPending[size_t(2 * (mPendingFrames + i) + 1)] = frame[channels > 1 ? 1 : 0];
    }
    mPendingFrames += got;
}

int SoundStream::Convert(int16_t* theOut, int theFrames)
{
    int count = 0;
    while (count < theFrames)
    {
        const uint64_t index = mPosition >> 32;
        const int32_t fraction = int32_t((mPosition >> 17) & 0x7FFF); // 15 bits, as the mixer
        if (index >= uint64_t(mPendingFrames))
            break;
        // Between two frames the next one is needed; the very last frame of
        // a one-shot sound leans on itself.
        uint64_t next = index;
        if (fraction != 0)
        {
            if (index + 1 < uint64_t(mPendingFrames))
                next = index + 1;
            else if (!mSourceEnded)
                break;
        }
        for (int side = 0; side < 2; ++side)
        {
            const int32_t from = mPending[size_t(2 * index) + size_t(side)];
            const int32_t to = mPending[size_t(2 * next) + size_t(side)];
            // Halfway (16384) between 100 and 200 gives 150. With a 15-bit fraction even the
            // widest step, 65535 * 32767, still fits in 32 bits.
            theOut[2 * count + side] = int16_t(from + (((to - from) * fraction) >> 15));
        }
        ++count;
        mPosition += mStep;
    }
    return count;
}

// Needs mLock held and theCount no larger than the free space. Fill ensures both: between its
// measuring the space and this call, Read can only add room, and a Restart is caught by the
// generation check.
void SoundStream::Append(const int16_t* theFrames, int theCount)
{
    const int write = (mReadFrame + mBufferedFrames) % BUFFER_FRAMES;
    const int first = std::min(theCount, BUFFER_FRAMES - write);
    std::memcpy(mBuffer.data() + 2 * write, theFrames, size_t(first) * 2 * sizeof(int16_t));
    std::memcpy(mBuffer.data(), theFrames + 2 * first, size_t(theCount - first) * 2 * sizeof(int16_t));
    mBufferedFrames += theCount;
}
} // namespace Rada
