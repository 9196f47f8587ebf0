#include "objects/gMoveFinder.h"

#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace Rada
{

namespace
{
// What a swap is worth to a good player: what vanishes, a chain far more, a combo more.
int32_t Worth(const gRowModel::Outcome& theOutcome)
{
    if (theOutcome.Vanished == 0 && theOutcome.Poofs == 0)
        return 0;
    return theOutcome.Poofs + 40 * (theOutcome.Waves - 1) + 25 * theOutcome.Combos;
}

bool SameFlowers(const gRowModel::Flower& theA, const gRowModel::Flower& theB)
{
    return theA.Colours == theB.Colours && theA.Joker == theB.Joker && theA.Bomb == theB.Bomb &&
           theA.Bonus == theB.Bonus;
}

// Whether some sequence of at most theDepth swaps from theRow makes a run.
bool CanPrepare(const gRowModel& theRow, int32_t theDepth)
{
    const int32_t count = static_cast<int32_t>(theRow.Flowers.size());
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        if (!theRow.CanSwap(i) || SameFlowers(theRow.Flowers[static_cast<size_t>(i)],
                                               theRow.Flowers[static_cast<size_t>(i) + 1]))
            continue;
        gRowModel next = theRow;
        if (Worth(next.Swap(i)) > 0)
            return true;
        if (theDepth > 1 && CanPrepare(next, theDepth - 1))
            return true;
    }
    return false;
}

// Depth-first search for swaps that clear the row within a number of swaps
// without stranding a colour; remembers how deep each position was already
// searched. The position budget is shared by the searches of one move.
class PuzzleSearch
{
public:
    explicit PuzzleSearch(int32_t& thePositions) : mPositions(thePositions) {}

    bool Solve(const gRowModel& theRow, int32_t theDepth, int32_t& theFirst)
    {
        if (theRow.IsEmpty())
            return true;
        if (theDepth == 0 || mPositions > gMoveFinder::PUZZLE_POSITIONS)
            return false;
        struct Candidate
        {
            int32_t Rear;
            int32_t Worth;
            gRowModel Row;
        };
        std::vector<Candidate> candidates;
        const int32_t count = static_cast<int32_t>(theRow.Flowers.size());
        for (int32_t i = 0; i + 1 < count; ++i)
        {
            if (!theRow.CanSwap(i) || SameFlowers(theRow.Flowers[static_cast<size_t>(i)],
                                                   theRow.Flowers[static_cast<size_t>(i) + 1]))
                continue;
            gRowModel next = theRow;
            const int32_t worth = Worth(next.Swap(i));
            if (!next.IsEmpty() && next.HasStrandedColour())
                continue;
            candidates.push_back({i, worth, std::move(next)});
        }
        // Runs first: most puzzles are cleared by making runs in a good order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.Worth > b.Worth; });
        for (Candidate& candidate : candidates)
        {
            // A position already searched at least this deep holds no solution.
            auto [seen, fresh] = mSearched.try_emplace(candidate.Row.Key(), theDepth - 1);
            if (!fresh && seen->second >= theDepth - 1)
                continue;
            seen->second = theDepth - 1;
            ++mPositions;
            int32_t ignored = 0;
            if (Solve(candidate.Row, theDepth - 1, ignored))
            {
                theFirst = candidate.Rear;
                return true;
            }
        }
        return false;
    }

private:
    std::unordered_map<std::string, int32_t> mSearched;
    int32_t& mPositions;
};
} // namespace

gRowModel gMoveFinder::RowOf(const gTrain& theTrain)
{
    gRowModel row;
    for (gBall* ball = theTrain.Balls.First(); ball != nullptr; ball = theTrain.Balls.Next(ball))
    {
        gRowModel::Flower flower;
        flower.Colours = ball->GetColors();
        flower.Joker = ball->IsJoker();
        flower.Bomb = ball->IsBomb();
        flower.Locked = ball->IsLocked();
        flower.Bonus = ball->Bonus;
        row.Flowers.push_back(flower);
    }
    return row;
}

