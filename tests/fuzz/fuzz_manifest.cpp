// Fuzz target for the resource manifest reader and its XML reader
// (properties in ParserChecks.h).
#include "ParserChecks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    if (!ParserChecks::CheckManifest(std::string_view(reinterpret_cast<const char*>(theData), theSize)))
        std::abort();
    return 0;
}
