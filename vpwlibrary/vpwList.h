// vpwList: ring list node used by the XML classes and vpwNamedList. Every list
// is a ring through a head that is itself a vpwList; members know the Owner of
// their list (the element owning an attribute or child, the document owning
// the root). A list head deletes its members on Clear; deleting a member
// unlinks it.
#pragma once

class vpwList
{
public:
    vpwList() : Next(this), Prev(this), Owner(nullptr) {}
    vpwList(const vpwList&) = delete;
    vpwList& operator=(const vpwList&) = delete;
    virtual ~vpwList() { Unlink(); }

    // Head operations. Adding unlinks the item first and gives it this head's Owner.
    void AddHead(vpwList* theItem);
    void AddTail(vpwList* theItem);
    int Count() const;
    void Clear();
    bool IsEmpty() const { return Next == this; }

    void Unlink();
    // Moves this item right after theNode in theNode's list, keeping its Owner.
    void InsertAfter(vpwList* theNode);

    vpwList* Next;
    vpwList* Prev;
    vpwList* Owner;
};
