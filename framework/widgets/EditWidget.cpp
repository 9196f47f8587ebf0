/*
 * Edits and paints one line of text, with Cursor and SelectionAnchor as character indexes into
 * Text and an anchor of -1 meaning none. Handlers for keys, characters and drags change these
 * fields and then go through FinishChange, which trims the text, asks the listener and scrolls. A
 * handler that edits must copy the old text and cursor beforehand, so that a veto can restore
 * them. Pointer hits, the highlight and the cursor are all measured as widths of prefixes of
 * DisplayText, which makes them agree. Undo is a single saved state.
 */
#include "widgets/EditWidget.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cctype>

namespace Rada
{

EditWidget::EditWidget(int32_t theId, EditListener* theListener) : Id(theId), Listener(theListener)
{
    Colors = {Color{255, 255, 255, 255}, Color{0, 0, 0, 255}, Color{0, 0, 0, 255}, Color{0, 0, 0, 255},
              Color{255, 255, 255, 255}};
}

int32_t EditWidget::StringWidth(const vpwString& theText)
{
    if (TextFont != nullptr)
        return TextFont->StringWidth(std::string_view(theText.Text(), static_cast<size_t>(theText.Length())));
    return theText.Length() * DEFAULT_CHAR_WIDTH;
}

void EditWidget::Draw(Graphics* g)
{
    if (g == nullptr)
        return;
    g->SetColor(GetColor(0));
    g->FillRect(0, 0, Width, Height);
    g->SetColor(GetColor(1));
    g->DrawRect(Rect(0, 0, Width, Height));

    Graphics inner(*g);
    // Scrolling can put the start of the text left of the field, so this clip is what keeps it off
    // the outline.
    inner.ClipRect(Rect(MARGIN, MARGIN, Width - 2 * MARGIN, Height - 2 * MARGIN));
    // Typed text is shown as typed: "^" is no colour code here.
    inner.SetWriteColoredString(false);
    vpwString shown = DisplayText();
    int32_t left = MARGIN - ScrollOffset;
    int32_t baseline = 0;
    if (TextFont != nullptr)
    {
        inner.SetFont(TextFont);
        // Centres the font's line in the field: a height of 20 with a font height of 14 and an
        // ascent of 11 gives (20 - 14) / 2 + 11 = 14.
        baseline = (Height - TextFont->GetHeight()) / 2 + TextFont->GetAscent();
        inner.SetColor(GetColor(2));
        inner.WriteString(shown, left, baseline);
    }
    if (HasSelection())
    {
        // The anchor may lie on either side of the cursor, so the ends are sorted first. The whole
        // string is later written again from the same left edge, clipped to the highlight, so its
        // glyphs land exactly over those of the first pass.
        int32_t from = std::min(SelectionAnchor, Cursor), to = std::max(SelectionAnchor, Cursor);
        int32_t x = left + StringWidth(shown.Left(from));
        int32_t width = StringWidth(shown.Left(to)) - StringWidth(shown.Left(from));
        inner.SetColor(GetColor(3));
        inner.FillRect(x, MARGIN, width, Height - 2 * MARGIN);
        if (TextFont != nullptr)
        {
            Graphics selected(inner);
            selected.ClipRect(Rect(x, MARGIN, width, Height - 2 * MARGIN));
            selected.SetColor(GetColor(4));
            selected.WriteString(shown, left, baseline);
        }
    }
    if (HasFocus && mCursorVisible)
    {
        inner.SetColor(GetColor(2));
        inner.FillRect(left + StringWidth(shown.Left(Cursor)), MARGIN, 1, Height - 2 * MARGIN);
    }
}

void EditWidget::SetText(const vpwString& theText)
{
    Text = theText;
    Cursor = Text.Length();
    SelectionAnchor = -1;
    ScrollOffset = 0;
    // Text is passed as its own old value, so FinishChange sees no change and does not ask the
    // listener; the limits still apply.
    FinishChange(Text, Cursor);
}

vpwString EditWidget::DisplayText() const
{
    if (PasswordChar == 0)
        return Text;
    // One mask character for each character of Text keeps Cursor and SelectionAnchor valid in both
    // strings.
    char one[2] = {PasswordChar, 0};
    return vpwString::Repeat(Text.Length(), one);
}

vpwString EditWidget::SelectedText() const
{
    if (!HasSelection())
        return vpwString();
    int32_t from = std::min(SelectionAnchor, Cursor), to = std::max(SelectionAnchor, Cursor);
    return Text.Mid(from, to - from);
}

bool EditWidget::ShiftHeld() const
{
    return Manager != nullptr && Manager->IsKeyDown(KEY_SHIFT);
}

bool EditWidget::ControlHeld() const
{
    return Manager != nullptr && Manager->IsKeyDown(KEY_CONTROL);
}

// [SECTION] Blinking and pointer

void EditWidget::Update()
{
    Widget::Update();
    if (!HasFocus)
        return;
    // The counter has to exceed the period, so with a period of 40 the cursor flips on every 41st
    // update while focused.
    if (++BlinkCounter > BlinkPeriod)
    {
        BlinkCounter = 0;
        mCursorVisible = !mCursorVisible;
        MarkDirty();
    }
}

void EditWidget::HandleFocusGained()
{
    Widget::HandleFocusGained();
    BlinkCounter = 0;
    mCursorVisible = true;
    MarkDirty();
}

void EditWidget::HandleFocusLost()
{
    Widget::HandleFocusLost();
    MarkDirty();
}

void EditWidget::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    // Set after the base handler has run, so the text cursor replaces the hand that DoFinger may
    // have asked for.
    if (Manager != nullptr && Manager->Host() != nullptr)
        Manager->Host()->SetCursorKind(CURSOR_TEXT);
}

