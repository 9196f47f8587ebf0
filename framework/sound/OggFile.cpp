#include "sound/OggFile.h"

#include "sound/OggDecoder.h"

#include <algorithm>

namespace Rada
{
namespace
{
// The stream's own total only sizes the first allocation, so a corrupt header
// cannot ask for more than this; real data still grows the buffer as decoded.
constexpr int64_t MAX_RESERVED_BYTES = 64 << 20;
constexpr int PIECE_FRAMES = 1024;
} // namespace

bool OggFile::Decode(const uint8_t* theData, size_t theSize, PcmData& theResult)
{
    OggDecoder decoder;
    return decoder.OpenMemory(theData, theSize) && DecodeRest(decoder, theResult);
}

bool OggFile::DecodeRest(OggDecoder& theDecoder, PcmData& theResult)
{
    if (!theDecoder.IsOpen())
        return false;
    theResult = PcmData();
    theResult.Channels = theDecoder.Channels();
    theResult.Rate = theDecoder.Rate();
    theResult.BitsPerSample = 16;
    if (theDecoder.TotalFrames() > 0)
        theResult.Bytes.reserve(
            size_t(std::min<int64_t>(theDecoder.TotalFrames(), MAX_RESERVED_BYTES / theResult.BlockAlign()) *
                   theResult.BlockAlign()));

    int16_t piece[PIECE_FRAMES * OggDecoder::MAX_CHANNELS];
    for (;;)
    {
        const int frames = theDecoder.Read(piece, PIECE_FRAMES);
        if (frames < 0)
            return false;
        if (frames == 0)
            return true;
        // PcmData keeps its samples little-endian, as a WAV file does.
        const size_t samples = size_t(frames) * size_t(theResult.Channels);
        for (size_t i = 0; i < samples; ++i)
        {
            const auto value = uint16_t(piece[i]);
            theResult.Bytes.push_back(uint8_t(value & 0xFF));
            theResult.Bytes.push_back(uint8_t(value >> 8));
        }
    }
}
} // namespace Rada
