// The loading order, the cache file and its staleness rule, on real files in
// a scratch folder.
#include "sound/SoundFileLoader.h"
#include "sound/WavFile.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace Rada;
using namespace SoundTestFiles;
namespace fs = std::filesystem;
using Source = SoundFileLoader::Source;

namespace
{
// Each kind of file gets its own rate, so the result shows which one loaded.
constexpr int32_t WAV_RATE = 8000;
constexpr int32_t OGG_RATE = 22050;
constexpr int32_t AU_RATE = 11025;

Bytes WavFileBytes()
{
    return Wav16(1, WAV_RATE, {1, 2, 3, 4});
}
// 2000 frames at 22050 Hz last about 0.09 seconds.
Bytes OggFileBytes()
{
    return EncodeOgg(1, OGG_RATE, Sine(1, OGG_RATE, 500.0, 2000));
}
Bytes AuFileBytes()
{
    return Au(1, AU_RATE, 1, {0x80, 0x90, 0xA0});
}

// Reads back the source record that the loader stored in a cache file. It uses EXPECT because
// ASSERT needs a function returning void, so after a failed parse the caller still gets a
// dependency and goes on.
WavDependency ReadDependency(const std::string& theCachePath)
{
    const Bytes cache = ReadFile(theCachePath);
    PcmData pcm;
    WavDependency dependency;
    EXPECT_TRUE(WavFile::Parse(cache.data(), cache.size(), pcm, dependency));
    return dependency;
}

// File times use file_clock, whose epoch depends on the standard library, so the UTC time has to
// be converted before it is set.
void SetModified(const std::string& thePath, std::chrono::sys_seconds theTime)
{
    fs::last_write_time(thePath, std::chrono::file_clock::from_sys(theTime));
}
} // namespace

