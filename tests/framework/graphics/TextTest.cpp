// The single-line text primitive (justification, colour codes) and word wrap,
// measured with a fixed-width font that records what it is asked to draw.
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Rada;

namespace
{

// Each DrawString call adds one entry. A line of text with colour codes is drawn in several parts,
// so entries are parts rather than lines, and entries with the same mY belong to one line.
struct DrawCall
{
    int32_t mX, mY;
    std::string mText;
    Color mColor;
};

// Every character is 10 wide, except "i" (4); ascent 8, padding 1, height 12,
// line spacing 14.
class RecordingFont : public Font
{
public:
    // The wrap tests depend on these numbers: the first baseline lies 8 - 1 = 7 below the top, and
    // 12 - 8 = 4 remains below the last one. A change here also changes the heights expected
    // there.
    RecordingFont()
    {
        mAscent = 8;
        mAscentPadding = 1;
        mHeight = 12;
        mLineSpacingOffset = 2;
    }
    // The narrow "i" tells measuring apart from counting: eleven of them take 44 and still fit a
    // width of 45, where five ordinary characters do not.
    int32_t CharWidth(uint8_t theChar) override { return theChar == 'i' ? 4 : 10; }
    void DrawString(Graphics*, int32_t theX, int32_t theY, std::string_view theText, const Color& theColor,
                    const Rect&) override
    {
        // theText is only a view, so it is copied to outlive the call. The clip rectangle is
        // ignored, so text outside the image is recorded too.
        mCalls.push_back({theX, theY, std::string(theText), theColor});
    }
    Font* Duplicate() const override { return new RecordingFont(*this); }

    std::vector<DrawCall> mCalls;
};

struct TextFixture : testing::Test
{
    // mGraphics keeps working with mImage and mFont by address, so both are declared before it:
    // they are built first and destroyed last.
    TextFixture() : mImage(100, 100), mGraphics(&mImage) { mGraphics.SetFont(&mFont); }

    RecordingFont mFont;
    MemoryImage mImage;
    Graphics mGraphics;
};

} // namespace

TEST_F(TextFixture, JustificationPlacesTheLine)
{
    struct Case
    {
        Justify mJustification;
        // "ab" is 20 wide in a field of 50 starting at 5, which gives 5, 20 and 35. The number 7
        // must end up placed like Left.
        int32_t mExpectedX;
    } aCases[] = {{Justify::Left, 5},
                  {Justify::Centre, 5 + (50 - 20) / 2},
                  {Justify::Right, 5 + 50 - 20},
                  {JustifyFromNumber(7), 5}};
    for (const Case& aCase : aCases)
    {
        mFont.mCalls.clear();
        // The result is the width of the text, not the x where it ends, so it is 20 for every
        // justification.
        EXPECT_EQ(mGraphics.WriteString("ab", 5, 30, 50, aCase.mJustification), 20);
        ASSERT_EQ(mFont.mCalls.size(), 1u);
        EXPECT_EQ(mFont.mCalls[0].mX, aCase.mExpectedX) << static_cast<int32_t>(aCase.mJustification);
        EXPECT_EQ(mFont.mCalls[0].mY, 30);
    }
}

TEST_F(TextFixture, ColourCodes)
{
    // A colour code carries only red, green and blue. The unusual alpha 77 shows that the alpha of
    // the current colour is kept.
    mGraphics.SetColor(Color(1, 2, 3, 77));
    struct Part
    {
        // A part starts where the visible text before it ends. In "x^00ff00^y" the code takes no
        // room, so "y" starts at 10. A doubled "^" starts a new part that draws one "^".
        int32_t mX;
        std::string mText;
        Color mColor;
    };
    struct Case
    {
        const char* mText;
        int32_t mWidth;
        std::vector<Part> mParts;
    } aCases[] = {
        {"x^00ff00^y", 20, {{0, "x", Color(1, 2, 3, 77)}, {10, "y", Color(0, 255, 0, 77)}}},
        {"^A0b0C0^ab", 20, {{0, "ab", Color(0xA0, 0xB0, 0xC0, 77)}}},
        {"a^^b", 30, {{0, "a", Color(1, 2, 3, 77)}, {10, "^b", Color(1, 2, 3, 77)}}},
        // A "^" closer than 8 characters to the end ends the string.
        {"ab^12345", 20, {{0, "ab", Color(1, 2, 3, 77)}}},
        {"ab^123456", 20, {{0, "ab", Color(1, 2, 3, 77)}}},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mText);
        mFont.mCalls.clear();
        EXPECT_EQ(mGraphics.WriteString(aCase.mText, 0, 0), aCase.mWidth);
        EXPECT_EQ(mGraphics.StringWidth(aCase.mText), aCase.mWidth);
        ASSERT_EQ(mFont.mCalls.size(), aCase.mParts.size());
        for (size_t i = 0; i < aCase.mParts.size(); i++)
        {
            EXPECT_EQ(mFont.mCalls[i].mX, aCase.mParts[i].mX);
            EXPECT_EQ(mFont.mCalls[i].mText, aCase.mParts[i].mText);
            EXPECT_EQ(mFont.mCalls[i].mColor, aCase.mParts[i].mColor);
        }
    }
    // A code counts only within its own call. If the colour were not put back, the "a" of the
    // third case would be drawn in the colour left by the second.
    EXPECT_EQ(mGraphics.GetColor(), Color(1, 2, 3, 77));
}

