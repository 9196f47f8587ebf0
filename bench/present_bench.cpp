// Cost of handing the drawn 800 x 600 picture to the window (SDL's dummy
// display, acceleration off): a game frame's changed parts, and the whole
// picture as after a resize. The display's own cost (an X server's) is not in
// these figures.
#include "platform/SdlPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

using namespace Rada;

namespace
{

constexpr int32_t WIDTH = 800, HEIGHT = 600;

struct Window
{
    SdlPlatform Platform;
    std::vector<uint32_t> Picture = std::vector<uint32_t>(size_t(WIDTH) * HEIGHT, 0xFF336699u);
    bool Ready = false;

    Window()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        vpwString error;
        WindowSpec spec;
        Ready = Platform.Init(error) && Platform.CreateMainWindow(spec, error);
    }
};

// About what a game frame changes: a dozen flowers moving on the track, the
// score and time texts.
std::vector<Rect> GameFrameAreas()
{
    std::vector<Rect> areas;
    for (int32_t i = 0; i < 12; ++i)
        areas.push_back(Rect(150 + i * 40, 380 + (i % 3) * 20, 52, 52));
    areas.push_back(Rect(20, 20, 140, 40));
    areas.push_back(Rect(20, 70, 110, 40));
    return areas;
}

void BM_PresentChangedParts(benchmark::State& theState)
{
    Window window;
    if (!window.Ready)
    {
        theState.SkipWithError("no dummy display");
        return;
    }
    const std::vector<Rect> areas = GameFrameAreas();
    window.Platform.Present(window.Picture.data(), WIDTH, HEIGHT, {});
    for (auto _ : theState)
        benchmark::DoNotOptimize(window.Platform.Present(window.Picture.data(), WIDTH, HEIGHT, areas));
}
BENCHMARK(BM_PresentChangedParts)->Unit(benchmark::kMicrosecond);

void BM_PresentWholePicture(benchmark::State& theState)
{
    Window window;
    if (!window.Ready)
    {
        theState.SkipWithError("no dummy display");
        return;
    }
    for (auto _ : theState)
        benchmark::DoNotOptimize(window.Platform.Present(window.Picture.data(), WIDTH, HEIGHT, {}));
}
BENCHMARK(BM_PresentWholePicture)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
