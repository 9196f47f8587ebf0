// FontMaker: renders the game's image fonts. For one FONT_ id it writes a
// glyph sheet (PNG, white glyphs on transparent, so that drawing multiplies
// them by the text colour) and a description file in the font language that
// maps every Windows-1252 character to its glyph rectangle, advance and
// drawing offset. Variants: plain, shadow (soft, shifted) and outline
// (dilated); all variants of one size share advances, so they line up.
// Not thread-safe per instance: make one FontMaker per thread.
#pragma once
#include "ResourceEntry.h"
#include <string>

namespace Rada
{
class FontMaker
{
public:
    FontMaker();
    ~FontMaker();
    FontMaker(const FontMaker&) = delete;
    FontMaker& operator=(const FontMaker&) = delete;

    // Writes <file>.txt and <file>.png below theOutputDir for theEntry (a FONT_
    // entry whose file ends in .txt). Returns false with theError set on failure.
    bool Make(const ResourceEntry& theEntry, const std::string& theOutputDir, std::string& theError);

private:
    struct Impl;
    Impl* mImpl;
};
} // namespace Rada
