// AuFile: reads Sun audio files (".snd" header, big-endian fields). Encoding 1
// (8-bit mu-law) becomes 16-bit linear samples by the G.711 rule; encoding 2
// (8-bit signed linear) becomes 8-bit unsigned PCM. Other encodings, and
// headers that point outside the file, fail.
#pragma once

#include "sound/PcmData.h"

#include <cstddef>
#include <cstdint>

namespace Rada
{

class AuFile
{
public:
    static bool Parse(const uint8_t* theData, size_t theSize, PcmData& theResult);

    // The G.711 mu-law expansion of one byte.
    static int16_t MuLawToLinear(uint8_t theByte);
};
} // namespace Rada