int32_t gMoveFinder::BestSwap(const gRowModel& theRow, bool thePuzzle)
{
    const int32_t count = static_cast<int32_t>(theRow.Flowers.size());
    if (thePuzzle)
    {
        // The shortest way first: every move then brings the row one swap
        // nearer to cleared, so playing move after move cannot go in circles.
        int32_t positions = 0;
        for (int32_t depth = 1; depth <= PUZZLE_DEPTH && positions <= PUZZLE_POSITIONS; ++depth)
        {
            PuzzleSearch search(positions);
            int32_t first = -1;
            if (search.Solve(theRow, depth, first))
                return first;
        }
        return -1;
    }
    int32_t best = -1;
    int32_t bestWorth = 0;
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        if (!theRow.CanSwap(i))
            continue;
        gRowModel next = theRow;
        const int32_t worth = Worth(next.Swap(i));
        if (worth > bestWorth)
        {
            best = i;
            bestWorth = worth;
        }
    }
    if (best >= 0)
        return best;
    // No swap makes a run at once: the first swap on a shortest way to one
    // within the look-ahead. Shortest, so that each move brings the run
    // nearer and the player never swaps a pair back and forth.
    for (int32_t depth = 1; depth < PREPARE_DEPTH; ++depth)
        for (int32_t i = 0; i + 1 < count; ++i)
        {
            if (!theRow.CanSwap(i) || SameFlowers(theRow.Flowers[static_cast<size_t>(i)],
                                                   theRow.Flowers[static_cast<size_t>(i) + 1]))
                continue;
            gRowModel next = theRow;
            next.Swap(i);
            if (CanPrepare(next, depth))
                return i;
        }
    return GatherSwap(theRow);
}

int32_t gMoveFinder::GatherSwap(const gRowModel& theRow)
{
    // Three flowers of one colour that stand next to each other among that
    // colour's flowers, with the fewest others between them; the outer one
    // that may move steps towards the others. Every such step shortens the
    // gap, so moves made this way end in a run.
    struct Gather
    {
        int32_t Cost; // other flowers between the three
        int32_t First, Second, Last;
    };
    std::vector<Gather> gathers;
    const int32_t count = static_cast<int32_t>(theRow.Flowers.size());
    for (int32_t bit = 0; bit < 6; ++bit)
    {
        std::vector<int32_t> places;
        for (int32_t i = 0; i < count; ++i)
        {
            const gRowModel::Flower& flower = theRow.Flowers[static_cast<size_t>(i)];
            if (!flower.Bomb && (flower.Joker || (flower.Colours & (1 << bit)) != 0))
                places.push_back(i);
        }
        for (size_t k = 0; k + 2 < places.size(); ++k)
        {
            const int32_t a = places[k], b = places[k + 1], c = places[k + 2];
            gathers.push_back({(b - a - 1) + (c - b - 1), a, b, c});
        }
    }
    std::stable_sort(gathers.begin(), gathers.end(),
                     [](const Gather& x, const Gather& y) { return x.Cost < y.Cost; });
    for (const Gather& gather : gathers)
    {
        if (gather.Cost == 0)
            continue; // already together: a run that the board has not taken
        if (gather.First + 1 < gather.Second && theRow.CanSwap(gather.First))
            return gather.First;
        if (gather.Last - 1 > gather.Second && theRow.CanSwap(gather.Last - 1))
            return gather.Last - 1;
    }
    return -1;
}

bool gMoveFinder::FindMove(const gBoard& theBoard, gBall*& theFrom, gBall*& theTo)
{
    theFrom = nullptr;
    theTo = nullptr;
    if (!theBoard.mPlaying || theBoard.mStuck)
        return false;
    const bool puzzle = theBoard.mGameMode == gBoard::GAME_PUZZLE;
    for (gTrain* train = theBoard.mTrains.First(); train != nullptr; train = theBoard.mTrains.Next(train))
    {
        if (train->AnyBusy())
            continue;
        // A puzzle is solved as one row, once its parts have joined.
        if (puzzle && theBoard.mTrains.Count() != 1)
            return false;
        const int32_t rear = BestSwap(RowOf(*train), puzzle);
        if (rear < 0)
            continue;
        gBall* ball = train->Balls.First();
        for (int32_t i = 0; i < rear; ++i)
            ball = train->Balls.Next(ball);
        gBall* next = train->Balls.Next(ball);
        if (!theBoard.CanSwap(ball, next))
            continue;
        theFrom = ball;
        theTo = next;
        return true;
    }
    return false;
}

} // namespace Rada
