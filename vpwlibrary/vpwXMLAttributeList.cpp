/*
 * Reads and writes typed attributes by reducing them to text. The numeric and bool overloads
 * format the caller's value and pass it to the vpwString overload, which checks the name and does
 * the lookup; the getters then parse whatever text comes back. A default that was just added and a
 * value that was found therefore take the same path.
 */
#include "vpwXMLAttributeList.h"

#include "vpwError.h"
#include "vpwXMLName.h"

#include <climits>
#include <cstdlib>

namespace
{
void CheckName(const char* theName)
{
    if (!vpwXMLName::IsValid(theName))
        throw vpwError(__FILE__, __LINE__, ERR_XML_INVALID_ID_STRING, theName);
}

// The stored text read as a number the way "%ld" / "%lu" / "%lg" would: text
// that does not start with a number gives 0.
int32_t ParseSigned(const vpwString& theText)
{
    // The wider type leaves room to clamp: "3000000000" gives 2147483647 instead of wrapping to a
    // negative number.
    long long value = std::strtoll(theText.Text(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// For example, "-1" reads as 4294967295.
uint32_t ParseUnsigned(const vpwString& theText)
{
    // Negative text wraps around, as an unsigned conversion does.
    return static_cast<uint32_t>(std::strtoul(theText.Text(), nullptr, 10));
}
} // namespace

void vpwXMLAttributeList::Append(const char* theName, const vpwString& theValue)
{
    // The name is not checked here: GetAttribute and SetAttribute check it before they call this.
    AddTail(new vpwXMLAttribute(theName, theValue));
}

void vpwXMLAttributeList::GetAttribute(const char* theName, vpwString& theValue)
{
    CheckName(theName);
    if (vpwXMLAttribute* attribute = Find(theName))
        theValue = attribute->Value;
    else
        Append(theName, theValue);
}

void vpwXMLAttributeList::GetAttribute(const char* theName, uint32_t& theValue)
{
    vpwString text;
    text.Format(16, "%u", theValue);
    GetAttribute(theName, text);
    theValue = ParseUnsigned(text);
}

void vpwXMLAttributeList::GetAttribute(const char* theName, int32_t& theValue)
{
    vpwString text;
    text.Format(16, "%d", theValue);
    GetAttribute(theName, text);
    theValue = ParseSigned(text);
}

void vpwXMLAttributeList::GetAttribute(const char* theName, double& theValue)
{
    vpwString text;
    // Five significant digits are kept, and the text is parsed back even when the attribute was
    // missing, so a default of 3.14159265 returns to the caller as 3.1416.
    text.Format(32, "%.5lg", theValue);
    GetAttribute(theName, text);
    theValue = std::strtod(text.Text(), nullptr);
}

void vpwXMLAttributeList::GetAttribute(const char* theName, bool& theValue)
{
    vpwString text(theValue ? "1" : "0");
    GetAttribute(theName, text);
    // Any other text, such as "yes" or "2", reads as false.
    theValue = text.SameAs("1") || text.SameAs("true");
}

void vpwXMLAttributeList::SetAttribute(const char* theName, const vpwString& theValue)
{
    CheckName(theName);
    if (vpwXMLAttribute* attribute = Find(theName))
        attribute->Value = theValue;
    else
        Append(theName, theValue);
}

void vpwXMLAttributeList::SetAttribute(const char* theName, uint32_t theValue)
{
    vpwString text;
    text.Format(16, "%u", theValue);
    SetAttribute(theName, text);
}

void vpwXMLAttributeList::SetAttribute(const char* theName, int32_t theValue)
{
    vpwString text;
    text.Format(16, "%d", theValue);
    SetAttribute(theName, text);
}

void vpwXMLAttributeList::SetAttribute(const char* theName, double theValue)
{
    vpwString text;
    text.Format(32, "%.5lg", theValue);
    SetAttribute(theName, text);
}

void vpwXMLAttributeList::SetAttribute(const char* theName, bool theValue)
{
    // The cast selects the uint32_t overload; passing the bool itself would call this method again
    // without end.
    SetAttribute(theName, static_cast<uint32_t>(theValue ? 1 : 0));
}