TEST_F(TextFixture, WordWrapBreaksLines)
{
    // Width 45: four 10-wide characters fit, the fifth overflows.
    struct Case
    {
        const char* mName;
        const char* mText;
        std::vector<std::string> mLines;
        // The widest line. The space at which a line breaks is not counted, so "aaa bbb" gives 30,
        // but "aaa    bb" keeps one space on its first line and gives 40.
        int32_t mMaxWidth;
    } aCases[] = {
        {"at the space", "aaa bbb", {"aaa", "bbb"}, 30},
        {"no space: split before the overflowing character", "abcdefgh", {"abcd", "efgh"}, 40},
        {"line break ends the line", "a\nb", {"a", "b"}, 10},
        {"trailing line break gives an empty last line", "a\n", {"a", ""}, 10},
        {"further spaces after a break are skipped", "aaa    bb", {"aaa ", "bb"}, 40},
        {"narrow characters fit more", "iiiiiiiiiii x", {"iiiiiiiiiii", "x"}, 44},
        {"codes take no width", "^ff0000^abcd ef", {"^ff0000^abcd", "ef"}, 40},
        {"empty text is one line", "", {""}, 0},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        mFont.mCalls.clear();
        // No case expects -1, so a width that was never stored is noticed.
        int32_t aMaxWidth = -1;
        const int32_t aHeight =
            mGraphics.WriteWordWrapped(Rect(0, 0, 45, 100), aCase.mText, -1, Justify::Left, &aMaxWidth);
        // Codes are drawn as separate parts; join parts on the same baseline.
        std::vector<std::string> aLines;
        // No baseline here comes near -1000, so the first call always opens a line and back() is
        // never used on an empty vector.
        int32_t aLastY = -1000;
        for (const DrawCall& aCall : mFont.mCalls)
        {
            if (aCall.mY != aLastY)
                aLines.push_back("");
            aLines.back() += aCall.mText;
            aLastY = aCall.mY;
        }
        std::vector<std::string> anExpected;
        // An empty line draws nothing and is left out of the comparison. Of the others only the
        // text after the last "^" is kept, so "^ff0000^abcd" becomes "abcd".
        for (const std::string& aLine : aCase.mLines)
            if (!aLine.empty())
                anExpected.push_back(
                    aLine.substr(aLine.rfind('^') == std::string::npos ? 0 : aLine.rfind('^') + 1));
        EXPECT_EQ(aLines, anExpected);
        // Empty lines do count for the height: "a\n" has two lines and gives 7 + 14 + 4 = 25.
        const int32_t aLineCount = static_cast<int32_t>(aCase.mLines.size());
        // ascent - padding + (lines - 1) x spacing + descent
        EXPECT_EQ(aHeight, 8 - 1 + (aLineCount - 1) * 14 + 4);
        EXPECT_EQ(mGraphics.GetWordWrappedHeight(45, aCase.mText), aHeight);
        EXPECT_EQ(aMaxWidth, aCase.mMaxWidth);
    }
}

TEST_F(TextFixture, WordWrapBaselinesJustificationAndColourAcrossLines)
{
    mGraphics.SetColor(Color(0, 0, 0, 200));
    // "ab cd" is 50 wide and breaks at the space in a width of 45. The code at the start must not
    // produce an empty part, hence exactly two calls.
    mGraphics.WriteWordWrapped(Rect(10, 20, 45, 100), "^ff0000^ab cd", 30, Justify::Right);
    ASSERT_EQ(mFont.mCalls.size(), 2u);
    // First baseline at y + ascent - padding, then down by the given spacing.
    EXPECT_EQ(mFont.mCalls[0].mY, 27);
    EXPECT_EQ(mFont.mCalls[1].mY, 57);
    EXPECT_EQ(mFont.mCalls[0].mX, 10 + 45 - 20);
    // The colour set on the first line holds on the next.
    EXPECT_EQ(mFont.mCalls[1].mColor, Color(255, 0, 0, 200));
    EXPECT_EQ(mGraphics.GetColor(), Color(0, 0, 0, 200));
}
