// gScoreRules: the arithmetic of scoring and of the lock timer's credits,
// apart from the objects that show them. A wave of poofs scores a base that
// grows with its length, a chain bonus for waves that follow the swap's first
// one, and a combo bonus for several runs in one wave, all scaled by the
// level factor (later levels and the action game score more).
#pragma once

#include <cstdint>

namespace Rada
{

// The lock timer's times of a level, in ticks.
struct gLockTimes
{
    int32_t MaxTime = 1000;
    int32_t BombTime = 200;
    int32_t ScoreTime = 250;
    int32_t ChainTime = 333;
    int32_t ComboTime = 500;
};

// What one wave scores; the three parts are shown as separate lines.
struct gWaveScore
{
    int32_t Base = 0;
    int32_t ChainBonus = 0;
    int32_t ComboBonus = 0;

    int32_t Total() const { return Base + ChainBonus + ComboBonus; }
};

class gScoreRules
{
public:
    static constexpr int32_t GAME_CLASSIC = 1;
    static constexpr int32_t GAME_ACTION = 2;

    // 2i + 1 for the level at 0-based place i (-1: no level), doubled in the action game.
    static int32_t LevelFactor(int32_t theGameMode, int32_t theLevelPlace);
    // poofCount >= 0: base 15 f (n - 2); a negative count (the laser bolt's
    // n-th flower) gives -5 f n. Chain bonus (2 chain - 2) base; combo bonus
    // 100 f (2 chain - 1) combo.
    static gWaveScore Wave(int32_t theFactor, int32_t thePoofCount, int32_t theChain, int32_t theCombo);
    // The lock timer after crediting a wave: a chain (chain > 1) earns the
    // chain time plus (combo + 1) combo times for a combo; a first wave earns
    // (combo + 1) combo times for a combo, else the score time. Never above
    // the maximum.
    static int32_t CreditLockTime(const gLockTimes& theTimes, int32_t theLockTimeout, int32_t theCombo,
                                  int32_t theChain);
    // The bomb time added to the timer, capped at the maximum.
    static int32_t CreditBomb(const gLockTimes& theTimes, int32_t theLockTimeout);
};

} // namespace Rada
