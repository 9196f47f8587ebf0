// vpwXMLValue: turning attribute values and texts between their written form
// and 8-bit text. Decoding resolves character references, the named references
// and (for UTF-8 documents) UTF-8 sequences into Windows-1252 bytes; encoding
// gives pure ASCII.
#pragma once

#include "vpwString.h"

#include <cstdint>

class vpwXMLValue
{
public:
    // Decodes the raw bytes [theBegin, theEnd). Throws vpwError with
    // ERR_XML_BAD_XML_VALUE_STRING or ERR_XML_INVALID_UTF8.
    static vpwString Decode(const char* theBegin, const char* theEnd, int32_t theEncoding);
    // False when the raw bytes are already the value (no reference, and no
    // UTF-8 sequence in a UTF-8 document).
    static bool NeedsDecoding(const char* theBegin, const char* theEnd, int32_t theEncoding);
    static vpwString Encode(const vpwString& theValue);
    // The Windows-1252 byte of a Unicode code point, "?" when it has none.
    static unsigned char ToWindows1252(uint32_t theCodePoint);
};