void EditWidget::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    if (Manager != nullptr && Manager->Host() != nullptr)
        Manager->Host()->SetCursorKind(CURSOR_POINTER);
}

// [SECTION] Mouse

int32_t EditWidget::CharIndexAt(int32_t theX)
{
    vpwString shown = DisplayText();
    int32_t x = theX + ScrollOffset - 2;
    for (int32_t i = 0; i < shown.Length(); ++i)
    {
        int32_t left = StringWidth(shown.Left(i));
        int32_t right = StringWidth(shown.Left(i + 1));
        if (x < (left + right) / 2)
            return i;
    }
    return shown.Length();
}

bool EditWidget::IsWordChar(char theChar)
{
    return std::isalnum(static_cast<unsigned char>(theChar)) != 0 || theChar == '_';
}

int32_t EditWidget::WordStart(int32_t thePosition) const
{
    const char* text = Text.Text();
    while (thePosition > 0 && IsWordChar(text[thePosition - 1]))
        --thePosition;
    return thePosition;
}

int32_t EditWidget::WordEnd(int32_t thePosition) const
{
    const char* text = Text.Text();
    while (thePosition < Text.Length() && IsWordChar(text[thePosition]))
        ++thePosition;
    return thePosition;
}

// A double click selects the word around the position. Another count puts anchor and cursor
// together, which is no selection yet but gives a following drag its fixed end.
void EditWidget::HandlePress(int32_t theX, int32_t, MouseButton theButton, int32_t theCount)
{
    if (theButton != MouseButton::Left)
        return;
    int32_t position = CharIndexAt(theX);
    if (theCount == 2)
    {
        SelectionAnchor = WordStart(position);
        Cursor = WordEnd(position);
    }
    else
    {
        Cursor = position;
        SelectionAnchor = position;
    }
    BlinkCounter = 0;
    mCursorVisible = true;
    MarkDirty();
}

void EditWidget::HandleDrag(int32_t theX, int32_t)
{
    int32_t position = CharIndexAt(theX);
    if (position == Cursor)
        return;
    if (SelectionAnchor < 0)
        SelectionAnchor = Cursor;
    Cursor = position;
    // What this call adds is the scroll: a drag past the edge brings more text into view.
    FinishChange(Text, Cursor);
}

