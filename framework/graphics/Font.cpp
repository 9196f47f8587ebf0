/*
 * Measures text by adding up character widths, handing over each character's predecessor so
 * derived fonts can kern; the first gets 0.
 */
#include "graphics/Font.h"

namespace Rada
{

int32_t Font::StringWidth(std::string_view theText)
{
    int32_t aWidth = 0;
    uint8_t aPrev = 0;
    for (char c : theText)
    {
        aWidth += CharWidthKern(static_cast<uint8_t>(c), aPrev);
        aPrev = static_cast<uint8_t>(c);
    }
    return aWidth;
}

int32_t Font::CharWidthKern(uint8_t theChar, uint8_t)
{
    return CharWidth(theChar);
}

} // namespace Rada
