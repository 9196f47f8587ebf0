// The mixer's output for known inputs, checked sample by sample on small
// buffers: loudness, pan, clipping, rate and channel conversion, looping and
// the channel pool.
#include "sound/Mixer.h"
#include "sound/SoundSample.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Rada;

namespace
{
// The mixer's output rate. Samples at the same rate map one frame to one frame, which keeps the
// expected values free of interpolation.
constexpr int32_t RATE = 8000;

// One sound to be played in a case, with the levels its channel gets.
struct Voice
{
    int32_t Channels;
    int32_t Rate;
    // Interleaved left, right when Channels is 2.
    std::vector<int16_t> Samples;
    ChannelLevels Levels;
};

struct MixCase
{
    const char* Name;
    double Master;
    std::vector<Voice> Voices;
    // Its length also sets how many frames are mixed. Most cases expect a silent frame at the end,
    // to show that the sound stops.
    std::vector<int16_t> Expected; // interleaved left, right
};

// Pan is in hundredths of a decibel, negative to the left; -10000 and 10000 silence the far side
// completely.
ChannelLevels Levels(double theBase, double theVolume, bool theMusic = false, int32_t thePan = 0)
{
    ChannelLevels levels;
    levels.BaseVolume = theBase;
    levels.Volume = theVolume;
    levels.Music = theMusic;
    levels.Pan = thePan;
    return levels;
}

// Effects multiply all three volumes: 8000 * 0.5 * 0.5 * 0.5 = 1000. Music leaves the master out:
// 8000 * 0.5 * 0.5 = 2000. Voices are summed before clipping, so 30000 + 30000 gives 32767. At
// half rate the position moves by 0.5 per output frame: between 0 and 1000 lies 500, and position
// 2.5 has no next frame, so 2000 is held once more. At double rate it moves by 2, giving 10, 30,
// 50.
std::vector<MixCase> MixCases()
{
    // Pan 602 is 6.02 dB: the far side gets Round(32768 * 10^-0.301) = 16385,
    // so 1000 becomes 1000 * 16385 / 32768 = 500.04, rounded down.
    return {
        {"unity mono goes to both sides",
         1.0,
         {{1, RATE, {1000, -2000, 32767}, Levels(1, 1)}},
         {1000, 1000, -2000, -2000, 32767, 32767, 0, 0}},
        {"stereo keeps its sides",
         1.0,
         {{2, RATE, {100, -100, 200, -200}, Levels(1, 1)}},
         {100, -100, 200, -200, 0, 0}},
        {"volume halves", 1.0, {{1, RATE, {1000, -1000}, Levels(1, 0.5)}}, {500, 500, -500, -500, 0, 0}},
        {"base x master x volume for effects",
         0.5,
         {{1, RATE, {8000}, Levels(0.5, 0.5)}},
         {1000, 1000, 0, 0}},
        {"music ignores the master volume",
         0.25,
         {{1, RATE, {8000}, Levels(0.5, 0.5, true)}},
         {2000, 2000, 0, 0}},
        {"silent at master 0", 0.0, {{1, RATE, {8000}, Levels(1, 1)}}, {0, 0, 0, 0}},
        {"full left", 1.0, {{1, RATE, {1000}, Levels(1, 1, false, -10000)}}, {1000, 0, 0, 0}},
        {"full right", 1.0, {{1, RATE, {1000}, Levels(1, 1, false, 10000)}}, {0, 1000, 0, 0}},
        {"pan beyond the range is full",
         1.0,
         {{1, RATE, {1000}, Levels(1, 1, false, 20000)}},
         {0, 1000, 0, 0}},
        {"6 dB right", 1.0, {{1, RATE, {1000}, Levels(1, 1, false, 602)}}, {500, 1000, 0, 0}},
        {"6 dB left", 1.0, {{1, RATE, {1000}, Levels(1, 1, false, -602)}}, {1000, 500, 0, 0}},
        {"loudness above 1 is capped", 1.0, {{1, RATE, {1000}, Levels(3, 1)}}, {1000, 1000, 0, 0}},
        {"voices add up",
         1.0,
         {{1, RATE, {1000, 1000}, Levels(1, 1)}, {2, RATE, {-300, 300, 50, 60}, Levels(1, 1)}},
         {700, 1300, 1050, 1060, 0, 0}},
        {"clipped at the top",
         1.0,
         {{1, RATE, {30000, 100}, Levels(1, 1)}, {1, RATE, {30000, 100}, Levels(1, 1)}},
         {32767, 32767, 200, 200}},
        {"clipped at the bottom",
         1.0,
         {{1, RATE, {-30000}, Levels(1, 1)}, {1, RATE, {-30000}, Levels(1, 1)}},
         {-32768, -32768, 0, 0}},
        {"half rate is interpolated, the end held",
         1.0,
         {{1, RATE / 2, {0, 1000, 2000}, Levels(1, 1)}},
         {0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 2000, 2000, 0, 0}},
        {"double rate skips every other frame",
         1.0,
         {{1, RATE * 2, {10, 20, 30, 40, 50}, Levels(1, 1)}},
         {10, 10, 30, 30, 50, 50, 0, 0}},
    };
}
} // namespace

