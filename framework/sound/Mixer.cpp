/*
 * Sums the playing channels into a 32-bit accumulator, block by block, and clips the result to 16
 * bits. A channel is reserved, given its levels, played and released; ReserveChannel resets the
 * slot, so levels set before it are lost. Control calls update channel fields, gains and steps
 * under mLock, and Mix reads them under the same lock, so the inner loops need only integer
 * arithmetic. mLock is not recursive: the private helpers that touch channels expect it to be held
 * and must not call public methods that take it.
 */
#include "sound/Mixer.h"

#include "sound/SoundSample.h"
#include "sound/SoundStream.h"

#include "vpwMath.h"

#include <algorithm>
#include <cmath>

namespace Rada
{
namespace
{
// One whole frame in the 32.32 fixed-point format of Position and Step.
constexpr uint64_t ONE = uint64_t(1) << 32;

// A loudness of 0.5 gives 16384. The upper limit keeps a 16-bit sample times a gain within 2^30,
// which fits an int32_t.
int32_t ToGain(double theLoudness)
{
    return int32_t(std::clamp(Round(theLoudness * Mixer::UNITY_GAIN), 0.0, double(Mixer::UNITY_GAIN)));
}

int16_t Clip(int32_t theValue)
{
    return int16_t(std::clamp(theValue, -32768, 32767));
}
} // namespace

// The rate is at least 1 because StepFor divides by it.
Mixer::Mixer(int32_t theOutputRate) : mOutputRate(std::max(theOutputRate, 1)) {}

void Mixer::SetOutputRate(int32_t theRate)
{
    std::lock_guard<std::mutex> lock(mLock);
    mOutputRate = std::max(theRate, 1);
    // Positions count frames of the sample, not of the output, so they stay valid and only the
    // steps are computed again.
    for (Channel& channel : mChannels)
        if (channel.Sample != nullptr)
            channel.Step = StepFor(channel.Sample);
}

int32_t Mixer::OutputRate() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mOutputRate;
}

int Mixer::ReserveChannel(const SoundSample* theSample, std::shared_ptr<SoundStream> theStream)
{
    std::shared_ptr<SoundStream> finished; // a stream that played out on this channel, freed after the lock
    std::lock_guard<std::mutex> lock(mLock);
    for (int i = 0; i < CHANNEL_COUNT; ++i)
    {
        Channel& channel = mChannels[size_t(i)];
        // A released one-shot that still sounds is unreserved but playing, so it is not taken
        // before its end.
        if (!channel.Reserved && !channel.Playing)
        {
            finished = DetachStream(i);
            channel = Channel();
            channel.Reserved = true;
            channel.Sample = theSample;
            // get() must come before the move below, which empties theStream.
            channel.Stream = theStream.get();
            mStreams[size_t(i)] = std::move(theStream);
            UpdateGains(channel);
            return i;
        }
    }
    return -1;
}

void Mixer::ReleaseChannel(int theChannel)
{
    if (!IsValid(theChannel))
        return;
    // Declared before the lock and therefore destroyed after it, so the stream is not freed while
    // Mix may be waiting.
    std::shared_ptr<SoundStream> finished;
    std::lock_guard<std::mutex> lock(mLock);
    Channel& channel = mChannels[size_t(theChannel)];
    channel.Reserved = false;
    if (channel.Looping)
        channel.Playing = false;
    // A one-shot stream plays on; its stream goes when the channel is taken again.
    if (!channel.Playing)
        finished = DetachStream(theChannel);
}

// Clears the raw and the owning pointer together, so that Mix cannot reach a stream that is about
// to be freed. mLock must be held.
std::shared_ptr<SoundStream> Mixer::DetachStream(int theChannel)
{
    mChannels[size_t(theChannel)].Stream = nullptr;
    return std::move(mStreams[size_t(theChannel)]);
}

void Mixer::Play(int theChannel, bool theLooping)
{
    if (!IsValid(theChannel))
        return;
    std::lock_guard<std::mutex> lock(mLock);
    Channel& channel = mChannels[size_t(theChannel)];
    channel.Position = 0;
    channel.Step = StepFor(channel.Sample);
    channel.Looping = theLooping;
    // A sample without frames must not start: when looping, MixChannel would take the position
    // modulo zero.
    if (channel.Stream != nullptr)
    {
        channel.Stream->Restart(theLooping);
        channel.Playing = true;
    }
    else
        channel.Playing =
            channel.Sample != nullptr && channel.Sample->Frames() > 0 && !channel.Sample->IsStreamed();
}

