// Demo files: the hand-written forms, the shorthands, ordering by update,
// faults reported with their line, and recorder output read back unchanged.
#include "app/DemoFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using namespace Rada;
using Kind = DemoFile::EntryKind;

TEST(DemoFile, ReadsEveryLineKind)
{
    DemoFile demo;
    // The first line ends in CR LF and the rest in LF, so both endings must be accepted. The
    // updates are out of order on purpose: quit at 20 comes first and the move at 0 last.
    ASSERT_TRUE(demo.Parse("tomoma-demo 1\r\n"
                           "# a comment\n"
                           "\n"
                           "seed 4294967295\n"
                           "setting MusicVolume 40\n"
                           "setting ReportHost a host with spaces\n"
                           "end 300\n"
                           "loaded 12\n"
                           "at 20 quit\n"
                           "at 5 click 10 20\n"
                           "at 5 key 13\n"
                           "at 7 text Hi!\n"
                           "at 8 down 1 2 -1\n"
                           "at 9 wheel -120\n"
                           "at 10 screenshot shots/a b.png\n"
                           "at 11 minimise 1\n"
                           "at 0 move 400 300\n"))
        << demo.Error().Text();
    EXPECT_TRUE(demo.HasSeed);
    // The largest 32-bit unsigned value, which a signed parse would refuse or turn negative.
    EXPECT_EQ(demo.Seed, 4294967295u);
    EXPECT_EQ(demo.End, 300);
    EXPECT_EQ(demo.Loaded, 12);
    ASSERT_EQ(demo.Settings.size(), 2u);
    EXPECT_EQ(demo.Settings[1].first, "ReportHost");
    // A setting's value runs to the end of the line, so its spaces belong to it.
    EXPECT_EQ(demo.Settings[1].second, "a host with spaces");

    // Entries come sorted by update, and those of the same update keep their order in the text: at
    // 5 the click stays before the key. Shorthands are spread out: click gives down and up with
    // code 1, key gives down and up, and text gives one Char per character. The nine "at" lines
    // thus become 13 entries.
    struct Expect
    {
        int32_t Update;
        Kind What;
        InputEvent Event;
    } expected[] = {
        {0, Kind::Event, {InputKind::MouseMove, 400, 300, 0}},
        {5, Kind::Event, {InputKind::MouseDown, 10, 20, 1}},
        {5, Kind::Event, {InputKind::MouseUp, 10, 20, 1}},
        {5, Kind::Event, {InputKind::KeyDown, 0, 0, 13}},
        {5, Kind::Event, {InputKind::KeyUp, 0, 0, 13}},
        {7, Kind::Event, {InputKind::Char, 0, 0, 'H'}},
        {7, Kind::Event, {InputKind::Char, 0, 0, 'i'}},
        {7, Kind::Event, {InputKind::Char, 0, 0, '!'}},
        {8, Kind::Event, {InputKind::MouseDown, 1, 2, -1}},
        {9, Kind::Event, {InputKind::MouseWheel, 0, 0, -120}},
        {10, Kind::Screenshot, {}},
        {11, Kind::Event, {InputKind::Minimised, 0, 0, 1}},
        {20, Kind::Quit, {}},
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same count.
    ASSERT_EQ(demo.Entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(demo.Entries[i].Update, expected[i].Update) << i;
        EXPECT_EQ(demo.Entries[i].Kind, expected[i].What) << i;
        // Screenshot and quit entries carry no input event, so only their update and kind are
        // compared; the screenshot's file name is checked after the loop.
        if (expected[i].What == Kind::Event)
        {
            EXPECT_EQ(demo.Entries[i].Event, expected[i].Event) << i;
        }
    }
    EXPECT_STREQ(demo.Entries[10].File.Text(), "shots/a b.png");
}

TEST(DemoFile, FaultsNameTheirLine)
{
    struct Case
    {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"", "line 0: empty demo file"},
        {"tomoma-demo 2\n", "line 1: unknown demo version"},
        {"hello\n", "line 1: the first line must be \"tomoma-demo 1\""},
        {"tomoma-demo 1\nat x move 1 2\n", "line 2: at needs an update count"},
        {"tomoma-demo 1\nat -1 quit\n", "line 2: at needs an update count"},
        {"tomoma-demo 1\n\nat 1 move 1\n", "line 3: the event needs X Y"},
        {"tomoma-demo 1\nat 1 down 1 2\n", "line 2: the event needs a code"},
        {"tomoma-demo 1\nat 1 char 0\n", "line 2: char needs a code from 1 to 255"},
        {"tomoma-demo 1\nat 1 fly\n", "line 2: unknown event"},
        {"tomoma-demo 1\nat 1 screenshot\n", "line 2: screenshot needs a file name"},
        {"tomoma-demo 1\nseed 4294967296\n", "line 2: seed needs a number from 0 to 4294967295"},
        {"tomoma-demo 1\nat 99999999999 quit\n", "line 2: at needs an update count"},
        {"tomoma-demo 1\nbogus\n", "line 2: unknown keyword"},
        {"tomoma-demo 1\nloaded -3\n", "line 2: loaded needs an update count"},
    };
    for (const Case& c : cases)
    {
        // A new object for each case, so an error left by the case before cannot pass for this
        // one's.
        DemoFile demo;
        EXPECT_FALSE(demo.Parse(c.Text)) << c.Text;
        EXPECT_STREQ(demo.Error().Text(), c.Error) << c.Text;
    }
}

