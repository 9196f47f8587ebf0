// Mixer: 32 playing channels mixed into 16-bit stereo at the output rate.
// Each channel plays one SoundSample, once or looping, with its own loudness
// and pan; the sample's rate and channel count are converted while mixing
// (linear interpolation, mono to both sides). A streamed sample plays from
// the channel's SoundStream, which FillStreams() keeps decoding ahead.
//
// Threads: the audio device calls Mix() from its own thread and FillStreams()
// from its feeder thread; every other operation belongs to the main or
// loading thread. All share one short lock: the main thread holds it only to
// change a few fields, Mix() holds it for one buffer without allocating, and
// FillStreams() only while it picks the streams to decode (decoding runs
// outside it). A sample must outlive every channel playing it: call
// StopSample() before freeing one.
//
// Loudness: an effect plays at base volume x master volume x volume, music at
// base volume x volume. Pan is in hundredths of a decibel (-10000 full left,
// 10000 full right): the far side is attenuated by |pan| / 100 dB.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Rada
{
class SoundSample;
class SoundStream;

struct ChannelLevels
{
    double BaseVolume = 1.0;
    double Volume = 1.0;
    bool Music = false;
    int32_t Pan = 0;
};

class Mixer
{
public:
    static constexpr int CHANNEL_COUNT = 32;
    static constexpr int32_t PAN_LIMIT = 10000;
    // Gains are fixed point: this value is full loudness.
    static constexpr int32_t UNITY_GAIN = 1 << 15;

    explicit Mixer(int32_t theOutputRate = 44100);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Set before the device starts pulling (the device may grant another rate).
    void SetOutputRate(int32_t theRate);
    int32_t OutputRate() const;

    // A channel that is neither reserved nor playing becomes reserved for the
    // caller, holding theSample (none for a silent channel) and, for a
    // streamed sample, theStream to play it from; -1 when all are taken.
    int ReserveChannel(const SoundSample* theSample, std::shared_ptr<SoundStream> theStream = nullptr);
    // Gives the channel back; a one-shot sound plays to its end, a looping one stops.
    void ReleaseChannel(int theChannel);
    // Plays the channel's sample from its start (nothing once StopSample took
    // it, or for a streamed sample without a stream).
    void Play(int theChannel, bool theLooping);
    void Stop(int theChannel);
    bool IsPlaying(int theChannel) const;
    void SetLevels(int theChannel, const ChannelLevels& theLevels);
    // The sound volume: applies at once to every effect, playing or not.
    void SetMasterVolume(double theVolume);
    double MasterVolume() const;
    // Stops every channel that holds theSample and takes it from them.
    void StopSample(const SoundSample* theSample);
    int FreeChannelCount() const;

    // Audio thread: writes theFrames stereo frames (left, right) to theOut.
    void Mix(int16_t* theOut, int theFrames);
    // Feeder thread: tops up the stream of every channel that plays one.
    void FillStreams();

    // The fixed-point gains of a channel at the given levels (left, right).
    static std::array<int32_t, 2> Gains(const ChannelLevels& theLevels, double theMasterVolume);

private:
    static constexpr int BLOCK_FRAMES = 256;

    struct Channel
    {
        const SoundSample* Sample = nullptr;
        SoundStream* Stream = nullptr; // owned by mStreams
        uint64_t Position = 0;         // in frames of the sample, 32.32 fixed point
        uint64_t Step = 0;
        ChannelLevels Levels;
        int32_t GainLeft = UNITY_GAIN;
        int32_t GainRight = UNITY_GAIN;
        bool Looping = false;
        bool Playing = false;
        bool Reserved = false;
    };

    bool IsValid(int theChannel) const { return theChannel >= 0 && theChannel < CHANNEL_COUNT; }
    void UpdateGains(Channel& theChannel) const;
    uint64_t StepFor(const SoundSample* theSample) const;
    void MixChannel(Channel& theChannel, int32_t* theAccumulator, int theFrames) const;
    void MixStream(Channel& theChannel, int32_t* theAccumulator, int theFrames);
    // Takes the channel's stream away; the caller frees it outside the lock.
    std::shared_ptr<SoundStream> DetachStream(int theChannel);

    mutable std::mutex mLock;
    int32_t mOutputRate;
    double mMasterVolume = 1.0;
    std::array<Channel, CHANNEL_COUNT> mChannels;
    std::array<int32_t, BLOCK_FRAMES * 2> mAccumulator{};
    // The streams of the channels, index for index; only the main thread
    // replaces them, and the feeder holds its own references while decoding.
    std::array<std::shared_ptr<SoundStream>, CHANNEL_COUNT> mStreams;
    std::array<int16_t, BLOCK_FRAMES * 2> mStreamFrames{};
};
} // namespace Rada
