// The edit field in a widget tree: word selection, typing and the clipboard,
// limits and refusal, return and the blinking cursor, drawing, password masks.
#include "framework/widgets/WidgetTreeKit.h"

namespace
{

using namespace Rada;
using namespace WidgetTreeKit;

// The listener is declared before the edit because the edit is built with its address. The edit
// joins the manager's list, so the tests drive it through the manager's key and mouse entry points
// and not by calling its handlers.
struct Edit : Tree
{
    RecordingListener mListener;
    EditWidget mEdit{3, &mListener};
    void SetUp() override
    {
        mEdit.SetBounds(0, 0, 400, 20);
        mManager.Add(&mEdit);
        // Comes after Add because the manager gives the focus only to a widget in its list.
        mManager.SetKeyFocus(&mEdit);
    }
    // Sends characters only, without KeyDown or KeyUp, so control characters such as '\r' can be
    // typed the same way.
    void Type(const char* theText)
    {
        for (const char* c = theText; *c; ++c)
            mManager.KeyChar(*c);
    }
};

TEST_F(Edit, DoubleClickSelectsTheWordAroundTheClick)
{
    mEdit.SetText("abc foo_12 x");
    struct Case
    {
        // Index into the text: 5 is the first "o" of "foo_12", which shows that the underscore and
        // the digits belong to the word.
        int32_t Char;
        const char* Selected;
    } cases[] = {{5, "foo_12"}, {0, "abc"}, {11, "x"}};
    for (const Case& c : cases)
    {
        // Turns the index into a point inside that character. Text starts at x = 2 and a character
        // is 8 wide, so index 5 gives 43, which is 41 into the text and within character 5 (40 to
        // 47).
        int32_t x = c.Char * EditWidget::DEFAULT_CHAR_WIDTH + 3;
        mManager.MouseDown(x, 5, 1);
        mManager.MouseUp(x, 5, 1);
        mManager.MouseDown(x, 5, 2);
        mManager.MouseUp(x, 5, 2);
        EXPECT_STREQ(mEdit.SelectedText().Text(), c.Selected) << c.Char;
    }
}

TEST_F(Edit, TypingEditingAndClipboard)
{
    // The steps build on each other: each starts with the text, cursor and clipboard the one
    // before left, so they can't be reordered. The KeyChar numbers are control codes: 8 is
    // backspace, and 22, 24 and 26 are Ctrl+V, Ctrl+X and Ctrl+Z.
    struct Step
    {
        const char* What;
        std::function<void()> Act;
        const char* Text;
        int32_t Cursor;
    } steps[] = {
        {"typing inserts", [&] { Type("hello"); }, "hello", 5},
        {"backspace", [&] { mManager.KeyChar(8); }, "hell", 4},
        {"home then char",
         [&]
         {
             mManager.KeyDown(KEY_HOME);
             Type("X");
         },
         "Xhell", 1},
        {"delete", [&] { mManager.KeyDown(KEY_DELETE); }, "Xell", 1},
        {"undo", [&] { mManager.KeyChar(26); }, "Xhell", 1},
        {"shift+end selects, ctrl+x cuts",
         [&]
         {
             mManager.KeyDown(KEY_SHIFT);
             mManager.KeyDown(KEY_END);
             mManager.KeyUp(KEY_SHIFT);
             mManager.KeyChar(24);
         },
         "X", 1},
        {"paste stops at the line break",
         [&]
         {
             // Replaces the "hell" that the cut put there. Only "ab" is pasted, after the "X" at
             // cursor 1, so the cursor ends at 3.
             mHost.mClipboard = "ab\ncd";
             mManager.KeyChar(22);
         },
         "Xab", 3},
        {"ctrl+left goes to word start",
         [&]
         {
             // Gives "Xab yz" with the cursor at 6; the jump then lands on the "y" at 4.
             Type(" yz");
             mManager.KeyDown(KEY_CONTROL);
             mManager.KeyDown(KEY_LEFT);
             mManager.KeyUp(KEY_CONTROL);
         },
         "Xab yz", 4},
    };
    for (const Step& s : steps)
    {
        s.Act();
        EXPECT_STREQ(mEdit.Text.Text(), s.Text) << s.What;
        EXPECT_EQ(mEdit.Cursor, s.Cursor) << s.What;
    }
    // Pasting just the first line leaves the clipboard whole.
    EXPECT_STREQ(mHost.mClipboard.Text(), "ab\ncd");
}

TEST_F(Edit, LimitsAndRefusalKeepTextAndCursor)
{
    struct Case
    {
        const char* What;
        // -1 turns a limit off. The pixel limit of 4 * 8 + 1 = 33 has room for four characters
        // (32) but not for five (40).
        int32_t MaxChars, MaxPixels;
        // Refusing "abc" drops only the "c": the field stays at "ab", and the following "d" makes
        // "abd", which is allowed.
        const char* Refuse;
        const char* Typed;
        const char* Text;
        int32_t Cursor;
    } cases[] = {
        {"max chars", 3, -1, "", "abcdef", "abc", 3},
        {"max pixels", -1, 4 * EditWidget::DEFAULT_CHAR_WIDTH + 1, "", "abcdef", "abcd", 4},
        {"listener refuses one text", -1, -1, "abc", "abcd", "abd", 3},
    };
    for (const Case& c : cases)
    {
        mEdit.SetText("");
        mEdit.MaxChars = c.MaxChars;
        mEdit.MaxPixels = c.MaxPixels;
        mListener.mRefuse = c.Refuse;
        Type(c.Typed);
        EXPECT_STREQ(mEdit.Text.Text(), c.Text) << c.What;
        EXPECT_EQ(mEdit.Cursor, c.Cursor) << c.What;
    }
}

TEST_F(Edit, ReturnReportsAndCursorBlinksEvery41Ticks)
{
    Type("hi\r");
    EXPECT_TRUE(mListener.Has("Entered:hi"));
    // Ticks at which the visibility changed. Ninety ticks hold two periods of 41 but not a third,
    // which would end at 123.
    std::vector<int32_t> toggles;
    bool visible = mEdit.CursorVisible();
    for (int32_t tick = 1; tick <= 90; ++tick)
    {
        mManager.Update();
        if (mEdit.CursorVisible() != visible)
        {
            toggles.push_back(tick);
            visible = mEdit.CursorVisible();
        }
    }
    EXPECT_EQ(toggles, (std::vector<int32_t>{41, 82}));
}

TEST_F(Edit, DrawsBackgroundOutlineSelectionAndCursor)
{
    mEdit.SetBounds(0, 0, 60, 12);
    mEdit.SetText("abcd"); // cursor after "d": x = 2 + 4 * 8
    // As large as the widget, which sits at 0,0, so widget and pixel coordinates are the same
    // although Draw is called without the manager.
    MemoryImage screen(60, 12);
    Graphics graphics(&screen);
    constexpr uint32_t WHITE = 0xFFFFFFFFu, BLACK = 0xFF000000u;
    struct Case
    {
        const char* What;
        std::function<void()> Setup;
        int32_t X, Y;
        uint32_t Expected;
    } cases[] = {
        {"outline", [] {}, 0, 0, BLACK},
        {"background", [] {}, 20, 5, WHITE},
        {"cursor after the text", [] {}, 34, 5, BLACK},
        {"no cursor without focus", [&] { mManager.SetKeyFocus(nullptr); }, 34, 5, WHITE},
        {"selection of b..c",
         [&]
         {
             // Characters 1 and 2 are selected, which is x from 2 + 8 = 10 up to 2 + 24 = 26.
             // Pixel 12 lies inside and pixel 28 outside.
             mEdit.SelectionAnchor = 1;
             mEdit.Cursor = 3;
         },
         12, 5, BLACK},
        {"outside the selection",
         [&]
         {
             mEdit.SelectionAnchor = 1;
             mEdit.Cursor = 3;
         },
         28, 5, WHITE},
    };
    for (const Case& c : cases)
    {
        // Undoes what the case before changed: focus back, -1 for no selection, cursor at the end.
        mManager.SetKeyFocus(&mEdit);
        mEdit.SelectionAnchor = -1;
        mEdit.Cursor = 4;
        c.Setup();
        // Neither of the expected colours, so a pixel that Draw leaves untouched fails the check.
        screen.Fill(0xFF123456u);
        mEdit.Draw(&graphics);
        EXPECT_EQ(screen.GetPixel(c.X, c.Y), c.Expected) << c.What;
    }
}

TEST_F(Edit, PasswordFieldShowsMaskAndNeverCopies)
{
    mEdit.PasswordChar = '*';
    Type("secret");
    EXPECT_STREQ(mEdit.DisplayText().Text(), "******");
    // Shift+Home selects all six characters. Without a selection there would be nothing to copy
    // and the check below would prove nothing.
    mManager.KeyDown(KEY_SHIFT);
    mManager.KeyDown(KEY_HOME);
    mManager.KeyChar(3);
    EXPECT_TRUE(mHost.mClipboard.IsEmpty());
}

} // namespace
