// Font: the common interface of the fonts Graphics writes with. The base keeps
// ascent, ascent padding, height and line spacing offset as plain integers;
// derived fonts fill them and draw glyphs. Text is 8-bit: every byte is one
// character. DrawString draws raw characters (no colour codes, which
// Graphics handles) at pen x and baseline y.
//
// Rule for callers: Duplicate returns a new font the caller owns.
#pragma once

#include "graphics/Color.h"
#include "graphics/Rect.h"
#include "vpwString.h"

#include <cstdint>
#include <string_view>

namespace Rada
{

class Graphics;

class Font
{
public:
    virtual ~Font() = default;

    virtual int32_t GetAscent() { return mAscent; }
    virtual int32_t GetAscentPadding() { return mAscentPadding; }
    virtual int32_t GetDescent() { return GetHeight() - GetAscent(); }
    virtual int32_t GetHeight() { return mHeight; }
    virtual int32_t GetLineSpacingOffset() { return mLineSpacingOffset; }
    virtual int32_t GetLineSpacing() { return GetHeight() + GetLineSpacingOffset(); }
    virtual int32_t StringWidth(std::string_view theText);
    virtual int32_t CharWidth(uint8_t theChar) = 0;
    // Width of theChar following thePrevChar (0 at the start of a line); the
    // base font ignores the previous character.
    virtual int32_t CharWidthKern(uint8_t theChar, uint8_t thePrevChar);
    virtual void DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                            const Color& theColor, const Rect& theClipRect) = 0;
    virtual Font* Duplicate() const = 0;

    // The resource id the font was loaded under (how saved text boxes name it).
    vpwString mName;

protected:
    int32_t mAscent = 0;
    int32_t mAscentPadding = 0;
    int32_t mHeight = 0;
    int32_t mLineSpacingOffset = 0;
};

} // namespace Rada