TEST(Mixer, OutputForKnownInputs)
{
    for (const MixCase& test : MixCases())
    {
        SCOPED_TRACE(test.Name);
        Mixer mixer(RATE);
        mixer.SetMasterVolume(test.Master);
        // The mixer is given plain pointers. Holding each sample through a unique_ptr keeps its
        // address fixed while the vector grows.
        std::vector<std::unique_ptr<SoundSample>> samples;
        for (const Voice& voice : test.Voices)
        {
            samples.push_back(std::make_unique<SoundSample>(voice.Channels, voice.Rate, voice.Samples));
            const int channel = mixer.ReserveChannel(samples.back().get());
            ASSERT_GE(channel, 0);
            mixer.SetLevels(channel, voice.Levels);
            mixer.Play(channel, false);
        }
        // The odd fill value shows any frame the mixer leaves unwritten; silence has to be written
        // as zeros too.
        std::vector<int16_t> out(test.Expected.size(), 12345);
        // Mix counts frames, and each has a left and a right value, hence the half.
        mixer.Mix(out.data(), int(out.size() / 2));
        EXPECT_EQ(out, test.Expected);
    }
}

TEST(Mixer, LoopingWrapsAndOneShotsEnd)
{
    Mixer mixer(RATE);
    SoundSample loop(1, RATE, {1, 2, 3});
    SoundSample once(1, RATE, {100, 200});
    const int looping = mixer.ReserveChannel(&loop);
    const int oneShot = mixer.ReserveChannel(&once);
    mixer.Play(looping, true);
    mixer.Play(oneShot, false);

    std::vector<int16_t> out(14);
    mixer.Mix(out.data(), 7);
    // The first two frames are sums, 1 + 100 and 2 + 200. Then the one-shot is over and the loop
    // goes on alone with 3, 1, 2, 3, 1.
    EXPECT_EQ(out, (std::vector<int16_t>{101, 101, 202, 202, 3, 3, 1, 1, 2, 2, 3, 3, 1, 1}));
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_FALSE(mixer.IsPlaying(oneShot));

    // A later buffer carries on where the loop stood.
    mixer.Mix(out.data(), 2);
    // The seventh frame was the loop's 1, so 2 and 3 come next. Index 2 is the left side of the
    // second frame.
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[2], 3);
}

TEST(Mixer, SplitsLongBuffersWithoutLosingPosition)
{
    // Longer than the mixer's internal block, at a converted rate.
    std::vector<int16_t> ramp(2000);
    // The largest value is 1999 * 10 = 19990, which fits into 16 bits.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = int16_t(i * 10);
    SoundSample sample(1, RATE / 2, ramp);
    Mixer mixer(RATE);
    const int channel = mixer.ReserveChannel(&sample);
    mixer.Play(channel, false);
    std::vector<int16_t> out(2 * 1000);
    mixer.Mix(out.data(), 1000);
    // At half rate output frame n reads position n / 2, so its value is n * 5: frame 3 lies
    // between 10 and 20 and gives 15. A position lost or repeated between blocks would break the
    // line.
    for (int frame = 0; frame < 1000; ++frame)
        ASSERT_EQ(out[size_t(2 * frame)], frame * 5) << frame;
}

