// EditWidget: a one-line text field with a blinking cursor, selection by
// mouse and Shift, clipboard (Ctrl+C, Ctrl+X, Ctrl+V), one-step undo
// (Ctrl+Z), limits on characters and pixel width, and an optional password
// character. Its EditListener vets keys, characters and whole texts and hears
// Return.
//
// Keys arrive as on Windows: HandleKeyDown for keys without a character
// (arrows, Home, End, Delete, Shift), HandleChar for characters, with
// Backspace as 8, Return as 13 and Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z as the
// control characters 3, 22, 24, 26.
//
// Rules: the listener and the font must outlive the field. Pixel widths come
// from the font (a fixed advance until one is set).
#pragma once

#include "input/EditListener.h"
#include "widgets/Widget.h"

#include "vpwString.h"

namespace Rada
{

class Font;

class EditWidget : public Widget
{
public:
    static constexpr int32_t BLINK_PERIOD = 40;
    // Space between the outline and the text.
    static constexpr int32_t MARGIN = 2;
    // Advance of one character until a font measures text.
    static constexpr int32_t DEFAULT_CHAR_WIDTH = 8;

    EditWidget(int32_t theId, EditListener* theListener);

    void SetText(const vpwString& theText);
    // The text as drawn: the password character repeated when one is set.
    vpwString DisplayText() const;
    vpwString SelectedText() const;
    bool HasSelection() const { return SelectionAnchor >= 0 && SelectionAnchor != Cursor; }
    bool CursorVisible() const { return mCursorVisible; }
    virtual int32_t StringWidth(const vpwString& theText);

    // Background (colour 0), outline (1), text (2) scrolled by ScrollOffset,
    // the selection (3, its text in 4) and the blinking cursor; the text needs TextFont.
    void Draw(Graphics* g) override;
    bool AcceptsFocus() override { return true; }
    void Update() override;
    void HandleFocusGained() override;
    void HandleFocusLost() override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandlePress(int32_t theX, int32_t theY, MouseButton theButton, int32_t theCount) override;
    void HandleDrag(int32_t theX, int32_t theY) override;
    void HandleKeyDown(int32_t theKey) override;
    void HandleChar(char theChar) override;

    int32_t Id;
    vpwString Text;
    EditListener* Listener;
    Font* TextFont = nullptr;
    int32_t Cursor = 0;
    int32_t SelectionAnchor = -1;
    int32_t ScrollOffset = 0;
    int32_t BlinkCounter = 0;
    int32_t BlinkPeriod = BLINK_PERIOD;
    int32_t MaxChars = -1;
    int32_t MaxPixels = -1;
    char PasswordChar = 0;
    vpwString UndoText;
    int32_t UndoCursor = 0;

private:
    // The character index nearest to the field-relative x.
    int32_t CharIndexAt(int32_t theX);
    static bool IsWordChar(char theChar);
    int32_t WordStart(int32_t thePosition) const;
    int32_t WordEnd(int32_t thePosition) const;
    void DeleteSelection();
    void InsertChar(char theChar);
    void MoveCursor(int32_t thePosition, bool theExtendSelection);
    // Applies the limits, the listener's veto and the scroll after an edit.
    void FinishChange(const vpwString& theOldText, int32_t theOldCursor);
    void SaveUndo();
    bool ShiftHeld() const;
    bool ControlHeld() const;

    bool mCursorVisible = true;
};

} // namespace Rada
