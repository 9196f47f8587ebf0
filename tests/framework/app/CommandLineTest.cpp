// Command line: splitting at spaces outside quotes, name=value switches, the
// demo switches' defaults, and the error for an unknown parameter.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Rada::CommandLine;

// Plain strings let whole lists be compared at once.
std::vector<std::string> Texts(const std::vector<vpwString>& theParameters)
{
    std::vector<std::string> texts;
    for (const vpwString& p : theParameters)
        texts.push_back(p.Text());
    return texts;
}

TEST(CommandLine, SplitsCommandTextsAtSpacesOutsideQuotes)
{
    // The first word, the program, is dropped, even when quoted with spaces inside. Quotes are
    // removed and may begin in mid-parameter; two spaces in a row add nothing, but an empty pair
    // of quotes is an empty parameter. An unclosed quote runs to the end, so the fifth text is all
    // program name.
    struct Case
    {
        const char* Text;
        std::vector<std::string> Parameters;
    } cases[] = {
        {"tomoma", {}},
        {"tomoma -play", {"-play"}},
        {"\"C:\\Program Files\\tomoma.exe\" -record  -demofile=x.dmo", {"-record", "-demofile=x.dmo"}},
        {"tomoma -demofile=\"my demo.dmo\" -play", {"-demofile=my demo.dmo", "-play"}},
        {"\"unterminated", {}},
        {"tomoma \"\"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(CommandLine::SplitCommandText(c.Text)), c.Parameters) << c.Text;
}

TEST(CommandLine, InterpretsSwitches)
{
    // The switches -recnum and -playnum turn on recording and playing by themselves. A record
    // count that is missing, zero, negative or too large for 32 bits becomes 5, while plain
    // -record leaves it at 0. A field whose switch is absent stays 0, false or empty.
    struct Case
    {
        std::vector<vpwString> Parameters;
        bool Play, Record;
        int32_t RecordFiles, PlayNumber;
        const char* DemoFile;
        bool Crash, ScreenSaver;
    } cases[] = {
        {{"-play"}, true, false, 0, 0, "", false, false},
        {{"-record", "-demofile=a b.dmo"}, false, true, 0, 0, "a b.dmo", false, false},
        {{"-recnum=3"}, false, true, 3, 0, "", false, false},
        {{"-recnum=0"}, false, true, 5, 0, "", false, false},
        {{"-recnum"}, false, true, 5, 0, "", false, false},
        {{"-recnum=-2"}, false, true, 5, 0, "", false, false},
        {{"-recnum=99999999999999"}, false, true, 5, 0, "", false, false},
        {{"-playnum=2"}, true, false, 0, 2, "", false, false},
        {{"-crash", "-screensaver"}, false, false, 0, 0, "", true, true},
    };
    for (const Case& c : cases)
    {
        CommandLine line;
        // Naming a case by its first parameter needs every case to have one.
        ASSERT_TRUE(line.Parse(c.Parameters)) << c.Parameters[0].Text();
        EXPECT_EQ(line.Play, c.Play);
        EXPECT_EQ(line.Record, c.Record);
        EXPECT_EQ(line.RecordFiles, c.RecordFiles) << c.Parameters[0].Text();
        EXPECT_EQ(line.PlayNumber, c.PlayNumber);
        EXPECT_STREQ(line.DemoFile.Text(), c.DemoFile);
        EXPECT_EQ(line.Crash, c.Crash);
        EXPECT_EQ(line.ScreenSaver, c.ScreenSaver);
    }
}

TEST(CommandLine, UnknownParameterIsReportedWhole)
{
    // A valid parameter before the bad one does not save the parse, and the message repeats the
    // bad one as typed, value included. A name without the leading dash is unknown too.
    struct Case
    {
        std::vector<vpwString> Parameters;
        const char* Error;
    } cases[] = {
        {{"-bogus"}, "Invalid Command Line Param: -bogus"},
        {{"-play", "-Play=3"}, "Invalid Command Line Param: -Play=3"},
        {{"play"}, "Invalid Command Line Param: play"},
    };
    for (const Case& c : cases)
    {
        CommandLine line;
        EXPECT_FALSE(line.Parse(c.Parameters));
        EXPECT_STREQ(line.Error().Text(), c.Error);
    }
}

} // namespace
