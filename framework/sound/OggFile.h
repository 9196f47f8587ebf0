// OggFile: decodes a whole Ogg Vorbis stream into 16-bit PCM, from bytes in
// memory or from an open decoder. A stream whose channel count or rate
// changes between chained sections, or that fails to decode, fails as a whole.
#pragma once

#include "sound/PcmData.h"

#include <cstddef>
#include <cstdint>

namespace Rada
{
class OggDecoder;

class OggFile
{
public:
    static bool Decode(const uint8_t* theData, size_t theSize, PcmData& theResult);
    // Reads theDecoder from where it stands to the end.
    static bool DecodeRest(OggDecoder& theDecoder, PcmData& theResult);
};
} // namespace Rada
