/*
 * Checks splitting text into a named list, time stamps, rounding and angles, and the random
 * generator. Splitting and rounding run over tables of input and expected output. The generator's
 * state can be read and set, which lets a second generator repeat a sequence.
 */
#include "vpwText.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The brackets make empty parts visible: "a//b" gives [a][][b].
std::string Joined(const vpwNamedList& theParts)
{
    std::string joined;
    for (vpwNamedList* part = theParts.FirstMember(); part != nullptr; part = theParts.NextMember(part))
        joined += "[" + std::string(part->Name.Text()) + "]";
    return joined;
}

TEST(Split, CutsAtEverySeparatorAndTrims)
{
    struct Case
    {
        const char* Text;
        const char* Separator;
        const char* Parts;
    };
    const Case cases[] = {
        {"a/b/c", "/", "[a][b][c]"}, {" a / b ", "/", "[a][b]"}, {"", "/", "[]"},
        {"a//b", "/", "[a][][b]"},   {"a::b", "::", "[a][b]"},   {"/", "/", "[][]"},
        {"abc", "/", "[abc]"},
    };
    for (const Case& c : cases)
    {
        vpwNamedList parts;
        // An entry from earlier use; it must be gone from the result, so Split has to empty the
        // list first.
        parts.AddTail(new vpwNamedList("stale"));
        Split(c.Text, c.Separator, parts);
        EXPECT_EQ(Joined(parts), c.Parts) << c.Text;
        parts.Clear();
    }
}

TEST(TimeStamp, FormatsACalendarTime)
{
    std::tm time{};
    // A tm counts years from 1900 and months from 0, so month 0 prints as 01.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 8;
    time.tm_sec = 9;
    EXPECT_STREQ(TimeStamp(time).Text(), "20260105-070809");
    // The current time is unpredictable, so only the length is checked: 8 digits, a dash and 6
    // digits.
    EXPECT_EQ(TimeStamp().Length(), 15);
}

TEST(Math, RoundAndAngles)
{
    // Halves go up, not away from zero: -1.5 gives -1, where std::round would give -2.
    const double rounding[][2] = {{0.5, 1}, {-0.5, 0}, {1.49, 1}, {-1.5, -1}, {2.5, 3}};
    for (const auto& r : rounding)
        EXPECT_EQ(Round(r[0]), r[1]) << r[0];
    // The factor is a shortened constant; a more exact pi / 180 would fail this comparison.
    EXPECT_DOUBLE_EQ(DegToRad(180), 180 * 0.01745329252);
    EXPECT_NEAR(RadToDeg(DegToRad(123.0)), 123.0, 1e-9);
}

TEST(vpwRandom, DrawsTheClassicSequenceInRange)
{
    vpwRandom random(1);
    // The first draws of the classic generator from seed 1.
    EXPECT_EQ(random.Draw(), 41);
    EXPECT_EQ(random.Draw(), 18467);
    EXPECT_EQ(random.Draw(), 6334);
    for (int i = 0; i < 10000; ++i)
    {
        int32_t draw = random.Draw();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, vpwRandom::MAX_DRAW);
    }
}

TEST(vpwRandom, IntAndRange)
{
    vpwRandom random(99);
    for (int i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(random.RandomRange(5, 5), 5);
        EXPECT_EQ(random.RandomInt(1), 0);
        int32_t value = random.RandomRange(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 3);
        EXPECT_LT(random.RandomInt(100000), 32768) << "a draw never exceeds 32767";
    }
    // An empty range has no value to return, so it throws.
    EXPECT_THROW(random.RandomInt(0), vpwError);
    EXPECT_THROW(random.RandomRange(2, 1), vpwError);
}

TEST(vpwRandom, SameSeedSameSequence)
{
    vpwRandom first, second;
    first.SeedFromClock();
    // Copied before the first draw, so both generators start at the same point whatever the clock
    // gave.
    second.Seed(first.State());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(first.Draw(), second.Draw());
}
} // namespace
