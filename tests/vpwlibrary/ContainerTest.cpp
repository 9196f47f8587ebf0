/*
 * Pins down the ownership, ordering and growth rules of the reference-counting pointer, the linked
 * lists and the growable arrays. Instance counters passed in by pointer go up in constructors and
 * down in destructors, so a deletion shows as a falling number. Small helpers flatten a list into
 * a vector or a string, which lets one comparison check both contents and order. Steps within a
 * test build on each other: later expectations depend on the counts, capacities or generator state
 * that earlier lines leave behind.
 */
#include "tArray.h"
#include "tList.h"
#include "tPtr.h"
#include "vpwIntArray.h"
#include "vpwNamedList.h"
#include "vpwRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

namespace
{
// Counts its living instances, so tests can see when the last reference deletes it.
struct Counted : tPtrHelper
{
    explicit Counted(int* theAlive) : mAlive(theAlive) { ++*mAlive; }
    ~Counted() override { --*mAlive; }
    int* mAlive;
};

// Passes only if the call throws a vpwError with code ERR_ASSERT and exactly this message. The
// message is the asserted expression as source text, so rewording a condition in the library
// breaks these tests. A normal return is recorded as a failure but lets the test go on.
void ExpectAssert(const std::function<void()>& theCall, const char* theMessage)
{
    try
    {
        theCall();
        ADD_FAILURE() << "expected assertion " << theMessage;
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_ASSERT);
        EXPECT_STREQ(error.Message.Text(), theMessage);
    }
}

// [SECTION] tPtr

TEST(tPtr, ReleaseDeletesOnlyAtZero)
{
    int alive = 0;
    Counted* object = new Counted(&alive);
    tPtr<Counted> first(object);
    tPtr<Counted> second(first);
    // Wrapping the raw pointer counts as one reference and the copy as another.
    EXPECT_EQ(object->ReferenceCount, 2);

    first.Release();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(first.Get(), object) << "a release above zero keeps the pointer";
    EXPECT_EQ(object->ReferenceCount, 1);

    second.Release();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(second.Get(), nullptr);
    second.Release();          // nothing left to release
    first.ObjectPtr = nullptr; // its object is gone; the owner clears it
}

TEST(tPtr, AssignmentMovesTheReference)
{
    int alive = 0;
    tPtr<Counted> p(new Counted(&alive));
    p = p; // self-assignment keeps the object
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(p->ReferenceCount, 1);
    // The new object exists before the old one is let go, so the counter touches 2 on the way and
    // is back at 1 once the assignment is done.
    p = new Counted(&alive);
    EXPECT_EQ(alive, 1);
    p = nullptr;
    EXPECT_EQ(alive, 0);
}

TEST(tPtr, DereferencingNullAsserts)
{
    tPtr<Counted> p;
    EXPECT_FALSE(p);
    ExpectAssert([&] { (void)p->ReferenceCount; }, "ObjectPtr != NULL");
    ExpectAssert([&] { (void)*p; }, "ObjectPtr != NULL");
}

// [SECTION] tList

struct Item : tListNode
{
    Item(int theValue, int* theAlive) : Value(theValue), mAlive(theAlive) { ++*mAlive; }
    ~Item() override { --*mAlive; }
    // Gives the ascending order that Sort is tested against. The downcast is unchecked, so a list
    // sorted with it may hold nothing but Item nodes.
    bool IsLess(const tListNode* theOther) const override
    {
        return Value < static_cast<const Item*>(theOther)->Value;
    }
    int Value;
    int* mAlive;
};

// Follows the forward links from First until Next gives null; an empty list yields an empty
// vector.
std::vector<int> Values(const tList<Item>& theList)
{
    std::vector<int> values;
    for (Item* item = theList.First(); item != nullptr; item = theList.Next(item))
        values.push_back(item->Value);
    return values;
}

TEST(tList, AddingMovesANodeBetweenLists)
{
    // Declared before the lists because locals die in reverse order: the lists delete their items,
    // whose destructors still write to this counter.
    int alive = 0;
    tList<Item> a, b;
    Item* one = new Item(1, &alive);
    Item* two = new Item(2, &alive);
    a.AddTail(one);
    a.AddTail(two);
    a.AddHead(new Item(0, &alive));
    EXPECT_EQ(Values(a), (std::vector<int>{0, 1, 2}));
    b.AddTail(one); // leaves a first
    EXPECT_EQ(Values(a), (std::vector<int>{0, 2}));
    EXPECT_EQ(b.Count(), 1);
    // After the move, a holds 0 and 2, and two is still a member and can serve as the anchor: 5
    // goes before it and 6 after it.
    a.InsertBefore(two, new Item(5, &alive));
    a.InsertAfter(two, new Item(6, &alive));
    EXPECT_EQ(Values(a), (std::vector<int>{0, 5, 2, 6}));
    a.AddTail(a.Last()); // already last: stays
    EXPECT_EQ(Values(a), (std::vector<int>{0, 5, 2, 6}));
    EXPECT_EQ(a.Prev(two)->Value, 5);
}

