/*
 * Turns an extensionless path into decoded samples, or into a description of a long Ogg file to be
 * streamed. Load tries the candidates from cheapest to dearest, and a decoded Ogg or Au result is
 * stored as a WAV stamped with its source's path and write time. LoadWav compares that stamp with
 * the source on the next load, so editing or deleting the source forces a new decode.
 */
#include "sound/SoundFileLoader.h"

#include "sound/AuFile.h"
#include "sound/OggDecoder.h"
#include "sound/OggFile.h"
#include "sound/WavFile.h"

#include "vpwErrorCodes.h"
#include "vpwFile.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Rada
{
namespace
{
// Seconds from 1601-01-01 (FILETIME's epoch) to 1970-01-01.
constexpr int64_t FILETIME_EPOCH_OFFSET = 11644473600LL;

std::filesystem::path NativePath(const std::string& thePath)
{
    // Outside Windows a backslash is an ordinary character in a file name, so it has to become a
    // slash first.
    std::string path = thePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::filesystem::path(path);
}
} // namespace

std::string SoundFileLoader::CachePathFor(const std::string& thePath)
{
    // "music\boss" becomes "music\cached_boss.wav"; a bare "boss" becomes "cached_boss.wav".
    const size_t slash = thePath.find_last_of("\\/");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return thePath.substr(0, nameStart) + "cached_" + thePath.substr(nameStart) + ".wav";
}

bool SoundFileLoader::LastWriteTime(const std::string& thePath, uint64_t& theTime)
{
    std::error_code error;
    const auto fileTime = std::filesystem::last_write_time(NativePath(thePath), error);
    if (error)
        return false;
    const auto systemTime = std::chrono::file_clock::to_sys(fileTime);
    // Nanoseconds divided by 100 give FILETIME steps, 10000000 to the second. One second after the
    // start of 1970 comes out as 116444736010000000.
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(systemTime.time_since_epoch()).count() / 100;
    theTime = uint64_t(ticks + FILETIME_EPOCH_OFFSET * 10000000LL);
    return true;
}

bool SoundFileLoader::ReadWholeFile(const std::string& thePath, std::vector<uint8_t>& theBytes)
{
    vpwFile file;
    int32_t size = 0;
    if (file.Open(thePath.c_str()) != ERR_OK || file.GetSize(size) != ERR_OK || size < 0)
        return false;
    theBytes.resize(size_t(size));
    return size == 0 || file.Read(theBytes.data(), size) == ERR_OK;
}

bool SoundFileLoader::WriteWholeFile(const std::string& thePath, const std::vector<uint8_t>& theBytes)
{
    const std::string temporary = thePath + ".tmp";
    bool ok = false;
    {
        // The block ends the file object's life before the rename, and a failed Close counts as a
        // failed write.
        vpwFile file;
        ok = file.Create(temporary.c_str()) == ERR_OK &&
             file.Write(theBytes.data(), int32_t(theBytes.size())) == ERR_OK && file.Close() == ERR_OK;
    }
    std::error_code error;
    if (ok)
        std::filesystem::rename(NativePath(temporary), NativePath(thePath), error);
    if (!ok || error)
    {
        std::filesystem::remove(NativePath(temporary), error);
        return false;
    }
    return true;
}

// The times must be equal: a source that became older is as stale as a newer one. A stale cache
// has already been parsed into theResult when this returns false, so callers must go by the return
// value.
bool SoundFileLoader::LoadWav(const std::string& theFileName, PcmData& theResult)
{
    std::vector<uint8_t> bytes;
    WavDependency dependency;
    if (!ReadWholeFile(theFileName, bytes) ||
        !WavFile::Parse(bytes.data(), bytes.size(), theResult, dependency))
        return false;
    if (!dependency.Present)
        return true;
    uint64_t sourceTime = 0;
    return LastWriteTime(dependency.SourcePath, sourceTime) && sourceTime == dependency.LastWriteTime;
}

SoundFileLoader::Source SoundFileLoader::Load(const std::string& thePath, PcmData& theResult)
{
    StreamInfo unused;
    // No frame count exceeds an infinite limit, so Source::Stream cannot come back and the stream
    // description stays unused.
    return Load(thePath, theResult, std::numeric_limits<double>::infinity(), unused);
}

SoundFileLoader::Source SoundFileLoader::Load(const std::string& thePath, PcmData& theResult,
                                              double theStreamSeconds, StreamInfo& theStream)
{
    const std::string cachePath = CachePathFor(thePath);
    if (LoadWav(cachePath, theResult))
        return Source::Cache;
    if (LoadWav(thePath + ".wav", theResult))
        return Source::Wav;

    // Call this after theResult is filled, since it stores what is there. Without a source time no
    // cache is written, as it could not be checked later.
    const auto writeCache = [&](const std::string& theSourcePath)
    {
        uint64_t sourceTime = 0;
        if (LastWriteTime(theSourcePath, sourceTime))
            WriteWholeFile(cachePath, WavFile::BuildCache(theResult, theSourcePath, sourceTime));
    };

    const std::string oggPath = thePath + ".ogg";
    OggDecoder ogg;
    if (ogg.OpenFile(NativePath(oggPath).string()))
    {
        const int64_t frames = ogg.TotalFrames();
        // With a limit of 10 seconds at 44100 Hz, 441000 frames are decoded and 441001 are
        // streamed. The upper bound lets SoundManager narrow the count to 32 bits. A total of -1
        // stays below any limit from zero up, so such a file is decoded.
        if (frames > theStreamSeconds * ogg.Rate() && frames <= int64_t(UINT32_MAX))
        {
            theStream = StreamInfo{NativePath(oggPath).string(), ogg.Channels(), ogg.Rate(), frames};
            return Source::Stream;
        }
        if (OggFile::DecodeRest(ogg, theResult))
        {
            writeCache(oggPath);
            return Source::Ogg;
        }
    }

    const std::string auPath = thePath + ".au";
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(auPath, bytes) && AuFile::Parse(bytes.data(), bytes.size(), theResult))
    {
        writeCache(auPath);
        return Source::Au;
    }
    return Source::None;
}
} // namespace Rada
