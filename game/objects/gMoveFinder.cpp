#include "objects/gMoveFinder.h"

#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"

#include <algorithm>
#include <queue>
#include <unordered_set>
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
        if (!theRow.CanSwap(i) ||
            SameFlowers(theRow.Flowers[static_cast<size_t>(i)], theRow.Flowers[static_cast<size_t>(i) + 1]))
            continue;
        gRowModel next = theRow;
        if (Worth(next.Swap(i)) > 0)
            return true;
        if (theDepth > 1 && CanPrepare(next, theDepth - 1))
            return true;
    }
    return false;
}

// How far a row is from cleared: every flower still to go, and for each
// colour the other flowers standing between its first and its last flower
// (they must be moved out before the colour can run).
int32_t Distance(const gRowModel& theRow)
{
    int32_t distance = static_cast<int32_t>(theRow.Flowers.size());
    for (int32_t bit = 0; bit < 6; ++bit)
    {
        int32_t first = -1, last = -1, count = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(theRow.Flowers.size()); ++i)
        {
            const gRowModel::Flower& flower = theRow.Flowers[static_cast<size_t>(i)];
            if (flower.Joker || (flower.Colours & (1 << bit)) == 0)
                continue;
            first = first < 0 ? i : first;
            last = i;
            ++count;
        }
        if (count > 0)
            distance += (last - first + 1) - count;
    }
    return distance;
}

// The positions of the puzzle search, each kept once: every row's flowers lie
// one after another in one array, and the set of positions seen holds only
// their numbers, told apart by the flowers' key codes (what the row's key
// shows), so that a row met again by another way is not searched twice.
class PositionStore
{
public:
    struct Position
    {
        uint32_t Start; // its first flower in the array
        int32_t Count;  // its flowers
        int32_t Swaps;
        int32_t First; // the swap at the start that led here
    };

    PositionStore() : mSeen(0, Hash{this}, Same{this}) {}
    PositionStore(const PositionStore&) = delete;
    PositionStore& operator=(const PositionStore&) = delete;

    // Keeps theRow as a new position unless one with the same key is kept
    // already; false then.
    bool Add(const gRowModel& theRow, int32_t theSwaps, int32_t theFirst)
    {
        const uint32_t start = static_cast<uint32_t>(mFlowers.size());
        mFlowers.insert(mFlowers.end(), theRow.Flowers.begin(), theRow.Flowers.end());
        mPositions.push_back({start, static_cast<int32_t>(theRow.Flowers.size()), theSwaps, theFirst});
        if (mSeen.insert(static_cast<int32_t>(mPositions.size()) - 1).second)
            return true;
        mPositions.pop_back();
        mFlowers.resize(start);
        return false;
    }
    const Position& At(int32_t theIndex) const { return mPositions[static_cast<size_t>(theIndex)]; }
    // Puts the flowers of position theIndex into theRow.
    void RowAt(int32_t theIndex, gRowModel& theRow) const
    {
        const Position& position = At(theIndex);
        const auto begin = mFlowers.begin() + position.Start;
        theRow.Flowers.assign(begin, begin + position.Count);
    }
    int32_t Size() const { return static_cast<int32_t>(mPositions.size()); }

private:
    struct Hash
    {
        const PositionStore* Store;
        size_t operator()(int32_t theIndex) const
        {
            const Position& position = Store->At(theIndex);
            uint64_t hash = 14695981039346656037ull; // FNV-1a over the key codes
            for (int32_t i = 0; i < position.Count; ++i)
            {
                hash ^= Store->mFlowers[position.Start + static_cast<uint32_t>(i)].KeyCode();
                hash *= 1099511628211ull;
            }
            return static_cast<size_t>(hash);
        }
    };
    struct Same
    {
        const PositionStore* Store;
        bool operator()(int32_t theA, int32_t theB) const
        {
            const Position& a = Store->At(theA);
            const Position& b = Store->At(theB);
            if (a.Count != b.Count)
                return false;
            for (uint32_t i = 0; i < static_cast<uint32_t>(a.Count); ++i)
                if (Store->mFlowers[a.Start + i].KeyCode() != Store->mFlowers[b.Start + i].KeyCode())
                    return false;
            return true;
        }
    };

    std::vector<gRowModel::Flower> mFlowers;
    std::vector<Position> mPositions;
    std::unordered_set<int32_t, Hash, Same> mSeen;
};

// Best-first search for swaps that clear the whole row without stranding a
// colour: the positions nearest to cleared, weighed against the swaps spent
// on the way, are looked at first, and each position only once. Returns the
// first swap of the way found, or -1.
int32_t SolvePuzzle(const gRowModel& theRow)
{
    if (theRow.IsEmpty())
        return -1;
    struct Queued
    {
        int32_t Priority;
        int32_t Index; // into the positions; earlier found first among equals
        bool operator<(const Queued& theOther) const
        {
            return Priority != theOther.Priority ? Priority > theOther.Priority : Index > theOther.Index;
        }
    };
    PositionStore positions;
    std::priority_queue<Queued> queue;
    positions.Add(theRow, 0, -1);
    queue.push({0, 0});
    // The row being looked at and the row after one swap, reused for every swap.
    gRowModel row;
    gRowModel next;
    while (!queue.empty() && positions.Size() <= gMoveFinder::PUZZLE_POSITIONS)
    {
        const int32_t at = queue.top().Index;
        queue.pop();
        positions.RowAt(at, row);
        const int32_t swaps = positions.At(at).Swaps + 1;
        const int32_t count = static_cast<int32_t>(row.Flowers.size());
        for (int32_t i = 0; i + 1 < count; ++i)
        {
            if (!row.CanSwap(i) ||
                SameFlowers(row.Flowers[static_cast<size_t>(i)], row.Flowers[static_cast<size_t>(i) + 1]))
                continue;
            next.Flowers = row.Flowers;
            next.Swap(i);
            const int32_t first = at == 0 ? i : positions.At(at).First;
            if (next.IsEmpty())
                return first;
            if (next.HasStrandedColour() || !positions.Add(next, swaps, first))
                continue;
            queue.push({swaps + 2 * Distance(next), positions.Size() - 1});
        }
    }
    return -1;
}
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
        const int32_t way = SolvePuzzle(theRow);
        if (way >= 0)
            return way;
        // No way found: play for runs as in the other games. Every such move
        // ends in a run, so the row shrinks until it is cleared or a colour is
        // stranded and the game stops; the player never wanders in circles.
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
