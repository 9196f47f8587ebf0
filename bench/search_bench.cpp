// Speed and memory of the puzzle search: the move finder's first move on
// puzzle rows, from a short one to one that looks at every position it is
// allowed. Besides the time, each benchmark reports what one search takes
// from the heap: the allocations it makes and the most bytes it held at once
// (counted by the operator new of this program, so that nothing else of the
// game runs here).
#include "objects/gMoveFinder.h"
#include "rules/gRowModel.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

namespace
{

// Every block carries its size in front, so that a delete knows what it gives back.
constexpr size_t HEADER = alignof(std::max_align_t);
std::atomic<int64_t> gLiveBytes{0};
std::atomic<int64_t> gPeakBytes{0};
std::atomic<int64_t> gAllocations{0};

void* Allocate(size_t theSize)
{
    void* block = std::malloc(theSize + HEADER);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = theSize;
    const int64_t live = gLiveBytes.fetch_add(static_cast<int64_t>(theSize)) + static_cast<int64_t>(theSize);
    for (int64_t peak = gPeakBytes.load(); live > peak && !gPeakBytes.compare_exchange_weak(peak, live);)
    {
    }
    gAllocations.fetch_add(1);
    return static_cast<char*>(block) + HEADER;
}

void Release(void* thePointer)
{
    if (thePointer == nullptr)
        return;
    void* block = static_cast<char*>(thePointer) - HEADER;
    gLiveBytes.fetch_sub(static_cast<int64_t>(*static_cast<size_t*>(block)));
    std::free(block);
}

} // namespace

void* operator new(size_t theSize)
{
    return Allocate(theSize);
}
void* operator new[](size_t theSize)
{
    return Allocate(theSize);
}
void operator delete(void* thePointer) noexcept
{
    Release(thePointer);
}
void operator delete[](void* thePointer) noexcept
{
    Release(thePointer);
}
void operator delete(void* thePointer, size_t) noexcept
{
    Release(thePointer);
}
void operator delete[](void* thePointer, size_t) noexcept
{
    Release(thePointer);
}

using namespace Rada;

namespace
{

// A row in the board notation of the tests (r g b y p o, [xy] a double,
// * joker, # bomb, ! locked).
gRowModel Row(const std::string& theFlowers)
{
    static const std::string letters = "rgbypo";
    gRowModel row;
    for (size_t at = 0; at < theFlowers.size();)
    {
        gRowModel::Flower flower;
        flower.Locked = theFlowers[at] == '!';
        at += flower.Locked ? 1 : 0;
        if (theFlowers[at] == '*')
        {
            flower.Joker = true;
            flower.Colours = 63;
            ++at;
        }
        else if (theFlowers[at] == '#')
        {
            flower.Bomb = true;
            ++at;
        }
        else if (theFlowers[at] == '[')
        {
            flower.Colours =
                (1 << letters.find(theFlowers[at + 1])) | (1 << letters.find(theFlowers[at + 2]));
            at += 4;
        }
        else
            flower.Colours = 1 << letters.find(theFlowers[at++]);
        row.Flowers.push_back(flower);
    }
    return row;
}

// clang-format off
const char* const ROWS[] = {
    "rgrrbbbgbggyryy",         // four colours, a long way round (a run made early strands a colour)
    "byyygggrbbbgyrr",         // the same, another order
    "ggyyryygbbryggbbrb",      // four colours: no way found within the limit
    "bpogggobbrgbrppyooyypry", // six colours: the same
};
// clang-format on

void BM_PuzzleSearch(benchmark::State& theState)
{
    const gRowModel row = Row(ROWS[theState.range(0)]);
    // One search counted alone: its allocations and the most it held at once.
    const int64_t before = gLiveBytes.load();
    gPeakBytes.store(before);
    const int64_t allocationsBefore = gAllocations.load();
    const int32_t move = gMoveFinder::BestSwap(row, true);
    const int64_t peak = gPeakBytes.load() - before;
    const int64_t allocations = gAllocations.load() - allocationsBefore;
    for (auto _ : theState)
        benchmark::DoNotOptimize(gMoveFinder::BestSwap(row, true));
    theState.SetLabel(ROWS[theState.range(0)]);
    theState.counters["move"] = move;
    theState.counters["allocs"] = static_cast<double>(allocations);
    theState.counters["peak_kB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_PuzzleSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
