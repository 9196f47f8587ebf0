// cHighscore: one entry of a highscore list (classic or action): the
// player's name, the score, the level reached (-1: the whole game was
// completed) and whether it is the entry added last in this run. Sorting a
// tList of them puts the best first: higher score, then higher level.
#pragma once

#include "tListNode.h"
#include "vpwString.h"

#include <cstdint>

namespace Rada
{

class cHighscore : public tListNode
{
public:
    cHighscore(const vpwString& theName, int32_t theScore, int32_t theLevel, bool theLatest)
        : mName(theName), mScore(theScore), mLevel(theLevel), mLatest(theLatest)
    {
    }

    // True when this entry goes before theOther.
    bool IsLess(const tListNode* theOther) const override
    {
        const cHighscore* other = static_cast<const cHighscore*>(theOther);
        return mScore > other->mScore || (mScore == other->mScore && mLevel > other->mLevel);
    }

    vpwString mName;
    int32_t mScore;
    int32_t mLevel;
    bool mLatest;
};

} // namespace Rada
