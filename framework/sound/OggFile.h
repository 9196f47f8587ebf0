// OggFile: decodes a whole Ogg Vorbis stream held in memory (through
// vorbisfile) into 16-bit PCM. A stream whose channel count or rate changes
// between chained sections, or that fails to decode, fails as a whole.
#pragma once

#include "sound/PcmData.h"

#include <cstddef>
#include <cstdint>

namespace Rada
{

class OggFile
{
public:
    static bool Decode(const uint8_t* theData, size_t theSize, PcmData& theResult);
};
} // namespace Rada
