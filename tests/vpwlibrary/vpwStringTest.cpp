/*
 * Fixes the sharing, editing and comparison rules of vpwString. Copies share one counted text
 * until one of them changes; ShareCount and equal Text pointers make that visible, and tests that
 * change a copy look at the original too. Null and empty input both give the empty string, which
 * has no shared text and a count of 0. SameAs, StartsWith, EndsWith and IsGreater ignore case,
 * while Equals does not.
 */
#include "vpwString.h"

#include <gtest/gtest.h>

namespace
{
// The one-byte no-break space of Latin-1. The cast is needed because 0xA0 is above the range of a
// signed char.
const char NBSP = static_cast<char>(0xA0);

TEST(vpwString, EmptyFormsAreAllTheEmptyString)
{
    vpwString null(nullptr), blank(""), none;
    for (const vpwString* s : {&null, &blank, &none})
    {
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_EQ(s->Length(), 0);
        ASSERT_NE(s->Text(), nullptr);
        EXPECT_STREQ(s->Text(), "");
        EXPECT_EQ(s->ShareCount(), 0); // no representation is kept for empty text
    }
}

TEST(vpwString, CopiesShareAndAppendingToACopyLeavesTheOriginal)
{
    vpwString original("abc");
    vpwString copy(original);
    EXPECT_EQ(original.ShareCount(), 2);
    EXPECT_EQ(original.Text(), copy.Text());
    // The copy has to get its own text before it grows; otherwise the original would change with
    // it. The split takes the original's count from 2 to 1.
    copy.Append("def");
    EXPECT_STREQ(original.Text(), "abc");
    EXPECT_STREQ(copy.Text(), "abcdef");
    EXPECT_EQ(original.ShareCount(), 1);
}

TEST(vpwString, AssignmentForms)
{
    vpwString s("abc");
    // The source lies inside the string's own storage, so releasing the old text before copying
    // would read freed memory.
    s.Assign(s.Text()); // own text: no-op
    EXPECT_STREQ(s.Text(), "abc");
    s = s; // self-assignment keeps the text
    EXPECT_STREQ(s.Text(), "abc");
    // The length is an upper limit: 3 cuts "hello" to "hel", while 10 is more than "hi" has.
    s.Assign("hello", 3);
    EXPECT_STREQ(s.Text(), "hel");
    s.Assign("hi", 10); // stops early at the NUL
    EXPECT_STREQ(s.Text(), "hi");
    // The smallest int32_t, written as a subtraction because 2147483648 does not fit an int before
    // the minus applies. It has no positive counterpart, so formatting by negating it first would
    // overflow.
    s.Assign(-2147483647 - 1);
    EXPECT_STREQ(s.Text(), "-2147483648");
    s.Assign(vpwString());
    EXPECT_EQ(s.ShareCount(), 0);
    s.Assign(static_cast<const char*>(nullptr));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(vpwString, Appending)
{
    vpwString s;
    s.Append("ab");
    s.Append('c');
    s.Append(static_cast<int32_t>(-12));
    s.Append("");
    s.Append(static_cast<const char*>(nullptr));
    EXPECT_STREQ(s.Text(), "abc-12");
    // Source and target are the same text here; six characters become twelve, so growing must not
    // lose or lengthen the part being copied.
    s.Append(s); // appending itself
    EXPECT_STREQ(s.Text(), "abc-12abc-12");

    vpwString shared("xy"), empty;
    empty.Append(shared); // appending to an empty string shares the right-hand side
    EXPECT_EQ(empty.Text(), shared.Text());
    EXPECT_STREQ((vpwString("left") + vpwString("right")).Text(), "leftright");
}

TEST(vpwString, FormatIsNeverCutShort)
{
    vpwString s;
    // The 4 does not limit the result, which has nine characters.
    s.Format(4, "%s-%d", "abcdef", 42);
    EXPECT_STREQ(s.Text(), "abcdef-42");
    s.Format(64, "%05.1f", 3.14159);
    EXPECT_STREQ(s.Text(), "003.1");
}

TEST(vpwString, Substrings)
{
    struct Case
    {
        // Held by value, so results taken from temporary strings remain valid until the loop reads
        // them.
        vpwString Result;
        const char* Expected;
    };
    vpwString abc("abcdef");
    // A count of -1 means up to the end. Counts that reach too far are cut, so Mid(4, 10) gives
    // "ef", and a start at or behind the end gives an empty string.
    const Case cases[] = {
        {abc.Left(3), "abc"},     {vpwString("abc").Left(10), "abc"},
        {abc.Left(0), ""},        {vpwString().Left(3), ""},
        {abc.Mid(2, -1), "cdef"}, {abc.Mid(6, 1), ""},
        {abc.Mid(1, 2), "bc"},    {abc.Mid(4, 10), "ef"},
        {abc.Mid(0, 0), ""},      {abc.Mid(99, -1), ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.Result.Text(), c.Expected);
}

TEST(vpwString, TrimRemovesSpacesAndNoBreakSpacesAtBothEnds)
{
    // The closing 0 is written out because a list of characters, unlike a string literal, does not
    // add one.
    const char mixed[] = {NBSP, ' ', 'a', ' ', 'b', ' ', NBSP, 0};
    struct Case
    {
        const char* Input;
        const char* Expected;
    };
    // Inner spaces stay, and so do tabs, which are not among the trimmed characters.
    const Case cases[] = {{mixed, "a b"}, {"   ", ""}, {"x", "x"}, {"\tx\t", "\tx\t"}, {"", ""}};
    for (const Case& c : cases)
    {
        vpwString s(c.Input);
        s.Trim();
        EXPECT_STREQ(s.Text(), c.Expected);
    }
}

TEST(vpwString, ToInt)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit. Text
    // without a number gives 0, so the result alone cannot tell "abc" from "0".
    EXPECT_EQ(vpwString("42abc").ToInt(), 42);
    EXPECT_EQ(vpwString("  -7").ToInt(), -7);
    EXPECT_EQ(vpwString("abc").ToInt(), 0);
    EXPECT_EQ(vpwString().ToInt(), 0);
}

TEST(vpwString, Comparisons)
{
    vpwString empty, abc("abc");
    EXPECT_TRUE(empty.SameAs(""));
    EXPECT_TRUE(empty.SameAs(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(empty.SameAs(vpwString()));
    EXPECT_TRUE(abc.SameAs("ABC"));
    EXPECT_FALSE(abc.SameAs("abcd"));
    EXPECT_FALSE(abc.SameAs(""));
    EXPECT_TRUE(abc.Equals("abc"));
    EXPECT_FALSE(abc.Equals("ABC"));
    EXPECT_TRUE(empty.Equals(nullptr));

    EXPECT_TRUE(abc.StartsWith(""));
    // An empty string starts with nothing, not even with an empty prefix, although "abc" does;
    // EndsWith follows the same rule.
    EXPECT_FALSE(empty.StartsWith(""));
    EXPECT_TRUE(abc.StartsWith("AB"));
    EXPECT_FALSE(abc.StartsWith("abcd"));
    EXPECT_FALSE(abc.StartsWith(nullptr));
    EXPECT_TRUE(abc.EndsWith("BC"));
    EXPECT_TRUE(abc.EndsWith(""));
    EXPECT_FALSE(abc.EndsWith("xabc"));
    EXPECT_FALSE(empty.EndsWith(""));

    EXPECT_TRUE(vpwString("b").IsGreater(vpwString("A")));
    // This pair shows that case is ignored: by byte value 'a' (97) is greater than 'B' (66), but
    // as letters a comes before b.
    EXPECT_FALSE(vpwString("a").IsGreater(vpwString("B")));
    EXPECT_TRUE(abc.IsGreater(empty));
    EXPECT_FALSE(empty.IsGreater(abc));
    EXPECT_FALSE(empty.IsGreater(empty));
}

TEST(vpwString, MakeFolderPath)
{
    struct Case
    {
        const char* Input;
        const char* Expected;
    };
    // A final backslash is added only where none is left after the conversion, so "a/" does not
    // get two. Empty text stays empty; a lone backslash would mean the root folder.
    const Case cases[] = {{"data/levels", "data\\levels\\"}, {"data\\", "data\\"}, {"", ""}, {"a/", "a\\"}};
    for (const Case& c : cases)
    {
        vpwString s(c.Input);
        s.MakeFolderPath();
        EXPECT_STREQ(s.Text(), c.Expected);
    }
}

TEST(vpwString, MakeFolderPathLeavesCopiesAlone)
{
    vpwString original("a/b");
    vpwString path(original);
    // Both strings share one text at this point, so replacing characters in place would alter the
    // original as well.
    path.MakeFolderPath();
    EXPECT_STREQ(path.Text(), "a\\b\\");
    EXPECT_STREQ(original.Text(), "a/b");
}

TEST(vpwString, Repeat)
{
    EXPECT_STREQ(vpwString::Repeat(3, "ab").Text(), "ababab");
    EXPECT_TRUE(vpwString::Repeat(0, "ab").IsEmpty());
    EXPECT_TRUE(vpwString::Repeat(3, "").IsEmpty());
}
} // namespace
