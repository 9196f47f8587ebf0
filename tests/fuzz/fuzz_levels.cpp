// Fuzz target for level files: any document that parses must load into a
// level list without a crash, hang or bad memory access, with one level per
// "level" element, every level in the ranges the board relies on, and a
// start level from the list.
#include "rules/gLevelList.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void Require(bool theCondition, const char* theWhat)
{
    if (!theCondition)
    {
        std::fprintf(stderr, "level list broken: %s\n", theWhat);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    std::string text(reinterpret_cast<const char*>(theData), theSize);
    vpwXMLDocument document;
    try
    {
        document.Parse(text.c_str());
    }
    catch (const vpwError&)
    {
        return 0;
    }

    Rada::gLevelList levels;
    try
    {
        levels.Load(document.Root());
    }
    catch (const vpwError&)
    {
        return 0; // a document whose attribute names the XML layer refuses
    }
    int32_t elements = 0;
    for (vpwXMLEntity* x = document.Root()->FirstChild("level"); x != nullptr;
         x = document.Root()->NextChild(x, "level"))
        ++elements;
    Require(levels.Count() == elements, "one level per element");
    for (Rada::gLevelData* level = levels.First(); level != nullptr; level = levels.Next(level))
    {
        Require(level->mNumberOfColors >= 1 && level->mNumberOfColors <= Rada::gLevelData::MAX_COLORS,
                "colours");
        Require(level->mInitialFlowersPerColor >= 0, "flowers per colour");
        Require(level->mRandomType >= Rada::RANDOM_COMPLETE && level->mRandomType <= Rada::RANDOM_FILL,
                "random type");
        Require(level->StartRowLength() >= level->StartFlowers(), "start row");
        Require(level->StartDoubles() >= 0 && level->PuzzleRowLength() >= 0, "row arithmetic");
        Require(level->mBonusKinds.Count() <= 9, "bonus kinds");
    }
    for (int32_t chosen : {1, 2, 5, -1, 0x7fffffff})
    {
        Rada::gLevelData* start = levels.ChooseStartLevel(chosen);
        Require((start == nullptr) == levels.IsEmpty(), "start level");
        Require(start == nullptr || levels.PlaceOf(start) >= 0, "start level in the list");
    }
    return 0;
}