TEST(DemoFile, RecorderOutputReadsBackExactly)
{
    TempFolder temp;
    std::string name = temp.File("roundtrip.dmo");
    // The codes include the awkward ones: a negative button, a wheel step above 127 and the
    // character 0xE9, which would turn negative if it went through a signed char.
    const InputEvent events[] = {
        {InputKind::MouseMove, 3, 4, 0},   {InputKind::MouseDown, 3, 4, 2},
        {InputKind::MouseUp, 3, 4, -1},    {InputKind::MouseWheel, 0, 0, 240},
        {InputKind::MouseExit, 0, 0, 0},   {InputKind::KeyDown, 0, 0, 112},
        {InputKind::KeyUp, 0, 0, 112},     {InputKind::Char, 0, 0, 0xE9},
        {InputKind::FocusGained, 0, 0, 0}, {InputKind::FocusLost, 0, 0, 0},
        {InputKind::Minimised, 0, 0, 0},   {InputKind::Close, 0, 0, 0},
    };
    {
        // The recorder is destroyed at the end of this block, before Load opens the file, so the
        // check reads what a finished recording leaves on disk.
        DemoRecorder recorder;
        ASSERT_TRUE(recorder.Open(name.c_str()));
        recorder.WriteSeed(99);
        recorder.WriteSetting("MusicVolume", "40");
        // Updates 0, 3, 6 up to 33 are all different and rising, so sorting on load keeps each
        // event at its own index.
        for (size_t i = 0; i < std::size(events); ++i)
            recorder.WriteEvent(static_cast<int32_t>(i * 3), events[i]);
        // Written after the events here, while the hand-written demo has these lines before them;
        // the parser takes both orders.
        recorder.WriteLoaded(7);
        recorder.WriteEnd(100);
    }
    DemoFile demo;
    ASSERT_TRUE(demo.Load(name.c_str())) << demo.Error().Text();
    EXPECT_EQ(demo.Seed, 99u);
    EXPECT_EQ(demo.End, 100);
    EXPECT_EQ(demo.Loaded, 7);
    ASSERT_EQ(demo.Entries.size(), std::size(events));
    for (size_t i = 0; i < std::size(events); ++i)
    {
        EXPECT_EQ(demo.Entries[i].Update, static_cast<int32_t>(i * 3));
        EXPECT_EQ(demo.Entries[i].Event, events[i]) << i;
    }
}

} // namespace
