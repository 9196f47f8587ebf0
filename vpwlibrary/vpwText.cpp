/*
 * Cuts a separated text into a list of heap-allocated members and formats calendar times as
 * sortable stamps.
 */
#include "vpwText.h"

#include <cstring>

void Split(const char* theText, const char* theSeparator, vpwNamedList& theParts)
{
    theParts.Clear();
    const char* text = theText != nullptr ? theText : "";
    size_t separatorLength = theSeparator != nullptr ? std::strlen(theSeparator) : 0;
    for (;;)
    {
        // Adjacent separators give an empty part: "a//b" cut at "/" yields "a", "" and "b". An
        // empty or null separator finds no match, so the whole text becomes one part, and an empty
        // text still yields one empty part.
        const char* end = separatorLength > 0 ? std::strstr(text, theSeparator) : nullptr;
        size_t partLength = end != nullptr ? static_cast<size_t>(end - text) : std::strlen(text);
        vpwNamedList* part = new vpwNamedList();
        part->Name.Assign(text, static_cast<int32_t>(partLength));
        part->Name.Trim();
        theParts.AddTail(part);
        if (end == nullptr)
            return;
        text = end + separatorLength;
    }
}

vpwString TimeStamp(const std::tm& theTime)
{
    vpwString stamp;
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    stamp.Format(32, "%04d%02d%02d-%02d%02d%02d", theTime.tm_year + 1900, theTime.tm_mon + 1, theTime.tm_mday,
                 theTime.tm_hour, theTime.tm_min, theTime.tm_sec);
    return stamp;
}

vpwString TimeStamp()
{
    std::time_t now = std::time(nullptr);
    return TimeStamp(*std::localtime(&now));
}