TEST(SoundFileLoader, TriesTheCandidatesInOrder)
{
    // The RIFF mark and two bytes: the data ends inside the four-byte size that follows the mark.
    const Bytes corrupt = {'R', 'I', 'F', 'F', 0, 0};
    // The .mp3 in the fifth case holds valid WAV bytes, so a result of None there shows that the
    // extension decides what is tried, not the content.
    const struct
    {
        const char* Name;
        std::vector<std::pair<const char*, Bytes>> Files;
        Source Expected;
        int32_t Rate;
    } cases[] = {
        {"wav before ogg and au",
         {{".wav", WavFileBytes()}, {".ogg", OggFileBytes()}, {".au", AuFileBytes()}},
         Source::Wav,
         WAV_RATE},
        {"ogg before au", {{".ogg", OggFileBytes()}, {".au", AuFileBytes()}}, Source::Ogg, OGG_RATE},
        {"au last", {{".au", AuFileBytes()}}, Source::Au, AU_RATE},
        {"a corrupt candidate falls through",
         {{".wav", corrupt}, {".ogg", corrupt}, {".au", AuFileBytes()}},
         Source::Au,
         AU_RATE},
        {"nothing loads", {{".wav", corrupt}, {".mp3", WavFileBytes()}}, Source::None, 0},
        {"no files", {}, Source::None, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // A new folder for each case, so that no sound or cache written for an earlier case can be
        // picked up.
        ScratchFolder folder;
        for (const auto& [extension, bytes] : test.Files)
            WriteFile(folder / (std::string("sound") + extension), bytes);
        PcmData pcm;
        ASSERT_EQ(SoundFileLoader::Load(folder / "sound", pcm), test.Expected);
        // When nothing loads there is no sound whose rate could be checked.
        if (test.Expected != Source::None)
        {
            EXPECT_EQ(pcm.Rate, test.Rate);
        }
    }
}

// The first load decodes the source and writes the cache; the second has to come from the cache
// and give the same bytes and format. Between the two, the source record inside the cache is
// compared with the real file.
TEST(SoundFileLoader, DecodedSoundsAreCachedWithTheirSource)
{
    for (const char* extension : {".ogg", ".au"})
    {
        SCOPED_TRACE(extension);
        ScratchFolder folder;
        // Backslashes as the program writes its paths.
        const std::string path = folder.Path().string() + "\\sub\\poof";
        // On POSIX a backslash is an ordinary character in a file name, so the test makes the
        // folder and file through fs::path. Only the loader gets the backslash form, and it has to
        // reach the same file.
        fs::create_directory(folder.Path() / "sub");
        const std::string source = path + extension;
        WriteFile(folder.Path() / "sub" / (std::string("poof") + extension),
                  std::string(extension) == ".ogg" ? OggFileBytes() : AuFileBytes());

        PcmData decoded;
        ASSERT_NE(SoundFileLoader::Load(path, decoded), Source::None);
        const std::string cachePath = (folder.Path() / "sub" / "cached_poof.wav").string();
        ASSERT_TRUE(fs::exists(cachePath));
        // The prefix goes before the last part of the path and the backslashes are kept:
        // "\sub\poof" becomes "\sub\cached_poof.wav".
        EXPECT_EQ(SoundFileLoader::CachePathFor(path), folder.Path().string() + "\\sub\\cached_poof.wav");

        const WavDependency dependency = ReadDependency(cachePath);
        ASSERT_TRUE(dependency.Present);
        // The record keeps the source path as the caller spelled it, backslashes included, with
        // the extension added.
        EXPECT_EQ(dependency.SourcePath, source);
        uint64_t sourceTime = 0;
        ASSERT_TRUE(SoundFileLoader::LastWriteTime(source, sourceTime));
        EXPECT_EQ(dependency.LastWriteTime, sourceTime);

        PcmData cached;
        // The source file is still there and unchanged, which is what lets the cache answer.
        ASSERT_EQ(SoundFileLoader::Load(path, cached), Source::Cache);
        EXPECT_EQ(cached.Bytes, decoded.Bytes);
        EXPECT_EQ(cached.Rate, decoded.Rate);
        EXPECT_EQ(cached.Channels, decoded.Channels);
        EXPECT_EQ(cached.BitsPerSample, decoded.BitsPerSample);
    }
}

TEST(SoundFileLoader, WavFilesAreNotCached)
{
    ScratchFolder folder;
    WriteFile(folder / "click.wav", WavFileBytes());
    PcmData pcm;
    ASSERT_EQ(SoundFileLoader::Load(folder / "click", pcm), Source::Wav);
    EXPECT_FALSE(fs::exists(folder / "cached_click.wav"));
}

TEST(SoundFileLoader, LastWriteTimeIsAWindowsFileTime)
{
    ScratchFolder folder;
    WriteFile(folder / "a.au", AuFileBytes());
    using namespace std::chrono;
    SetModified(folder / "a.au", sys_days{2020y / January / 1});
    uint64_t time = 0;
    ASSERT_TRUE(SoundFileLoader::LastWriteTime(folder / "a.au", time));
    // A file time counts steps of 100 nanoseconds from 1601-01-01. There are 11644473600 seconds
    // to 1970 and 1577836800 more to 2020, together 13222310400, times 10000000.
    EXPECT_EQ(time, 132223104000000000ull); // 2020-01-01 00:00:00 UTC
    EXPECT_FALSE(SoundFileLoader::LastWriteTime(folder / "missing.au", time));
}

// Walks one source through its life: decoded, served from the cache, replaced, given only a new
// time, and removed. Each step relies on the cache left by the step before, so the order of the
// loads matters.
TEST(SoundFileLoader, CacheGoesStaleWhenTheSourceChanges)
{
    using namespace std::chrono;
    ScratchFolder folder;
    const std::string path = folder / "music";
    const std::string source = path + ".ogg";
    WriteFile(source, OggFileBytes());
    // The times are set by hand and lie far apart, so the result does not depend on how finely the
    // file system records two quick writes.
    SetModified(source, sys_days{2021y / March / 3});
    PcmData pcm;
    ASSERT_EQ(SoundFileLoader::Load(path, pcm), Source::Ogg);
    // Shows that the cache is valid at this point; otherwise the later decode would prove nothing
    // about staleness.
    ASSERT_EQ(SoundFileLoader::Load(path, pcm), Source::Cache);

    // The source is replaced by another sound with a new time: decoded again,
    // and the cache rewritten for the new time.
    WriteFile(source, EncodeOgg(2, 16000, Sine(2, 16000, 300.0, 1000)));
    SetModified(source, sys_days{2022y / April / 4});
    ASSERT_EQ(SoundFileLoader::Load(path, pcm), Source::Ogg);
    EXPECT_EQ(pcm.Rate, 16000);
    uint64_t newTime = 0;
    ASSERT_TRUE(SoundFileLoader::LastWriteTime(source, newTime));
    // Without the new time in the cache, every later load would find it stale and decode again.
    EXPECT_EQ(ReadDependency(SoundFileLoader::CachePathFor(path)).LastWriteTime, newTime);
    ASSERT_EQ(SoundFileLoader::Load(path, pcm), Source::Cache);
    EXPECT_EQ(pcm.Rate, 16000);

    // Only the time changes (same bytes): still stale.
    SetModified(source, sys_days{2023y / May / 5});
    // The rule looks at the recorded time and does not compare content, so touching a file is
    // enough to have it decoded again.
    EXPECT_EQ(SoundFileLoader::Load(path, pcm), Source::Ogg);

    // The source is gone: the cache alone does not load.
    fs::remove(source);
    // Only the source was removed; the cache file still lies in the folder.
    EXPECT_EQ(SoundFileLoader::Load(path, pcm), Source::None);
}

TEST(SoundFileLoader, UnwritableCacheIsIgnored)
{
    // Something that is not a file stands where the cache would go: writing
    // fails whoever runs the test, loading still succeeds every time, and no
    // temporary file is left behind.
    ScratchFolder folder;
    WriteFile(folder / "poof.au", AuFileBytes());
    fs::create_directory(folder / "cached_poof.wav");
    // The second round shows that the failed write of the first left nothing behind that changes
    // the next load.
    for (int round = 0; round < 2; ++round)
    {
        PcmData pcm;
        EXPECT_EQ(SoundFileLoader::Load(folder / "poof", pcm), Source::Au);
        EXPECT_EQ(pcm.Rate, AU_RATE);
    }
    EXPECT_TRUE(fs::is_directory(folder / "cached_poof.wav"));
    EXPECT_FALSE(fs::exists(folder / "cached_poof.wav.tmp"));
}

TEST(SoundFileLoader, ReadOnlyFolderStillLoads)
{
    ScratchFolder folder;
    WriteFile(folder / "poof.au", AuFileBytes());
    // Without the write bit no file can be created in the folder, while read and execute still let
    // the loader find and open the sound.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = folder.Path() / "probe";
    // Root is not held back by permission bits, so a trial write tells whether the folder is
    // really closed. The temporary stream is closed again before the probe is removed.
    if (std::ofstream(probe).good())
    {
        fs::remove(probe);
        GTEST_SKIP() << "permissions do not bind this user (root); UnwritableCacheIsIgnored covers the rule";
    }
    for (int round = 0; round < 2; ++round)
    {
        PcmData pcm;
        EXPECT_EQ(SoundFileLoader::Load(folder / "poof", pcm), Source::Au);
    }
    EXPECT_FALSE(fs::exists(folder / "cached_poof.wav"));
}