TEST(tList, DeletingMembersAndTheList)
{
    int alive = 0;
    {
        // The inner block ends the list's life early, so the counter can still be checked
        // afterwards.
        tList<Item> list;
        for (int i = 0; i < 4; ++i)
            list.AddTail(new Item(i, &alive));
        delete list.First(); // a member's destructor unlinks it
        EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0) << "destroying the list deletes its members";
}

TEST(tList, SortOrdersAscending)
{
    // Covers the empty list, a single node, a swapped pair, reversed input and duplicates: {2, 2,
    // 1, 3, 1} has to come out as 1, 1, 2, 2, 3. Only values are compared, so the order among
    // equal nodes is left open.
    const std::vector<std::vector<int>> inputs = {
        {}, {1}, {2, 1}, {3, 1, 2}, {5, 4, 3, 2, 1}, {2, 2, 1, 3, 1}};
    for (const std::vector<int>& input : inputs)
    {
        int alive = 0;
        tList<Item> list;
        for (int value : input)
            list.AddTail(new Item(value, &alive));
        list.Sort();
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Values(list), expected);
        EXPECT_EQ(list.Count(), static_cast<int>(input.size()));
    }
}

// [SECTION] vpwIntArray

TEST(vpwIntArray, SetPastTheEndGrowsToTheNextMultipleOfGrow)
{
    vpwIntArray array(10);
    array.Set(25, 7);
    // Index 25 needs 26 slots, and the next multiple of 10 is 30. The count in use ends right
    // behind the written index, and the skipped slots 0 to 24 read as 0.
    EXPECT_EQ(array.Capacity, 30);
    EXPECT_EQ(array.ElementsInUse, 26);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(array.Get(i), 0);
    EXPECT_EQ(array.Get(25), 7);
    array.Set(29, 1); // still fits
    EXPECT_EQ(array.Capacity, 30);
    // Index 30 needs a 31st slot, which costs one more step of 10.
    array.Set(30, 1);
    EXPECT_EQ(array.Capacity, 40);
}

TEST(vpwIntArray, AddSetCapacityAndClear)
{
    vpwIntArray array(4);
    for (int i = 0; i < 5; ++i)
        array.Add(i * 10);
    // The first four values fill one step of 4; the fifth forces a second.
    EXPECT_EQ(array.Capacity, 8);
    EXPECT_EQ(array[4], 40);
    array.SetCapacity(3, 2); // truncates: both sizes become 3
    EXPECT_EQ(array.Capacity, 3);
    EXPECT_EQ(array.ElementsInUse, 3);
    EXPECT_EQ(array.Grow, 2);
    EXPECT_EQ(array.Get(2), 20);
    array.SetCapacity(6, 2); // grows with zeroed slots, keeps the count in use
    EXPECT_EQ(array.ElementsInUse, 3);
    // This write skips slots 3 and 4. Slot 4 held 40 before the truncation, so reading 0 there
    // shows that the old value does not come back.
    array.Set(5, 1);
    EXPECT_EQ(array.Get(4), 0);
    array.SetCapacity(0, 2);
    EXPECT_EQ(array.Capacity, 0);
    EXPECT_EQ(array.ElementsInUse, 0);
    // An array cut down to capacity 0 can still grow again, and Clear gives up the buffer itself,
    // not just the count.
    array.Add(9);
    array.Clear();
    EXPECT_EQ(array.Buffer, nullptr);
}

TEST(vpwIntArray, BoundsAssertions)
{
    vpwIntArray array(4);
    array.Add(1);
    // One value is in use, so index 1 is already out of bounds: reads are checked against the
    // elements in use, not against the capacity.
    ExpectAssert([&] { array.Get(1); }, "i < ElementsInUse");
    ExpectAssert([&] { array[5]; }, "i < ElementsInUse");
    ExpectAssert([&] { array.Get(-1); }, "i >= 0");
    ExpectAssert([&] { array.SetCapacity(-1, 4); }, "Capacity >= 0");
    ExpectAssert([&] { array.SetCapacity(4, 0); }, "Grow > 0");
}

