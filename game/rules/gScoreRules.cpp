/*
 * Computes scores and lock timer values from its arguments alone, keeping no state. LevelFactor
 * supplies the multiplier for Wave, while the credit functions return the new timer value for the
 * caller to store.
 */
#include "rules/gScoreRules.h"

#include <algorithm>

namespace Rada
{

int32_t gScoreRules::LevelFactor(int32_t theGameMode, int32_t theLevelPlace)
{
    const int32_t factor = 2 * theLevelPlace + 1;
    return theGameMode == GAME_ACTION ? 2 * factor : factor;
}

gWaveScore gScoreRules::Wave(int32_t theFactor, int32_t thePoofCount, int32_t theChain, int32_t theCombo)
{
    gWaveScore score;
    // Factor 1, three poofs, chain 2 and combo 1 give 15 + 30 + 300 = 345; a count of -3 gives a
    // base of 15.
    score.Base = thePoofCount >= 0 ? 15 * theFactor * (thePoofCount - 2) : -5 * theFactor * thePoofCount;
    score.ChainBonus = (2 * theChain - 2) * score.Base;
    score.ComboBonus = 100 * theFactor * (2 * theChain - 1) * theCombo;
    return score;
}

int32_t gScoreRules::CreditLockTime(const gLockTimes& theTimes, int32_t theLockTimeout, int32_t theCombo,
                                    int32_t theChain)
{
    if (theChain > 1)
    {
        theLockTimeout += theTimes.ChainTime;
        if (theCombo > 0)
            theLockTimeout += (theCombo + 1) * theTimes.ComboTime;
    }
    else if (theCombo > 0)
        theLockTimeout += (theCombo + 1) * theTimes.ComboTime;
    else
        theLockTimeout += theTimes.ScoreTime;
    // With the default times, a timer of 100 credited for chain 2 and combo 1 reaches 1433 and is
    // cut to 1000.
    return std::min(theLockTimeout, theTimes.MaxTime);
}

int32_t gScoreRules::CreditBomb(const gLockTimes& theTimes, int32_t theLockTimeout)
{
    return std::min(theLockTimeout + theTimes.BombTime, theTimes.MaxTime);
}

} // namespace Rada
