// Ogg Vorbis decoding, and robustness against damaged streams (run under the
// sanitizers in the sanitizer build).
#include "sound/OggFile.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
constexpr long RATE = 22050;
constexpr int FRAMES = 4410;

std::vector<int16_t> AsSamples(const PcmData& thePcm)
{
    std::vector<int16_t> samples(thePcm.Bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(thePcm.Bytes[2 * i] | (thePcm.Bytes[2 * i + 1] << 8));
    return samples;
}
} // namespace

TEST(OggFile, DecodesChannelsRateAndSamples)
{
    for (int channels : {1, 2})
    {
        SCOPED_TRACE(channels);
        const std::vector<float> source = Sine(channels, RATE, 440.0, FRAMES);
        const Bytes ogg = EncodeOgg(channels, RATE, source);
        PcmData pcm;
        ASSERT_TRUE(OggFile::Decode(ogg.data(), ogg.size(), pcm));
        EXPECT_EQ(pcm.Channels, channels);
        EXPECT_EQ(pcm.Rate, RATE);
        EXPECT_EQ(pcm.BitsPerSample, 16);
        ASSERT_EQ(pcm.FrameCount(), FRAMES);

        // Lossy, but close to the source: compare the error with the signal.
        const std::vector<int16_t> decoded = AsSamples(pcm);
        double error = 0.0, signal = 0.0;
        for (size_t i = 0; i < decoded.size(); ++i)
        {
            const double expected = source[i] * 32767.0;
            error += (decoded[i] - expected) * (decoded[i] - expected);
            signal += expected * expected;
        }
        EXPECT_LT(error, signal * 0.01);
    }
}

TEST(OggFile, DamagedStreamsFailOrDecodeWithinBounds)
{
    const Bytes ogg = EncodeOgg(2, RATE, Sine(2, RATE, 330.0, FRAMES));
    PcmData pcm;

    // Cut short anywhere: the headers alone must not decode; later cuts may
    // decode what is there, never more than the whole.
    for (size_t length = 0; length < ogg.size(); length += 37)
    {
        const bool decoded = OggFile::Decode(ogg.data(), length, pcm);
        if (length < 64)
        {
            EXPECT_FALSE(decoded) << length;
        }
        if (decoded)
        {
            EXPECT_LE(pcm.FrameCount(), FRAMES) << length;
        }
    }

    // Random bytes overwritten.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round)
    {
        Bytes damaged = ogg;
        for (int i = 0; i < 8; ++i)
            damaged[random() % damaged.size()] = uint8_t(random());
        if (OggFile::Decode(damaged.data(), damaged.size(), pcm))
        {
            EXPECT_EQ(pcm.Bytes.size() % size_t(pcm.BlockAlign()), 0u);
        }
    }

    const Bytes noise = []
    {
        Bytes bytes(4096);
        std::mt19937 source(11);
        for (uint8_t& byte : bytes)
            byte = uint8_t(source());
        return bytes;
    }();
    EXPECT_FALSE(OggFile::Decode(noise.data(), noise.size(), pcm));
}
