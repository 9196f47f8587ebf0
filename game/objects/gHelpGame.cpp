/*
 * Lays out one fixed row of flowers for a help topic and lets gGame's rules play it. The
 * constructor turns the topic's name into mKind, and StartLevel looks up that kind's row and puts
 * it on one new train. After that, mKind decides whether poofs score, and signals about vanishing
 * flowers go to the screen before the base game handles them.
 */
#include "objects/gHelpGame.h"

#include "core/SignalIds.h"
#include "objects/gBall.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "vpwError.h"

namespace Rada
{

namespace
{
// A row token: a colour mask, or a double's two masks, or a joker or bomb.
struct RowEntry
{
    int32_t Type;
    int32_t First;
    int32_t Second;
};

std::vector<RowEntry> RowOf(int32_t theKind)
{
    const RowEntry joker{gBall::BALL_JOKER, 0, 0};
    const RowEntry bomb{gBall::BALL_BOMB, 0, 0};
    auto plain = [](int32_t theMask) { return RowEntry{gBall::BALL_NORMAL, theMask, 0}; };
    switch (theKind)
    {
    case gHelpGame::HELP_DRAG:
        return {plain(4), plain(1), plain(4), plain(2), plain(4)};
    case gHelpGame::HELP_SERIE:
        return {plain(16), plain(8), plain(16), plain(16), plain(8), plain(8)};
    case gHelpGame::HELP_DOUBLE:
        return {plain(1), RowEntry{gBall::BALL_DOUBLE, 2, 32}, plain(2), plain(32), plain(32)};
    case gHelpGame::HELP_JOKER:
        return {plain(4), plain(4), plain(16), joker, plain(1)};
    case gHelpGame::HELP_BOMB:
        return {plain(1), plain(2), plain(2), bomb, plain(2), plain(32)};
    case gHelpGame::HELP_PUZZLE:
        return {plain(1), plain(2), plain(1), plain(1), plain(2), plain(1), plain(2)};
    // HELP_TRIPLET is served here, and so is the 0 that KindOf returns after a failed assertion,
    // so StartLevel gets a non-empty row for any kind.
    default:
        return {plain(2), plain(16), plain(16), plain(16), plain(2), plain(2)};
    }
}
} // namespace

gHelpGame::gHelpGame(GameApp* theApp, vpwXMLDocument* theLevels, const vpwString& theFunction)
    : gGame(theApp, GAME_HELP, theLevels), mKind(KindOf(theFunction))
{
}

int32_t gHelpGame::KindOf(const vpwString& theFunction)
{
    const char* const NAMES[] = {"drag", "serie", "double", "joker", "bomb", "puzzle", "triplet"};
    // The order of NAMES must match the enum: "puzzle" at index 5 gives 6, which is HELP_PUZZLE.
    for (int32_t i = 0; i < 7; ++i)
        if (theFunction.Equals(NAMES[i]))
            return i + 1;
    VPW_ASSERT(false);
    return 0;
}

void gHelpGame::ResetLevelCounters()
{
    gGame::ResetLevelCounters();
    // Set after the base reset, so that it holds whatever the base chose.
    mRandomType = RANDOM_NONE;
}

void gHelpGame::StartLevel()
{
    ResetLevelCounters();
    const std::vector<RowEntry> row = RowOf(mKind);
    gTrain* train = NewTrain();
    int32_t place = 0;
    mTotalNumberOfBallsCreated = 0;
    mTotalNumberOfJokersCreated = 0;
    mTotalNumberOfBombsCreated = 0;
    for (const RowEntry& flower : row)
    {
        gBall* ball = train->AddBall(flower.Type, flower.First, flower.Second);
        // Numbers start at 1 because RowFlower finds nothing for 0 or less.
        ball->DemoId = ++place;
        ShowBall(ball);
        if (flower.Type == gBall::BALL_JOKER)
            ++mTotalNumberOfJokersCreated;
        else if (flower.Type == gBall::BALL_BOMB)
            ++mTotalNumberOfBombsCreated;
        else
            ++mTotalNumberOfBallsCreated;
    }
    // Counts the whole row, specials included: the joker row gives 5 here, with 4 balls and 1
    // joker in the totals above. A double counts as one ball.
    mStartNumberOfBalls = static_cast<int32_t>(row.size());
    mMinimumPoofsForNextLevel = mStartNumberOfBalls;
    mTotalNumberOfPoofs = 0;
    train->PlaceAtStart();
    mLaserBolt = nullptr;
    mPlaying = true;
    mStuck = false;
    mGameScore = 0;
    ResetLevelState();
}

void gHelpGame::ScorePoof(int32_t thePoofCount, int32_t theChain, int32_t theCombo, double theCentre,
                          bool theCracked)
{
    if (mKind != HELP_PUZZLE)
        gGame::ScorePoof(thePoofCount, theChain, theCombo, theCentre, theCracked);
}

int32_t gHelpGame::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_BALL_GONE || theSignal == SIGNAL_BALL_HIDDEN)
        if (auto* listener = dynamic_cast<cSignalListener*>(mScreen))
            listener->OnSignal(theSignal, theData);
    return gGame::OnSignal(theSignal, theData);
}

gBall* gHelpGame::RowFlower(int32_t theNumber) const
{
    // Searches all trains, so a flower is found whichever train holds it by now.
    for (gTrain* train = mTrains.First(); train != nullptr; train = mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            if (ball->DemoId == theNumber && theNumber > 0)
                return ball;
    return nullptr;
}

} // namespace Rada
