/*
 * Turns a few integers into one comma-separated attribute and back. Reading formats the caller's
 * current values first, so these serve as the default for a missing attribute.
 */
#include "core/IntListAttribute.h"

#include "vpwXMLEntity.h"

#include <climits>
#include <cstdlib>

namespace Rada
{

namespace
{
vpwString Format(const int32_t* theValues, int32_t theCount)
{
    vpwString text;
    for (int32_t i = 0; i < theCount; ++i)
    {
        if (i > 0)
            text.Append(',');
        text.Append(theValues[i]);
    }
    return text;
}
} // namespace

void IntListAttribute::Get(vpwXMLEntity* theElement, const char* theName, int32_t* theValues,
                           int32_t theCount)
{
    vpwString text = Format(theValues, theCount);
    theElement->GetAttribute(theName, text);
    const char* cursor = text.Text();
    for (int32_t i = 0; i < theCount; ++i)
    {
        // Parsing stops at the first component that is not a number: "10,x,30" stores 10 and
        // leaves the second and third values alone, although 30 is readable.
        char* end = nullptr;
        long long value = std::strtoll(cursor, &end, 10);
        if (end == cursor)
            return; // the rest keep their values
        // Out of range numbers saturate instead of wrapping: 3000000000 is stored as 2147483647.
        theValues[i] = static_cast<int32_t>(value < INT32_MIN   ? INT32_MIN
                                            : value > INT32_MAX ? INT32_MAX
                                                                : value);
        cursor = end;
        if (*cursor != ',')
            return;
        ++cursor;
    }
}

void IntListAttribute::Set(vpwXMLEntity* theElement, const char* theName, const int32_t* theValues,
                           int32_t theCount)
{
    theElement->SetAttribute(theName, Format(theValues, theCount));
}

} // namespace Rada
