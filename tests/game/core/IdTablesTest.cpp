// The signal and dialog id tables: a number given to two names by mistake
// would send one meaning to a listener waiting for the other.
#include "core/DialogIds.h"
#include "core/SignalIds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

using namespace Rada;

namespace
{
// Every fault of theTable: a number shared without a twin, a twin that names
// no earlier entry or one of another number, a name given twice.
std::vector<std::string> Faults(std::span<const cIdEntry> theTable)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < theTable.size(); ++i)
    {
        const cIdEntry& entry = theTable[i];
        // The absence of a twin is marked by the text "NO_TWIN", not by a null pointer, so Twin
        // has to point to a string in every entry.
        const bool hasTwin = std::strcmp(entry.Twin, "NO_TWIN") != 0;
        bool twinFound = false;
        // Looking back only at earlier entries meets each pair once and blames the later one. It
        // also means that a twin has to stand above the entry that names it.
        for (size_t j = 0; j < i; ++j)
        {
            const cIdEntry& earlier = theTable[j];
            if (std::strcmp(earlier.Name, entry.Name) == 0)
                faults.push_back(std::string(entry.Name) + " twice");
            // Being a twin excuses the shared number for this one pair only. With A 1, B 1 as twin
            // of A and C 1 without a twin, C is reported against both A and B.
            if (hasTwin && std::strcmp(earlier.Name, entry.Twin) == 0)
            {
                twinFound = true;
                if (earlier.Number != entry.Number)
                    faults.push_back(std::string(entry.Name) + ": twin " + entry.Twin +
                                     " has another number");
            }
            else if (earlier.Number == entry.Number)
                faults.push_back(std::string(entry.Name) + " shares " + std::to_string(entry.Number) +
                                 " with " + earlier.Name + " without being its twin");
        }
        if (hasTwin && !twinFound)
            faults.push_back(std::string(entry.Name) + ": twin " + entry.Twin + " is no earlier entry");
    }
    return faults;
}
} // namespace

// The lists are compared in order: faults follow the table, then the earlier entry they clash
// with, and a missing twin comes last for its entry. In the case with B before A, B is at index 0
// and has nothing to look back on, so its twin is missing; A then clashes with B's number.
TEST(IdTables, TheCheckFindsEachKindOfFault)
{
    struct Case
    {
        const char* mName;
        std::vector<cIdEntry> mTable;
        std::vector<std::string> mFaults;
    } cases[] = {
        {"distinct numbers", {{"A", 1, "NO_TWIN"}, {"B", 2, "NO_TWIN"}}, {}},
        {"a declared twin", {{"A", 1, "NO_TWIN"}, {"B", 1, "A"}}, {}},
        {"a number shared by mistake",
         {{"A", 1, "NO_TWIN"}, {"B", 1, "NO_TWIN"}},
         {"B shares 1 with A without being its twin"}},
        {"a twin of one number does not allow a third name",
         {{"A", 1, "NO_TWIN"}, {"B", 1, "A"}, {"C", 1, "NO_TWIN"}},
         {"C shares 1 with A without being its twin", "C shares 1 with B without being its twin"}},
        {"a twin with another number",
         {{"A", 1, "NO_TWIN"}, {"B", 2, "A"}},
         {"B: twin A has another number"}},
        {"a twin named before it exists",
         {{"B", 1, "A"}, {"A", 1, "NO_TWIN"}},
         {"B: twin A is no earlier entry", "A shares 1 with B without being its twin"}},
        {"a name given twice", {{"A", 1, "NO_TWIN"}, {"A", 2, "NO_TWIN"}}, {"A twice"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Faults(c.mTable), c.mFaults) << c.mName;
}

TEST(IdTables, EachNumberHasOneMeaningUnlessTwinned)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // fault texts.
    EXPECT_EQ(Faults(SIGNAL_ID_TABLE), std::vector<std::string>{}) << "signals";
    EXPECT_EQ(Faults(DIALOG_ID_TABLE), std::vector<std::string>{}) << "dialogs";
}
