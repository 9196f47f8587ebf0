/*
 * Paints with cairo for the art code: colour arithmetic, gradients, outlines, centred text, soft
 * shadows and reusable paths. The path helpers add to the current path, and the caller sets a
 * source and fills or strokes it. Shadows take a longer way: the shape goes to a scratch surface,
 * is blurred pixel by pixel and is composited back through the current clip. The typeface is
 * shared by all canvases and loaded once, by the first text or an earlier InitTypeface call.
 */
#include "Canvas.h"
#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <cstdint>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <mutex>
#include <vector>

namespace Rada
{
Rgb Rgb::Mix(const Rgb& o, double t) const
{
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// Factors above 1 mix towards white by the excess, capped at 1, so channels in range stay in
// range: 0.5 scaled by 0.6 gives 0.3, and by 1.4 gives 0.7. Alpha is kept either way.
Rgb Rgb::Scaled(double f) const
{
    if (f <= 1.0)
        return {r * f, g * f, b * f, a};
    double t = std::min(f - 1.0, 1.0);
    return Mix({1, 1, 1, a}, t);
}

Rgb Hex(unsigned v, double theAlpha)
{
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, theAlpha};
}

// [SECTION] Typeface
namespace
{
FT_Library gFreeType = nullptr;
// Stays null when FreeType or the font file fails to load; TextPathOn then keeps the context's
// current face.
cairo_font_face_t* gFace = nullptr;
std::once_flag gFaceOnce;
} // namespace

const char* TypefacePath(bool theBold)
{
    return theBold ? "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
                   : "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
}

void InitTypeface()
{
    std::call_once(gFaceOnce,
                   []
                   {
                       FT_Face face = nullptr;
                       if (FT_Init_FreeType(&gFreeType) == 0 &&
                           FT_New_Face(gFreeType, TypefacePath(), 0, &face) == 0)
                           gFace = cairo_ft_font_face_create_for_ft_face(face, 0);
                   });
}

// [SECTION] Canvas
Canvas::Canvas(int w, int h) : mWidth(w), mHeight(h)
{
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    mCr = cairo_create(mSurface);
    cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

void Canvas::SetColor(const Rgb& c)
{
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, c.a);
}

void Canvas::SetBall(double cx, double cy, double r, const Rgb& in, const Rgb& out)
{
    // The gradient runs from a small circle at the light spot to just past the rim: for r 20 at
    // (50, 50), from radius 1 at (43, 42) to radius 21 at (50, 50).
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgba(p, 0, in.r, in.g, in.b, in.a);
    cairo_pattern_add_color_stop_rgba(p, 1, out.r, out.g, out.b, out.a);
    cairo_set_source(mCr, p);
    cairo_pattern_destroy(p);
}

void Canvas::SetVertical(double y0, double y1, const Rgb& top, const Rgb& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(mCr, p);
    cairo_pattern_destroy(p);
}

// The outline is centred on the edge, so half of lw lies outside the shape. Afterwards the path is
// gone and the outline colour is the source.
void Canvas::FillOutlined(const Rgb& outline, double lw)
{
    cairo_fill_preserve(mCr);
    SetColor(outline);
    cairo_set_line_width(mCr, lw);
    cairo_stroke(mCr);
}

void Canvas::Gloss(double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(mCr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(mCr, p);
    Ellipse(mCr, cx, cy, rx, ry);
    cairo_fill(mCr);
    cairo_pattern_destroy(p);
    cairo_restore(mCr);
}

void Canvas::SoftShape(const Shape& theShape, const Rgb& c, double radius, double dx, double dy)
{
    // The shape is drawn into a scratch surface of the whole canvas, blurred
    // and composited, so it works inside cels (the clip still applies).
    cairo_matrix_t m;
    // With the caller's matrix the shape lands where direct drawing would. dx and dy are in the
    // caller's units, the blur radius in pixels.
    cairo_get_matrix(mCr, &m);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
    cairo_t* cr = cairo_create(s);
    cairo_set_matrix(cr, &m);
    cairo_translate(cr, dx, dy);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    theShape(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    BlurSurface(s, int(std::lround(radius)));
    cairo_save(mCr);
    // The scratch surface already holds device positions; painting it under the old matrix would
    // apply a cel's offset twice.
    cairo_identity_matrix(mCr);
    cairo_set_source_surface(mCr, s, 0, 0);
    cairo_paint(mCr);
    cairo_restore(mCr);
    cairo_surface_destroy(s);
}

void Canvas::TextPathOn(cairo_t* cr, const std::string& text, double cx, double cy, double size)
{
    InitTypeface();
    if (gFace)
        cairo_set_font_face(cr, gFace);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the ink, not the advance: width 40, x_bearing 2 and cx 100 put the origin at 78 and
    // the ink at 80 to 120. The baseline therefore depends on the letters in the text.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void Canvas::Text(const std::string& text, double cx, double cy, double size, const Rgb& fill,
                  const Rgb& outline, double ow)
{
    cairo_new_path(mCr);
    TextPath(text, cx, cy, size);
    if (ow > 0)
    {
        SetColor(outline);
        // The stroke straddles the edge and the fill then covers its inner half, so the doubled
        // width leaves ow visible outside.
        cairo_set_line_width(mCr, ow * 2);
        cairo_stroke_preserve(mCr);
    }
    SetColor(fill);
    cairo_fill(mCr);
}

void Canvas::ForEachCel(int rows, int cols, const std::function<void(Canvas&, const Cel&)>& paint)
{
    // Integer division keeps cels on whole pixels: 100 pixels in 3 columns give cels of 33 and
    // leave one pixel column unpainted. rows and cols must be at least 1.
    double cw = double(mWidth / cols), ch = double(mHeight / rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
        {
            cairo_save(mCr);
            cairo_translate(mCr, col * cw, row * ch);
            cairo_rectangle(mCr, 0, 0, cw, ch);
            cairo_clip(mCr);
            cairo_new_path(mCr);
            paint(*this, Cel{cw, ch, row * cols + col, rows * cols});
            cairo_restore(mCr);
        }
}

bool Canvas::Save(const std::string& path)
{
    cairo_surface_flush(mSurface);
    return cairo_surface_write_to_png(mSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// [SECTION] Blur
namespace
{
// Averages the 2 * r + 1 pixels around each pixel of a row or column with a running sum: each step
// adds one pixel and drops one, whatever r is.
void BoxPass(std::vector<uint32_t>& px, int w, int h, int stride, int r, bool horizontal)
{
    int lines = horizontal ? h : w, len = horizontal ? w : h;
    // A copy is needed because the averages overwrite pixels that later windows still read.
    std::vector<uint32_t> line(len);
    for (int l = 0; l < lines; ++l)
    {
        auto at = [&](int i) -> uint32_t& { return horizontal ? px[l * stride + i] : px[i * stride + l]; };
        for (int i = 0; i < len; ++i)
            line[i] = at(i);
        uint32_t sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign)
        {
            // Pixels beyond the ends count as transparent while the divisor stays the same, so
            // shapes fade at the border.
            if (i < 0 || i >= len)
                return;
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * ((line[i] >> (c * 8)) & 255);
        };
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        int n = 2 * r + 1;
        for (int i = 0; i < len; ++i)
        {
            uint32_t v = 0;
            // Adding n / 2 rounds to nearest: with n 5, a sum of 7 gives 1 and 8 gives 2. The
            // channels round alike, so a premultiplied colour does not exceed its alpha.
            for (int c = 0; c < 4; ++c)
                v |= ((sum[c] + n / 2) / n) << (c * 8);
            at(i) = v;
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}
} // namespace

void BlurSurface(cairo_surface_t* s, int radius)
{
    if (radius <= 0)
        return;
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s) / 4;
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    std::vector<uint32_t> px(data, data + size_t(stride) * h);
    // Halved because the passes add up: radius 6 gives r 3, and three passes spread a pixel by up
    // to 9.
    int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass)
    {
        BoxPass(px, w, h, stride, r, true);
        BoxPass(px, w, h, stride, r, false);
    }
    std::copy(px.begin(), px.end(), data);
    cairo_surface_mark_dirty(s);
}

// [SECTION] Paths
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Keeps opposite corners from overlapping: a 40 by 10 box with r 8 gets r 5 and becomes a
    // pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r1, double r2, int n, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i)
    {
        // Even points use r1 and odd ones r2, starting straight up when turn is 0; with n 5 each
        // step is 36 degrees.
        double a = turn - M_PI / 2 + i * M_PI / n, r = (i % 2) ? r2 : r1;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

// Petal centres sit r - pr from the middle, so the petals reach exactly r. The last circle fills
// the middle, and cairo's default winding rule makes the overlaps solid.
void PetalFlower(cairo_t* cr, double cx, double cy, double r, int petals, double pr, double turn)
{
    for (int i = 0; i < petals; ++i)
    {
        double a = turn + i * 2 * M_PI / petals;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * (r - pr), cy + std::sin(a) * (r - pr), pr, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - pr, 0, 2 * M_PI);
}

// A zero scale would put the context into an error state, so empty sizes add nothing. The scale is
// undone before the caller strokes, which keeps outlines evenly thick.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void CloudPath(cairo_t* cr, double x, double y, double w, double h, unsigned seed)
{
    int n = 5;
    for (int i = 0; i < n; ++i)
    {
        double t = (i + 0.5) / n;
        double bump = std::sin(t * M_PI);
        // Takes three bits of the scrambled seed per puff, giving 0 to 1 in sevenths. The middle
        // puff, with bump 1, gets a radius of 0.50 to 0.55 of h.
        double jitter = ((seed * 2654435761u >> (i * 3)) & 7) / 7.0;
        double r = h * (0.28 + 0.22 * bump + 0.05 * jitter);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w * (0.12 + 0.76 * t), y + h - r * 0.95 - h * 0.08 * bump, r, 0, 2 * M_PI);
    }
    RoundedRect(cr, x + w * 0.06, y + h * 0.55, w * 0.88, h * 0.42, h * 0.2);
}
} // namespace Rada
