// gBoard's rule book of play: swaps, runs, chains and combos, scores and the
// lock timer's credits.
#include "app/GameApp.h"
#include "app/cTextFormat.h"
#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gSwap.h"
#include "objects/gTrain.h"
#include "rules/gColorMask.h"

#include <algorithm>
#include <string>

namespace Rada
{

// [SECTION] Swaps

bool gBoard::CanSwap(gBall* theBall, gBall* theOther) const
{
    if (mStuck || !mPlaying || theBall == nullptr || theOther == nullptr)
        return false;
    if (theBall->IsLocked() || theOther->IsLocked())
        return false;
    if (theBall->Train != nullptr && theBall->Train->Balls.Next(theBall) == theOther)
        return theBall->AllowsMoveForward() && theOther->AllowsMoveBackward();
    // Whatever is not the next flower is taken to be the one behind, without a test, so callers
    // have to pass direct neighbours, as RequestSwap does after its search.
    return theBall->AllowsMoveBackward() && theOther->AllowsMoveForward();
}

void gBoard::RequestSwap(gBall* theBall, gBall* theOther)
{
    gTrain* train = theBall->Train;
    if (train == nullptr || theOther == nullptr || theOther->Train != train || theOther == theBall)
        return;
    // A drag may point past the direct neighbour (the mouse swung across the
    // circle, or moved on while a swap ran): the neighbour on that side is meant.
    if (train->Balls.Next(theBall) != theOther && train->Balls.Prev(theBall) != theOther)
    {
        bool ahead = false;
        // In a train A B C D, a drag from A to D finds D on the way forward, so B becomes
        // theOther; a drag from D to A runs off the front without finding A, and C is taken.
        for (gBall* ball = train->Balls.Next(theBall); ball != nullptr && !ahead;
             ball = train->Balls.Next(ball))
            ahead = ball == theOther;
        theOther = ahead ? train->Balls.Next(theBall) : train->Balls.Prev(theBall);
        if (theOther == nullptr)
            return;
    }
    if (CanSwap(theBall, theOther))
    {
        // An allowed pair wipes the remembered refusal, so the same pair can sound again if it is
        // refused later.
        mRefusedBall = nullptr;
        mRefusedOther = nullptr;
        // While a flower of the train is busy the request is dropped, not queued, and the chain
        // keeps its count.
        if (train->AnyBusy())
            return;
        mGameActions.AddTail(new gSwap(this, theBall, theOther));
        // A queued swap begins a new chain: the first wave after it raises the count to 1.
        mChainCount = 0;
        return;
    }
    if (theBall == mRefusedBall && theOther == mRefusedOther)
        return;
    mRefusedBall = theBall;
    mRefusedOther = theOther;
    if (theBall->IsLocked() || theOther->IsLocked())
        PlayFirst(mLockSounds);
}

void gBoard::UpdateGameActions()
{
    cAction::RunQueue(mGameActions);
}

// [SECTION] Runs

void gBoard::FindRun(gTrain* theTrain, gBall* theBall, int32_t theMask, int32_t& thePoofs, int32_t& theRuns,
                     bool thePoof)
{
    // The run grows from theBall both ways over flowers that match theMask. A matching busy flower
    // ends it but is marked for a later check, since it cannot join now and may lengthen the run
    // once it is at rest.
    tList<gBall>& balls = theTrain->Balls;
    bool sawBusy = false;
    gBall* rear = theBall;
    for (gBall* ball = balls.Prev(theBall); ball != nullptr; ball = balls.Prev(ball))
    {
        // Noted before the colour test, so a busy flower of another colour is also a reason to
        // look at theBall again.
        sawBusy = sawBusy || ball->IsBusy();
        if (!ball->Matches(theMask))
            break;
        if (ball->IsBusy())
        {
            ball->CheckNext = true;
            break;
        }
        rear = ball;
    }
    gBall* front = theBall;
    for (gBall* ball = balls.Next(theBall); ball != nullptr; ball = balls.Next(ball))
    {
        sawBusy = sawBusy || ball->IsBusy();
        if (!ball->Matches(theMask))
            break;
        if (ball->IsBusy())
        {
            ball->CheckNext = true;
            break;
        }
        front = ball;
    }
    int32_t count = 1;
    for (gBall* ball = rear; ball != front; ball = balls.Next(ball))
        ++count;
    // A run needs three flowers and at least one match behind theBall. For three reds at places 0,
    // 1 and 2, the search from 0 finds rear == theBall and reports nothing, while from 1 or 2 it
    // counts 3.
    if (rear != theBall && count >= 3)
    {
        thePoofs += count;
        ++theRuns;
        if (!thePoof)
            return;
        for (gBall* ball = rear;; ball = balls.Next(ball))
        {
            WidenPoofExtent(ball->PosX);
            ball->Poof(theMask, false, true);
            if (ball == front)
                break;
        }
    }
    else if (sawBusy)
        theBall->CheckNext = true;
}

void gBoard::WidenPoofExtent(double theDistance)
{
    mMinPoofDistance = std::min(mMinPoofDistance, theDistance);
    mMaxPoofDistance = std::max(mMaxPoofDistance, theDistance);
}

bool gBoard::CheckMatches()
{
    gTrain* train = mTrains.First();
    // Nothing is matched while the board is empty or its trains are still apart; marked flowers
    // keep their marks until one train is left.
    if (train == nullptr || mTrains.Next(train) != nullptr)
        return false;
    mColorCrackerColors = 0;
    // The limits start crossed over, minimum high and maximum low, so that the first poofed flower
    // between them sets both.
    mMinPoofDistance = FlowersPerRevolution();
    mMaxPoofDistance = -FlowersPerRevolution();
    int32_t poofs = 0;
    // Starting at -1 makes the first run count 0 and each further run one combo step: three runs
    // in one pass give a combo of 2.
    int32_t runs = -1;
    std::vector<int32_t> masks;
    for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
    {
        // A busy flower is passed over with its mark intact and gets its turn in a later pass.
        if (!ball->CheckNext || ball->IsBusy())
            continue;
        // Cleared first, so that a search that met busy neighbours can mark
        // the flower again for a later check.
        ball->CheckNext = false;
        masks.clear();
        ball->AddColours(masks);
        for (int32_t mask : masks)
            FindRun(train, ball, mask, poofs, runs, true);
    }
    if (poofs <= 0)
        return false;
    // Taken from the runs alone: the cracked flowers below do not widen the extent, so they cannot
    // pull the score away from the runs.
    const double centre = (mMaxPoofDistance + mMinPoofDistance) * 0.5;
    const int32_t cracked = mColorCrackerColors;
    // Cracked colours take each resting flower that matches them, in a run or not, except jokers
    // and bombs; these flowers join the poof count that is scored.
    if (cracked != 0)
        for (gTrain* each = mTrains.First(); each != nullptr; each = mTrains.Next(each))
            for (gBall* ball = each->Balls.First(); ball != nullptr; ball = each->Balls.Next(ball))
                if (!ball->IsBusy() && !ball->IsJoker() && !ball->IsBomb() && ball->Matches(cracked))
                {
                    ball->Poof(cracked, false, true);
                    ++poofs;
                }
    ++mChainCount;
    const int32_t combo = runs;
    // Chain 1 plays the first sound; with four sounds, chain 7 is cut to 4 and plays index 3, the
    // last.
    if (!mPoofSounds.empty())
        PlaySound(
            mPoofSounds[static_cast<size_t>(std::min<int32_t>(mChainCount, mPoofSounds.size()) - 1)].Text());
    if (combo > 0)
        PlayFirst(mComboSounds);
    ScorePoof(poofs, mChainCount, combo, centre, cracked != 0);
    return true;
}

// [SECTION] Scores and the lock timer

gWaveScore gBoard::AddScore(int32_t thePoofCount, int32_t theChain, int32_t theCombo)
{
    const gWaveScore score = gScoreRules::Wave(LevelFactor(), thePoofCount, theChain, theCombo);
    mGameScore += score.Total();
    mLevelScore += score.Total();
    mScoreHasBeenDisplayed = false;
    return score;
}

void gBoard::ScorePoof(int32_t thePoofCount, int32_t theChain, int32_t theCombo, double theCentre,
                       bool theCracked)
{
    const gWaveScore score = AddScore(thePoofCount, theChain, theCombo);
    std::vector<gScoreLineText> lines;
    const vpwString base = FormatNumber(score.Base);
    lines.push_back({theCracked ? cTextFormat::FillLabel(mLook.ColorCrackerLabel, base) : base,
                     mLook.ScoreColor, "FONT_DEFAULT9", "FONT_DEFAULT9_SHADOW"});
    if (score.ChainBonus > 0)
    {
        lines.push_back({cTextFormat::FillLabel(mLook.BonusLabel, FormatNumber(score.ChainBonus)),
                         mLook.BonusScoreColor, "FONT_DEFAULT9", "FONT_DEFAULT9_SHADOW"});
        // A chain is counted once, when it reaches 2; the longest follows it on.
        if (theChain == 2)
            ++mStatsChainCount;
        mStatsLongestChain = std::max(mStatsLongestChain, theChain);
    }
    if (score.ComboBonus > 0)
    {
        lines.push_back({cTextFormat::FillLabel(mLook.ComboLabel, FormatNumber(score.ComboBonus)),
                         mLook.ComboScoreColor, "FONT_DEFAULT9", "FONT_DEFAULT9_SHADOW"});
        ++mStatsComboCount;
    }
    StartScoreFlyer(lines, theCentre);
    // The combo comes before the chain here, the reverse of AddScore; both are int32_t, so the
    // compiler accepts a mix-up.
    CreditLockTime(theCombo, theChain);
}

void gBoard::CreditLockTime(int32_t theCombo, int32_t theChain)
{
    mLockTimeout = gScoreRules::CreditLockTime(LevelLockTimes(), mLockTimeout, theCombo, theChain);
}

void gBoard::CreditBomb()
{
    mLockTimeout = gScoreRules::CreditBomb(LevelLockTimes(), mLockTimeout);
}

// [SECTION] Clearing a train of specials

void gBoard::ClearSpecials()
{
    // Only a lone train made up wholly of resting bombs and jokers is cleared. The extent is
    // widened but not reset here, so CheckMatches has to run earlier in the same update, as
    // gGame::Update arranges.
    gTrain* train = mTrains.First();
    if (train == nullptr || mTrains.Next(train) != nullptr)
        return;
    int32_t bombs = 0;
    int32_t jokers = 0;
    for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
    {
        if (ball->IsBusy())
            return;
        if (ball->IsBomb())
            ++bombs;
        else if (ball->IsJoker())
            ++jokers;
        else
            return;
    }
    if (bombs == 0 && jokers == 0)
        return;
    for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
    {
        WidenPoofExtent(ball->PosX);
        ball->Poof(gColorMask::COLOR_ALL, false, true);
    }
    if (jokers > 0 && !mPoofSounds.empty())
        PlaySound(mPoofSounds.back().Text());
    if (bombs > 0)
        PlayFirst(mExplosionSounds);
    if (mGameMode == GAME_PUZZLE)
        return;
    const int32_t factor = LevelFactor();
    // At factor 2, three bombs and one joker give 6000 + 4000 = 10000. The sum is added directly,
    // without ScorePoof, so it brings no chain, combo or lock time.
    const int32_t bombScore = factor * bombs * 1000;
    const int32_t jokerScore = factor * jokers * 2000;
    std::vector<gScoreLineText> lines;
    if (bombs > 0)
        lines.push_back({cTextFormat::FillLabel(mLook.BombBonusLabel, FormatNumber(bombScore)),
                         mLook.BombScoreColor, "FONT_DEFAULT12", "FONT_DEFAULT12_SHADOW"});
    if (jokers > 0)
        lines.push_back({cTextFormat::FillLabel(mLook.JokerBonusLabel, FormatNumber(jokerScore)),
                         mLook.JokerScoreColor, "FONT_DEFAULT12", "FONT_DEFAULT12_SHADOW"});
    StartScoreFlyer(lines, (mMinPoofDistance + mMaxPoofDistance) * 0.5);
    mGameScore += bombScore + jokerScore;
    mLevelScore += bombScore + jokerScore;
    mScoreHasBeenDisplayed = false;
}

// [SECTION] Reachable flowers (the stuck test)

int32_t gBoard::CountReachable(gTrain* theTrain, gBall* theBall, int32_t theMask) const
{
    // Counts the flowers of theMask that could be brought together around theBall, itself
    // included. Scattered ones count as they stand; a block already joined counts only if CanSwap
    // allows a swap inside it or at one of its ends, else the answer is 0.
    const tList<gBall>& balls = theTrain->Balls;
    int32_t count = 1;
    bool scattered = false;
    gBall* ends[2] = {theBall, theBall};
    for (int32_t side = 0; side < 2; ++side)
    {
        auto step = [&](gBall* theFrom) { return side == 0 ? balls.Prev(theFrom) : balls.Next(theFrom); };
        bool gap = false;
        bool passedLock = false;
        gBall* neighbour = step(theBall);
        for (gBall* ball = neighbour; ball != nullptr; ball = step(ball))
        {
            if (!ball->Matches(theMask))
            {
                gap = true;
                passedLock = passedLock || ball->IsLocked();
                continue;
            }
            // A direct neighbour counts even when locked, as it already touches theBall; farther
            // on, a locked match or a match beyond a locked flower of another colour ends the
            // walk.
            if (ball != neighbour && (passedLock || ball->IsLocked()))
                break;
            ++count;
            // In R G R R, seen from the first R, the G opens a gap, so the flowers are scattered
            // and the count is 3.
            scattered = scattered || gap;
            if (!scattered)
                ends[side] = ball;
        }
    }
    if (scattered)
        return count;
    gBall* rear = ends[0];
    gBall* front = ends[1];
    for (gBall* ball = rear; ball != front; ball = balls.Next(ball))
        if (CanSwap(ball, balls.Next(ball)))
            return count;
    if (balls.Prev(rear) != nullptr && CanSwap(rear, balls.Prev(rear)))
        return count;
    if (balls.Next(front) != nullptr && CanSwap(front, balls.Next(front)))
        return count;
    return 0;
}

} // namespace Rada
