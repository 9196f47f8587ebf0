/*
 * Builds and starts a puzzle level, one row of flowers generated from the level's settings.
 * StartLevel clears the counters, has BuildRow fill a new train, places that train, then resets
 * the level state and removes the bees. BuildRow inserts the flowers colour by colour at random
 * places from ChooseAnchors, then the bombs, and calls PlaceForces last, when the order of the row
 * is final. The building methods read mCurrentLevel unchecked, so StartLevel returns before them
 * when it is null.
 */
#include "objects/gPuzzleGame.h"

#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "rules/gColorMask.h"

#include <utility>

namespace Rada
{

gPuzzleGame::gPuzzleGame(GameApp* theApp, vpwXMLDocument* theLevels) : gGame(theApp, GAME_PUZZLE, theLevels)
{
}

void gPuzzleGame::ResetLevelCounters()
{
    gGame::ResetLevelCounters();
    // Set after the base reset, so that no type chosen there can replace it.
    mRandomType = RANDOM_NONE;
}

void gPuzzleGame::StartLevel()
{
    LogEvent("PuzzleLevel", "Nr", LevelIndex() + 1);
    ResetLevelCounters();
    mPaused = false;
    mLevelCompletion = 0.0;
    mTotalNumberOfPoofs = 0;
    if (mCurrentLevel == nullptr)
        return;
    const gLevelData& level = *mCurrentLevel;
    // The first colour has 3 flowers and each other colour mInitialFlowersPerColor: 4 colours of 5
    // give 3 * 5 + 3 = 18. With doubles BuildRow makes only 3 + 3 * 4 = 15 flowers for these, but
    // three of them are doubles and count for two colours, which again gives 18.
    mStartNumberOfBalls = (level.mNumberOfColors - 1) * level.mInitialFlowersPerColor + 3;
    mMinimumPoofsForNextLevel = mStartNumberOfBalls;
    mTotalNumberOfBallsCreated = 0;
    mTotalNumberOfDoublesCreated = 0;
    mTotalNumberOfJokersCreated = 0;
    mTotalNumberOfBombsCreated = 0;
    gTrain* train = NewTrain();
    mTrains.AddTail(train);
    BuildRow(train);
    mTrains.Remove(train);
    train->PlaceAtStart();
    ResetLevelState();
    mStuck = false;
    // Bees would bring forces into a row built to be solved: a puzzle has none.
    while (gBee* bee = mBees.First())
        RemoveBee(bee);
    mBeeTimer->Stop();
    mTimeHasBeenDisplayed = false;
    if (mScreen != nullptr)
    {
        mScreen->SetLevelCompletion(0.0);
        if (WantsFeature("puzzleLevel"))
            mScreen->ShowFeature("puzzleLevel");
        if (level.mForces && WantsFeature("forces"))
            mScreen->ShowFeature("forces");
    }
}

// Two colours are simply exchanged; more are mixed by 100 random exchanges per colour, 400 for
// four. An exchange of a place with itself does no harm, and the result always holds each index
// once.
std::vector<int32_t> gPuzzleGame::ShuffledColours()
{
    std::vector<int32_t> colours;
    for (int32_t i = 0; i < mCurrentLevel->mNumberOfColors; ++i)
        colours.push_back(i);
    const int32_t n = static_cast<int32_t>(colours.size());
    if (n == 2)
        std::swap(colours[0], colours[1]);
    else if (n > 2)
        for (int32_t exchange = 0; exchange < 100 * n; ++exchange)
        {
            const int32_t a = Random(n);
            const int32_t b = Random(n);
            std::swap(colours[static_cast<size_t>(a)], colours[static_cast<size_t>(b)]);
        }
    return colours;
}

void gPuzzleGame::ChooseAnchors(gTrain* theTrain, gBall*& theFirst, gBall*& theSecond)
{
    const int32_t count = theTrain->GetLength();
    theFirst = nullptr;
    theSecond = nullptr;
    if (count == 0)
        return;
    const int32_t a = Random(count);
    // The offset from a runs from 1 to count - 1, so b never equals a. With count 5 and a = 3, the
    // offsets 1 to 4 give places 4, 0, 1 and 2.
    const int32_t b = count > 1 ? (Random(count - 1) + a + 1) % count : a;
    auto at = [theTrain](int32_t thePlace) -> gBall*
    {
        if (thePlace == 0)
            return nullptr; // the rear end
        gBall* ball = theTrain->Balls.First();
        for (int32_t i = 0; i < thePlace; ++i)
            ball = theTrain->Balls.Next(ball);
        return ball;
    };
    theFirst = at(a);
    theSecond = at(b);
}

// AddBall appends the flower at the front end, and it is then moved to its place. Nothing is ever
// put ahead of the last flower, so the first one inserted into a row stays at its front.
gBall* gPuzzleGame::Insert(gTrain* theTrain, gBall* theAnchor, int32_t theType, int32_t theColour)
{
    gBall* ball = theTrain->AddBall(theType, theColour, 0);
    ShowBall(ball);
    ++mTotalNumberOfBallsCreated;
    if (theAnchor != nullptr)
        theTrain->Balls.InsertBefore(theAnchor, ball);
    else
        theTrain->Balls.AddHead(ball);
    return ball;
}

void gPuzzleGame::BuildRow(gTrain* theTrain)
{
    const gLevelData& level = *mCurrentLevel;
    const int32_t n = level.mNumberOfColors;
    const std::vector<int32_t> colour = ShuffledColours();
    auto mask = [&colour](int32_t theEntry)
    { return gColorMask::FromIndex(colour[static_cast<size_t>(theEntry)]); };
    if (n == 2)
    {
        // The two-colour row is fixed, four flowers of mask 1 and three of mask 2; the shuffled
        // colours, doubles, jokers and bombs play no part in it.
        for (int32_t m : {1, 2, 1, 1, 2, 1, 2})
        {
            theTrain->AddBall(gBall::BALL_NORMAL, m, 0);
            ShowBall(theTrain->Balls.Last());
            ++mTotalNumberOfBallsCreated;
        }
    }
    else
    {
        for (int32_t k = 0; k < n; ++k)
        {
            gBall* first = nullptr;
            gBall* second = nullptr;
            // Both anchors are chosen before anything is inserted. One flower goes to the first
            // and the rest of the colour to the second, so at least one older flower parts them:
            // from 0 0 0 with places 0 and 2, colour 1 of three flowers gives 1 0 0 1 1 0.
            ChooseAnchors(theTrain, first, second);
            gBall* ball = Insert(theTrain, first, gBall::BALL_NORMAL, mask(k));
            if (k > 0 && level.mDoubles)
            {
                ball->SetType(gBall::BALL_DOUBLE, mask(k), mask(k - 1));
                ++mTotalNumberOfDoublesCreated;
            }
            int32_t length = 3;
            // One flower fewer with doubles, because the next colour's double also carries this
            // colour and makes up for it.
            if (k > 0)
                length = level.mDoubles ? level.mInitialFlowersPerColor - 1 : level.mInitialFlowersPerColor;
            for (int32_t i = 1; i < length; ++i)
            {
                const bool joker = k == 0 && i == 1 && level.mJokers;
                Insert(theTrain, second, joker ? gBall::BALL_JOKER : gBall::BALL_NORMAL, mask(k));
                if (joker)
                    ++mTotalNumberOfJokersCreated;
            }
        }
        // Each bomb comes with a companion of a middle colour; a second bomb's
        // companion differs from the first's (PuzzleBombs allows only what can be placed).
        int32_t firstCompanion = -1;
        for (int32_t bomb = 0; bomb < level.PuzzleBombs(); ++bomb)
        {
            gBall* first = nullptr;
            gBall* second = nullptr;
            ChooseAnchors(theTrain, first, second);
            // The bomb and its companion go in at the same anchor one after the other, so they
            // start out side by side.
            Insert(theTrain, second, gBall::BALL_BOMB, 0);
            ++mTotalNumberOfBombsCreated;
            int32_t companion = RandomRange(1, n - 2);
            // This ends only if entries 1 to n - 2 hold a second choice, so two bombs need at
            // least four colours.
            while (bomb > 0 && companion == firstCompanion)
                companion = RandomRange(1, n - 2);
            firstCompanion = companion;
            Insert(theTrain, second, gBall::BALL_NORMAL, mask(companion));
        }
    }
    theTrain->PositionBalls();
    PlaceForces(theTrain);
}

// Forces point into the row: right from the rear, left from the front. One force takes a random
// end, two take both ends, a third goes to a random one of the second places, and four or more
// fill both.
void gPuzzleGame::PlaceForces(gTrain* theTrain)
{
    const gLevelData& level = *mCurrentLevel;
    if (!level.mForces || theTrain->GetLength() == 0)
        return;
    gBall* rear = theTrain->Balls.First();
    gBall* front = theTrain->Balls.Last();
    if (level.mNumberOfForces == 1)
    {
        if (RandomRange(1, 2) == 1)
            rear->SetBonus(gBall::BONUS_FORCE_RIGHT);
        else
            front->SetBonus(gBall::BONUS_FORCE_LEFT);
        return;
    }
    rear->SetBonus(gBall::BONUS_FORCE_RIGHT);
    front->SetBonus(gBall::BONUS_FORCE_LEFT);
    // Below four flowers the second places would coincide with each other or with the ends, so the
    // row keeps two forces.
    if (level.mNumberOfForces <= 2 || theTrain->GetLength() < 4)
        return;
    gBall* secondRear = theTrain->Balls.Next(rear);
    gBall* secondFront = theTrain->Balls.Prev(front);
    if (level.mNumberOfForces == 3)
    {
        if (RandomRange(1, 2) == 1)
            secondRear->SetBonus(gBall::BONUS_FORCE_RIGHT);
        else
            secondFront->SetBonus(gBall::BONUS_FORCE_LEFT);
        return;
    }
    secondRear->SetBonus(gBall::BONUS_FORCE_RIGHT);
    secondFront->SetBonus(gBall::BONUS_FORCE_LEFT);
}

void gPuzzleGame::RefreshHud()
{
    // Only the level and time texts: a puzzle has no score to show.
    mScoreHasBeenDisplayed = true;
    gGame::RefreshHud();
}

} // namespace Rada
