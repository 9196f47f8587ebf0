// vpwNamedList: a vpwList member with a Name and a selection flag. Called on a
// list head, the operations work on the members: lookup by name
// (case-insensitive), selection, and sorting by name.
#pragma once

#include "vpwList.h"
#include "vpwString.h"

#include <cstdint>

class vpwNamedList : public vpwList
{
public:
    vpwNamedList() = default;
    explicit vpwNamedList(const char* theName) : Name(theName) {}
    ~vpwNamedList() override = default;

    virtual void SetSelected(int32_t theFlag) { Selected = theFlag; }
    // Moves the selection from the first selected member to the one after it,
    // wrapping to the first member; nothing happens when none is selected.
    virtual void SelectNext();
    virtual void SelectAll(int32_t theFlag);
    virtual int32_t CountSelected() const;
    virtual vpwNamedList* FirstSelected() const;
    // Ascending order by IsGreater (by default: names, case-insensitively).
    virtual void Sort();
    virtual bool IsGreater(const vpwNamedList* theOther) const { return Name.IsGreater(theOther->Name); }
    virtual vpwString GetName() const { return Name; }

    vpwNamedList* FindByName(const char* theName) const;

    vpwNamedList* FirstMember() const { return Member(Next); }
    vpwNamedList* NextMember(const vpwNamedList* theMember) const { return Member(theMember->Next); }

    vpwString Name;
    int32_t Selected = 0;

private:
    // The member behind a link, or null at the head.
    vpwNamedList* Member(vpwList* theLink) const
    {
        return theLink == this ? nullptr : static_cast<vpwNamedList*>(theLink);
    }
};
