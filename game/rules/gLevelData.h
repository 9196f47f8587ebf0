// gLevelData: one level of a game mode as its level file describes it: how
// many flowers of how many colours start, which special flowers and bonuses
// appear and how often, the refill rule once the level has been played far
// enough, and the lock timer's times (in ticks). A level read from a file
// starts as a copy of its template level and overrides only the attributes it
// carries; gLevelList reads whole files.
#pragma once

#include "tListNode.h"
#include "vpwIntArray.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

// The refill rules a level names with the letters "a" to "e"; 0 adds nothing
// (puzzle, credits and help games).
enum RandomType : int32_t
{
    RANDOM_NONE = 0,
    RANDOM_COMPLETE = 1,          // "a": colours of 1 or 2 flowers completed to three
    RANDOM_EXTRA_KNOWN = 2,       // "b": and as many again in colours on the board
    RANDOM_EXTRA_ANY = 3,         // "c": and as many again in any colour of the level
    RANDOM_EXTRA_ALL_COLOURS = 4, // "d": absent colours completed too, and as many again
    RANDOM_FILL = 5,              // "e": refilled to the start number, every new flower with a bonus
};

class gLevelData : public tListNode
{
public:
    static constexpr int32_t MAX_COLORS = 6;

    // A level that inherits nothing: the default of every field.
    gLevelData() = default;

    // Copies every field except the escape count and the bonus kinds list.
    void CopyTo(gLevelData& theOther) const;
    // Reads the level's attributes over the current values (a missing
    // attribute keeps its value and is recorded in the element), builds the
    // bonus kinds list, then reads the escape count.
    void Read(vpwXMLEntity* xLevel);
    // The bonus kinds that may appear, in the fixed order the random bonus
    // draw weights by place: letter, shuffle, key, laser, colour cracker,
    // jewel, coin, then both forces.
    void BuildBonusKinds();

    // Flowers of the start row before specials: colours x flowers per colour.
    int32_t StartFlowers() const { return mNumberOfColors * mInitialFlowersPerColor; }
    // Doubles made at the start of a classic, action or bonus level:
    // Round(doublePercentage x StartFlowers / 100) when the level has doubles.
    int32_t StartDoubles() const;
    // Bombs and jokers due once theCreated normal flowers have been made: the
    // share of bombPercentage (jokerPercentage) among everything created,
    // bombPercentage x theCreated / (100 - both shares in use), rounded down;
    // none when the shares leave nothing for normal flowers.
    int32_t BombsFor(int32_t theCreated) const;
    int32_t JokersFor(int32_t theCreated) const;
    // Bombs of a puzzle row, where "bombPercentage" is a count: 2 gives two.
    // A row of fewer than three colours has room for none, of three for one.
    int32_t PuzzleBombs() const;
    // Flowers of a puzzle row: three of the first colour, initialFlowersPerColor
    // of each other one (one fewer with doubles, whose first flower is the
    // double it shares with the colour before), and a bomb with a companion
    // flower per bomb.
    int32_t PuzzleRowLength() const;
    // Flowers of the start row of a classic, action or bonus level.
    int32_t StartRowLength() const;

    int32_t mInitialFlowersPerColor = 4;
    int32_t mNumberOfColors = 3;
    int32_t mRandomType = RANDOM_COMPLETE;
    bool mDoubles = false;
    int32_t mDoublePercentage = 10;
    bool mBombs = false;
    // In a puzzle level: the number of bombs (2 gives a second one).
    int32_t mBombPercentage = 8;
    bool mJokers = false;
    int32_t mJokerPercentage = 8;
    bool mForces = false;
    int32_t mNumberOfForces = 1;
    bool mLocks = false;
    bool mLockSoundWarning = true;
    int32_t mLockStartTime = 1000;
    int32_t mLockResetTime = 1000;
    int32_t mLockMaxTime = 1000;
    int32_t mLockBombTime = 200;
    int32_t mLockScoreTime = 250;
    int32_t mLockChainTime = 333;
    int32_t mLockComboTime = 500;
    // Life of a bonus on a flower; 0: bonuses stay.
    int32_t mBonusTimeout = 1000;
    bool mCoinBonus = false;
    bool mJewelBonus = false;
    bool mColorCrackerBonus = false;
    bool mKeyBonus = false;
    bool mLaserBonus = false;
    bool mShuffleBonus = false;
    bool mLetterBonus = false;
    // Escapes granted at the level's start; never inherited.
    int32_t mEscapeCount = 0;
    vpwIntArray mBonusKinds;

private:
    // Keeps the values the board counts and indexes with in range, so that a
    // damaged file can make a strange level but never a crash.
    void KeepPlayable();
};

} // namespace Rada
