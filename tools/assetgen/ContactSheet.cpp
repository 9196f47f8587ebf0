/*
 * Assembles finished PNG files and image fonts into larger pictures: a labelled sheet for each
 * resource group, and mock-ups of dialogs, the menu and a game screen. The sheets are built in two
 * steps, loading and placing the tiles and then drawing them, since the canvas needs its height
 * first. The mock-ups paint back to front on a Preview, which loads images by name and keeps them,
 * and write with SampleFont, which reads a font's description and glyph sheet. The art files must
 * therefore be written before these functions run.
 */
#include "ContactSheet.h"
#include "Canvas.h"
#include "ResourceEntry.h"
#include "SoundArt.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace Rada
{
namespace
{
// A tile does not free its image; WriteContactSheets does so after drawing it or when a load
// fails. h leaves out the label row.
struct Tile
{
    const ResourceEntry* entry;
    cairo_surface_t* image; // null for sounds
    double x = 0, y = 0, w = 0, h = 0;
};

constexpr double SHEET_WIDTH = 1640, LABEL = 18, GAP = 14;
} // namespace

// Returns the number of sheets written, or -1 at the first image that cannot be read or sheet that
// cannot be saved; sheets saved before that stay on disk.
int WriteContactSheets(const std::string& propertiesDir, const std::string& outputDir)
{
    int written = 0;
    for (const std::string group : ResourceGroups())
    {
        std::vector<Tile> tiles;
        for (const ResourceEntry& e : ResourceTable())
        {
            if (group != e.group)
                continue;
            Tile t{&e, nullptr};
            if (e.kind != ResourceKind::SOUND)
            {
                std::string path = propertiesDir + "/" + e.file;
                // A font entry names its description, so the last four characters are swapped:
                // fonts/button.txt leads to fonts/button.png.
                if (e.kind == ResourceKind::FONT)
                    path = path.substr(0, path.size() - 4) + ".png";
                t.image = cairo_image_surface_create_from_png(path.c_str());
                // On failure cairo returns a surface in an error state, not null, and it is
                // destroyed like a good one. It is not in tiles yet, so the loop below does not
                // cover it.
                if (cairo_surface_status(t.image) != CAIRO_STATUS_SUCCESS)
                {
                    std::fprintf(stderr, "contact sheet: cannot read %s\n", path.c_str());
                    cairo_surface_destroy(t.image);
                    for (Tile& done : tiles)
                        if (done.image)
                            cairo_surface_destroy(done.image);
                    return -1;
                }
                t.w = cairo_image_surface_get_width(t.image);
                t.h = cairo_image_surface_get_height(t.image);
            }
            else
            {
                t.w = 300;
                t.h = 0;
            }
            tiles.push_back(t);
        }
        // Flow layout: left to right, wrapping at the sheet width.
        double x = GAP, y = GAP, rowHeight = 0;
        for (Tile& t : tiles)
        {
            // Narrow images still take a 300-pixel slot, which leaves room for the label; five
            // such slots fit in a row.
            double w = std::max(t.w, 300.0);
            // Wraps when the tile would cross the right margin: after an 800-pixel tile x is 828,
            // and 828 + 800 passes 1626, so a second one starts a new row. The x > GAP test stops
            // an oversized tile from wrapping off an empty row.
            if (x + w > SHEET_WIDTH - GAP && x > GAP)
            {
                x = GAP;
                y += rowHeight + GAP;
                rowHeight = 0;
            }
            t.x = x;
            t.y = y;
            x += w + GAP;
            rowHeight = std::max(rowHeight, t.h + LABEL);
        }
        int height = int(y + rowHeight + GAP);
        Canvas sheet(int(SHEET_WIDTH), height);
        cairo_t* cr = sheet.Cr();
        sheet.SetColor(Hex(0x404048));
        cairo_paint(cr);
        sheet.Text(group, SHEET_WIDTH - 200, 14, 16, Hex(0xFFFFFF), Hex(0x000000), 0);
        for (const Tile& t : tiles)
        {
            std::string label = t.entry->id;
            if (t.entry->kind == ResourceKind::SOUND)
            {
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "  (%.2f s)", SoundSeconds(*t.entry));
                label += seconds;
            }
            // Set again here because Text above may have put the game's typeface on this context.
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 11);
            cairo_move_to(cr, t.x, t.y + 12);
            sheet.SetColor(Hex(0xF0F0F0));
            cairo_show_text(cr, label.c_str());
            if (!t.image)
                continue;
            double ix = t.x, iy = t.y + LABEL;
            // Checkerboard under the image.
            for (int cy = 0; cy < int(t.h); cy += 8)
                for (int cx = 0; cx < int(t.w); cx += 8)
                {
                    // The last squares are cut to the image: a width of 20 gives columns of 8, 8
                    // and 4. cx and cy are multiples of 8, so the parity below alternates between
                    // neighbours.
                    cairo_rectangle(cr, ix + cx, iy + cy, std::min(8.0, t.w - cx), std::min(8.0, t.h - cy));
                    sheet.SetColor(((cx + cy) / 8) % 2 ? Hex(0x9A9AA4) : Hex(0xB8B8C2));
                    cairo_fill(cr);
                }
            cairo_set_source_surface(cr, t.image, ix, iy);
            cairo_paint(cr);
            if (t.entry->kind == ResourceKind::IMAGE && t.entry->CelCount() > 1)
            {
                for (int c = 1; c < t.entry->cols; ++c)
                {
                    cairo_move_to(cr, ix + c * t.entry->CelWidth() + 0.5, iy);
                    cairo_line_to(cr, ix + c * t.entry->CelWidth() + 0.5, iy + t.h);
                }
                for (int r = 1; r < t.entry->rows; ++r)
                {
                    cairo_move_to(cr, ix, iy + r * t.entry->CelHeight() + 0.5);
                    cairo_line_to(cr, ix + t.w, iy + r * t.entry->CelHeight() + 0.5);
                }
                // All grid lines go into one stroke, so the translucent colour is not doubled
                // where they cross.
                sheet.SetColor(Hex(0xFF40A0, 0.6));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // Each image is released once drawn, so the failing return below has no tile left to
            // free.
            cairo_surface_destroy(t.image);
        }
        if (!sheet.Save(outputDir + "/" + group + ".png"))
            return -1;
        ++written;
    }
    return written;
}
} // namespace Rada

