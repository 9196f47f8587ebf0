/*
 * Runs each operation as a walk from the head's first member until the link returns to the head,
 * which the helpers report as null. The casts require every member of the ring to be a
 * vpwNamedList.
 */
#include "vpwNamedList.h"

#include "RingSort.h"

// Returns the first match in ring order. A null or empty name finds the first unnamed member.
vpwNamedList* vpwNamedList::FindByName(const char* theName) const
{
    for (vpwNamedList* member = FirstMember(); member != nullptr; member = NextMember(member))
        if (member->Name.SameAs(theName))
            return member;
    return nullptr;
}

void vpwNamedList::SelectAll(int32_t theFlag)
{
    for (vpwNamedList* member = FirstMember(); member != nullptr; member = NextMember(member))
        member->SetSelected(theFlag);
}

int32_t vpwNamedList::CountSelected() const
{
    int32_t count = 0;
    for (vpwNamedList* member = FirstMember(); member != nullptr; member = NextMember(member))
        if (member->Selected != 0)
            ++count;
    return count;
}

vpwNamedList* vpwNamedList::FirstSelected() const
{
    for (vpwNamedList* member = FirstMember(); member != nullptr; member = NextMember(member))
        if (member->Selected != 0)
            return member;
    return nullptr;
}

void vpwNamedList::SelectNext()
{
    vpwNamedList* selected = FirstSelected();
    if (selected == nullptr)
        return;
    // Other selected members keep their flag. A sole member is cleared and then selected again.
    selected->SetSelected(0);
    vpwNamedList* following = NextMember(selected);
    if (following == nullptr)
        following = FirstMember();
    following->SetSelected(1);
}

void vpwNamedList::Sort()
{
    // The callback receives the later item first, so the operands are swapped to ask whether the
    // current one is greater. Equal names give false.
    SortRing<vpwList>(
        this, [](vpwList* theLater, vpwList* theCurrent)
        { return static_cast<vpwNamedList*>(theCurrent)->IsGreater(static_cast<vpwNamedList*>(theLater)); });
}
