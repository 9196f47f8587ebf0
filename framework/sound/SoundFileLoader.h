// SoundFileLoader: finds and decodes one sound for the sound manager. A path comes
// without extension; the candidates are tried in this order until one loads:
//   the cache file "cached_" + name + ".wav" in the path's folder,
//   path + ".wav", path + ".ogg", path + ".au".
// A sound decoded from ".ogg" or ".au" is written back as that cache file,
// which names its source and the source's last-write time; a cache whose
// source has changed or vanished is stale and skipped. A cache file that
// cannot be written is ignored. Paths may use backslashes.
//
// Long sounds (music) are not decoded at all when the caller allows it: an
// Ogg file longer than the caller's limit is only opened to learn its format
// and length, and played from the file while it plays (SoundStream); no
// cache file is written for it.
#pragma once

#include "sound/PcmData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{
class SoundFileLoader
{
public:
    // Where each candidate came from; Cache is a hit on a valid cache file.
    enum class Source
    {
        None,
        Cache,
        Wav,
        Ogg,
        Au,
        Stream
    };

    // What Load found for a sound to stream: the file, its format and length.
    struct StreamInfo
    {
        std::string Path;
        int32_t Channels = 0;
        int32_t Rate = 0;
        int64_t Frames = 0;
    };

    // Decodes the first candidate that loads into theResult; Source::None
    // when none does.
    static Source Load(const std::string& thePath, PcmData& theResult);
    // The same, except that an Ogg file of more than theStreamSeconds is
    // left undecoded: Source::Stream, with theStream describing it.
    static Source Load(const std::string& thePath, PcmData& theResult, double theStreamSeconds,
                       StreamInfo& theStream);

    static std::string CachePathFor(const std::string& thePath);
    // The file's last-write time as a Windows FILETIME (100 ns steps since
    // 1601-01-01 UTC); false when the file cannot be examined.
    static bool LastWriteTime(const std::string& thePath, uint64_t& theTime);
    static bool ReadWholeFile(const std::string& thePath, std::vector<uint8_t>& theBytes);
    // Writes through a temporary file and a rename, so a failed write never
    // leaves a partial file under the final name.
    static bool WriteWholeFile(const std::string& thePath, const std::vector<uint8_t>& theBytes);

private:
    static bool LoadWav(const std::string& theFileName, PcmData& theResult);
};
} // namespace Rada
