/*
 * Turns one font entry into a glyph sheet and a text description that must agree with each other.
 * Make splits the id into a style and a variant, rasterises the Windows-1252 characters with
 * FreeType, lays them out in one strip, and writes the finished pixels and then the description
 * from the same list of glyphs. The constructor opens the faces once and later calls share them,
 * but each call sets their pixel size again. Load failures in the constructor are not reported
 * there; Make finds them as null faces and returns false.
 */
#include "FontMaker.h"
#include "Canvas.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fstream>
#include <sstream>
#include <vector>

namespace Rada
{
namespace
{
// Selects the margin, the shift and the pixel treatment in Make; metrics and advances do not
// depend on it.
enum class Variant
{
    PLAIN,
    SHADOW,
    OUTLINE
};

struct FontStyle
{
    const char* id; // the id without the _SHADOW / _OUTLINE suffix
    int pointSize;  // the nominal size written to the description
    int pixelSize;  // the rendered em size
    bool bold;
};

// The look of each font: Quicksand, a rounded friendly face; the edit field
// uses the medium weight, which reads better while typing.
const FontStyle STYLES[] = {
    {"FONT_DEFAULT9", 9, 13, true},       {"FONT_DEFAULT12", 12, 17, true},
    {"FONT_DEFAULT16", 16, 23, true},     {"FONT_DEFAULT18", 18, 27, true},
    {"FONT_BUTTON", 12, 18, true},        {"FONT_DIALOG_TEXT", 12, 17, true},
    {"FONT_DIALOG_HEADER", 18, 26, true}, {"FONT_NAMES", 12, 18, true},
    {"FONT_EDIT", 12, 17, false},         {"FONT_FLYING_SCORE", 16, 22, true},
};

// Unicode of each Windows-1252 byte from 0x80 to 0x9F (0 where undefined).
const unsigned CP1252_HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80 to 0x9F have the same number in Unicode, so 0xE9 stays 0xE9 while 0x80
// becomes 0x20AC. A result of 0 tells the caller to leave the character out.
unsigned Cp1252ToUnicode(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return CP1252_HIGH[c - 0x80];
    return c;
}

// A character as a quoted element of the font language.
std::string Quoted(unsigned char c)
{
    // An apostrophe would end a single-quoted element, so it goes between double quotes; a
    // backslash is doubled to stand for itself.
    if (c == '\'')
        return "\"'\"";
    std::string s = "'";
    if (c == '\\')
        s += '\\';
    s += char(c);
    return s + "'";
}

// One rasterised character. The first group of fields comes from FreeType, while the sheet
// rectangle stays zero until the layout pass in Make, which needs the extremes of all glyphs
// first.
struct Glyph
{
    unsigned char code;
    int advance;
    int left, top;     // bitmap placement relative to pen and baseline
    int width, height; // bitmap size
    // Coverage from 0 to 255, packed as width times height without row padding. It is a copy,
    // because FreeType reuses the glyph slot on the next load.
    std::vector<uint8_t> alpha;
    int sheetX = 0, sheetY = 0, cellW = 0, cellH = 0;
};

// Grows the shape by taking, for each pixel, the strongest weighted coverage in its neighbourhood.
// The image does not get larger, so the caller must leave a margin of radius pixels or the outline
// is cut off at the cell edge.
void Dilate(std::vector<float>& a, int w, int h, int radius)
{
    // Results go to a second buffer; writing in place would let pixels that were just grown spread
    // again.
    std::vector<float> out(a.size(), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    // A round pen: soften the corners of the square neighbourhood.
                    float d = std::sqrt(float(dx * dx + dy * dy));
                    // With radius 2, a distance of 1 gives full weight, 2 gives 0.5, and the
                    // corner at 2.83 gives 0.
                    float weight = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, a[sy * w + sx] * weight);
                }
            out[y * w + x] = best;
        }
    a.swap(out);
}
} // namespace

