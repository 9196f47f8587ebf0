// tList: an intrusive ring list that owns its members (T derives from
// tListNode). Walk it with First()/Next() until End(); destroying the list
// deletes every member, and deleting a member anywhere removes it.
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

    // The head is the end mark: First() == End() on an empty list.
    T* First() const { return AsMember(mHead.Next); }
    T* Last() const { return AsMember(mHead.Prev); }
    T* Next(const T* theMember) const { return AsMember(theMember->Next); }
    T* Prev(const T* theMember) const { return AsMember(theMember->Prev); }
    T* End() const { return AsMember(const_cast<tListNode*>(&mHead)); }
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
            delete AsMember(mHead.Next);
    }

    // Ascending order by IsLess.
    void Sort()
    {
        SortRing<tListNode>(&mHead, [](tListNode* theLater, tListNode* theCurrent) {
            return theLater->IsLess(theCurrent);
        });
    }

private:
    static T* AsMember(tListNode* theNode) { return static_cast<T*>(theNode); }

    tListNode mHead;
};
