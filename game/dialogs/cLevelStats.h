// cLevelStats: what the statistics dialogs show after a level, filled in by
// the game screen from its game when the level ends: the counts of the
// level, whether coins and jewels count for a bonus in it, the level
// multiplier of those bonuses, what the message says, and how the bonus
// reaches the game's score when the player continues.
#pragma once

#include <cstdint>
#include <functional>

namespace Rada
{

struct cLevelStats
{
    // The level's score so far and its counts.
    int32_t BaseScore = 0;
    int32_t ChainCount = 0;
    int32_t LongestChain = 0;
    int32_t ComboCount = 0;
    // Rows for coins and jewels exist only where the level pays for them.
    bool CoinRow = false;
    bool JewelRow = false;
    int32_t CoinCount = 0;
    int32_t JewelCount = 0;
    // See LevelMultiplier.
    int32_t Multiplier = 1;
    // The message: the sun shines in full, else a key was earned, else the
    // key ring was full; a bonus level comes next.
    bool SunFull = false;
    bool GotExtraEscape = false;
    bool BonusLevelNext = false;
    // Adds the bonus to the game's score and has the score display refreshed.
    std::function<void(int32_t theBonus)> AddBonus;

    static constexpr int32_t COIN_VALUE = 25;
    static constexpr int32_t JEWEL_VALUE = 50;

    // 2 x the level's position (from 0) + 1, twice that in action games.
    static int32_t LevelMultiplier(int32_t thePosition, bool theAction)
    {
        return (2 * thePosition + 1) * (theAction ? 2 : 1);
    }
    int32_t CoinBonus() const { return CoinRow ? CoinCount * Multiplier * COIN_VALUE : 0; }
    int32_t JewelBonus() const { return JewelRow ? JewelCount * Multiplier * JEWEL_VALUE : 0; }
};

} // namespace Rada