struct FontMaker::Impl
{
    FT_Library library = nullptr;
    FT_Face face[2] = {nullptr, nullptr}; // medium, bold
    FT_Face fallback = nullptr;           // for characters Quicksand lacks
};

FontMaker::FontMaker() : mImpl(new Impl)
{
    // When this fails the faces stay null, so a later Make returns its error instead of using
    // them.
    if (FT_Init_FreeType(&mImpl->library) != 0)
        return;
    FT_New_Face(mImpl->library, TypefacePath(false), 0, &mImpl->face[0]);
    FT_New_Face(mImpl->library, TypefacePath(true), 0, &mImpl->face[1]);
    FT_New_Face(mImpl->library, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0, &mImpl->fallback);
}

FontMaker::~FontMaker()
{
    // Faces go before the library, since closing the library also destroys the faces it still owns
    // and would leave these pointers dangling.
    for (FT_Face f : {mImpl->face[0], mImpl->face[1], mImpl->fallback})
        if (f)
            FT_Done_Face(f);
    if (mImpl->library)
        FT_Done_FreeType(mImpl->library);
    delete mImpl;
}

bool FontMaker::Make(const ResourceEntry& e, const std::string& outDir, std::string& error)
{
    std::string id = e.id;
    Variant variant = Variant::PLAIN;
    // FONT_EDIT_SHADOW becomes FONT_EDIT with the shadow variant, so the three variants share one
    // style row and thus the same advances.
    for (auto [suffix, v] : {std::pair{"_SHADOW", Variant::SHADOW}, std::pair{"_OUTLINE", Variant::OUTLINE}})
        if (id.ends_with(suffix))
        {
            id.resize(id.size() - std::strlen(suffix));
            variant = v;
        }
    const FontStyle* style = nullptr;
    for (const FontStyle& s : STYLES)
        if (id == s.id)
            style = &s;
    if (!style)
    {
        error = "no font style for " + std::string(e.id);
        return false;
    }
    FT_Face face = mImpl->face[style->bold ? 1 : 0];
    if (!face || !mImpl->fallback)
    {
        error = "font files missing";
        return false;
    }
    // A width of 0 means the same as the height. The fallback gets the same size so that borrowed
    // characters match their neighbours.
    FT_Set_Pixel_Sizes(face, 0, style->pixelSize);
    FT_Set_Pixel_Sizes(mImpl->fallback, 0, style->pixelSize);
    // FreeType metrics are in 1/64 pixel, hence the shift by 6. The descender is negative below
    // the baseline and is negated to give a positive depth.
    int ascent = int(face->size->metrics.ascender >> 6);
    int descent = int(-face->size->metrics.descender >> 6);
    int lineGap = int(face->size->metrics.height >> 6) - ascent - descent;

    // Margin around each glyph: room for the blur or the outline.
    int pad = variant == Variant::PLAIN     ? 1
              : variant == Variant::OUTLINE ? std::max(2, style->pixelSize / 10)
                                            : std::max(2, style->pixelSize / 7);
    // At 27 pixels the shadow moves by 2, at 17 by 1. The shift enters only the drawing offsets,
    // not the sheet or the advances.
    int shift = variant == Variant::SHADOW ? std::max(1, style->pixelSize / 12) : 0;

    std::vector<Glyph> glyphs;
    for (int code = 32; code < 256; ++code)
    {
        unsigned u = Cp1252ToUnicode((unsigned char)code);
        // Skips undefined bytes, the delete control and the soft hyphen.
        if (u == 0 || code == 0x7F || code == 0xAD)
            continue;
        // Index 0 means that the face lacks the character. Space passes the next test regardless,
        // because text needs its advance even without a picture.
        FT_Face f = FT_Get_Char_Index(face, u) ? face : mImpl->fallback;
        if (!FT_Get_Char_Index(f, u) && code != 32)
            continue;
        if (FT_Load_Char(f, u, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        FT_GlyphSlot slot = f->glyph;
        Glyph g;
        g.code = (unsigned char)code;
        // Adding 32, half a pixel in 1/64 units, rounds to the nearest: 600 gives 632 >> 6 = 9.
        g.advance = int((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(slot->bitmap.width);
        g.height = int(slot->bitmap.rows);
        g.alpha.resize(size_t(g.width) * g.height);
        // Copied row by row because the bitmap's pitch can be larger than its width.
        for (int y = 0; y < g.height; ++y)
            std::memcpy(&g.alpha[size_t(y) * g.width], slot->bitmap.buffer + y * slot->bitmap.pitch,
                        size_t(g.width));
        glyphs.push_back(std::move(g));
    }

    // One horizontal strip, as image fonts traditionally are: every cell is as
    // tall as the strip and has the baseline on the same row, so the sheet's
    // height is the line height and all glyphs share one vertical offset.
    int maxTop = 0, maxBelow = 0, capTop = 0;
    for (const Glyph& g : glyphs)
    {
        maxTop = std::max(maxTop, g.top);
        maxBelow = std::max(maxBelow, g.height - g.top);
        // This range also takes in the signs between Z and a. Accented capitals lie outside it, so
        // they raise maxTop but not capTop.
        if (g.code >= 'A' && g.code <= 'z')
            capTop = std::max(capTop, g.top);
    }
    int baselineRow = pad + maxTop;
    int sheetHeight = maxTop + maxBelow + 2 * pad;
    int sheetWidth = 0;
    for (Glyph& g : glyphs)
    {
        // An empty bitmap such as the space still gets one column, so with a margin of 1 its cell
        // is 3 pixels wide.
        g.cellW = std::max(1, g.width) + 2 * pad;
        g.cellH = sheetHeight;
        g.sheetX = sheetWidth;
        g.sheetY = 0;
        sheetWidth += g.cellW;
    }
    // Room above the letters that text layout may leave out (accents use it).
    int ascentPadding = std::max(0, ascent - capTop - 1);

    Canvas sheet(sheetWidth, sheetHeight);
    // Cairo requires a flush before its pixels are touched directly and a dirty mark afterwards.
    // The stride is divided by 4 to count pixels instead of bytes.
    cairo_surface_flush(sheet.Surface());
    int stride = cairo_image_surface_get_stride(sheet.Surface()) / 4;
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(sheet.Surface()));
    for (const Glyph& g : glyphs)
    {
        std::vector<float> a(size_t(g.cellW) * g.cellH, 0.0f);
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                a[size_t(gy + baselineRow - g.top) * g.cellW + gx + pad] =
                    g.alpha[size_t(gy) * g.width + gx] / 255.0f;
        if (variant == Variant::OUTLINE)
            Dilate(a, g.cellW, g.cellH, pad);
        for (int cy = 0; cy < g.cellH; ++cy)
            for (int cx = 0; cx < g.cellW; ++cx)
            {
                float alpha = a[size_t(cy) * g.cellW + cx];
                if (variant == Variant::SHADOW)
                    alpha *= 0.75f;
                // Plain glyphs shade gently from white at the top to a light
                // grey at the bottom, so coloured text keeps some depth.
                float shade = 1.0f;
                // The factor falls from 1.0 at capTop to 0.86 on the baseline; the clamp keeps
                // both values beyond those rows.
                if (variant == Variant::PLAIN)
                    shade = 1.0f -
                            0.14f * std::clamp(float(cy - baselineRow + capTop) / float(std::max(1, capTop)),
                                               0.0f, 1.0f);
                uint32_t A = uint32_t(std::lround(alpha * 255));
                // Cairo stores colour premultiplied by alpha, so the shade is multiplied by the
                // coverage and C cannot exceed A.
                uint32_t C = uint32_t(std::lround(alpha * shade * 255));
                px[size_t(g.sheetY + cy) * stride + g.sheetX + cx] = (A << 24) | (C << 16) | (C << 8) | C;
            }
    }
    cairo_surface_mark_dirty(sheet.Surface());
    // Has to follow the dirty mark, so that Cairo knows about the pixels written above.
    if (variant == Variant::SHADOW)
        BlurSurface(sheet.Surface(), pad);

    std::string txtPath = outDir + "/" + e.file;
    // Without a slash rfind returns npos, and adding 1 wraps to 0, which keeps the whole name. The
    // description refers to the image by this bare name, as both lie in the same folder.
    std::string base = std::string(e.file).substr(std::string(e.file).rfind('/') + 1);
    std::string pngName = base.substr(0, base.size() - 4) + ".png";
    std::string pngPath = txtPath.substr(0, txtPath.size() - 4) + ".png";
    if (!sheet.Save(pngPath))
    {
        error = "cannot write " + pngPath;
        return false;
    }

    std::ostringstream chars, widths, rects, offsets;
    for (const Glyph& g : glyphs)
    {
        chars << ' ' << Quoted(g.code);
        widths << ' ' << g.advance;
        rects << " (" << g.sheetX << ' ' << g.sheetY << ' ' << g.cellW << ' ' << g.cellH << ')';
        // The cell's top-left relative to the pen at the layer's ascent line.
        offsets << " (" << (g.left - pad + shift) << ' ' << (ascent - baselineRow + shift) << ')';
    }
    // Kerning pairs from the face's kerning table, when it has one.
    std::ostringstream pairs, amounts;
    int pairCount = 0;
    if (FT_HAS_KERNING(face))
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs)
            {
                // Letters in this range have equal byte and Unicode values, so the codes can go to
                // FreeType unconverted.
                if (a.code < 'A' || b.code < 'A' || a.code > 'z' || b.code > 'z')
                    continue;
                FT_Vector k;
                FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code),
                               FT_KERNING_DEFAULT, &k);
                // Kerning is in 1/64 pixel too, so -64 becomes -1. Zero amounts are dropped to
                // keep the list short, and the backslash because pairs are written without
                // escaping.
                int amount = int(std::lround(k.x / 64.0));
                if (amount == 0 || a.code == '\'' || b.code == '\'' || a.code == '\\' || b.code == '\\')
                    continue;
                pairs << " '" << char(a.code) << char(b.code) << '\'';
                amounts << ' ' << amount;
                ++pairCount;
            }

    // Binary mode keeps line ends the same on every platform.
    std::ofstream out(txtPath, std::ios::binary);
    const char* kind = variant == Variant::SHADOW    ? "soft shadow"
                       : variant == Variant::OUTLINE ? "outline"
                                                     : "plain";
    out << "# " << e.id << ": Quicksand " << (style->bold ? "Bold" : "Medium") << " at " << style->pixelSize
        << " pixels, " << kind << ", Windows-1252\n"
        << "# Made by the asset generator; glyphs are white and take the text colour.\n\n"
        << "SetDefaultPointSize " << style->pointSize << ";\n\n"
        << "Define Chars (" << chars.str() << " );\n"
        << "Define Widths (" << widths.str() << " );\n"
        << "Define Rects (" << rects.str() << " );\n"
        << "Define Offsets (" << offsets.str() << " );\n\n"
        << "CreateLayer 'Main';\n"
        << "LayerSetImage 'Main' '" << pngName << "';\n"
        << "LayerSetAscent 'Main' " << ascent << ";\n"
        << "LayerSetLineSpacingOffset 'Main' " << lineGap << ";\n"
        << "LayerSetImageMap 'Main' Chars Rects;\n"
        << "LayerSetCharWidths 'Main' Chars Widths;\n"
        << "LayerSetCharOffsets 'Main' Chars Offsets;\n";
    if (pairCount > 0)
        out << "LayerSetKerningPairs 'Main' (" << pairs.str() << " ) (" << amounts.str() << " );\n";
    out << "LayerSetAscentPadding 'Main' " << ascentPadding << ";\n";
    (void)descent;
    // A failed open also leaves the stream in a failed state, so this one test covers it.
    if (!out)
    {
        error = "cannot write " + txtPath;
        return false;
    }
    return true;
}
} // namespace Rada
