/*
 * Turns decoded PCM into the form the mixer reads, or records where to stream a long sound from.
 * Both factories go through the constructor, which forces the channel count to 1 or 2 and the rate
 * to at least 1.
 */
#include "sound/SoundSample.h"

#include <algorithm>

namespace Rada
{
// The frame count is taken before the vector is moved from, because mFrames is declared ahead of
// mSamples; reordering those members would break it.
SoundSample::SoundSample(int32_t theChannels, int32_t theRate, std::vector<int16_t> theSamples)
    : mChannels(std::clamp(theChannels, 1, 2)), mRate(std::max(theRate, 1)),
      mFrames(uint32_t(theSamples.size() / size_t(mChannels))), mSamples(std::move(theSamples))
{
}

std::unique_ptr<SoundSample> SoundSample::FromPcm(const PcmData& thePcm)
{
    const int64_t frames = thePcm.FrameCount();
    const int32_t kept = std::min(thePcm.Channels, 2);
    const size_t bytesPerSample = size_t(thePcm.BitsPerSample / 8);
    std::vector<int16_t> samples(size_t(frames) * size_t(kept));
    for (int64_t frame = 0; frame < frames; ++frame)
    {
        const uint8_t* source = thePcm.Bytes.data() + size_t(frame) * size_t(thePcm.BlockAlign());
        for (int32_t channel = 0; channel < kept; ++channel)
        {
            const uint8_t* sample = source + size_t(channel) * bytesPerSample;
            // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512.
            // 16-bit samples are put together low byte first.
            samples[size_t(frame) * size_t(kept) + size_t(channel)] =
                bytesPerSample == 1 ? int16_t((sample[0] - 128) * 256)
                                    : int16_t(sample[0] | (sample[1] << 8));
        }
    }
    return std::make_unique<SoundSample>(kept, thePcm.Rate, std::move(samples));
}

std::unique_ptr<SoundSample> SoundSample::Streamed(std::string theStreamPath, int32_t theChannels,
                                                   int32_t theRate, uint32_t theFrames)
{
    auto sample = std::make_unique<SoundSample>(theChannels, theRate, std::vector<int16_t>());
    sample->mFrames = theFrames;
    sample->mStreamPath = std::move(theStreamPath);
    return sample;
}
} // namespace Rada
