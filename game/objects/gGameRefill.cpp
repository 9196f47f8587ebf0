// gGame's refill of new flowers and its stuck test.
#include "objects/gBall.h"
#include "objects/gGame.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "rules/gColorMask.h"
#include "vpwMath.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Rada
{

namespace
{
// Moves the first theCount flowers of theFrom into theTrain, in order.
void MoveInto(tList<gBall>& theFrom, gTrain* theTrain, int32_t theCount)
{
    // theCount must not exceed the length of theFrom. Each pass reads First again, so the loop
    // relies on AddTail taking the flower out of its old list.
    for (int32_t i = 0; i < theCount; ++i)
    {
        gBall* ball = theFrom.First();
        theTrain->Balls.AddTail(ball);
        ball->Train = theTrain;
    }
}
} // namespace

bool gGame::Refill()
{
    // Once stuck nothing enters: a bonus level's trains are running off the
    // track, and new ones would keep its end from ever coming.
    if (mCurrentLevel == nullptr || mStuck)
        return false;
    gTrain* train = mTrains.First();
    // Colours are counted only on a single train with no busy flower; while trains are apart or
    // something is still turning, the refill waits for a later tick.
    if (train != nullptr && (mTrains.Next(train) != nullptr || train->AnyBusy()))
        return false;
    // An emptied board is refilled only by RANDOM_FILL; under the other types it stays empty.
    if (train == nullptr && mRandomType != RANDOM_FILL)
        return false;

    const gLevelData& level = *mCurrentLevel;
    const int32_t colours = level.mNumberOfColors;
    int32_t counts[gColorMask::COLOR_COUNT] = {};
    int32_t total = 0;
    if (train != nullptr)
    {
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            ball->CountColours(counts);
        total = train->GetLength();
    }
    // Type 0 only asks which flowers would be needed, so the track's limit
    // does not apply; a board beyond it (a damaged saved game) takes no more.
    const int32_t max = mRandomType == RANDOM_NONE ? INT32_MAX : MaxBalls();
    if (total > max)
        return false;
    const bool known = mRandomType < RANDOM_EXTRA_ANY;
    const bool withBonus = mRandomType == RANDOM_FILL;

    tList<gBall> fresh;
    // New flowers wait in fresh, outside any train, until their number and kinds are settled. The
    // callers raise total themselves, so each loop that calls this must count along.
    auto create = [&](int32_t theType, int32_t theFirst, int32_t theSecond)
    {
        gBall* ball = new gBall(this, nullptr, theType, theFirst, theSecond);
        fresh.AddTail(ball);
        if (withBonus)
            ball->SetBonus(RandomBonusKind());
        ++mTotalNumberOfBallsCreated;
        return ball;
    };

    // Colours of one or two flowers are completed to three (type 4: absent ones too).
    for (int32_t i = 0; i < colours && total < max; ++i)
    {
        const int32_t n = counts[i];
        // With one flower of a colour two are made, with two one is made, with three or more none.
        // An absent colour gets three under RANDOM_EXTRA_ALL_COLOURS and otherwise none.
        const bool qualifies = mRandomType == RANDOM_EXTRA_ALL_COLOURS ? n < 3 : (n == 1 || n == 2);
        for (int32_t k = qualifies ? 3 - n : 0; k > 0 && total < max; --k, ++total)
            create(gBall::BALL_NORMAL, gColorMask::FromIndex(i), 0);
    }
    // Type 5 fills the board up to the level's start number; the count takes
    // the completed flowers off twice, as the rule has always done.
    if (mRandomType == RANDOM_FILL)
    {
        // With a start number of 30, 10 flowers on the board and 2 completed ones, total is 12 and
        // missing is 30 - 2 - 12 = 16, so the board ends at 28. A negative result simply skips the
        // loop.
        int32_t missing = std::min(mStartNumberOfBalls - fresh.Count() - total, max - total);
        for (; missing > 0; --missing, ++total)
        {
            const int32_t first = gColorMask::FromIndex(Random(colours));
            if (DoublesAllowed())
                create(gBall::BALL_DOUBLE, first, RandomSecondColour(first, known));
            else
                create(gBall::BALL_NORMAL, first, 0);
        }
    }
    // And as many again.
    if (mRandomType >= RANDOM_EXTRA_KNOWN)
    {
        // The count is taken once before the loop, so the flowers added here do not prolong it: 5
        // fresh ones bring 5 more, or fewer if the track has less room.
        int32_t extra = std::min(fresh.Count(), max - total);
        for (; extra > 0; --extra, ++total)
            create(gBall::BALL_NORMAL, known ? RandomColour(true) : gColorMask::FromIndex(Random(colours)),
                   0);
    }
    if (fresh.IsEmpty())
        return false;

    if (mRandomType == RANDOM_NONE)
    {
        // The flowers were made only to find out whether any were needed, so none reaches the
        // board. The result is still true, which here means needed, not entered.
        fresh.DeleteAll();
        // A puzzle that would need new flowers cannot be finished.
        if (mGameMode == GAME_PUZZLE && !mStuck)
        {
            mPlaying = false;
            mStuck = true;
            if (mScreen != nullptr)
                mScreen->SetStuckViewDelay(STUCK_VIEW_DELAY);
            StopMusic();
            PlaySound("SOUND_GAME_UH_OH");
        }
        return true;
    }

    if (DoublesAllowed())
    {
        // The share is kept over the running total, not per refill: with 40 flowers created, 25
        // percent and 7 doubles so far, 10 - 7 = 3 more are wanted.
        int32_t wanted =
            static_cast<int32_t>(Round(mTotalNumberOfBallsCreated * level.mDoublePercentage * 0.01)) -
            mTotalNumberOfDoublesCreated;
        if (wanted > 0)
        {
            wanted = std::min(wanted, fresh.Count());
            // Shuffling first makes the flowers that turn into doubles a random choice; each keeps
            // its first colour.
            ShuffleList(fresh);
            gBall* ball = fresh.First();
            for (int32_t i = 0; i < wanted; ++i, ball = fresh.Next(ball))
            {
                ball->SetType(gBall::BALL_DOUBLE, ball->FirstColor,
                              RandomSecondColour(ball->FirstColor, known));
                ++mTotalNumberOfDoublesCreated;
            }
        }
    }

    // Like the doubles, bombs and jokers are owed against running totals; a surplus from earlier
    // counts as none owed.
    int32_t bombs = std::max(0, level.BombsFor(mTotalNumberOfBallsCreated) - mTotalNumberOfBombsCreated);
    int32_t jokers = std::max(0, level.JokersFor(mTotalNumberOfBallsCreated) - mTotalNumberOfJokersCreated);
    if (total + bombs + jokers > max)
    {
        const int32_t room = max - total;
        // The room is shared in proportion: 4 bombs and 2 jokers with room for 3 become 2 and 1.
        // The divisor cannot be zero, because total never exceeds max here and so this branch
        // needs at least one special.
        bombs = static_cast<int32_t>(Round(static_cast<double>(bombs) / (bombs + jokers) * room));
        jokers = room - bombs;
    }

    const int32_t count = fresh.Count();
    int32_t rear = count / 2;
    // Up to three flowers enter together at one end, chosen by chance; larger groups are split, 7
    // into 3 behind and 4 ahead.
    if (count <= 3)
        rear = Random(2) == 1 ? count : 0;
    const int32_t front = count - rear;
    ShuffleList(fresh);
    // A special counts as created only if the train really took it, so one that found no place is
    // still owed at the next refill.
    auto fill = [&](gTrain* theTrain, int32_t theBombs, int32_t theJokers)
    {
        for (gBall* ball = theTrain->Balls.First(); ball != nullptr; ball = theTrain->Balls.Next(ball))
            ShowBall(ball);
        for (int32_t i = 0; i < theBombs; ++i)
            if (gBall* bomb = theTrain->AddBombAtRandom())
            {
                ShowBall(bomb);
                ++mTotalNumberOfBombsCreated;
            }
        for (int32_t i = 0; i < theJokers; ++i)
            if (gBall* joker = theTrain->AddJokerAtRandom())
            {
                ShowBall(joker);
                ++mTotalNumberOfJokersCreated;
            }
    };
    if (rear > 0)
    {
        gTrain* behind = NewTrain();
        MoveInto(fresh, behind, rear);
        fill(behind, bombs / 2, jokers / 2);
        behind->PlaceAtStart();
    }
    if (front > 0)
    {
        gTrain* ahead = NewTrain();
        MoveInto(fresh, ahead, front);
        // The front train takes the odd one: of 3 bombs, 1 goes behind and 2 ahead. If only one
        // train is made, it gets just its own share and the rest stays uncounted.
        fill(ahead, bombs - bombs / 2, jokers - jokers / 2);
        ahead->PlaceAtEnd();
    }
    return true;
}

bool gGame::DoublesAllowed() const
{
    if (mCurrentLevel == nullptr || !mCurrentLevel->mDoubles)
        return false;
    // The types above RANDOM_EXTRA_KNOWN do not depend on the colours in play; the others need two
    // different colours on the board before a double may appear.
    if (mRandomType > RANDOM_EXTRA_KNOWN)
        return true;
    int32_t counts[gColorMask::COLOR_COUNT] = {};
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            ball->CountColours(counts);
    return std::count_if(std::begin(counts), std::end(counts),
                         [](int32_t theCount) { return theCount > 0; }) >= 2;
}

bool gGame::IsMovePossible() const
{
    gTrain* train = mTrains.First();
    // An empty board, several trains or a busy flower count as possible moves, since the position
    // is not settled and must not be judged stuck yet.
    if (train == nullptr || mTrains.Next(train) != nullptr || train->AnyBusy())
        return true;
    std::vector<int32_t> masks;
    for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
    {
        masks.clear();
        ball->AddColours(masks);
        // A flower may carry more than one colour, so each is tried; a single colour with three
        // reachable flowers settles the answer.
        for (int32_t mask : masks)
            if (CountReachable(train, ball, mask) >= 3)
                return true;
    }
    return false;
}

void gGame::StuckCheck()
{
    if (mGameMode != GAME_CLASSIC && mGameMode != GAME_ACTION)
        return;
    // Testing mStuck first makes the ending happen once, so the sound and the screen's delay are
    // not started again on each tick.
    if (mStuck || IsMovePossible())
        return;
    mPlaying = false;
    mStuck = true;
    if (mScreen != nullptr)
        mScreen->SetStuckViewDelay(STUCK_VIEW_DELAY);
    StopMusic();
    PlaySound("SOUND_GAME_UH_OH");
}

} // namespace Rada
