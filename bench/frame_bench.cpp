// One frame of a game in play with the generated set: the computer player's
// classic game on a level that starts with a full track (30 flowers of six
// colours, the most a start row may hold), one update and the drawing and
// showing of that frame. GameFrame draws what changed, as the game does;
// GameFrameFullRedraw draws the whole screen every frame, for comparison.
// The real application runs headless (SDL's dummy drivers unless others are
// set) in private user folders. Counters: the flowers on the board in the
// first measured frame and on average, and the share of the screen drawn per
// frame.
#include "GameRegistration.h"
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/wGameScreenControl.h"
#include "objects/gBall.h"
#include "screens/cAutoPlayer.h"
#include "widgets/WidgetManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Rada;

namespace
{
namespace fs = std::filesystem;

// Updates after the game screen appears before frames are measured: the
// start row rolls in during the first seconds of a level.
constexpr int32_t SETTLE_UPDATES = 400;
// The most updates to wait for the game screen (title, loading, menu).
constexpr int32_t START_UPDATES = 6000;
// The one classic level played: six colours, five flowers each.
constexpr const char* FULL_TRACK_LEVELS =
    "<?xml version=\"1.0\"?>\n<levels startLevel=\"1\">\n"
    "  <level nr=\"1\" numberOfColors=\"6\" initialFlowersPerColor=\"5\" "
    "randomType=\"a\"/>\n</levels>\n";

// A program folder of the build's own data with the classic levels replaced:
// the data files are copied, the folders of generated art linked.
fs::path MakeProgramFolder(const fs::path& theFolder)
{
    const fs::path built = fs::path(TOMOMA_BUILD_DIR) / "properties";
    const fs::path properties = theFolder / "game" / "properties";
    fs::create_directories(properties);
    for (const auto& entry : fs::directory_iterator(built))
    {
        const fs::path target = properties / entry.path().filename();
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), target);
        else
            fs::copy_file(entry.path(), target);
    }
    std::ofstream(properties / "classiclevels.xml", std::ios::trunc) << FULL_TRACK_LEVELS;
    return theFolder / "game";
}

class Game
{
public:
    Game()
    {
        mFolder = fs::temp_directory_path() / ("tomoma-frame-bench-" + std::to_string(getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "run");
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("XDG_DATA_HOME", (mFolder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (mFolder / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (mFolder / "run").c_str(), 1);
        const std::string program = MakeProgramFolder(mFolder).string() + "/";
        SetProgramFolder(program.c_str(), "");
        RegisterGameClasses();
        mApp = std::make_unique<GameApp>();
        char name[] = "tomoma";
        char autoplay[] = "-autoplay=classic";
        char* arguments[] = {name, autoplay, nullptr};
        mApp->SetCommandLine(2, arguments);
        if (!mApp->Start())
        {
            mError = "the application did not start";
            return;
        }
        mApp->CreatePlayer("Autoplay");
        mPlayer = std::make_unique<cAutoPlayer>(mApp.get(), 1);
        mApp->SetUpdateHook([this] { mPlayer->Update(); });
        // Up to the game in the program's own pace (loading runs beside it), as Run goes.
        mApp->StartLoadingThread();
        mApp->RestartUpdateClock();
        while (mApp->CurrentGameScreen() == nullptr && mApp->mUpdateCount < START_UPDATES)
        {
            mApp->PumpEvents();
            mApp->LoopStep(true);
        }
        if (mApp->CurrentGameScreen() == nullptr)
        {
            mError = "no game screen after " + std::to_string(mApp->mUpdateCount) + " updates";
            return;
        }
        for (int32_t i = 0; i < SETTLE_UPDATES; ++i)
            Frame(false);
    }
    ~Game()
    {
        if (mApp != nullptr)
        {
            mApp->SetUpdateHook(nullptr);
            mApp->Shutdown();
        }
        mPlayer.reset();
        mApp.reset();
        fs::remove_all(mFolder);
    }

    // One update, then the frame drawn and shown.
    void Frame(bool theWhole)
    {
        mApp->PumpEvents();
        mApp->UpdateStep();
        if (theWhole)
            mApp->mWidgetManager->MarkAllDirty();
        mApp->Draw();
        mApp->ProcessDeferredDeletions();
    }

    int32_t Flowers() const
    {
        int32_t count = 0;
        for (Widget* widget : mApp->mWidgetManager->Widgets())
            count += dynamic_cast<gBall*>(widget) != nullptr;
        return count;
    }
    double DrawnShare() const
    {
        double pixels = 0.0;
        for (const Rect& area : mApp->mWidgetManager->DrawnAreas())
            pixels += double(area.mWidth) * area.mHeight;
        return pixels / (double(mApp->mScreenImage.GetWidth()) * mApp->mScreenImage.GetHeight());
    }

    std::string mError;

private:
    fs::path mFolder;
    std::unique_ptr<GameApp> mApp;
    std::unique_ptr<cAutoPlayer> mPlayer;
};

void RunFrames(benchmark::State& theState, bool theWhole)
{
    Game game;
    if (!game.mError.empty())
    {
        theState.SkipWithError(game.mError.c_str());
        return;
    }
    double flowers = 0.0, drawn = 0.0;
    const int32_t firstFlowers = game.Flowers();
    for (auto _ : theState)
    {
        game.Frame(theWhole);
        flowers += game.Flowers();
        drawn += game.DrawnShare();
    }
    const double frames = double(theState.iterations());
    theState.counters["first flowers"] = firstFlowers;
    theState.counters["flowers"] = flowers / frames;
    theState.counters["drawn %"] = 100.0 * drawn / frames;
}

void BM_GameFrame(benchmark::State& theState)
{
    RunFrames(theState, false);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_GameFrameFullRedraw(benchmark::State& theState)
{
    RunFrames(theState, true);
}
BENCHMARK(BM_GameFrameFullRedraw)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
