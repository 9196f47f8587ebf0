// vpwXMLFault: the errors of the XML reader with their messages. "Near" gives
// "Near '" + at most 30 characters from the fault + "...'"; "Rest" the whole
// remaining text; "Named" the error's own name. theEnd bounds the text (null:
// up to its NUL).
#pragma once

#include <cstdint>

class vpwXMLFault
{
public:
    [[noreturn]] static void Near(int32_t theCode, const char* theAt, const char* theEnd = nullptr);
    [[noreturn]] static void Rest(int32_t theCode, const char* theAt, const char* theEnd = nullptr);
    [[noreturn]] static void Named(int32_t theCode);
};
