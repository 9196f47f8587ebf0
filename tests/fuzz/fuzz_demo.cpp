// Fuzz target for demo files: any input must parse or be refused with an
// error, never crash or hang; a demo that parsed must survive being written
// in the canonical form and parsed again unchanged.
#include "DemoRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    std::string text(reinterpret_cast<const char*>(theData), theSize);
    Rada::DemoFile demo;
    if (!demo.Parse(text.c_str()))
        return 0;
    std::string problem = DemoRoundTrip::Check(demo);
    if (!problem.empty())
    {
        std::fprintf(stderr, "demo round trip: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
