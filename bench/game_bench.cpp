// Speed of the game controller: one whole tick of a game in play (the screen's
// update runs the controller: timers, drift, swaps, the match check, refill,
// the stuck test, bees and flyers, then every flower and sprite), on a busy
// late level played by the move finder; and the move finder's own choice on a
// long row.
#include "objects/gMoveFinder.h"
#include "objects/gTrain.h"
#include "support/GameTestKit.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace GameTest;

namespace
{

// Six colours, every special and bonus kind, locks: as busy as a level gets.
const char* BUSY_LEVEL =
    R"(<level nr="1" numberOfColors="6" initialFlowersPerColor="6" randomType="d" doubles="1" )"
    R"(doublePercentage="10" jokers="1" jokerPercentage="5" bombs="1" bombPercentage="5" locks="1" )"
    R"(coinBonus="1" jewelBonus="1" colorCrackerBonus="1" keyBonus="1" laserBonus="1" shuffleBonus="1" )"
    R"(letterBonus="1"/>)";

void BM_GameTickPlayedLevel(benchmark::State& theState)
{
    Rig rig(gBoard::GAME_ACTION, BUSY_LEVEL, 1234);
    gGame& game = *rig.mGame;
    int32_t wait = 0;
    for (auto _ : theState)
    {
        if (!game.mPlaying && !game.mFirstTimeInLevel)
        {
            // Over or stuck: the same level again, as the screen would start it.
            game.ClearBoard();
            game.mFirstTimeInLevel = true;
        }
        else if (++wait >= 50 && !game.AnyBusy() && game.mGameActions.IsEmpty())
        {
            gBall* from = nullptr;
            gBall* to = nullptr;
            if (gMoveFinder::FindMove(game, from, to))
                game.RequestSwap(from, to);
            wait = 0;
        }
        rig.Tick();
    }
    theState.counters["flowers"] = game.CountBalls();
}
BENCHMARK(BM_GameTickPlayedLevel)->Unit(benchmark::kMicrosecond);

void BM_MoveFinderLongRow(benchmark::State& theState)
{
    // 60 flowers of six colours with no run one swap away at the front: the
    // finder weighs every swap and then looks ahead for a preparing one.
    gRowModel row;
    for (int32_t i = 0; i < 60; ++i)
    {
        gRowModel::Flower flower;
        flower.Colours = 1 << ("012345"[i % 3 + (i / 3) % 2 * 3] - '0');
        row.Flowers.push_back(flower);
    }
    for (auto _ : theState)
        benchmark::DoNotOptimize(gMoveFinder::BestSwap(row, false));
}
BENCHMARK(BM_MoveFinderLongRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
