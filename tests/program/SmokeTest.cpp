// Whole-program tests: the real executable runs headless (SDL's dummy video
// and audio drivers) in private XDG folders, driven by demo files, and the
// tests check its exit status and the files it wrote.
#include "platform/InstanceLock.h"
#include "program/ProgramFixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{

TEST_F(Program, PlaysADemoWritesTheScreenshotAndQuits)
{
    if (!HasGeneratedResources())
        GTEST_SKIP() << "no generated resources in this build";
    WriteFile(mFolder / "smoke.dmo", "tomoma-demo 1\n"
                                     "seed 7\n"
                                     "at 0 move 400 300\n"
                                     "at 10 click 400 300\n"
                                     "at 25 screenshot shots/title.png\n"
                                     "at 30 quit\n");
    // Run changes into mFolder first, so the relative demo name and the demo's shots/title.png
    // both land in this test's folder.
    ASSERT_EQ(Run("-play -demofile=smoke.dmo"), 0) << Errors();
    fs::path shot = mFolder / "shots" / "title.png";
    ASSERT_TRUE(fs::exists(shot)) << Errors();

    // libpng's simplified reader needs the structure zeroed and its version set before the read
    // begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str()));
    // Reading the header fills in the file's own format, so the wanted one is set afterwards. BGRA
    // bytes read as a little-endian uint32_t give 0xAARRGGBB, which makes opaque black 0xFF000000.
    image.format = PNG_FORMAT_BGRA;
    EXPECT_EQ(image.width, 800u);
    EXPECT_EQ(image.height, 600u);
    std::vector<uint32_t> pixels(image.width * image.height);
    // A row stride of 0 means tightly packed rows, matching the vector's 800 * 600 = 480000
    // pixels.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // The title picture covers the whole screen: no pixel of the cleared black back buffer is left.
    size_t black = 0;
    for (uint32_t pixel : pixels)
        black += pixel == 0xFF000000u;
    EXPECT_EQ(black, 0u);
    EXPECT_NE(Errors().find("Update Count  = 30"), std::string::npos) << Errors();
}

TEST_F(Program, RefusesBadStartsWithAMessage)
{
    WriteFile(mFolder / "bad.dmo", "tomoma-demo 1\nat 5 jump\n");
    struct Case
    {
        const char* Arguments;
        const char* Message;
    } cases[] = {
        {"-bogus", "Invalid Command Line Param: -bogus"},
        {"-play -demofile=bad.dmo", "line 2: unknown event"},
        {"-play -demofile=missing.dmo", "can't read"},
    };
    for (const Case& c : cases)
    {
        // Each Run truncates stderr.txt, so Errors() below holds this case's output alone.
        EXPECT_EQ(Run(c.Arguments), 1) << c.Arguments;
        EXPECT_NE(Errors().find(c.Message), std::string::npos) << c.Arguments << ": " << Errors();
    }
}

TEST_F(Program, SecondInstanceExitsAtOnce)
{
    if (!HasGeneratedResources())
        GTEST_SKIP() << "no generated resources in this build";
    WriteFile(mFolder / "shot.dmo", "tomoma-demo 1\nat 1 screenshot shot.png\nat 2 quit\n");
    Rada::InstanceLock running;
    // The test process itself plays the first instance by holding the lock file in the private
    // runtime folder.
    ASSERT_TRUE(running.Acquire(LockFile().c_str()));
    // A refused second instance also exits with 0, so the status can't tell the two outcomes
    // apart; the absent screenshot does.
    EXPECT_EQ(Run("-play -demofile=shot.dmo"), 0);
    EXPECT_FALSE(fs::exists(mFolder / "shot.png"));
    running.Release();
    // The same demo with the lock released shows that the lock alone had stopped it.
    EXPECT_EQ(Run("-play -demofile=shot.dmo"), 0) << Errors();
    EXPECT_TRUE(fs::exists(mFolder / "shot.png"));
}

TEST_F(Program, CrashSwitchLeavesACrashReport)
{
    EXPECT_NE(Run("-crash"), 0);
    std::string report = ReadFile(DataFolder() / "crash.txt");
    // rfind from position 0 can match only at the very start of the report. Code 0xb is 11,
    // SIGSEGV's number on Linux.
    EXPECT_EQ(report.rfind("Exception: SIGSEGV (code 0xb) at address 00000000 in thread ", 0), 0u) << report;
    EXPECT_NE(report.find("Backtrace:"), std::string::npos) << report;
    EXPECT_NE(report.find("CrashNow"), std::string::npos) << report;
    // Headless, the "Fatal Error!" window's text goes to standard error.
    EXPECT_NE(Errors().find("Fatal Error!"), std::string::npos) << Errors();
}

} // namespace
