// The mixer with all 32 channels playing looping stereo sounds, one audio
// device buffer (1024 frames) per iteration. The "core share" counter is the
// fraction of one core the mixing takes in real time at 44.1 kHz.
#include "sound/Mixer.h"
#include "sound/SoundSample.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using namespace Rada;

namespace
{
constexpr int32_t OUTPUT_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

void MixAllChannels(benchmark::State& theState)
{
    const int32_t sourceRate = int32_t(theState.range(0));
    std::vector<std::unique_ptr<SoundSample>> samples;
    Mixer mixer(OUTPUT_RATE);
    for (int voice = 0; voice < Mixer::CHANNEL_COUNT; ++voice)
    {
        std::vector<int16_t> data(2 * 20000);
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = int16_t(8000 * std::sin(0.01 * double(i) * (voice + 1)));
        samples.push_back(std::make_unique<SoundSample>(2, sourceRate, std::move(data)));
        const int channel = mixer.ReserveChannel(samples.back().get());
        ChannelLevels levels;
        levels.Volume = 0.5;
        levels.Pan = (voice - 16) * 300;
        mixer.SetLevels(channel, levels);
        mixer.Play(channel, true);
    }
    std::vector<int16_t> out(2 * BUFFER_FRAMES);
    for (auto _ : theState)
    {
        mixer.Mix(out.data(), BUFFER_FRAMES);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    theState.SetItemsProcessed(int64_t(theState.iterations()) * BUFFER_FRAMES);
    // Seconds of sound mixed per iteration; the rate counter then reads as
    // "seconds of sound per second of CPU", whose inverse is the core share.
    theState.counters["core share"] =
        benchmark::Counter(double(BUFFER_FRAMES) / OUTPUT_RATE,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

// Same rate as the device (copy path) and a 22.05 kHz source (interpolated).
BENCHMARK(MixAllChannels)->Arg(44100)->Arg(22050);

BENCHMARK_MAIN();
