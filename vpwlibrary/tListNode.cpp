/*
 * Relinks ring nodes in constant time; both inserts take the node out of its old ring first.
 */
#include "tListNode.h"

bool tListNode::IsLess(const tListNode*) const
{
    return false;
}

void tListNode::Unlink()
{
    Prev->Next = Next;
    Next->Prev = Prev;
    Next = this;
    Prev = this;
}

void tListNode::InsertAfter(tListNode* theNode)
{
    // InsertBefore also lands here when this node already precedes theNode; going on would drop it
    // from its ring.
    if (theNode == this)
        return; // already in place
    Unlink();
    Prev = theNode;
    Next = theNode->Next;
    theNode->Next->Prev = this;
    theNode->Next = this;
}

void tListNode::InsertBefore(tListNode* theNode)
{
    InsertAfter(theNode->Prev);
}
