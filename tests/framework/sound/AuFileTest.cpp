// AU reading: header checks, mu-law expansion and 8-bit linear conversion.
#include "sound/AuFile.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

using namespace Rada;
using namespace SoundTestFiles;

// Worked example for 0xCF: inverted it is 0x30, segment 3 with step 0, which gives 132 * 8 - 132 =
// 924.
TEST(AuFile, MuLawFollowsG711)
{
    // Reference points of the G.711 mu-law table: both zeros, both extremes,
    // and one value from the middle of a segment.
    const struct
    {
        uint8_t Code;
        int16_t Linear;
    } cases[] = {{0xFF, 0}, {0x7F, 0}, {0x80, 32124}, {0x00, -32124}, {0xF0, 120}, {0x70, -120}, {0xCF, 924}};
    for (const auto& test : cases)
        EXPECT_EQ(AuFile::MuLawToLinear(test.Code), test.Linear) << int(test.Code);

    // The expansion is odd-symmetric and grows monotonically with the code.
    for (int code = 0x80; code < 0xFF; ++code)
    {
        EXPECT_EQ(AuFile::MuLawToLinear(uint8_t(code)), -AuFile::MuLawToLinear(uint8_t(code & 0x7F)));
        // Within the positive half the values fall as the code rises, from 32124 at 0x80 to 0 at
        // 0xFF. The loop stops at 0xFE because code + 1 must stay inside that half.
        EXPECT_GT(AuFile::MuLawToLinear(uint8_t(code)), AuFile::MuLawToLinear(uint8_t(code + 1)));
    }
}

TEST(AuFile, DecodesEncodings)
{
    PcmData pcm;
    // The arguments are the encoding, the rate, the channel count and the sample bytes. Encoding 1
    // is mu-law and decodes to two bytes per sample.
    const Bytes muLaw = Au(1, 8000, 1, {0x80, 0xFF, 0x00});
    ASSERT_TRUE(AuFile::Parse(muLaw.data(), muLaw.size(), pcm));
    EXPECT_EQ(pcm.BitsPerSample, 16);
    EXPECT_EQ(pcm.Rate, 8000);
    EXPECT_EQ(pcm.Channels, 1);
    EXPECT_EQ(pcm.Bytes, (Bytes{0x7C, 0x7D, 0, 0, 0x84, 0x82})); // 32124, 0, -32124 little-endian

    // Five bytes on two channels make two frames and a left-over byte, which is dropped. Signed
    // -128 (0x80) becomes 0 and 127 (0x7F) becomes 255.
    const Bytes linear = Au(2, 11025, 2, {0x80, 0x00, 0x7F, 0xFF, 0x01});
    ASSERT_TRUE(AuFile::Parse(linear.data(), linear.size(), pcm));
    EXPECT_EQ(pcm.BitsPerSample, 8);
    EXPECT_EQ(pcm.Channels, 2);
    EXPECT_EQ(pcm.Rate, 11025);
    EXPECT_EQ(pcm.Bytes, (Bytes{0x00, 0x80, 0xFF, 0x7F})); // signed + 128, whole frames only
}

namespace
{
// A bare header whose data offset points past its own end.
Bytes HeaderWithOffset(uint32_t theOffset)
{
    // The tag and five big-endian fields make 24 bytes: data offset, data size, encoding, rate and
    // channels. No sample data follows.
    Bytes out;
    PutTag(out, ".snd");
    for (uint32_t field : {theOffset, 0u, 2u, 8000u, 1u})
        PutU32BE(out, field);
    return out;
}
} // namespace

TEST(AuFile, HeaderRules)
{
    // Four mono 8-bit samples, so a file that loads decodes to four bytes. A declared size of 5 is
    // one more than the file holds and is refused, while 0xFFFFFFFF means "unknown" and takes what
    // is there. An offset of 20 would begin inside the 24-byte header.
    const Bytes samples = {1, 2, 3, 4};
    const struct
    {
        const char* Name;
        Bytes File;
        bool Loads;
        size_t DecodedBytes;
    } cases[] = {
        {"larger data offset", Au(2, 8000, 1, samples, 32), true, 4},
        {"unknown size runs to the end", Au(2, 8000, 1, samples, 24, 0xFFFFFFFF), true, 4},
        {"size beyond the file", Au(2, 8000, 1, samples, 24, 5), false, 0},
        {"offset inside the header", Au(2, 8000, 1, samples, 20), false, 0},
        {"offset beyond the file", HeaderWithOffset(100), false, 0},
        {"16-bit linear encoding", Au(3, 8000, 1, samples), false, 0},
        {"zero channels", Au(2, 8000, 0, samples), false, 0},
        {"zero rate", Au(2, 0, 1, samples), false, 0},
        {"wrong magic", Bytes{'.', 's', 'n', 'x'}, false, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        PcmData pcm;
        ASSERT_EQ(AuFile::Parse(test.File.data(), test.File.size(), pcm), test.Loads);
        if (test.Loads)
        {
            EXPECT_EQ(pcm.Bytes.size(), test.DecodedBytes);
        }
    }
}

TEST(AuFile, EveryTruncatedHeaderFails)
{
    const Bytes file = Au(1, 8000, 1, {1, 2});
    // The header is 24 bytes long, so lengths 0 to 23 each cut it short.
    for (size_t length = 0; length < 24; ++length)
    {
        PcmData pcm;
        EXPECT_FALSE(AuFile::Parse(file.data(), length, pcm)) << "length " << length;
    }
}
