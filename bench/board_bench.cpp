// Speed of one game tick on a full track: the most flowers the track holds,
// drifting, with a swap turning and a poof playing all the time. A tick is what the
// game does every 10 ms: the widget manager updates the screen (which runs the
// board's rules: drift, game actions, match check, specials), then every
// flower and sprite; then the application deletes what was removed.
#include "support/BoardTestKit.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace BoardTest;

namespace
{

void BM_GameTickFullTrack(benchmark::State& theState)
{
    Game game;
    const int32_t count = game.mBoard.MaxBalls();
    std::string flowers;
    for (int32_t i = 0; i < count; ++i)
        flowers += "rgbypo"[i % 3 + (i / 3) % 2 * 3]; // no three alike anywhere, before or after the swap
    gTrain* train = game.AddCentredTrain(flowers);
    gBall* left = game.Ball(0, 4);
    gBall* right = game.Ball(0, 5);
    gBall* poofing = game.Ball(0, 20);
    const int32_t first = poofing->FirstColor;
    const int32_t second = first == 1 ? 2 : 1;
    for (auto _ : theState)
    {
        if (game.mBoard.mGameActions.IsEmpty())
            game.mBoard.RequestSwap(left, right);
        if (!poofing->Poofing)
        {
            // A double that loses one colour stays on the track, so the board stays full.
            poofing->SetType(gBall::BALL_DOUBLE, first, second);
            poofing->Poof(second, true, true);
        }
        // Half a flower off the middle: the train drifts and every flower moves.
        train->Distance = -count * 0.5 - 0.5;
        game.Tick();
    }
    if (train->GetLength() != count || game.mBoard.mTrains.Count() != 1)
        theState.SkipWithError("the board did not stay full");
    theState.counters["flowers"] = count;
}
BENCHMARK(BM_GameTickFullTrack)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
