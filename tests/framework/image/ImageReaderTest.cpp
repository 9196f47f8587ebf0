// Every image format on small files made by the tests, the extension search,
// the "_" alpha file, and corrupt files (run under the sanitizers too).
#include "graphics/MemoryImage.h"
#include "image/ImageLimits.h"
#include "image/ImageLoader.h"
#include "image/TgaReader.h"
#include "support/ImageFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Rada;
using namespace ImageFiles;

namespace
{

// 3 x 2 picture with every alpha kind.
const std::vector<uint32_t> kPixels = {0xFFFF0000, 0x8000FF00, 0x000000FF,
                                       0xFF102030, 0xFFFFFFFF, 0x40808080};
// The colours of kPixels with full alpha, for the formats that store none.
const std::vector<uint32_t> kOpaque = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                       0xFF102030, 0xFFFFFFFF, 0xFF808080};

// Copies width x height pixels in one piece, which relies on the rows following each other without
// gaps.
std::vector<uint32_t> PixelsOf(const MemoryImage& theImage)
{
    return std::vector<uint32_t>(theImage.GetBits(),
                                 theImage.GetBits() + theImage.GetWidth() * theImage.GetHeight());
}

// Index 2 is the transparent one. Its pixel is expected as 0 in all four bytes, so the blue of the
// palette entry must not remain.
std::vector<uint8_t> GifSample()
{
    return GifBytes(3, 2, {0, 1, 2, 3, 0, 1}, {0xFF0000, 0x00FF00, 0x0000FF, 0x102030}, 2, false);
}

} // namespace

TEST(ImageReaders, EveryFormatDecodes)
{
    struct Case
    {
        const char* mName;
        std::vector<uint8_t> mBytes;
        // The RLE case with the values 7 and 9 has four equal pixels in rows of three, so the
        // equal stretch continues into the second row.
        std::vector<uint32_t> mExpected;
        // The largest difference allowed in each byte. Only JPEG loses detail and needs room; the
        // other formats must match exactly.
        int32_t mTolerance;
    } aCases[] = {
        {"png", PngBytes(3, 2, kPixels), kPixels, 0},
        {"tga 32 bottom-up", TgaBytes(3, 2, kPixels, 32, false, false), kPixels, 0},
        {"tga 32 top-down", TgaBytes(3, 2, kPixels, 32, false, true), kPixels, 0},
        {"tga 24 rle", TgaBytes(3, 2, kOpaque, 24, true, false), kOpaque, 0},
        {"tga 32 rle top-down", TgaBytes(3, 2, {7, 7, 7, 7, 9, 9}, 32, true, true), {7, 7, 7, 7, 9, 9}, 0},
        {"tga 24 drops alpha",
         TgaBytes(3, 2, kPixels, 24, false, true),
         {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFFFFFFFF, 0xFF808080},
         0},
        {"gif with transparent index",
         GifSample(),
         {0xFFFF0000, 0xFF00FF00, 0, 0xFF102030, 0xFFFF0000, 0xFF00FF00},
         0},
        {"jpeg", JpegBytes(3, 2, kOpaque), kOpaque, 40},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        MemoryImage anImage;
        // Decode gets no file name, so the format has to be recognised from the bytes alone.
        ASSERT_TRUE(ImageLoader::Decode(aCase.mBytes.data(), aCase.mBytes.size(), anImage));
        ASSERT_EQ(anImage.GetWidth(), 3);
        ASSERT_EQ(anImage.GetHeight(), 2);
        const std::vector<uint32_t> aPixels = PixelsOf(anImage);
        // The four bytes are compared one by one, since a tolerance on the whole word would not
        // work: a difference of 1 in red is 65536 there.
        for (size_t i = 0; i < aPixels.size(); i++)
            for (int aShift = 0; aShift < 32; aShift += 8)
            {
                const int32_t aGot = (aPixels[i] >> aShift) & 0xFF;
                const int32_t aWanted = (aCase.mExpected[i] >> aShift) & 0xFF;
                EXPECT_LE(std::abs(aGot - aWanted), aCase.mTolerance) << "pixel " << i << " shift " << aShift;
            }
    }
}