TEST(Mixer, MasterVolumeReachesPlayingEffectsAtOnce)
{
    Mixer mixer(RATE);
    SoundSample sample(1, RATE, std::vector<int16_t>(8, 4000));
    const int channel = mixer.ReserveChannel(&sample);
    mixer.Play(channel, false);
    mixer.ReleaseChannel(channel); // fire and forget: keeps playing
    std::vector<int16_t> out(2);
    mixer.Mix(out.data(), 1);
    EXPECT_EQ(out[0], 4000);
    // The released channel can no longer be addressed by its owner, yet the new master volume
    // applies from the next mixed frame: 4000 * 0.25 = 1000.
    mixer.SetMasterVolume(0.25);
    mixer.Mix(out.data(), 1);
    EXPECT_EQ(out[0], 1000);
}

TEST(Mixer, ChannelPool)
{
    Mixer mixer(RATE);
    SoundSample sample(1, RATE, {1, 1, 1, 1});
    std::vector<int> channels;
    for (int i = 0; i < Mixer::CHANNEL_COUNT; ++i)
        channels.push_back(mixer.ReserveChannel(&sample));
    // With every channel reserved the answer is -1, and no channel is taken from its holder.
    EXPECT_EQ(mixer.ReserveChannel(&sample), -1);
    EXPECT_EQ(mixer.FreeChannelCount(), 0);

    // A released one-shot keeps its channel until it ends; a released loop stops.
    mixer.Play(channels[0], false);
    mixer.ReleaseChannel(channels[0]);
    mixer.Play(channels[1], true);
    mixer.ReleaseChannel(channels[1]);
    EXPECT_FALSE(mixer.IsPlaying(channels[1]));
    // Only the stopped loop has given its channel back; the one-shot still occupies its own.
    EXPECT_EQ(mixer.FreeChannelCount(), 1);
    std::vector<int16_t> out(8);
    // Three of the sample's four frames are mixed, so the one-shot is still playing. The next two
    // frames run past its end, which frees the channel.
    mixer.Mix(out.data(), 3);
    EXPECT_TRUE(mixer.IsPlaying(channels[0]));
    mixer.Mix(out.data(), 2);
    EXPECT_FALSE(mixer.IsPlaying(channels[0]));
    EXPECT_EQ(mixer.FreeChannelCount(), 2);

    // The values just outside both ends of the channel range: calls with them are ignored.
    for (int invalid : {-1, Mixer::CHANNEL_COUNT})
    {
        mixer.Play(invalid, true);
        EXPECT_FALSE(mixer.IsPlaying(invalid));
    }
}

// StopSample detaches the sound from its channel as well as stopping it, so a later Play finds
// nothing to play.
TEST(Mixer, StopSampleSilencesEveryChannelHoldingIt)
{
    Mixer mixer(RATE);
    SoundSample first(1, RATE, {500, 500});
    SoundSample second(1, RATE, {7, 7});
    const int a = mixer.ReserveChannel(&first);
    const int b = mixer.ReserveChannel(&second);
    mixer.Play(a, true);
    mixer.Play(b, true);
    mixer.StopSample(&first);
    EXPECT_FALSE(mixer.IsPlaying(a));
    mixer.Play(a, true); // the channel no longer holds the sound
    EXPECT_FALSE(mixer.IsPlaying(a));
    std::vector<int16_t> out(2);
    mixer.Mix(out.data(), 1);
    // Only the second sound is heard; with the first still playing the sum would be 507.
    EXPECT_EQ(out[0], 7);
}
