// Fuzz target for the resource manifest reader (and its XML reader): any text
// parses or gives an error text, never a crash; a failed parse stays failed.
#include "ResourceManager.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    // Nothing is loaded: the base folder does not exist.
    Rada::ResourceManager aManager("/nonexistent-tomoma-fuzz/");
    const std::string aText(reinterpret_cast<const char*>(theData), theSize);
    if (aManager.ParseResourcesText(aText, "fuzz.xml"))
    {
        if (aManager.HadError())
            std::abort();
        (void)aManager.GetNumResources("");
        return 0;
    }
    if (!aManager.HadError() || aManager.GetErrorText().empty())
        std::abort();
    if (aManager.LoadResources(""))
        std::abort();
    return 0;
}