// An interlaced GIF stores its rows in four passes, for ten rows 0 8, then 4, then 2 6, then 1 3 5
// 7 9. Ten rows give each pass something to do. Rows left in stored order would show the indices 0
// 0 0 2 2 1 3 1 3 1 instead of 0 1 2 3 0 1 2 3 0 1.
TEST(ImageReaders, InterlacedGifRowsLandInPlace)
{
    std::vector<uint8_t> anIndices(10);
    for (int y = 0; y < 10; y++)
        anIndices[y] = uint8_t(y % 4);
    const std::vector<uint8_t> aBytes =
        GifBytes(1, 10, anIndices, {0x000001, 0x000002, 0x000003, 0x000004}, -1, true);
    MemoryImage anImage;
    ASSERT_TRUE(ImageLoader::Decode(aBytes.data(), aBytes.size(), anImage));
    // Palette entry n has the colour n + 1, so row 6 with index 2 must read 0xFF000003.
    for (int y = 0; y < 10; y++)
        EXPECT_EQ(anImage.GetPixel(0, y), 0xFF000001u + y % 4) << y;
}

TEST(ImageLoaderSearch, ExtensionsAndAlphaFile)
{
    TempFolder aFolder;
    // The files that should load have different blue values, so the pixel read back tells which
    // file was taken.
    WriteBytes(aFolder.Path("both.png"), PngBytes(1, 1, {0xFF0000AA}));
    WriteBytes(aFolder.Path("both.tga"), TgaBytes(1, 1, {0xFF0000BB}, 32, false, true));
    WriteBytes(aFolder.Path("pic.gif"), GifBytes(2, 1, {0, 1}, {0x0000CC, 0x0000DD}, -1, false));
    // Only the blue byte may become alpha. The second pixel has red and green at FF and its own
    // alpha at 0, so using any of these instead of 0x80 would show.
    WriteBytes(aFolder.Path("_pic.png"), PngBytes(2, 1, {0xFF000040, 0x00FFFF80}));
    WriteBytes(aFolder.Path("bad.png"), PngBytes(1, 1, {0xFF0000EE}));
    // 2 x 2 against the 1 x 1 of bad.png. A missing alpha file is no error, but one of another
    // size makes the whole load fail.
    WriteBytes(aFolder.Path("_bad.png"), PngBytes(2, 2, {0, 0, 0, 0}));
    // Three bytes cannot hold a TGA header. As .tga is tried first, the search has to go on after
    // this failure to reach the JPEG.
    WriteBytes(aFolder.Path("broken.tga"), {1, 2, 3});
    WriteBytes(aFolder.Path("broken.jpg"), JpegBytes(1, 1, {0xFF000000}));

    struct Case
    {
        const char* mName;
        // With an extension only that file is tried, and the alpha file is sought with the same
        // extension. So "pic.gif" does not find "_pic.png", while plain "pic" does.
        std::string mPath;
        bool mAlpha;
        bool mLoads;
        std::vector<uint32_t> mExpected;
    } aCases[] = {
        {"tga is tried first", aFolder.Path("both"), false, true, {0xFF0000BB}},
        {"a given extension is the only one tried", aFolder.Path("both.png"), false, true, {0xFF0000AA}},
        {"a missing extension finds the gif", aFolder.Path("pic"), false, true, {0xFF0000CC, 0xFF0000DD}},
        {"alpha file supplies the blue byte", aFolder.Path("pic"), true, true, {0x400000CC, 0x800000DD}},
        {"alpha only on request", aFolder.Path("pic.gif"), false, true, {0xFF0000CC, 0xFF0000DD}},
        {"the alpha file keeps the given extension",
         aFolder.Path("pic.gif"),
         true,
         true,
         {0xFF0000CC, 0xFF0000DD}},
        {"alpha file of the wrong size refuses", aFolder.Path("bad"), true, false, {}},
        {"alpha search without alpha file", aFolder.Path("both"), true, true, {0xFF0000BB}},
        {"an undecodable candidate gives way to the next", aFolder.Path("broken"), false, true, {0xFF000000}},
        {"missing file", aFolder.Path("nothing"), false, false, {}},
        {"wrong extension", aFolder.Path("pic.png"), false, false, {}},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        // No test file is 5 x 5, so the size shows whether a load has replaced the picture.
        MemoryImage anImage(5, 5);
        anImage.Fill(0x12345678);
        const bool aLoaded = ImageLoader::Load(aCase.mPath, anImage, aCase.mAlpha);
        EXPECT_EQ(aLoaded, aCase.mLoads);
        if (aLoaded)
        {
            EXPECT_EQ(PixelsOf(anImage), aCase.mExpected);
        }
        else
        {
            EXPECT_EQ(anImage.GetWidth(), 5) << "a failed load leaves the image alone";
        }
    }
    // Backslashes work as folder separators.
    std::string aWindowsPath = aFolder.Path("pic");
    // The separators of the temporary folder are changed too, so the entire path has to be
    // converted before the extension search can find the GIF.
    for (char& c : aWindowsPath)
        if (c == '/')
            c = '\\';
    MemoryImage anImage;
    EXPECT_TRUE(ImageLoader::Load(aWindowsPath, anImage, false));
}

