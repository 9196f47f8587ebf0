// SoundSample: one loaded sound in the form the mixer reads. Short sounds
// hold their 16-bit signed samples, one or two channels interleaved, at the
// file's own rate (the mixer converts the rate while mixing). Long sounds are
// streamed: the sample holds only the file to decode while playing and its
// format, and every channel that plays it gets a SoundStream of its own.
// Immutable once made, so the audio thread reads it without locks while the
// sound manager keeps it alive.
#pragma once

#include "sound/PcmData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rada
{
class SoundSample
{
public:
    SoundSample(int32_t theChannels, int32_t theRate, std::vector<int16_t> theSamples);

    // 8-bit samples are widened; files with more than two channels keep the
    // first two (front left and right).
    static std::unique_ptr<SoundSample> FromPcm(const PcmData& thePcm);
    // A sound played from theStreamPath while it plays, theFrames long.
    static std::unique_ptr<SoundSample> Streamed(std::string theStreamPath, int32_t theChannels,
                                                 int32_t theRate, uint32_t theFrames);

    int32_t Channels() const { return mChannels; }
    int32_t Rate() const { return mRate; }
    uint32_t Frames() const { return mFrames; }
    // The samples; none for a streamed sound.
    const int16_t* Data() const { return mSamples.data(); }
    bool IsStreamed() const { return !mStreamPath.empty(); }
    const std::string& StreamPath() const { return mStreamPath; }

private:
    int32_t mChannels;
    int32_t mRate;
    uint32_t mFrames;
    std::vector<int16_t> mSamples;
    std::string mStreamPath;
};
} // namespace Rada
