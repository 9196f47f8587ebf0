/*
 * Checks a whole text against the name rule; null and "" fail, since NUL cannot start a name.
 */
#include "vpwXMLName.h"

bool vpwXMLName::IsValid(const char* theText)
{
    if (theText == nullptr || !IsStart(*theText))
        return false;
    for (const char* c = theText + 1; *c != 0; ++c)
        if (!IsPart(*c))
            return false;
    return true;
}