void Mixer::Stop(int theChannel)
{
    if (!IsValid(theChannel))
        return;
    std::lock_guard<std::mutex> lock(mLock);
    // The reservation and the stream stay, so Play can start the channel again from the beginning.
    mChannels[size_t(theChannel)].Playing = false;
}

bool Mixer::IsPlaying(int theChannel) const
{
    if (!IsValid(theChannel))
        return false;
    std::lock_guard<std::mutex> lock(mLock);
    return mChannels[size_t(theChannel)].Playing;
}

void Mixer::SetLevels(int theChannel, const ChannelLevels& theLevels)
{
    if (!IsValid(theChannel))
        return;
    std::lock_guard<std::mutex> lock(mLock);
    Channel& channel = mChannels[size_t(theChannel)];
    channel.Levels = theLevels;
    UpdateGains(channel);
}

void Mixer::SetMasterVolume(double theVolume)
{
    std::lock_guard<std::mutex> lock(mLock);
    mMasterVolume = theVolume;
    for (Channel& channel : mChannels)
        UpdateGains(channel);
}

double Mixer::MasterVolume() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mMasterVolume;
}

void Mixer::StopSample(const SoundSample* theSample)
{
    std::array<std::shared_ptr<SoundStream>, CHANNEL_COUNT> stopped; // freed after the lock
    std::lock_guard<std::mutex> lock(mLock);
    for (int i = 0; i < CHANNEL_COUNT; ++i)
    {
        Channel& channel = mChannels[size_t(i)];
        if (channel.Sample == theSample)
        {
            // The channel stays reserved if it was; with Sample null, a later Play finds nothing
            // to play instead of a freed sample.
            channel.Playing = false;
            channel.Sample = nullptr;
            stopped[size_t(i)] = DetachStream(i);
        }
    }
}

int Mixer::FreeChannelCount() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return int(std::count_if(mChannels.begin(), mChannels.end(),
                             [](const Channel& theChannel)
                             { return !theChannel.Reserved && !theChannel.Playing; }));
}

std::array<int32_t, 2> Mixer::Gains(const ChannelLevels& theLevels, double theMasterVolume)
{
    double loudness = theLevels.BaseVolume * theLevels.Volume;
    if (!theLevels.Music)
        loudness *= theMasterVolume;
    loudness = std::clamp(loudness, 0.0, 1.0);
    const int32_t pan = std::clamp(theLevels.Pan, -PAN_LIMIT, PAN_LIMIT);
    // The far side loses |pan| hundredths of a decibel.
    const double far = std::pow(10.0, -std::abs(pan) / 2000.0);
    // At full loudness a pan of 2000 makes far 0.1, so the left gain is 3277 and the right 32768.
    // At the limit of 10000 the far side rounds to 0.
    return {ToGain(loudness * (pan > 0 ? far : 1.0)), ToGain(loudness * (pan < 0 ? far : 1.0))};
}

void Mixer::UpdateGains(Channel& theChannel) const
{
    const std::array<int32_t, 2> gains = Gains(theChannel.Levels, mMasterVolume);
    theChannel.GainLeft = gains[0];
    theChannel.GainRight = gains[1];
}

// A 22050 Hz sample at an output rate of 44100 gets a step of 2^31, half a frame. Equal rates give
// exactly ONE, which selects the copying path in MixChannel.
uint64_t Mixer::StepFor(const SoundSample* theSample) const
{
    if (theSample == nullptr)
        return ONE;
    return (uint64_t(theSample->Rate()) << 32) / uint64_t(mOutputRate);
}

void Mixer::Mix(int16_t* theOut, int theFrames)
{
    std::lock_guard<std::mutex> lock(mLock);
    while (theFrames > 0)
    {
        // The scratch arrays hold 256 frames, so a request for 600 is mixed as 256, 256 and 88.
        const int frames = std::min(theFrames, BLOCK_FRAMES);
        std::fill(mAccumulator.begin(), mAccumulator.begin() + 2 * frames, 0);
        for (Channel& channel : mChannels)
        {
            if (!channel.Playing)
                continue;
            if (channel.Stream != nullptr)
                MixStream(channel, mAccumulator.data(), frames);
            else
                MixChannel(channel, mAccumulator.data(), frames);
        }
        // Clipping waits until all channels are summed, so 30000 + 10000 - 10000 stays 30000. The
        // sum of 32 channels, each at most 32768 in size, is far within an int32_t.
        for (int i = 0; i < 2 * frames; ++i)
            theOut[i] = Clip(mAccumulator[size_t(i)]);
        theOut += 2 * frames;
        theFrames -= frames;
    }
}

