#include "ContactSheet.h"
#include "Canvas.h"
#include "ResourceEntry.h"
#include "SoundArt.h"
#include <algorithm>
#include <cstdio>
#include <vector>

namespace Rada
{
namespace
{
struct Tile
{
    const ResourceEntry* entry;
    cairo_surface_t* image; // null for sounds
    double x = 0, y = 0, w = 0, h = 0;
};

constexpr double SHEET_WIDTH = 1640, LABEL = 18, GAP = 14;
} // namespace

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
                if (e.kind == ResourceKind::FONT)
                    path = path.substr(0, path.size() - 4) + ".png";
                t.image = cairo_image_surface_create_from_png(path.c_str());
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
            double w = std::max(t.w, 300.0);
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
                sheet.SetColor(Hex(0xFF40A0, 0.6));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            cairo_surface_destroy(t.image);
        }
        if (!sheet.Save(outputDir + "/" + group + ".png"))
            return -1;
        ++written;
    }
    return written;
}
} // namespace Rada
