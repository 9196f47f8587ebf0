// gLevelList: the levels of one game mode in file order, read from its level
// file. Each "level" element starts as a copy of its template level (by
// default the level before it; the first level starts from the defaults) and
// overrides what it states. The root's "startLevel" names the level a new
// game begins with unless the player chose another.
//
//     gLevelList levels;
//     levels.Load(document.Root());
//     gLevelData* first = levels.ChooseStartLevel(chosenByPlayer);
#pragma once

#include "rules/gLevelData.h"
#include "tList.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class gLevelList
{
public:
    // Deletes all levels, then reads every "level" child of xRoot in order.
    void Load(vpwXMLEntity* xRoot);
    // The level a game starts with: the file's "startLevel" when the player's
    // choice is 1, otherwise the chosen number; the first level when there
    // is no level of that number, none for an empty list.
    gLevelData* ChooseStartLevel(int32_t theChosenLevel) const;

    // The level at a 0-based place, or none.
    gLevelData* At(int32_t thePlace) const;
    // The 0-based place of a level of this list, -1 for none.
    int32_t PlaceOf(const gLevelData* theLevel) const;
    gLevelData* First() const { return mLevels.First(); }
    gLevelData* Next(const gLevelData* theLevel) const { return mLevels.Next(theLevel); }
    int32_t Count() const { return mLevels.Count(); }
    bool IsEmpty() const { return mLevels.IsEmpty(); }
    int32_t StartLevel() const { return mStartLevel; }

private:
    tList<gLevelData> mLevels;
    int32_t mStartLevel = 1;
};

} // namespace Rada