void Mixer::FillStreams()
{
    // References of our own, so that a stream released meanwhile stays whole
    // until its decoding here is done.
    std::array<std::shared_ptr<SoundStream>, CHANNEL_COUNT> playing;
    {
        std::lock_guard<std::mutex> lock(mLock);
        for (size_t i = 0; i < mChannels.size(); ++i)
            if (mChannels[i].Playing && mStreams[i] != nullptr)
                playing[i] = mStreams[i];
    }
    for (const std::shared_ptr<SoundStream>& stream : playing)
        if (stream != nullptr)
            stream->Fill();
}

void Mixer::MixStream(Channel& theChannel, int32_t* theAccumulator, int theFrames)
{
    // The stream is already stereo at the output rate. Frames it does not
    // have yet stay silent; the next buffer continues where this one ended.
    bool ended = false;
    const int count = theChannel.Stream->Read(mStreamFrames.data(), theFrames, ended);
    const int32_t gainLeft = theChannel.GainLeft;
    const int32_t gainRight = theChannel.GainRight;
    for (int i = 0; i < count; ++i)
    {
        theAccumulator[2 * i] += (mStreamFrames[size_t(2 * i)] * gainLeft) >> 15;
        theAccumulator[2 * i + 1] += (mStreamFrames[size_t(2 * i + 1)] * gainRight) >> 15;
    }
    // Only the flag changes; the stream stays in mStreams until the channel is released, reserved
    // again or loses its sample, so no stream is freed here inside Mix.
    if (ended)
        theChannel.Playing = false;
}

void Mixer::MixChannel(Channel& theChannel, int32_t* theAccumulator, int theFrames) const
{
    const int16_t* data = theChannel.Sample->Data();
    const uint32_t frames = theChannel.Sample->Frames();
    const bool stereo = theChannel.Sample->Channels() == 2;
    const int32_t gainLeft = theChannel.GainLeft;
    const int32_t gainRight = theChannel.GainRight;
    const uint64_t end = uint64_t(frames) << 32;
    const uint64_t step = theChannel.Step;
    uint64_t position = theChannel.Position;

    int i = 0;
    while (i < theFrames)
    {
        // A one-shot that ends exactly with a block is marked as stopped only when the next block
        // begins.
        if (position >= end)
        {
            if (!theChannel.Looping)
            {
                theChannel.Playing = false;
                break;
            }
            // The overshoot is kept so that the loop does not drift: with 100 frames, position
            // 100.25 continues at 0.25.
            position %= end;
        }
        if (step == ONE)
        {
            // Same rate: copy whole frames up to the end of the sample or block.
            uint32_t index = uint32_t(position >> 32);
            // index is below frames here, so count is at least 1 and the loop always advances.
            const int count = int(std::min<uint64_t>(uint64_t(theFrames - i), frames - index));
            int32_t* out = theAccumulator + 2 * i;
            if (stereo)
                for (int k = 0; k < count; ++k, ++index)
                {
                    out[2 * k] += (data[2 * index] * gainLeft) >> 15;
                    out[2 * k + 1] += (data[2 * index + 1] * gainRight) >> 15;
                }
            else
                for (int k = 0; k < count; ++k, ++index)
                {
                    out[2 * k] += (data[index] * gainLeft) >> 15;
                    out[2 * k + 1] += (data[index] * gainRight) >> 15;
                }
            i += count;
            position += uint64_t(count) << 32;
            continue;
        }
        // Other rates: linear interpolation towards the next frame (the first
        // one again when looping, the same one at the very end).
        const uint32_t index = uint32_t(position >> 32);
        const uint32_t next = index + 1 < frames ? index + 1 : (theChannel.Looping ? 0 : index);
        const int32_t fraction = int32_t((position >> 17) & 0x7FFF); // 15 bits: no overflow below
        // For mono, width - 1 is 0, so both sides read the same sample.
        const int width = stereo ? 2 : 1;
        const int32_t left0 = data[index * width], left1 = data[next * width];
        const int32_t right0 = data[index * width + width - 1], right1 = data[next * width + width - 1];
        // Halfway between samples of 100 and 200, fraction is 16384 and the result is 150.
        const int32_t left = left0 + (((left1 - left0) * fraction) >> 15);
        const int32_t right = right0 + (((right1 - right0) * fraction) >> 15);
        theAccumulator[2 * i] += (left * gainLeft) >> 15;
        theAccumulator[2 * i + 1] += (right * gainRight) >> 15;
        ++i;
        position += step;
    }
    // Stored with its fraction, so the next block resumes between the same two frames without a
    // jump.
    theChannel.Position = position;
}
} // namespace Rada
