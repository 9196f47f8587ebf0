// tListNode: base of every member of a tList. A node is in at most one ring;
// outside any list its links point to itself. Deleting a node unlinks it.
#pragma once

class tListNode
{
public:
    tListNode() : Next(this), Prev(this) {}
    tListNode(const tListNode&) = delete;
    tListNode& operator=(const tListNode&) = delete;
    virtual ~tListNode() { Unlink(); }

    // Ordering for tList::Sort; the default keeps the order as it is.
    virtual bool IsLess(const tListNode* theOther) const;

    void Unlink();
    bool IsLinked() const { return Next != this; }
    // Puts this node right after / before theNode, leaving its old list first.
    void InsertAfter(tListNode* theNode);
    void InsertBefore(tListNode* theNode);

    tListNode* Next;
    tListNode* Prev;
};
