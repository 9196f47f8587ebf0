// Fuzz target for the font description parser (properties in ParserChecks.h).
#include "ParserChecks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    if (!ParserChecks::CheckFontDescription(
            std::string_view(reinterpret_cast<const char*>(theData), theSize)))
        std::abort();
    return 0;
}
