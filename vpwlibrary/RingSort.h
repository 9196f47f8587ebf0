// SortRing: the in-place exchange sort shared by tList and vpwNamedList.
// For each position from the first, every later node that must come before
// the node at that position changes places with it, so the ring ends in
// ascending order. Node needs Next, Prev and InsertAfter (which unlinks first).
#pragma once

#include <utility>

template <class Node, class ComesBefore> void SortRing(Node* theHead, ComesBefore theComesBefore)
{
    for (Node* current = theHead->Next; current != theHead; current = current->Next)
        for (Node* later = current->Next; later != theHead; later = later->Next)
            if (theComesBefore(later, current))
            {
                Node* currentPrev = current->Prev;
                Node* laterPrev = later->Prev;
                if (laterPrev == current)
                    current->InsertAfter(later);
                else
                {
                    current->InsertAfter(laterPrev);
                    later->InsertAfter(currentPrev);
                }
                std::swap(current, later);
            }
}
