// The audio thread must never allocate, streamed sounds included: this
// program's operator new counts the allocations made on a thread while it is
// being watched.
#include "sound/Mixer.h"
#include "sound/SoundSample.h"
#include "sound/SoundStream.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// The replacement operators below pair malloc with free; GCC's check takes
// them for the library's own new and delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
thread_local bool tWatched = false;
std::atomic<int> gWatchedAllocations{0};
} // namespace

void* operator new(std::size_t theSize)
{
    if (tWatched)
        ++gWatchedAllocations;
    if (void* memory = std::malloc(theSize != 0 ? theSize : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* theMemory) noexcept
{
    std::free(theMemory);
}
void operator delete(void* theMemory, std::size_t) noexcept
{
    std::free(theMemory);
}

TEST(MixerAllocation, MixingAllocatesNothing)
{
    using namespace Rada;
    Mixer mixer(44100);
    std::vector<std::unique_ptr<SoundSample>> samples;
    for (int voice = 0; voice < Mixer::CHANNEL_COUNT; ++voice)
    {
        // Mono and stereo, converted and native rates, loops and one-shots
        // that end inside the mixed stretch.
        const int32_t channels = 1 + voice % 2;
        const int32_t rate = voice % 3 == 0 ? 44100 : 11025 * (1 + voice % 4);
        samples.push_back(
            std::make_unique<SoundSample>(channels, rate, std::vector<int16_t>(size_t(channels) * 700, 900)));
        const int channel = mixer.ReserveChannel(samples.back().get());
        const bool looping = voice % 2 == 0;
        mixer.Play(channel, looping);
        if (!looping)
            mixer.ReleaseChannel(channel); // fire and forget
    }
    // One channel streams a looping file instead (decoded ahead, outside the watch).
    SoundTestFiles::ScratchFolder folder;
    SoundTestFiles::WriteFile(
        folder / "tune.ogg",
        SoundTestFiles::EncodeOgg(2, 44100, SoundTestFiles::Sine(2, 44100, 440.0, 44100)));
    mixer.Stop(0);
    mixer.ReleaseChannel(0);
    const std::unique_ptr<SoundSample> streamed = SoundSample::Streamed(folder / "tune.ogg", 2, 44100, 44100);
    const int streamChannel =
        mixer.ReserveChannel(streamed.get(), std::make_shared<SoundStream>(folder / "tune.ogg", 44100));
    ASSERT_GE(streamChannel, 0);
    mixer.Play(streamChannel, true);
    mixer.FillStreams();
    std::vector<int16_t> out(2 * 4096);

    tWatched = true;
    mixer.Mix(out.data(), 4096);
    mixer.SetMasterVolume(0.3);
    mixer.Mix(out.data(), 4096);
    tWatched = false;

    EXPECT_EQ(gWatchedAllocations.load(), 0);
    EXPECT_NE(out[0], 0); // the loops still play
}
