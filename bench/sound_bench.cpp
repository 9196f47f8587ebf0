// Sound with the generated set. LoadEveryGroup: loading the resource groups
// a game in the summer theme holds once it has reached a bonus level (images,
// fonts and sounds, as the game loads them between start and "loaded"), with
// music streamed (streamed:1) or decoded whole as before (streamed:0).
// PlayEveryTrack: the same load on the real audio path (SDL's dummy driver
// unless another is set), then the menu, game and bonus tracks played in
// turn with their fades; its "peak MiB" counter is the process's peak memory.
// StreamOneTrack: the share of one core that keeping one track decoded ahead
// costs. Peak memory only grows, so run one benchmark per process:
//   bench/sound_bench --benchmark_filter='PlayEveryTrack/streamed:1/'
#include "resources/ResourceManager.h"
#include "sound/sMusicInterface.h"
#include "sound/sSoundManager.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace Rada;

namespace
{
namespace fs = std::filesystem;

// A private copy of the set: loading writes cache files beside the effects.
const fs::path& Properties()
{
    static const fs::path copy = []
    {
        const fs::path folder =
            fs::temp_directory_path() / ("tomoma-sound-bench-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(TOMOMA_PROPERTIES_DIR, folder / "properties", fs::copy_options::recursive);
        std::atexit(
            [] {
                fs::remove_all(fs::temp_directory_path() /
                               ("tomoma-sound-bench-" + std::to_string(getpid())));
            });
        return folder / "properties";
    }();
    return copy;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool LoadAll(ResourceManager& theResources)
{
    if (!theResources.ParseResourcesFile((Properties() / "resources.xml").string()))
        return false;
    // Start-up in the summer theme, then the bonus theme of a bonus level.
    for (const char* group :
         {"Init", "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", "SummerMenuScreen",
          "SummerGameScreen", "Dialogs", "SummerDialogs", "BonusDialogs", "BonusGameScreen"})
        if (!theResources.LoadResources(group))
            return false;
    return true;
}

double StreamSeconds(const benchmark::State& theState)
{
    return theState.range(0) != 0 ? SoundManager::DEFAULT_STREAM_SECONDS : 1e9;
}

void LoadEveryGroup(benchmark::State& theState)
{
    for (auto _ : theState)
    {
        sSoundManager sounds;
        sounds.OpenWithoutDevice(SoundManager::DEFAULT_RATE);
        sounds.SetStreamSeconds(StreamSeconds(theState));
        ResourceManager resources(Properties().string() + "/", &sounds);
        if (!LoadAll(resources))
            theState.SkipWithError(resources.GetErrorText().c_str());
    }
    theState.counters["peak MiB"] = PeakMiB();
}

void PlayEveryTrack(benchmark::State& theState)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : theState)
    {
        sSoundManager sounds;
        sounds.SetStreamSeconds(StreamSeconds(theState));
        if (!sounds.OpenDevice())
        {
            theState.SkipWithError("no audio device");
            break;
        }
        sMusicInterface music(sounds);
        ResourceManager resources(Properties().string() + "/", &sounds);
        const auto start = std::chrono::steady_clock::now();
        if (!LoadAll(resources))
        {
            theState.SkipWithError(resources.GetErrorText().c_str());
            break;
        }
        theState.counters["load ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (const char* track : {"SOUND_MENU_MUSIC", "SOUND_GAME_CLASSIC_MUSIC", "SOUND_BONUS_GAME_MUSIC"})
        {
            music.PlayTrack(resources.GetSoundThrow(track));
            // Two seconds of updates at the game's pace, fades included.
            for (int update = 0; update < 200; ++update)
            {
                music.UpdateFades();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        music.StopAllTracks();
    }
    theState.counters["peak MiB"] = PeakMiB();
}

void StreamOneTrack(benchmark::State& theState)
{
    constexpr int BUFFER_FRAMES = 1024;
    sSoundManager sounds;
    sounds.OpenWithoutDevice(SoundManager::DEFAULT_RATE);
    const std::string path = (Properties() / "sounds" / "game_classic_music").string();
    if (!sounds.LoadSound(0, path) || !sounds.IsStreamed(0))
    {
        theState.SkipWithError("the game track does not load as a stream");
        return;
    }
    sSoundInstance* track = sounds.GetInstance(0, true);
    track->Play(true);
    std::vector<int16_t> out(2 * BUFFER_FRAMES);
    for (auto _ : theState)
    {
        sounds.FillStreams();
        sounds.GetMixer().Mix(out.data(), BUFFER_FRAMES);
        benchmark::DoNotOptimize(out.data());
    }
    delete track;
    theState.counters["core share"] =
        benchmark::Counter(double(BUFFER_FRAMES) / SoundManager::DEFAULT_RATE,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(LoadEveryGroup)->ArgName("streamed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayEveryTrack)->ArgName("streamed")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StreamOneTrack);

BENCHMARK_MAIN();
