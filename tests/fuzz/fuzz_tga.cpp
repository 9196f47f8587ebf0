// Fuzz target for our TGA reader: any input is refused or gives a whole
// picture within the size limits, never a crash or bad memory access.
#include "MemoryImage.h"
#include "image/ImageLimits.h"
#include "image/TgaReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    Rada::MemoryImage anImage;
    if (!Rada::TgaReader::Read(theData, theSize, anImage))
    {
        if (anImage.GetWidth() != 0)
            std::abort();  // a refusal must leave the image untouched
        return 0;
    }
    if (!Rada::ImageLimits::Allowed(anImage.GetWidth(), anImage.GetHeight()))
        std::abort();
    // Read every pixel so that a short buffer would show under the sanitizer.
    volatile uint32_t aSink = 0;
    for (int32_t i = 0; i < anImage.GetWidth() * anImage.GetHeight(); i++)
        aSink = aSink | anImage.GetBits()[i];
    return 0;
}