// [SECTION] Keys

void EditWidget::MoveCursor(int32_t thePosition, bool theExtendSelection)
{
    int32_t oldCursor = Cursor;
    if (theExtendSelection)
    {
        // An existing anchor is kept, so repeated Shift moves stretch the same selection from its
        // first end.
        if (SelectionAnchor < 0)
            SelectionAnchor = Cursor;
    }
    else
        SelectionAnchor = -1;
    // Callers pass Cursor - 1 or Cursor + 1 even at the ends of the text; the clamp absorbs that.
    Cursor = std::clamp(thePosition, 0, Text.Length());
    FinishChange(Text, oldCursor);
}

void EditWidget::HandleKeyDown(int32_t theKey)
{
    // A refused key is dropped before the base class sees it, so the listener can block Tab as
    // well.
    if (Listener != nullptr && !Listener->AllowKey(Id, theKey))
        return;
    bool shift = ShiftHeld();
    switch (theKey)
    {
    case KEY_SHIFT:
        // Plants the fixed end as Shift goes down. It equals Cursor, so HasSelection stays false
        // until the cursor moves.
        if (SelectionAnchor < 0)
            SelectionAnchor = Cursor;
        break;
    case KEY_LEFT:
        if (ControlHeld())
        {
            // Skips separators to the left, then the word before them. In "ab cd", position 5 goes
            // to 3 and position 3 goes to 0.
            int32_t p = Cursor;
            while (p > 0 && !IsWordChar(Text.Text()[p - 1]))
                --p;
            MoveCursor(WordStart(p), shift);
        }
        else
            MoveCursor(Cursor - 1, shift);
        break;
    case KEY_RIGHT:
        if (ControlHeld())
        {
            // The mirror image skips the rest of the word and then the separators, landing on the
            // next word's start: in "ab cd", 0 goes to 3.
            int32_t p = WordEnd(Cursor);
            while (p < Text.Length() && !IsWordChar(Text.Text()[p]))
                ++p;
            MoveCursor(p, shift);
        }
        else
            MoveCursor(Cursor + 1, shift);
        break;
    case KEY_HOME:
        MoveCursor(0, shift);
        break;
    case KEY_END:
        MoveCursor(Text.Length(), shift);
        break;
    case KEY_DELETE:
    {
        vpwString oldText = Text;
        int32_t oldCursor = Cursor;
        SaveUndo();
        if (HasSelection())
            DeleteSelection();
        else if (Cursor < Text.Length())
            Text = Text.Left(Cursor) + Text.Mid(Cursor + 1, -1);
        SelectionAnchor = -1;
        FinishChange(oldText, oldCursor);
        break;
    }
    default:
        Widget::HandleKeyDown(theKey);
        break;
    }
}

// Must run before the edit. A veto in FinishChange restores the text but leaves the state saved
// here.
void EditWidget::SaveUndo()
{
    UndoText = Text;
    UndoCursor = Cursor;
}

// Requires HasSelection: with an anchor of -1, the lower end would be -1.
void EditWidget::DeleteSelection()
{
    int32_t from = std::min(SelectionAnchor, Cursor), to = std::max(SelectionAnchor, Cursor);
    Text = Text.Left(from) + Text.Mid(to, -1);
    Cursor = from;
    SelectionAnchor = -1;
}

void EditWidget::InsertChar(char theChar)
{
    // Asked before the selection is deleted, so a refused character leaves the selected text in
    // place.
    if (Listener != nullptr && !Listener->AllowChar(Id, theChar))
        return;
    if (HasSelection())
        DeleteSelection();
    SelectionAnchor = -1;
    char one[2] = {theChar, 0};
    Text = Text.Left(Cursor) + vpwString(one) + Text.Mid(Cursor, -1);
    ++Cursor;
}

