/*
 * Implements the ring's linking; a lone node points at itself, so no link is ever null.
 */
#include "vpwList.h"

// Harmless on a node that is already alone.
void vpwList::Unlink()
{
    Prev->Next = Next;
    Next->Prev = Prev;
    Next = this;
    Prev = this;
}

void vpwList::AddHead(vpwList* theItem)
{
    theItem->InsertAfter(this);
    theItem->Owner = Owner;
}

void vpwList::AddTail(vpwList* theItem)
{
    theItem->InsertAfter(Prev);
    theItem->Owner = Owner;
}

int vpwList::Count() const
{
    int count = 0;
    for (const vpwList* item = Next; item != this; item = item->Next)
        ++count;
    return count;
}

void vpwList::Clear()
{
    // The destructor unlinks each deleted item, which moves Next on and ends the loop.
    while (!IsEmpty())
        delete Next;
}

void vpwList::InsertAfter(vpwList* theNode)
{
    if (theNode == this)
        return; // already in place
    // Must precede reading theNode->Next, which may be this item.
    Unlink();
    Prev = theNode;
    Next = theNode->Next;
    theNode->Next->Prev = this;
    theNode->Next = this;
}
