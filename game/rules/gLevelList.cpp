/*
 * Builds the list of levels from a parsed level file and finds levels in it by place. Load adds
 * each level to the list, fills it from an earlier level and then lets the element's own
 * attributes overwrite the copy, so the copy has to come before Read. Lookups walk the list from
 * its head.
 */
#include "rules/gLevelList.h"

#include "vpwXMLEntity.h"

namespace Rada
{

void gLevelList::Load(vpwXMLEntity* xRoot)
{
    mLevels.DeleteAll();
    mStartLevel = 1;
    xRoot->GetAttribute("startLevel", mStartLevel);
    int32_t place = 0;
    for (vpwXMLEntity* xLevel = xRoot->FirstChild("level"); xLevel != nullptr;
         xLevel = xRoot->NextChild(xLevel, "level"))
    {
        ++place;
        // A level without "nr" is numbered by its place, as every file in use numbers them.
        int32_t number = place;
        // The number only sets the default template, which is looked up by place: a second element
        // with nr 5 asks for template 4, which is not below place 2, so it copies nothing.
        xLevel->GetAttribute("nr", number);
        auto* level = new gLevelData();
        mLevels.AddTail(level);
        // Widened first, so that subtracting from the lowest int32 cannot overflow.
        int64_t templateNumber = static_cast<int64_t>(number) - 1;
        if (xLevel->Attributes.Find("template") != nullptr)
        {
            int32_t given = 0;
            xLevel->GetAttribute("template", given);
            templateNumber = given;
        }
        // A template that names the level itself or one not read yet copies nothing.
        if (templateNumber >= 1 && templateNumber < place)
            At(static_cast<int32_t>(templateNumber) - 1)->CopyTo(*level);
        level->Read(xLevel);
    }
}

gLevelData* gLevelList::ChooseStartLevel(int32_t theChosenLevel) const
{
    // With a startLevel of 3, choice 1 leads to place 2.
    int32_t number = theChosenLevel == 1 ? mStartLevel : theChosenLevel;
    gLevelData* level = number >= 1 ? At(number - 1) : nullptr;
    return level != nullptr ? level : mLevels.First();
}

gLevelData* gLevelList::At(int32_t thePlace) const
{
    if (thePlace < 0)
        return nullptr;
    gLevelData* level = mLevels.First();
    for (int32_t i = 0; level != nullptr && i < thePlace; ++i)
        level = mLevels.Next(level);
    return level;
}

int32_t gLevelList::PlaceOf(const gLevelData* theLevel) const
{
    int32_t place = 0;
    for (gLevelData* level = mLevels.First(); level != nullptr; level = mLevels.Next(level), ++place)
        if (level == theLevel)
            return place;
    return -1;
}

} // namespace Rada
