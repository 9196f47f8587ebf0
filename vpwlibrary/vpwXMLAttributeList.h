// vpwXMLAttributeList: the head of an element's (or the prolog's) attribute
// list, with the typed reading and writing every data file goes through.
// Reading a missing attribute adds it with the caller's current value, so a
// file read once with defaults shows every setting it can hold. Names are
// matched case-insensitively and must be valid XML names
// (ERR_XML_INVALID_ID_STRING otherwise).
#pragma once

#include "vpwNamedList.h"
#include "vpwXMLAttribute.h"

#include <cstdint>

class vpwXMLAttributeList : public vpwNamedList
{
public:
    vpwXMLAttribute* Find(const char* theName) const
    {
        return static_cast<vpwXMLAttribute*>(FindByName(theName));
    }
    vpwXMLAttribute* First() const { return static_cast<vpwXMLAttribute*>(FirstMember()); }
    vpwXMLAttribute* Next(const vpwXMLAttribute* theAttribute) const
    {
        return static_cast<vpwXMLAttribute*>(NextMember(theAttribute));
    }

    // Appends without looking for an attribute of the same name (the reader
    // keeps duplicates; lookups find the first).
    void Append(const char* theName, const vpwString& theValue);

    void GetAttribute(const char* theName, vpwString& theValue);
    void GetAttribute(const char* theName, uint32_t& theValue);
    void GetAttribute(const char* theName, int32_t& theValue);
    void GetAttribute(const char* theName, double& theValue);
    void GetAttribute(const char* theName, bool& theValue);

    void SetAttribute(const char* theName, const vpwString& theValue);
    void SetAttribute(const char* theName, const char* theValue)
    {
        SetAttribute(theName, vpwString(theValue));
    }
    void SetAttribute(const char* theName, uint32_t theValue);
    void SetAttribute(const char* theName, int32_t theValue);
    void SetAttribute(const char* theName, double theValue);
    void SetAttribute(const char* theName, bool theValue);
};
