// tList: an intrusive ring list that owns its members (T derives from
// tListNode). Walk it with First()/Next() until they return null (the head
// ends the ring); destroying the list deletes every member, and deleting a
// member anywhere removes it.
#pragma once

#include "tListNode.h"

#include "RingSort.h"

template <class T> class tList
{
public:
    tList() = default;
    tList(const tList&) = delete;
    tList& operator=(const tList&) = delete;
    ~tList() { DeleteAll(); }

    void AddTail(T* theNode) { theNode->InsertBefore(&mHead); }
    void AddHead(T* theNode) { theNode->InsertAfter(&mHead); }
    void InsertBefore(T* theMember, T* theNode) { theNode->InsertBefore(theMember); }
    void InsertAfter(T* theMember, T* theNode) { theNode->InsertAfter(theMember); }
    void Remove(T* theMember) { theMember->Unlink(); }

    // Null at the head: First() is null on an empty list.
    T* First() const { return AsMember(mHead.Next); }
    T* Last() const { return AsMember(mHead.Prev); }
    T* Next(const T* theMember) const { return AsMember(theMember->Next); }
    T* Prev(const T* theMember) const { return AsMember(theMember->Prev); }
    bool IsEmpty() const { return mHead.Next == &mHead; }

    int Count() const
    {
        int count = 0;
        for (const tListNode* node = mHead.Next; node != &mHead; node = node->Next)
            ++count;
        return count;
    }

    void DeleteAll()
    {
        while (!IsEmpty())
            delete mHead.Next; // the virtual destructor unlinks it
    }

    // Ascending order by IsLess.
    void Sort()
    {
        SortRing<tListNode>(&mHead, [](tListNode* theLater, tListNode* theCurrent)
                            { return theLater->IsLess(theCurrent); });
    }

private:
    T* AsMember(tListNode* theNode) const { return theNode == &mHead ? nullptr : static_cast<T*>(theNode); }

    tListNode mHead;
};