TEST(ImageReaders, CorruptTgaHeadersAreRefused)
{
    // A run-length file, so that the packets can be damaged as well as the header. The header
    // takes 18 bytes, which makes byte 18 the first packet.
    const std::vector<uint8_t> aGood = TgaBytes(3, 2, kPixels, 32, true, false);
    struct Case
    {
        const char* mName;
        // Changes one thing in place. For example, 0xFF in byte 18 announces a run of 128 pixels
        // where the picture has 6, and 0xFF in byte 0 announces an id field of 255 bytes, more
        // than the file holds.
        std::function<void(std::vector<uint8_t>&)> mDamage;
    } aCases[] = {
        {"short header", [](std::vector<uint8_t>& b) { b.resize(17); }},
        {"colour-mapped type", [](std::vector<uint8_t>& b) { b[2] = 1; }},
        {"16 bit", [](std::vector<uint8_t>& b) { b[16] = 16; }},
        {"zero width", [](std::vector<uint8_t>& b) { b[12] = b[13] = 0; }},
        {"huge size without data", [](std::vector<uint8_t>& b) { b[12] = b[13] = b[14] = b[15] = 0xFF; }},
        {"run past the last pixel", [](std::vector<uint8_t>& b) { b[18] = 0xFF; }},
        {"truncated packets", [](std::vector<uint8_t>& b) { b.resize(b.size() - 2); }},
        {"id field past the end", [](std::vector<uint8_t>& b) { b[0] = 0xFF; }},
    };
    for (const Case& aCase : aCases)
    {
        // Each case starts from a fresh copy, so the damage of one does not carry over to the
        // next.
        std::vector<uint8_t> aBytes = aGood;
        aCase.mDamage(aBytes);
        MemoryImage anImage;
        // The TGA reader is called directly, so the refusal has to come from it and not from the
        // choice of format in Decode.
        EXPECT_FALSE(TgaReader::Read(aBytes.data(), aBytes.size(), anImage)) << aCase.mName;
        EXPECT_EQ(anImage.GetWidth(), 0) << aCase.mName;
    }
}

TEST(ImageReaders, TruncatedAndDamagedFilesNeverCrash)
{
    // Every prefix and a spread of flipped bytes of each format. A decoder may
    // refuse or may yield a picture; what it yields must be whole.
    const std::vector<uint8_t> aFiles[] = {PngBytes(3, 2, kPixels),
                                           JpegBytes(16, 16, std::vector<uint32_t>(256, 0xFF336699)),
                                           GifSample(), TgaBytes(3, 2, kPixels, 32, true, false)};
    for (const std::vector<uint8_t>& aFile : aFiles)
    {
        int32_t aRefused = 0;
        for (size_t aLength = 0; aLength < aFile.size(); aLength++)
        {
            // The prefix gets a buffer of exactly its own length. A read past the cut then leaves
            // the buffer, where the sanitizers can see it, instead of finding the rest of the good
            // file.
            std::vector<uint8_t> aBytes(aFile.begin(), aFile.begin() + aLength);
            MemoryImage anImage;
            if (!ImageLoader::Decode(aBytes.data(), aBytes.size(), anImage))
                aRefused++;
            else
            {
                ASSERT_TRUE(ImageLimits::Allowed(anImage.GetWidth(), anImage.GetHeight()));
            }
        }
        // The number of refusals is left open, because a decoder may accept a file that lacks only
        // its end.
        EXPECT_GT(aRefused, 0);
        // 0x00 and 0xFF may equal the byte already there, but the exclusive or with 0x55 always
        // changes it.
        for (size_t i = 0; i < aFile.size(); i++)
            for (uint8_t aValue : {uint8_t(0x00), uint8_t(0xFF), uint8_t(aFile[i] ^ 0x55)})
            {
                std::vector<uint8_t> aBytes = aFile;
                aBytes[i] = aValue;
                MemoryImage anImage;
                if (ImageLoader::Decode(aBytes.data(), aBytes.size(), anImage))
                {
                    // PixelsOf reads every pixel the size promises, so a buffer that is too small
                    // shows as a read out of bounds. The size_t keeps the product from overflowing
                    // an int.
                    ASSERT_EQ(PixelsOf(anImage).size(), size_t(anImage.GetWidth()) * anImage.GetHeight());
                }
            }
    }
}
