// SysFont: the font the framework's own dialogs ask for by face name, point
// size and style. Rendering system fonts is left to the platform; here a
// SysFont is backed by one of our image fonts, of which it keeps its own
// duplicate, and answers every Font operation through it.
//
//     SysFont aFont("Arial", 10, SysFont::BOLD, *anImageFont);
//
// The backing font given to the constructor may be destroyed afterwards.
#pragma once

#include "graphics/Font.h"

#include <memory>
#include <string>

namespace Rada
{

class SysFont : public Font
{
public:
    enum Style : int32_t
    {
        PLAIN = 0,
        BOLD = 1,
        ITALIC = 2,
        UNDERLINE = 4
    };

    SysFont(const std::string& theFace, int32_t thePointSize, int32_t theStyle, const Font& theBacking);
    SysFont(const SysFont& theOther);

    const std::string& GetFace() const { return mFace; }
    int32_t GetPointSize() const { return mPointSize; }
    int32_t GetStyle() const { return mStyle; }

    int32_t GetAscent() override { return mBacking->GetAscent(); }
    int32_t GetAscentPadding() override { return mBacking->GetAscentPadding(); }
    int32_t GetHeight() override { return mBacking->GetHeight(); }
    int32_t GetLineSpacingOffset() override { return mBacking->GetLineSpacingOffset(); }
    int32_t StringWidth(std::string_view theText) override { return mBacking->StringWidth(theText); }
    int32_t CharWidth(uint8_t theChar) override { return mBacking->CharWidth(theChar); }
    int32_t CharWidthKern(uint8_t theChar, uint8_t thePrevChar) override
    {
        return mBacking->CharWidthKern(theChar, thePrevChar);
    }
    void DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                    const Color& theColor, const Rect& theClipRect) override;
    Font* Duplicate() const override { return new SysFont(*this); }

private:
    std::string mFace;
    int32_t mPointSize;
    int32_t mStyle;
    std::unique_ptr<Font> mBacking;
};

} // namespace Rada