void EditWidget::HandleChar(char theChar)
{
    vpwString oldText = Text;
    int32_t oldCursor = Cursor;
    WidgetHost* host = Manager != nullptr ? Manager->Host() : nullptr;
    // Cases that may change the text break and reach FinishChange; those that leave it alone
    // return.
    switch (theChar)
    {
    case 3: // Ctrl+C
        if (HasSelection() && host != nullptr && PasswordChar == 0)
            host->SetClipboardText(SelectedText());
        return;
    case 24: // Ctrl+X
        if (!HasSelection())
            return;
        // With a password character the cut still deletes the text, but nothing reaches the
        // clipboard.
        if (host != nullptr && PasswordChar == 0)
            host->SetClipboardText(SelectedText());
        SaveUndo();
        DeleteSelection();
        break;
    case 22: // Ctrl+V
    {
        if (host == nullptr)
            return;
        vpwString paste = host->GetClipboardText();
        // Saved once for the whole paste, so one Ctrl+Z takes it all back. Characters are vetted
        // singly, and pasting stops at the first line break.
        SaveUndo();
        for (const char* c = paste.Text(); *c != 0 && *c != '\r' && *c != '\n'; ++c)
            InsertChar(*c);
        break;
    }
    case 26: // Ctrl+Z
    {
        // Copied first because SaveUndo overwrites both fields. The two states are swapped, so a
        // second Ctrl+Z redoes the edit.
        vpwString undoText = UndoText;
        int32_t undoCursor = UndoCursor;
        SaveUndo();
        Text = undoText;
        Cursor = undoCursor;
        SelectionAnchor = -1;
        break;
    }
    case 8: // Backspace
        SaveUndo();
        if (HasSelection())
            DeleteSelection();
        else if (Cursor > 0)
        {
            Text = Text.Left(Cursor - 1) + Text.Mid(Cursor, -1);
            --Cursor;
        }
        SelectionAnchor = -1;
        break;
    case 13: // Return
        if (Listener != nullptr)
            Listener->OnEditEntered(Id, Text);
        return;
    default:
        // Without the cast, bytes from 128 up would be negative where char is signed and be
        // dropped as control characters.
        if (static_cast<unsigned char>(theChar) < 32)
            return;
        SaveUndo();
        InsertChar(theChar);
        break;
    }
    FinishChange(oldText, oldCursor);
}

void EditWidget::FinishChange(const vpwString& theOldText, int32_t theOldCursor)
{
    // The end of the text is cut, not the new character: with MaxChars 4, typing x after the a of
    // "abcd" gives "axbcd" and then "axbc". Trimming comes before the veto, so the listener judges
    // the text that would be kept.
    if (MaxChars >= 0 && Text.Length() > MaxChars)
        Text = Text.Left(MaxChars);
    while (MaxPixels >= 0 && Text.Length() > 0 && StringWidth(DisplayText()) > MaxPixels)
        Text = Text.Left(Text.Length() - 1);
    // Trimming may have left the cursor or the anchor beyond the end.
    Cursor = std::clamp(Cursor, 0, Text.Length());
    if (SelectionAnchor > Text.Length())
        SelectionAnchor = Text.Length();
    if (!Text.Equals(theOldText.Text()) && Listener != nullptr && !Listener->AllowText(Id, Text))
    {
        Text = theOldText;
        Cursor = theOldCursor;
        SelectionAnchor = -1;
    }
    // A cursor that moved is shown at once instead of waiting out a hidden blink phase.
    if (Cursor != theOldCursor)
    {
        BlinkCounter = 0;
        mCursorVisible = true;
    }
    // Scroll so that the cursor stays inside the field (2-pixel margin on each side).
    int32_t cursorX = StringWidth(DisplayText().Left(Cursor));
    // With a width of 100, 96 pixels are visible. A cursor at 104 sets the scroll to 8, and going
    // back to 0 resets it to 0. This follows the veto, which may have put the cursor back.
    int32_t visible = std::max(0, Width - 4);
    if (cursorX - ScrollOffset > visible)
        ScrollOffset = cursorX - visible;
    if (cursorX < ScrollOffset)
        ScrollOffset = cursorX;
    MarkDirty();
}

} // namespace Rada