namespace Rada
{
namespace
{
// Just enough of the font language to draw the generator's own image fonts:
// the Define lists, the ascent and the image name.
class SampleFont
{
public:
    // Splits the description into tokens, collects the lists and the image, then joins the lists
    // into one Glyph per character. A file that cannot be opened gives no tokens, so Width returns
    // 0 and Draw does nothing.
    SampleFont(const std::string& dir, const std::string& file)
    {
        std::ifstream in(dir + "/" + file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::vector<std::string>> lists;
        std::string pending;
        size_t i = 0;
        // Tokens: quoted strings, words, parentheses.
        std::vector<std::string> tokens;
        while (i < text.size())
        {
            char ch = text[i];
            if (ch == '#' && (i == 0 || text[i - 1] == '\n'))
                while (i < text.size() && text[i] != '\n')
                    ++i;
            else if (ch == '\'' || ch == '"')
            {
                std::string t;
                for (++i; i < text.size() && text[i] != ch; ++i)
                {
                    if (text[i] == '\\')
                        ++i;
                    t += text[i];
                }
                ++i;
                // The \x01 marks a quoted string, so a quoted bracket or semicolon is not taken
                // for punctuation, nor a quoted word for a command. The code below skips this
                // first byte.
                tokens.push_back("\x01" + t);
            }
            else if (ch == '(' || ch == ')' || ch == ';')
                tokens.push_back(std::string(1, ch)), ++i;
            else if (std::isspace((unsigned char)ch) || ch == ',')
                ++i;
            else
            {
                std::string t;
                while (i < text.size() && !std::isspace((unsigned char)text[i]) &&
                       !std::strchr("();,", text[i]))
                    t += text[i++];
                tokens.push_back(t);
            }
        }
        std::map<std::string, std::vector<std::string>> defines;
        for (size_t k = 0; k + 2 < tokens.size(); ++k)
        {
            if (tokens[k] == "Define")
            {
                std::vector<std::string> items;
                // Starts after the name and the opening bracket and drops inner brackets, so
                // nested lists come out flat: ((0, 0, 8, 12), (8, 0, 6, 12)) becomes eight items.
                for (size_t j = k + 3; j < tokens.size() && tokens[j] != ";"; ++j)
                    if (tokens[j] != "(" && tokens[j] != ")")
                        items.push_back(tokens[j]);
                defines[tokens[k + 1]] = items;
            }
            else if (tokens[k] == "LayerSetAscent")
                mAscent = std::stoi(tokens[k + 2]);
            else if (tokens[k] == "LayerSetImage")
                mImage =
                    cairo_image_surface_create_from_png((dir + "/fonts/" + tokens[k + 2].substr(1)).c_str());
        }
        // The reference stays valid while the look-ups below add entries, because std::map does
        // not move its elements.
        const auto& chars = defines["Chars"];
        for (size_t k = 0; k < chars.size(); ++k)
        {
            // The lists run in parallel: character k takes Widths[k], four Rects from k * 4 and
            // two Offsets from k * 2. Ten characters thus need 10, 40 and 20 numbers.
            Glyph& g = mGlyphs[(unsigned char)chars[k][1]];
            g.width = std::stoi(defines["Widths"][k]);
            for (int n = 0; n < 4; ++n)
                g.rect[n] = std::stoi(defines["Rects"][k * 4 + n]);
            g.offset[0] = std::stoi(defines["Offsets"][k * 2]);
            g.offset[1] = std::stoi(defines["Offsets"][k * 2 + 1]);
        }
    }
    ~SampleFont()
    {
        if (mImage)
            cairo_surface_destroy(mImage);
    }
    // Sums the same advances that Draw uses, so callers can centre with it. A byte without a glyph
    // gets an empty entry of width 0.
    double Width(const std::string& text)
    {
        double w = 0;
        for (unsigned char ch : text)
            w += mGlyphs[ch].width;
        return w;
    }
    // Draws the glyphs multiplied by the colour, as the game's colorize does.
    void Draw(Canvas& canvas, const std::string& text, double x, double baseline, const Rgb& colour)
    {
        if (!mImage || cairo_surface_status(mImage) != CAIRO_STATUS_SUCCESS)
            return;
        cairo_t* cr = canvas.Cr();
        for (unsigned char ch : text)
        {
            const Glyph& g = mGlyphs[ch];
            // baseline is where the letters stand: baseline 100, ascent 14 and offset 2 put the
            // glyph's top at 88.
            double gx = x + g.offset[0], gy = baseline - mAscent + g.offset[1];
            cairo_save(cr);
            cairo_rectangle(cr, gx, gy, g.rect[2], g.rect[3]);
            cairo_clip(cr);
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
            // Shifts the sheet so that the glyph's rectangle falls under the clip: gx 100 and
            // rect[0] 40 start the sheet at 60. The mask takes just the sheet's alpha; the colour
            // comes from the source.
            cairo_mask_surface(cr, mImage, gx - g.rect[0], gy - g.rect[1]);
            cairo_restore(cr);
            x += g.width;
        }
    }

private:
    // rect is x, y, width and height in the glyph sheet. The zero defaults make an unknown
    // character invisible and without advance.
    struct Glyph
    {
        int width = 0, rect[4] = {0, 0, 0, 0}, offset[2] = {0, 0};
    };
    std::map<unsigned char, Glyph> mGlyphs;
    int mAscent = 0;
    cairo_surface_t* mImage = nullptr;
};

// An 800 by 600 page and the images drawn on it. Surfaces from Get and Themed belong to the cache
// and live as long as the Preview, so callers must not destroy them.
class Preview
{
public:
    Preview(const std::string& dir, const char* prefix) : mDir(dir), mPrefix(prefix), mCanvas(800, 600) {}
    ~Preview()
    {
        for (auto& [name, surface] : mCache)
            cairo_surface_destroy(surface);
    }
    // Lower-cases the name to find the file: WINTER_GAME_CARROT is read from
    // images/winter_game_carrot.png. The first result is kept, even a failed load, so a file is
    // tried once.
    cairo_surface_t* Get(const std::string& name)
    {
        std::string file = name;
        for (char& ch : file)
            ch = char(std::tolower((unsigned char)ch));
        auto it = mCache.find(file);
        if (it != mCache.end())
            return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((mDir + "/images/" + file + ".png").c_str());
        mCache[file] = s;
        return s;
    }
    cairo_surface_t* Themed(const std::string& name) { return Get(mPrefix + name); }
    int W(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
    int H(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }
    // Draws cel number theCel (row-major) of a sheet of theCols x theRows cels.
    void Draw(cairo_surface_t* s, double x, double y, int cel = 0, int cols = 1, int rows = 1)
    {
        cairo_t* cr = mCanvas.Cr();
        double cw = W(s) / cols, ch = H(s) / rows;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, cw, ch);
        cairo_clip(cr);
        // Moves the sheet so that the wanted cel falls under the clip: with 4 columns, cel 5 is
        // column 1 of row 1, so the sheet starts one cel left of x and one above y.
        cairo_set_source_surface(cr, s, x - (cel % cols) * cw, y - (cel / cols) * ch);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Draws the image multiplied by a colour, as the game's colorize does.
    void DrawTinted(cairo_surface_t* s, double x, double y, const Rgb& tint)
    {
        cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W(s), H(s));
        cairo_t* t = cairo_create(tmp);
        cairo_set_source_surface(t, s, 0, 0);
        cairo_paint(t);
        // On opaque pixels this multiplies the colours: white turns into the tint, and 0.5 by 0.8
        // gives 0.4. The opaque tint also fills the transparent parts.
        cairo_set_operator(t, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(t, tint.r, tint.g, tint.b);
        cairo_paint(t);
        // Cuts the result back to the image's own alpha, which removes the tint around the shape.
        cairo_set_operator(t, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(t, s, 0, 0);
        cairo_paint(t);
        cairo_destroy(t);
        Draw(tmp, x, y);
        cairo_surface_destroy(tmp);
    }
    void DrawRotated(cairo_surface_t* s, double cx, double cy, double angle)
    {
        cairo_t* cr = mCanvas.Cr();
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        // Puts the image's middle on the turning point; dividing by 2.0 keeps the half pixel of
        // odd sizes.
        cairo_set_source_surface(cr, s, -W(s) / 2.0, -H(s) / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    Canvas& Out() { return mCanvas; }

private:
    std::string mDir, mPrefix;
    Canvas mCanvas;
    std::map<std::string, cairo_surface_t*> mCache;
};
} // namespace

bool WriteDialogPreview(const std::string& dir, const std::string& path)
{
    // Three message boxes, one per theme, framed the way the dialog base lays
    // its leaf tiles: a grid with steps of about 61 pixels, then the inset.
    Preview p(dir, "");
    p.Out().SetVertical(0, 600, Hex(0x6A8AA8), Hex(0x9AB8D0));
    cairo_paint(p.Out().Cr());
    SampleFont header(dir, "fonts/default16.txt"), text(dir, "fonts/default12.txt"),
        button(dir, "fonts/button.txt");
    const char* themes[] = {"SUMMER_", "WINTER_", "BONUS_"};
    for (int t = 0; t < 3; ++t)
    {
        // Places the boxes at (20, 20), (410, 20) and (20, 310).
        double x0 = 20 + (t % 2) * 390, y0 = 20 + (t / 2) * 290, w = 370, h = 260;
        cairo_surface_t* leaves = p.Get(std::string(themes[t]) + "DIALOG_LEAVES");
        double cw = p.W(leaves) / 4.0, ch = p.H(leaves) / 2.0;
        // Rounding the steps up keeps each at 61 pixels or less while the last cel still ends at
        // the box edge: with a 100-pixel cel, 270 / 61 gives 5 steps of 54, so 6 columns. The cel
        // must be smaller than the box, or there is no step to divide by.
        int cx = int(std::ceil((w - cw) / 61)), cy = int(std::ceil((h - ch) / 61));
        double sx = (w - cw) / cx, sy = (h - ch) / cy;
        for (int row = 0; row <= cy; ++row)
            for (int col = 0; col <= cx; ++col)
                p.Draw(leaves, std::floor(x0 + col * sx), std::floor(y0 + row * sy), (row * 7 + col * 3) % 4,
                       4, 2);
        double border = (cw - 61) / 2;
        cairo_t* cr = p.Out().Cr();
        cairo_surface_t* inset = p.Get("DIALOG_INSET");
        cairo_save(cr);
        cairo_translate(cr, x0 + border, y0 + border + 36);
        // Stretches the inset across the box inside the border. Of the 90 pixels taken off its
        // height, 36 lie above it for the title and 54 below, by the button.
        cairo_scale(cr, (w - 2 * border) / p.W(inset), (h - 2 * border - 90) / p.H(inset));
        cairo_set_source_surface(cr, inset, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        const char* title = "Level complete!";
        header.Draw(p.Out(), title, x0 + (w - header.Width(title)) / 2, y0 + border + 24, Hex(0xFFFFFF));
        const char* body[] = {"You cleared the meadow.", "Coins 12   Jewels 3"};
        for (int i = 0; i < 2; ++i)
            text.Draw(p.Out(), body[i], x0 + (w - text.Width(body[i])) / 2, y0 + border + 70 + i * 22,
                      Hex(0x5A3A2A));
        cairo_surface_t* ok = p.Get(std::string(themes[t]) + "BUTTON_NORMAL");
        double bx = x0 + (w - p.W(ok)) / 2, by = y0 + h - border - p.H(ok);
        p.Draw(ok, bx, by);
        button.Draw(p.Out(), "OK", bx + (p.W(ok) - button.Width("OK")) / 2, by + 26, Hex(0xFFFFFF));
    }
    return p.Out().Save(path);
}

// Theme 1 gives winter and other values summer. The sun and the ring of flowers are centred on the
// rainbow, and the return value is false when the PNG cannot be written.
bool WriteMenuPreview(const std::string& dir, int theme, const std::string& path)
{
    const char* prefix = theme == 1 ? "WINTER_" : "SUMMER_";
    Preview p(dir, prefix);
    p.Draw(p.Themed("GAME_AIR"), 0, 0);
    cairo_surface_t* logo = p.Get("MENU_LOGO");
    p.Draw(logo, 800 - p.W(logo), 600 - p.H(logo));
    cairo_surface_t* rainbow = p.Themed("MENU_RAINBOW");
    double rx = (800 - p.W(rainbow)) / 2, ry = (600 - p.H(rainbow)) / 2;
    p.Draw(rainbow, rx, ry);
    double cx = rx + p.W(rainbow) / 2, cy = ry + p.H(rainbow) / 2;
    // Beams, sun, irises and eyelids must follow in this order, as each is laid over the one
    // before.
    cairo_surface_t* beams = p.Themed("MENU_SUN_BEAMS");
    p.Draw(beams, cx - p.W(beams) / 2, cy - p.H(beams) / 2);
    cairo_surface_t* sun = p.Themed("MENU_SUN");
    double sx = cx - p.W(sun) / 2, sy = cy - p.H(sun) / 2;
    p.Draw(sun, sx, sy);
    cairo_surface_t* iris = p.Themed("MENU_SUN_IRIS");
    p.Draw(iris, sx + 56, sy + 64);
    p.Draw(iris, sx + 56 + 36, sy + 64);
    p.Draw(p.Themed("MENU_SUN_EYELIDS"), sx + 48, sy + 55, 0, 6);
    cairo_surface_t* flower = p.Themed("MENU_FLOWER");
    SampleFont font(dir, "fonts/default18.txt"), shadow(dir, "fonts/default18_shadow.txt");
    // In the menu's order: from the bottom right anticlockwise, quit at the bottom.
    const char* labels[] = {"Options", "Help", "Scores", "Players", "Classic", "Action", "Puzzle", "Quit"};
    const Rgb colours[] = {Hex(0x6AC0F5), Hex(0x9A8AF5), Hex(0xE88AE0), Hex(0x7AD86A),
                           Hex(0xFF7A7A), Hex(0xFFB84A), Hex(0xFFE45A), Hex(0xC8C8C8)};
    for (int i = 0; i < 8; ++i)
    {
        // Starts at 315 degrees and steps by 45; sin is subtracted from cy, so angles grow
        // anticlockwise. The first flower lies 154 pixels right of and below the centre, and the
        // eighth, at 630 (that is 270) degrees, straight below it.
        double a = ((i + 1) * 45 + 270) * M_PI / 180;
        double fx = std::round(std::cos(a) * 218 + cx), fy = std::round(cy - std::sin(a) * 218);
        // The narrow surface crops the sheet of eight cels to its first one, so DrawTinted sees a
        // single flower.
        cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.W(flower) / 8, p.H(flower));
        cairo_t* t = cairo_create(tmp);
        cairo_set_source_surface(t, flower, 0, 0);
        cairo_paint(t);
        cairo_destroy(t);
        p.DrawTinted(tmp, fx - p.W(tmp) / 2, fy - p.H(tmp) / 2, colours[i]);
        cairo_surface_destroy(tmp);
        // Shadow and text share the x worked out from the plain font, so they line up.
        double x = fx - font.Width(labels[i]) / 2;
        shadow.Draw(p.Out(), labels[i], x, fy + 8, Hex(0x000000, 0.8));
        font.Draw(p.Out(), labels[i], x, fy + 8, Hex(0xFFFFFF));
    }
    return p.Out().Save(path);
}

// Theme 1 is winter, 2 is bonus and other values summer. The order of the calls sets the depth, so
// moving one changes what covers what.
bool WriteScreenPreview(const std::string& dir, int theme, const std::string& path)
{
    const char* prefix = theme == 1 ? "WINTER_" : theme == 2 ? "BONUS_" : "SUMMER_";
    Preview p(dir, prefix);
    p.Draw(p.Themed("GAME_AIR"), 0, 0);
    cairo_surface_t* rainbow = p.Themed("GAME_RAINBOW");
    cairo_surface_t* emitter = p.Themed("GAME_EMITTER");
    double rx = 120, ry = 39;
    double ex = rx + (p.W(rainbow) - p.W(emitter)) / 2, ey = ry + (59 - p.H(emitter)) / 2;
    cairo_surface_t* cloudL = p.Themed("GAME_CLOUD_LEFT");
    // Both clouds reach 40 pixels under the emitter, which is drawn after the flowers and covers
    // those ends.
    p.Draw(cloudL, ex - p.W(cloudL) + 40, ey);
    p.Draw(p.Themed("GAME_CLOUD_RIGHT"), ex + p.W(emitter) - 40, ey);
    p.Draw(rainbow, rx, ry);
    cairo_surface_t* sun = p.Themed("GAME_SUN");
    double sx = rx + (p.W(rainbow) - p.W(sun)) / 2, sy = ry + (p.H(rainbow) - p.H(sun)) / 2;
    cairo_surface_t* beams = p.Themed("GAME_SUN_BEAMS_16");
    p.Draw(beams, sx + (p.W(sun) - p.W(beams)) / 2, sy + (p.H(sun) - p.H(beams)) / 2);
    p.Draw(sun, sx, sy);
    cairo_surface_t* iris = p.Themed("GAME_SUN_IRIS");
    // Both irises sit 2 pixels right and 3 down from their place in the menu preview, which turns
    // the sun's gaze; the eyelids go over them.
    p.Draw(iris, sx + 56 + 2, sy + 64 + 3);
    p.Draw(iris, sx + 56 + 36 + 2, sy + 64 + 3);
    p.Draw(p.Themed("GAME_SUN_EYELIDS"), sx + 48, sy + 55, 0, 6);
    cairo_surface_t* right = p.Themed("GAME_FOREGROUND_RIGHT");
    p.Draw(right, 800 - p.W(right), 0);
    cairo_surface_t* bottom = p.Themed("GAME_FOREGROUND_BOTTOM");
    p.Draw(bottom, 0, 600 - p.H(bottom));
    if (theme == 1)
    {
        p.Draw(p.Get("WINTER_GAME_CARROT"), 676, 432);
        p.Draw(p.Get("WINTER_GAME_LANTERN"), 648, 250, 2, 4);
    }
    p.Draw(p.Get("GAME_KEY_RING"), 700, 520, 3, 6);
    p.Draw(p.Get("GAME_LOCK_BAR_BACK"), 232, 562);
    p.Draw(p.Get("GAME_LOCK_BAR_FORE"), 232, 562);
    // This is the second slot of the button labels below, so Help is written on the pressed image.
    p.Draw(p.Themed("GAME_BUTTON2_DOWN"), 120, 496);
    // Flowers on the track: distance 0 at the bottom, two trains from the top.
    const Rgb colours[6] = {Hex(0xFF5A5A), Hex(0xFFD23A), Hex(0x5AD05A),
                            Hex(0x4AA8F0), Hex(0xB46AF0), Hex(0xFF9A3A)};
    cairo_surface_t* flower = p.Themed("GAME_FLOWER");
    cairo_surface_t* eyes = theme == 1 ? nullptr : p.Themed("GAME_FLOWER_EYES");
    const char* bonuses[] = {
        "GAME_BONUS_COIN",       "GAME_BONUS_JEWEL",   "GAME_BONUS_KEY", "GAME_BONUS_COLOR_CRACKER",
        "GAME_BONUS_LASER_LEFT", "GAME_BONUS_SHUFFLE", "GAME_BONUS_T",   "GAME_BONUS_O",
        "GAME_BONUS_FORCE_RIGHT"};
    // A step of 40 / R radians, about 0.18, sets neighbouring flowers 40 pixels apart along the
    // arc.
    double cx = 400, cy = 286, R = 218, step = 40.0 / R;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 14; ++i)
        {
            // Side -1 runs clockwise from the top and side 1 anticlockwise. The 0.28 on each side
            // leaves about 122 pixels of arc between the two leading flowers.
            double a = M_PI / 2 + side * (0.28 + i * step);
            double fx = cx + std::cos(a) * R - 20, fy = cy - std::sin(a) * R - 20;
            // Scatters the extras in a fixed pattern: on side -1, i 4 gives 28 % 23 = 5, a bomb,
            // and i 5 gives 35 % 23 = 12, a lock.
            int kind = (i * 7 + (side > 0 ? 3 : 0)) % 23;
            if (kind == 5)
            {
                p.Draw(p.Get("GAME_BOMB"), fx, fy);
                p.Draw(p.Get("GAME_BOMB_EYES"), fx + 12, fy + 18);
                continue;
            }
            p.DrawTinted(flower, fx, fy, kind == 9 ? Hex(0xFFFFFF) : colours[(i + (side > 0 ? 2 : 0)) % 6]);
            if (eyes)
                p.Draw(eyes, fx + 13, fy + 12);
            if (kind == 9)
                p.Draw(p.Themed("GAME_JOKER_CAP"), fx - 3, fy - 3);
            // On side -1, i 3 gives kind 21, and 21 % 4 is 1, so that flower carries bonuses[3],
            // the cracker, over its timer.
            if (kind % 4 == 1)
            {
                cairo_surface_t* b = p.Get(bonuses[(i + (side > 0 ? 4 : 0)) % 9]);
                p.Draw(p.Get("GAME_BONUS_TIMER"), fx + 2, fy + 2, 4, 16);
                p.DrawRotated(b, fx + 20, fy + 20, 0);
            }
            if (kind == 12)
                p.Draw(p.Get("GAME_LOCK"), fx + 6, fy + 4);
        }
    p.Draw(emitter, ex, ey);
    // The heads-up texts in their places: outline font in a dark shade, then the text.
    auto hud = [&](const char* font, const std::string& text, double boxX, double boxY, double boxW)
    {
        std::string base = std::string("fonts/") + font;
        SampleFont outline(dir, base + "_outline.txt"), plain(dir, base + ".txt");
        double x = boxX + (boxW - plain.Width(text)) / 2;
        // The dark outline goes first, or it would cover the white letters; boxY is the baseline
        // for both.
        outline.Draw(p.Out(), text, x, boxY, Hex(0x3A2A5A));
        plain.Draw(p.Out(), text, x, boxY, Hex(0xFFFFFF));
    };
    hud("default12", "Level 12", ex - p.W(cloudL) + 40, ey + 48, p.W(cloudL));
    hud("default12", "3:25", ex + p.W(emitter) - 40, ey + 48, p.W(cloudL));
    hud("default16", "1,234,560", ex, ey + 82, p.W(emitter));
    SampleFont button(dir, "fonts/button.txt"), buttonShadow(dir, "fonts/button_shadow.txt");
    const char* labels[] = {"Menu", "Help", "Options", "Pause"};
    for (int i = 0; i < 4; ++i)
    {
        // Two columns and two rows: i 3 gives (120, 569), where by is the text's baseline, 23
        // pixels below the slot's top.
        double bx = 14 + (i % 2) * 106, by = 496 + (i / 2) * 50 + 23;
        double x = bx + (100 - button.Width(labels[i])) / 2;
        buttonShadow.Draw(p.Out(), labels[i], x, by, Hex(0x000000, 0.8));
        button.Draw(p.Out(), labels[i], x, by, Hex(0xFFFFFF));
    }
    // Painted last, so the bee and the flyer lie over the flowers and the texts.
    p.Draw(p.Themed("GAME_BEE"), 560, 150, 1, 4);
    p.Draw(p.Get("GAME_FLYER_M"), 470, 120);
    return p.Out().Save(path);
}
} // namespace Rada
