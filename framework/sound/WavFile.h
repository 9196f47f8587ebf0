// WavFile: reads RIFF "WAVE" files with PCM samples (the game's sounds and its
// cache files) and writes cache files. A cache file is an ordinary WAV file
// with a "dep " chunk that names the file it was decoded from and that file's
// last-write time (a Windows FILETIME: 100 ns steps since 1601); the caller
// checks that time, since it needs the file system. Parsing works on bytes in
// memory and never reads outside them.
#pragma once

#include "sound/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Rada
{

struct WavDependency
{
    bool Present = false;
    std::string SourcePath;
    uint64_t LastWriteTime = 0;
};

class WavFile
{
public:
    // Names in "dep " chunks are cut to this many bytes when read.
    static constexpr size_t MAX_DEPENDENCY_NAME = 255;

    // Chunks are read in order until "data"; a missing or non-PCM format, a
    // format we cannot mix (other than 8 or 16 bits), or an end before the
    // whole "data" chunk fails. Returns false with theResult unspecified.
    static bool Parse(const uint8_t* theData, size_t theSize, PcmData& theResult,
                      WavDependency& theDependency);

    // The cache file: "fmt ", "dep " (theSourcePath, theLastWriteTime), "data".
    static std::vector<uint8_t> BuildCache(const PcmData& theSound, const std::string& theSourcePath,
                                           uint64_t theLastWriteTime);
};
} // namespace Rada
