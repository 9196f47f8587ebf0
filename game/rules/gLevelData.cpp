#include "rules/gLevelData.h"

#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Rada
{

namespace
{

// A time attribute in seconds over a value in ticks. A missing attribute
// keeps the ticks exactly (it is recorded in the element with their value in
// seconds); a present one becomes Round(seconds x 100), held within int32.
void ReadTicks(vpwXMLEntity* xLevel, const char* theName, int32_t& theTicks)
{
    bool present = xLevel->Attributes.Find(theName) != nullptr;
    double seconds = theTicks * 0.01;
    xLevel->GetAttribute(theName, seconds);
    if (!present)
        return;
    double ticks = Round(seconds * 100.0);
    if (std::isnan(ticks))
        return;
    theTicks =
        static_cast<int32_t>(std::clamp(ticks, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// "a" .. "e" in either case; any other text leaves the type as it is.
void ReadRandomType(vpwXMLEntity* xLevel, int32_t& theType)
{
    static const char* const LETTERS[] = {"a", "b", "c", "d", "e"};
    vpwString text(theType >= RANDOM_COMPLETE && theType <= RANDOM_FILL ? LETTERS[theType - 1] : "");
    xLevel->GetAttribute("randomType", text);
    for (int32_t i = 0; i < 5; ++i)
        if (text.SameAs(LETTERS[i]))
            theType = i + 1;
}

} // namespace

void gLevelData::CopyTo(gLevelData& theOther) const
{
    theOther.mInitialFlowersPerColor = mInitialFlowersPerColor;
    theOther.mNumberOfColors = mNumberOfColors;
    theOther.mRandomType = mRandomType;
    theOther.mDoubles = mDoubles;
    theOther.mDoublePercentage = mDoublePercentage;
    theOther.mBombs = mBombs;
    theOther.mBombPercentage = mBombPercentage;
    theOther.mJokers = mJokers;
    theOther.mJokerPercentage = mJokerPercentage;
    theOther.mForces = mForces;
    theOther.mNumberOfForces = mNumberOfForces;
    theOther.mLocks = mLocks;
    theOther.mLockSoundWarning = mLockSoundWarning;
    theOther.mLockStartTime = mLockStartTime;
    theOther.mLockResetTime = mLockResetTime;
    theOther.mLockMaxTime = mLockMaxTime;
    theOther.mLockBombTime = mLockBombTime;
    theOther.mLockScoreTime = mLockScoreTime;
    theOther.mLockChainTime = mLockChainTime;
    theOther.mLockComboTime = mLockComboTime;
    theOther.mBonusTimeout = mBonusTimeout;
    theOther.mCoinBonus = mCoinBonus;
    theOther.mJewelBonus = mJewelBonus;
    theOther.mColorCrackerBonus = mColorCrackerBonus;
    theOther.mKeyBonus = mKeyBonus;
    theOther.mLaserBonus = mLaserBonus;
    theOther.mShuffleBonus = mShuffleBonus;
    theOther.mLetterBonus = mLetterBonus;
}

void gLevelData::Read(vpwXMLEntity* xLevel)
{
    xLevel->GetAttribute("initialFlowersPerColor", mInitialFlowersPerColor);
    xLevel->GetAttribute("numberOfColors", mNumberOfColors);
    ReadRandomType(xLevel, mRandomType);
    xLevel->GetAttribute("doubles", mDoubles);
    xLevel->GetAttribute("doublePercentage", mDoublePercentage);
    xLevel->GetAttribute("bombs", mBombs);
    xLevel->GetAttribute("bombPercentage", mBombPercentage);
    xLevel->GetAttribute("jokers", mJokers);
    xLevel->GetAttribute("jokerPercentage", mJokerPercentage);
    xLevel->GetAttribute("forces", mForces);
    xLevel->GetAttribute("numberOfForces", mNumberOfForces);
    xLevel->GetAttribute("locks", mLocks);
    xLevel->GetAttribute("lockSoundWarning", mLockSoundWarning);
    ReadTicks(xLevel, "lockStartTime", mLockStartTime);
    ReadTicks(xLevel, "lockResetTime", mLockResetTime);
    ReadTicks(xLevel, "lockMaxTime", mLockMaxTime);
    ReadTicks(xLevel, "lockBombTime", mLockBombTime);
    ReadTicks(xLevel, "lockScoreTime", mLockScoreTime);
    ReadTicks(xLevel, "lockChainTime", mLockChainTime);
    ReadTicks(xLevel, "lockComboTime", mLockComboTime);
    ReadTicks(xLevel, "bonusTimeout", mBonusTimeout);
    xLevel->GetAttribute("coinBonus", mCoinBonus);
    xLevel->GetAttribute("jewelBonus", mJewelBonus);
    xLevel->GetAttribute("colorCrackerBonus", mColorCrackerBonus);
    xLevel->GetAttribute("keyBonus", mKeyBonus);
    xLevel->GetAttribute("laserBonus", mLaserBonus);
    xLevel->GetAttribute("shuffleBonus", mShuffleBonus);
    xLevel->GetAttribute("letterBonus", mLetterBonus);
    BuildBonusKinds();
    xLevel->GetAttribute("escapeCount", mEscapeCount);
    KeepPlayable();
}

void gLevelData::BuildBonusKinds()
{
    // The bonus kind numbers a flower carries (and saved games keep): 1 coin,
    // 2 jewel, 3 key, 4 laser bolt, 5 colour cracker, 6 shuffle, 7 letter,
    // 8 and 9 the forces left and right.
    mBonusKinds.Clear();
    const std::pair<bool, int32_t> ORDER[] = {
        {mLetterBonus, 7}, {mShuffleBonus, 6}, {mKeyBonus, 3}, {mLaserBonus, 4}, {mColorCrackerBonus, 5},
        {mJewelBonus, 2},  {mCoinBonus, 1},    {mForces, 8},   {mForces, 9},
    };
    for (const auto& [on, kind] : ORDER)
        if (on)
            mBonusKinds.Add(kind);
}

int32_t gLevelData::StartDoubles() const
{
    return mDoubles ? static_cast<int32_t>(Round(mDoublePercentage * StartFlowers() * 0.01)) : 0;
}

namespace
{
int32_t ShareOf(bool theOn, int32_t thePercentage, int32_t theCreated, int32_t theDivisor)
{
    if (!theOn || theDivisor <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(thePercentage) * theCreated / theDivisor);
}
} // namespace

int32_t gLevelData::BombsFor(int32_t theCreated) const
{
    int32_t divisor = 100 - (mBombs ? mBombPercentage : 0) - (mJokers ? mJokerPercentage : 0);
    return ShareOf(mBombs, mBombPercentage, theCreated, divisor);
}

int32_t gLevelData::JokersFor(int32_t theCreated) const
{
    int32_t divisor = 100 - (mBombs ? mBombPercentage : 0) - (mJokers ? mJokerPercentage : 0);
    return ShareOf(mJokers, mJokerPercentage, theCreated, divisor);
}

int32_t gLevelData::PuzzleBombs() const
{
    // A bomb's companion takes a colour other than the first and the last, so
    // a bomb needs three colours, and a second one, whose companion differs
    // from the first companion, needs four.
    if (!mBombs || mNumberOfColors < 3)
        return 0;
    return mBombPercentage == 2 && mNumberOfColors >= 4 ? 2 : 1;
}

int32_t gLevelData::PuzzleRowLength() const
{
    if (mNumberOfColors == 2)
        return 7;
    // With doubles each further colour's first flower is the double shared
    // with the colour before, so it brings one flower fewer.
    // A level of no flowers per colour still has no fewer than none.
    const int32_t perColour = std::max(0, mDoubles ? mInitialFlowersPerColor - 1 : mInitialFlowersPerColor);
    return (mNumberOfColors - 1) * perColour + 3 + 2 * PuzzleBombs();
}

int32_t gLevelData::StartRowLength() const
{
    int32_t flowers = StartFlowers();
    return flowers + BombsFor(flowers) + JokersFor(flowers);
}

void gLevelData::KeepPlayable()
{
    // The flower colours are six bit masks; a count of flowers or a share
    // outside these bounds would index past them or divide by nothing.
    mNumberOfColors = std::clamp(mNumberOfColors, 1, MAX_COLORS);
    mInitialFlowersPerColor = std::clamp(mInitialFlowersPerColor, 0, 100);
    mDoublePercentage = std::clamp(mDoublePercentage, 0, 100);
    mBombPercentage = std::clamp(mBombPercentage, 0, 100);
    mJokerPercentage = std::clamp(mJokerPercentage, 0, 100);
    mNumberOfForces = std::clamp(mNumberOfForces, 0, 100);
    mEscapeCount = std::clamp(mEscapeCount, 0, 100);
}

} // namespace Rada
