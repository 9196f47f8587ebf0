// vpwXMLAttribute: one name="value" pair of an element or of the prolog. The
// value is 8-bit text, already decoded.
#pragma once

#include "vpwNamedList.h"

class vpwXMLEntity;

class vpwXMLAttribute : public vpwNamedList
{
public:
    vpwXMLAttribute(const char* theName, const vpwString& theValue) : vpwNamedList(theName), Value(theValue)
    {
    }

    // The element that holds this attribute (assertion "Entity" when detached).
    vpwXMLEntity* Element() const;

    vpwString Value;
};
