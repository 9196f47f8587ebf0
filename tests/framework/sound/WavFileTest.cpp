// WAV reading (chunks, format rules, the "dep " chunk) and the cache layout.
#include "sound/WavFile.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
// One file image and what Parse should make of it. The format fields and Data are compared only
// when Loads is true; in the failing rows they are just filler.
struct WavCase
{
    const char* Name;
    Bytes File;
    bool Loads;
    int32_t Channels;
    int32_t Rate;
    int32_t Bits;
    Bytes Data;
};

// Joins the parts in the order given, so a row decides which chunk the reader meets first.
Bytes Concat(std::initializer_list<Bytes> theParts)
{
    Bytes out;
    for (const Bytes& part : theParts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Returns a single chunk as its own byte vector, so the rows can nest it inside Concat. A row that
// wants a pad byte after an odd body has to append it itself.
Bytes Chunk(const char* theTag, const Bytes& theBody)
{
    Bytes out;
    PutChunk(out, theTag, theBody);
    return out;
}

std::vector<WavCase> WavCases()
{
    const Bytes pcm16 = {0x01, 0x02, 0x03, 0x04};
    const Bytes fmtMono16 = Chunk("fmt ", FormatBody(1, 8000, 16));
    // The chunk is built whole and then loses its last byte, so its size field still promises 4
    // bytes while 3 follow.
    Bytes truncatedData = Chunk("data", pcm16);
    truncatedData.pop_back();
    // An odd chunk padded with one zero byte, as the RIFF rule asks.
    Bytes oddPadded = Chunk("LIST", {'a', 'b', 'c'});
    oddPadded.push_back(0);
    Bytes bigFormat = FormatBody(2, 11025, 8);
    bigFormat.insert(bigFormat.end(), {0, 0}); // an 18-byte "fmt " (cbSize)

    // Stereo at 8 bits makes a frame of 2 bytes, so of the 5 data bytes in the second row the last
    // is half a frame and is dropped. Without a "fmt " chunk the reader falls back to mono, 22050
    // Hz and 16 bits. In "chunk past the end" the size bytes FF FF 00 00 mean 65535, yet the file
    // stops right after them.
    return {
        {"mono16", Riff(Concat({fmtMono16, Chunk("data", pcm16)})), true, 1, 8000, 16, pcm16},
        {"stereo8 with extended fmt",
         Riff(Concat({Chunk("fmt ", bigFormat), Chunk("data", {1, 2, 3, 4, 5})})),
         true,
         2,
         11025,
         8,
         {1, 2, 3, 4}},
        {"defaults without fmt", Riff(Chunk("data", pcm16)), true, 1, 22050, 16, pcm16},
        {"unknown chunk skipped", Riff(Concat({Chunk("junk", {9, 9}), fmtMono16, Chunk("data", pcm16)})),
         true, 1, 8000, 16, pcm16},
        {"odd chunk with pad byte", Riff(Concat({oddPadded, fmtMono16, Chunk("data", pcm16)})), true, 1, 8000,
         16, pcm16},
        {"odd chunk without pad byte", Riff(Concat({Chunk("LIST", {'a'}), fmtMono16, Chunk("data", pcm16)})),
         true, 1, 8000, 16, pcm16},
        {"empty data", Riff(Concat({fmtMono16, Chunk("data", {})})), true, 1, 8000, 16, {}},
        {"float format",
         Riff(Concat({Chunk("fmt ", FormatBody(1, 8000, 16, 3)), Chunk("data", pcm16)})),
         false,
         0,
         0,
         0,
         {}},
        {"24-bit",
         Riff(Concat({Chunk("fmt ", FormatBody(1, 8000, 24)), Chunk("data", {1, 2, 3})})),
         false,
         0,
         0,
         0,
         {}},
        {"zero channels",
         Riff(Concat({Chunk("fmt ", FormatBody(0, 8000, 16)), Chunk("data", pcm16)})),
         false,
         0,
         0,
         0,
         {}},
        {"short fmt", Riff(Concat({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", pcm16)})), false, 0, 0, 0, {}},
        {"data past the end", Riff(Concat({fmtMono16, truncatedData})), false, 0, 0, 0, {}},
        {"ends before data", Riff(fmtMono16), false, 0, 0, 0, {}},
        {"chunk past the end",
         Riff(Concat({fmtMono16, Bytes{'j', 'u', 'n', 'k', 0xFF, 0xFF, 0, 0}})),
         false,
         0,
         0,
         0,
         {}},
        {"not WAVE", Concat({Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}}), false, 0, 0, 0, {}},
        {"empty file", {}, false, 0, 0, 0, {}},
    };
}
} // namespace

TEST(WavFile, ParsesFormatAndData)
{
    for (const WavCase& test : WavCases())
    {
        SCOPED_TRACE(test.Name);
        PcmData pcm;
        WavDependency dependency;
        // For the "empty file" row the size is 0 and data() may be null, so Parse has to check the
        // length before it reads a byte.
        const bool loads = WavFile::Parse(test.File.data(), test.File.size(), pcm, dependency);
        // ASSERT leaves the whole test at the first mismatch, so the rows after it don't run. It
        // also keeps the checks below from reading the result of a failed parse.
        ASSERT_EQ(loads, test.Loads);
        if (!loads)
            continue;
        EXPECT_EQ(pcm.Channels, test.Channels);
        EXPECT_EQ(pcm.Rate, test.Rate);
        EXPECT_EQ(pcm.BitsPerSample, test.Bits);
        EXPECT_EQ(pcm.Bytes, test.Data);
        // No row holds a "dep " chunk, so the flag must stay false.
        EXPECT_FALSE(dependency.Present);
    }
}

TEST(WavFile, EveryTruncationOfAValidFileFails)
{
    const Bytes file = Wav16(2, 8000, {1, -1, 2, -2, 3, -3});
    // Stops one byte short of the full file, which would load. A cut that falls between two frames
    // must fail too, because the size fields still promise the missing bytes.
    for (size_t length = 0; length < file.size(); ++length)
    {
        PcmData pcm;
        WavDependency dependency;
        EXPECT_FALSE(WavFile::Parse(file.data(), length, pcm, dependency)) << "length " << length;
    }
}

TEST(WavFile, CacheHasTheExactRiffLayout)
{
    PcmData pcm;
    pcm.Channels = 2;
    pcm.Rate = 44100;
    pcm.BitsPerSample = 16;
    pcm.Bytes = {0x10, 0x20, 0x30, 0x40};
    // The file length is 12 for the RIFF header, 24 for "fmt ", 8 + 17 for "dep " and 8 + 4 for
    // "data", 73 in all. The 17 is 2 for the name length, 7 for the name and 8 for the time; the
    // byte rate is 44100 * 2 channels * 2 bytes = 176400. Each byte of the time differs, so a
    // swapped order would show. No pad byte follows the odd "dep " chunk.
    const Bytes cache = WavFile::BuildCache(pcm, "a\\b.ogg", 0x0123456789ABCDEFull);

    // Written out by hand, field by field.
    // clang-format off
    const Bytes expected = {
        'R', 'I', 'F', 'F', 65, 0, 0, 0, 'W', 'A', 'V', 'E', // file length 73 - 8
        'f', 'm', 't', ' ', 16, 0, 0, 0,
        1, 0,                                            // PCM
        2, 0,                                            // channels
        0x44, 0xAC, 0, 0,                                // 44100 Hz
        0x10, 0xB1, 0x02, 0,                             // 176400 bytes per second
        4, 0,                                            // block align
        16, 0,                                           // bits per sample
        'd', 'e', 'p', ' ', 17, 0, 0, 0,                 // n + 10
        7, 0, 'a', '\\', 'b', '.', 'o', 'g', 'g',        // n, the name without terminator
        0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01,  // FILETIME: low 32 bits, then high
        'd', 'a', 't', 'a', 4, 0, 0, 0,
        0x10, 0x20, 0x30, 0x40};
    // clang-format on
    EXPECT_EQ(cache, expected);

    // Reading the cache back shows that Parse accepts what BuildCache writes, including the odd
    // "dep " chunk with "data" directly behind it.
    PcmData back;
    WavDependency dependency;
    ASSERT_TRUE(WavFile::Parse(cache.data(), cache.size(), back, dependency));
    EXPECT_EQ(back.Bytes, pcm.Bytes);
    EXPECT_EQ(back.Channels, 2);
    EXPECT_EQ(back.Rate, 44100);
    ASSERT_TRUE(dependency.Present);
    EXPECT_EQ(dependency.SourcePath, "a\\b.ogg");
    EXPECT_EQ(dependency.LastWriteTime, 0x0123456789ABCDEFull);
}

TEST(WavFile, DependencyNamesAreCutTo255Bytes)
{
    PcmData pcm;
    // Only the sample bytes are set; the format fields keep the defaults of PcmData.
    pcm.Bytes = {0, 0};
    const std::string longName(300, 'x');
    const Bytes cache = WavFile::BuildCache(pcm, longName, 5);
    PcmData back;
    WavDependency dependency;
    ASSERT_TRUE(WavFile::Parse(cache.data(), cache.size(), back, dependency));
    EXPECT_EQ(dependency.SourcePath, std::string(255, 'x'));
    // The time is stored behind the name, so it reads back as 5 only if the length field holds the
    // cut length, 255, and not 300.
    EXPECT_EQ(dependency.LastWriteTime, 5u);
    EXPECT_EQ(back.Bytes, pcm.Bytes);
}

TEST(WavFile, DependencyChunkShorterThanItsNameFails)
{
    // A name of 20 bytes needs 2 + 20 + 8 = 30 bytes with its length field and the time, but the
    // chunk ends after 12. Trusting the length would read on into the "data" chunk.
    Bytes dep;
    PutU16LE(dep, 20); // claims 20 name bytes in a 12-byte chunk
    dep.resize(12, 'x');
    Bytes chunks;
    PutChunk(chunks, "dep ", dep);
    // Good data follows and a missing "fmt " chunk is allowed, so only the "dep " chunk can make
    // this file fail.
    PutChunk(chunks, "data", {0, 0});
    const Bytes file = Riff(chunks);
    PcmData pcm;
    WavDependency dependency;
    EXPECT_FALSE(WavFile::Parse(file.data(), file.size(), pcm, dependency));
}