TEST(vpwIntArray, Shuffle)
{
    vpwRandom random(1234);
    vpwIntArray pair;
    pair.Add(1);
    pair.Add(2);
    for (int round = 0; round < 3; ++round)
    {
        // Comparing the generator's state before and after a call reveals whether numbers were
        // drawn.
        uint32_t before = random.State();
        pair.Shuffle(random);
        EXPECT_EQ(random.State(), before) << "two elements swap without a draw";
    }
    // Three rounds are three swaps, and an odd number of swaps leaves the pair reversed.
    EXPECT_EQ(pair.Get(0), 2);
    EXPECT_EQ(pair.Get(1), 1);

    vpwIntArray one;
    one.Add(5);
    one.Shuffle(random);
    EXPECT_EQ(one.Get(0), 5);

    // A longer array is permuted (same values) and, with 100 x n exchanges, moved.
    vpwIntArray many;
    for (int i = 0; i < 20; ++i)
        many.Add(i);
    uint32_t before = random.State();
    many.Shuffle(random);
    std::vector<int> values;
    // Counts the values that left their own index. The fixed seed makes this number the same on
    // each run, so the threshold below cannot fail by chance.
    int moved = 0;
    for (int i = 0; i < 20; ++i)
    {
        values.push_back(many.Get(i));
        moved += many.Get(i) != i;
    }
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(values[i], i);
    EXPECT_GT(moved, 10);
    // Starting from the saved state, 20 elements x 100 exchanges x 2 draws = 4000 draws have to
    // end in the same state. A shuffle that draws more or less often fails here even if its result
    // is a valid permutation.
    vpwRandom replay(before);
    for (int i = 0; i < 2 * 100 * 20; ++i)
        replay.Draw();
    EXPECT_EQ(random.State(), replay.State()) << "each exchange draws twice";
}

// [SECTION] tArray

TEST(tArray, SlotsHoldReferences)
{
    int alive = 0;
    // Held outside the block, so this object outlives the array and its count can be seen going
    // from 2 back to 1.
    tPtr<Counted> kept(new Counted(&alive));
    {
        tArray<Counted> array(2);
        array.Add(kept.Get());
        array.Add(nullptr);
        array.Add(new Counted(&alive));
        EXPECT_EQ(kept->ReferenceCount, 2);
        EXPECT_EQ(array.Get(1), nullptr);
        EXPECT_EQ(alive, 2);
        // Slot 0 survives the cut. The object in slot 2 has no other reference and is deleted,
        // which takes the counter from 2 to 1.
        array.SetCapacity(1, 2); // cut-off slots are released
        EXPECT_EQ(alive, 1);
        array.Clear();
        EXPECT_EQ(kept->ReferenceCount, 1);
        array.Add(new Counted(&alive));
    }
    EXPECT_EQ(alive, 1) << "the destructor releases the slots";
}

// [SECTION] vpwNamedList

std::string Names(const vpwNamedList& theHead)
{
    // Each name is followed by a comma, with an asterisk before the comma if the entry is
    // selected, so order and selection are compared in one string.
    std::string names;
    for (vpwNamedList* m = theHead.FirstMember(); m != nullptr; m = theHead.NextMember(m))
        names += std::string(m->Name.Text()) + (m->Selected ? "*" : "") + ",";
    return names;
}

TEST(vpwNamedList, FindSelectAndSort)
{
    // The head has the same type as its members but is not one of them: four added names give a
    // Count of 4, and the walk in Names skips it.
    vpwNamedList head;
    for (const char* name : {"delta", "Alpha", "charlie", "bravo"})
        head.AddTail(new vpwNamedList(name));
    // The search ignores case, while the entry keeps the spelling it was created with.
    EXPECT_EQ(head.FindByName("ALPHA")->Name.Text(), std::string("Alpha"));
    EXPECT_EQ(head.FindByName("echo"), nullptr);

    head.SelectNext(); // nothing selected: nothing happens
    EXPECT_EQ(head.CountSelected(), 0);
    head.FindByName("charlie")->SetSelected(1);
    // The mark moves from charlie to bravo, its successor in list order; it is not added as a
    // second selection.
    head.SelectNext();
    EXPECT_EQ(Names(head), "delta,Alpha,charlie,bravo*,");
    head.SelectNext(); // wraps past the head
    EXPECT_EQ(Names(head), "delta*,Alpha,charlie,bravo,");
    EXPECT_EQ(head.FirstSelected()->Name.Text(), std::string("delta"));
    head.SelectAll(1);
    EXPECT_EQ(head.CountSelected(), 4);
    head.SelectAll(0);

    head.Sort();
    EXPECT_EQ(Names(head), "Alpha,bravo,charlie,delta,");
    EXPECT_EQ(head.Count(), 4);
    head.Clear();
    EXPECT_TRUE(head.IsEmpty());
}

TEST(vpwList, AddingTakesTheHeadsOwner)
{
    vpwList owner, first, second;
    first.Owner = &owner;
    vpwList* item = new vpwList();
    first.AddTail(item);
    EXPECT_EQ(item->Owner, &owner);
    second.AddHead(item); // moves
    // The second head has no owner, so the move replaces the old owner with null instead of
    // keeping it.
    EXPECT_EQ(item->Owner, nullptr);
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(second.Count(), 1);
    second.Clear();
}
} // namespace
