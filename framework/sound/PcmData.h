// PcmData: decoded sound samples as a file holds them (interleaved PCM, 8-bit
// unsigned or 16-bit signed little-endian), the common result of every sound
// reader and the contents of a cache file. The readers guarantee that Bytes
// holds whole frames and that Channels, Rate and BitsPerSample are usable.
#pragma once

#include <cstdint>
#include <vector>

namespace Rada
{

struct PcmData
{
    int32_t Channels = 1;
    int32_t Rate = 22050;
    int32_t BitsPerSample = 16;
    std::vector<uint8_t> Bytes;

    int32_t BlockAlign() const { return Channels * BitsPerSample / 8; }
    int64_t FrameCount() const { return BlockAlign() > 0 ? int64_t(Bytes.size()) / BlockAlign() : 0; }
};
} // namespace Rada
