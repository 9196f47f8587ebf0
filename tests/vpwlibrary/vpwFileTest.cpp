/*
 * Exercises writing, reading and loading through vpwFile on real files, and the allocation of
 * vpwBuffer. File failures come back as return codes, while a failed allocation throws, so the
 * tests compare codes for the one and catch an error for the other. Written data is read back by a
 * standard stream or by Load, after Close, because output may wait in a buffer until then.
 */
#include "vpwFile.h"
#include "support/TempFolder.h"
#include "vpwBuffer.h"
#include "vpwError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// Reads without vpwFile, so that a fault there cannot hide itself, and in binary mode, so that
// line ends stay as written. A file that cannot be opened gives an empty string.
std::string Contents(const std::string& theFile)
{
    std::ifstream in(theFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(vpwFile, WriteThenLoad)
{
    TempFolder folder;
    std::string name = folder.File("data.bin");
    vpwFile f;
    ASSERT_EQ(f.Create(name.c_str()), ERR_OK);
    EXPECT_STREQ(f.FileName.Text(), name.c_str());
    EXPECT_EQ(f.Write("abc", 3), ERR_OK);
    // This printf returns an error code, not the character count of the C function.
    EXPECT_EQ(f.printf("%d-%s", 42, "x"), ERR_OK);
    EXPECT_EQ(f.Close(), ERR_OK);
    EXPECT_EQ(f.Close(), ERR_OK) << "closing a closed file is fine";
    EXPECT_EQ(Contents(name), "abc42-x");

    vpwBuffer buffer;
    vpwFile reader;
    ASSERT_EQ(reader.Load(&buffer, name.c_str()), ERR_OK);
    // Seven bytes of text plus the terminating zero that lets Data be used as a C string.
    EXPECT_EQ(buffer.Size(), 8);
    EXPECT_STREQ(buffer.Data(), "abc42-x");
    EXPECT_FALSE(reader.IsOpen());
}

TEST(vpwFile, AFullDiskIsReportedNotSwallowed)
{
    // /dev/full takes the open and then fails every write with "no space".
    struct Case
    {
        const char* mWhat;
        // A size of 0 still calls printf, with an empty text, but skips Write, so the write result
        // of the two printf rows is not compared.
        int32_t mPrintfBytes, mWriteBytes;
        int32_t mPrintfResult, mWriteResult, mCloseResult;
    } cases[] = {
        // Small output waits in the buffer: only the close can tell.
        {"small printf", 10, 0, ERR_OK, ERR_OK, ERR_F_CANT_CLOSE},
        // Output larger than the buffer fails on the way; the close still says so.
        {"large printf", 200000, 0, ERR_F_CANT_WRITE, ERR_OK, ERR_F_CANT_WRITE},
        {"large write", 0, 200000, ERR_OK, ERR_F_CANT_WRITE, ERR_F_CANT_WRITE},
    };
    for (const Case& c : cases)
    {
        vpwFile f;
        ASSERT_EQ(f.Create("/dev/full"), ERR_OK);
        std::string text(static_cast<size_t>(c.mPrintfBytes), 'x');
        EXPECT_EQ(f.printf("%s", text.c_str()), c.mPrintfResult) << c.mWhat;
        std::string data(static_cast<size_t>(c.mWriteBytes), 'y');
        if (!data.empty())
        {
            EXPECT_EQ(f.Write(data.data(), static_cast<int32_t>(data.size())), c.mWriteResult) << c.mWhat;
        }
        // Ten bytes fail only when the close flushes them, which gives ERR_F_CANT_CLOSE. After an
        // earlier failure the close repeats ERR_F_CANT_WRITE, so a caller that checks nothing but
        // Close still learns of it.
        EXPECT_EQ(f.Close(), c.mCloseResult) << c.mWhat;
    }
}

TEST(vpwFile, BackslashesBecomeSlashes)
{
    TempFolder folder;
    // Create does not make missing folders, so the folder has to exist first.
    std::filesystem::create_directories(folder.Path() / "sub");
    // On Linux a backslash is an ordinary character in a name; unconverted, this path would create
    // one oddly named file next to the folder.
    std::string windowsStyle = folder.Path().string() + "\\sub\\file.txt";
    vpwFile f;
    ASSERT_EQ(f.Create(windowsStyle.c_str()), ERR_OK);
    f.printf("hi");
    ASSERT_EQ(f.Close(), ERR_OK);
    EXPECT_EQ(Contents(folder.File("sub/file.txt")), "hi");
}

TEST(vpwFile, FailuresReturnCodes)
{
    TempFolder folder;
    vpwFile f;
    EXPECT_EQ(f.Open(folder.File("missing").c_str()), ERR_F_CANT_OPEN);
    EXPECT_EQ(f.Create(folder.File("no/such/folder/x").c_str()), ERR_F_CANT_CREATE);
    EXPECT_EQ(f.Open(nullptr), ERR_F_CANT_OPEN);
    // Starts at -1 so that the 0 below proves GetSize wrote to it.
    int32_t size = -1;
    EXPECT_EQ(f.GetSize(size), ERR_OK);
    EXPECT_EQ(size, 0) << "a closed file has size 0";
    char data[4];
    EXPECT_EQ(f.Read(data, 4), ERR_F_CANT_READ);
    EXPECT_EQ(f.Write(data, 4), ERR_F_CANT_WRITE);
    // On a closed file printf reports success, unlike Write just above.
    EXPECT_EQ(f.printf("ignored"), ERR_OK);

    std::string name = folder.File("short");
    // The temporary stream closes at the end of this statement, so both bytes are in the file
    // before it is opened.
    std::ofstream(name) << "ab";
    ASSERT_EQ(f.Open(name.c_str()), ERR_OK);
    EXPECT_EQ(f.GetSize(size), ERR_OK);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(f.Read(data, 3), ERR_F_CANT_READ) << "a short read is an error";

    vpwBuffer buffer;
    EXPECT_EQ(f.Load(&buffer, folder.File("missing").c_str()), ERR_F_CANT_OPEN);
}

TEST(vpwFile, LoadOfAnEmptyFileGivesAnEmptyText)
{
    TempFolder folder;
    std::string name = folder.File("empty");
    std::ofstream(name).close();
    vpwBuffer buffer;
    vpwFile f;
    ASSERT_EQ(f.Load(&buffer, name.c_str()), ERR_OK);
    // A null pointer would fail this comparison: even with no content, the buffer has to hold a
    // terminator.
    EXPECT_STREQ(buffer.Data(), "");
}

TEST(vpwFile, LargeWritesGoInPieces)
{
    TempFolder folder;
    std::string name = folder.File("large");
    // Three mebibytes and 17 bytes leave an incomplete last piece. The single 'y' at the start of
    // the second mebibyte exposes data that is repeated or put in the wrong place.
    std::string data(3 * 1048576 + 17, 'x');
    data[1048576] = 'y';
    vpwFile f;
    ASSERT_EQ(f.Create(name.c_str()), ERR_OK);
    ASSERT_EQ(f.Write(data.data(), static_cast<int32_t>(data.size())), ERR_OK);
    ASSERT_EQ(f.Close(), ERR_OK);
    vpwBuffer buffer;
    ASSERT_EQ(f.Load(&buffer, name.c_str()), ERR_OK);
    EXPECT_EQ(std::string(buffer.Data()), data);
}

TEST(vpwBuffer, AllocateZeroFillsAndFailsCleanly)
{
    vpwBuffer buffer;
    buffer.Allocate(16, 4);
    EXPECT_EQ(buffer.Size(), 64);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(buffer.Data()[i], 0);
    try
    {
        // 0x7FFFFFFF x 16 is 34359738352 bytes, far more than a 32-bit size can hold.
        buffer.Allocate(0x7FFFFFFF, 16);
        FAIL() << "no throw";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_OUT_OF_MEMORY);
        EXPECT_STREQ(error.Message.Text(), "ERR_OUT_OF_MEMORY");
    }
    // The failed call also gives up the earlier 64 bytes, and Free is still allowed afterwards.
    EXPECT_EQ(buffer.Size(), 0);
    buffer.Free();
    EXPECT_EQ(buffer.Data(), nullptr);
}
} // namespace
