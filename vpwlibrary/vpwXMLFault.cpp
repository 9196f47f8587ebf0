/*
 * Builds the reader's error texts and throws them. None of the three methods returns, so a caller
 * can end a switch case with one without a break.
 */
#include "vpwXMLFault.h"

#include "vpwError.h"

#include <cstring>

namespace
{
int32_t LengthUpTo(const char* theAt, const char* theEnd, int32_t theMost)
{
    int32_t length = 0;
    // The order matters: the bound is tested before the character is read, so nothing at or beyond
    // theEnd is touched. A null theEnd leaves only the count and the NUL as limits.
    while (length < theMost && (theEnd == nullptr || theAt + length < theEnd) && theAt[length] != 0)
        ++length;
    return length;
}
} // namespace

void vpwXMLFault::Near(int32_t theCode, const char* theAt, const char* theEnd)
{
    vpwString message("Near '");
    message.Append(vpwString(theAt, LengthUpTo(theAt, theEnd, 30)));
    message.Append("...'");
    throw vpwError(__FILE__, __LINE__, theCode, message);
}

void vpwXMLFault::Rest(int32_t theCode, const char* theAt, const char* theEnd)
{
    throw vpwError(__FILE__, __LINE__, theCode, vpwString(theAt, LengthUpTo(theAt, theEnd, INT32_MAX)));
}

void vpwXMLFault::Named(int32_t theCode)
{
    throw vpwError(__FILE__, __LINE__, theCode);
}
