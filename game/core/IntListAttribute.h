// IntListAttribute: attributes holding a few integers separated by commas
// ("10,20,255,255" for colours, insets, rectangles and paddings).
#pragma once

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class IntListAttribute
{
public:
    // Reads up to theCount integers into theValues. Missing or unreadable
    // components keep their current values, which are also what a missing
    // attribute is added with.
    static void Get(vpwXMLEntity* theElement, const char* theName, int32_t* theValues, int32_t theCount);
    static void Set(vpwXMLEntity* theElement, const char* theName, const int32_t* theValues,
                    int32_t theCount);
};

} // namespace Rada
