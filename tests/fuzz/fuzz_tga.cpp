// Fuzz target for our TGA reader (properties in ParserChecks.h).
#include "ParserChecks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    if (!ParserChecks::CheckTga(theData, theSize))
        std::abort();
    return 0;
}
