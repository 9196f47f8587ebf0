/*
 * Paints the themed backgrounds and the sun by building Cairo paths on a Canvas, choosing a colour
 * or gradient and filling. Landscape is the composer: it takes the palette of the theme and calls
 * the sky, hill, cloud, tree and meadow painters from back to front, so the order of its calls is
 * the order of depth. Scattered items take their places from Dice objects seeded from the caller's
 * number. SunFace and Eyelids share one set of eye coordinates, which keeps the lids on the eye
 * whites.
 */
#include "ArtScenery.h"
#include "ArtShapes.h"
#include "Palette.h"
#include <algorithm>
#include <cmath>

namespace Rada::Art
{
// [SECTION] Scenery
void Sky(Canvas& c, const Palette& p, double h)
{
    c.SetVertical(0, h, p.skyTop, p.skyBottom);
    cairo_paint(c.Cr());
}

void Hills(Canvas& c, double w, double baseY, double amp, double freq, double phase, const Rgb& top,
           const Rgb& bottom, double h)
{
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 0, h);
    // The two waves weigh 0.6 and 0.4, which add up to 1, so the ridge stays within amp of baseY
    // and the gradient below can start at baseY - amp. A width divisible by 4 puts the last sample
    // on the right edge.
    for (int x = 0; x <= int(w); x += 4)
        cairo_line_to(
            cr, x,
            baseY - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7)));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    c.SetVertical(baseY - amp, h, top, bottom);
    cairo_fill(cr);
}

void Cloud(Canvas& c, double x, double y, double w, double h, const Palette& p, unsigned seed, double alpha)
{
    cairo_t* cr = c.Cr();
    c.Shadow([&](cairo_t* s) { CloudPath(s, x, y, w, h, seed); }, h * 0.08, 0, h * 0.08, 0.15 * alpha);
    CloudPath(cr, x, y, w, h, seed);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetVertical(y, y + h, p.cloud.WithAlpha(alpha), p.cloudShade.WithAlpha(alpha));
    cairo_fill(cr);
}

void Meadow(Canvas& c, Theme theme, double w, double y0, double h, unsigned seed, int count)
{
    cairo_t* cr = c.Cr();
    Dice dice(seed);
    for (int i = 0; i < count; ++i)
    {
        double x = dice.Range(0, w), y = dice.Range(y0, h);
        // h is the bottom edge here, not a height. Items grow from 2 at y0 towards 7 at h, as if
        // nearer: y0 = 80, h = 100, y = 90 gives 2 + 10 / 21 * 5, about 4.4. The + 1 keeps the
        // divisor from being zero when h equals y0.
        double s = 2 + (y - y0) / (h - y0 + 1) * 5;
        if (theme == Theme::SUMMER)
        {
            const unsigned colours[] = {0xFFFFFF, 0xFFE14D, 0xFF8FB8, 0xB58CFF};
            PetalFlower(cr, x, y, s, 5, s * 0.42, dice.Range(0, 1));
            c.SetColor(Hex(colours[i % 4], 0.9));
            cairo_fill(cr);
            cairo_arc(cr, x, y, s * 0.3, 0, TAU);
            c.SetColor(Hex(0xFFB020));
            cairo_fill(cr);
        }
        else if (theme == Theme::WINTER)
        {
            cairo_arc(cr, x, y, s * 0.45, 0, TAU);
            c.SetColor(Hex(0xFFFFFF, 0.85));
            cairo_fill(cr);
        }
        else
        {
            c.SoftShape([&](cairo_t* sh) { cairo_arc(sh, x, y, s * 0.8, 0, TAU); }, Hex(0xFFE48A, 0.7), s);
            cairo_arc(cr, x, y, s * 0.3, 0, TAU);
            c.SetColor(Hex(0xFFF6C8));
            cairo_fill(cr);
        }
    }
}

void PineTree(Canvas& c, double x, double base, double h)
{
    cairo_t* cr = c.Cr();
    cairo_rectangle(cr, x - h * 0.05, base - h * 0.12, h * 0.1, h * 0.12);
    c.SetColor(Hex(0x6B4A2E));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k)
    {
        // With h = 100 the tiers run from 100 to 50, 75 to 30 and 50 to 10 above base, with half
        // widths of 18, 28 and 38. Each overlaps the one before, and the lowest covers the top of
        // the trunk, which is 12 high.
        double top = base - h + k * h * 0.25, bottom = base - h * 0.1 - (2 - k) * h * 0.2;
        double half = h * (0.18 + k * 0.1);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
        c.SetVertical(top, bottom, Hex(0x3E8C68), Hex(0x1E5A44));
        cairo_fill(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half * 0.6, top + (bottom - top) * 0.6);
        cairo_line_to(cr, x - half * 0.7, top + (bottom - top) * 0.55);
        cairo_close_path(cr);
        c.SetColor(Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
    }
}

void NightStars(Canvas& c, double w, double h, unsigned seed, int count)
{
    Dice dice(seed);
    cairo_t* cr = c.Cr();
    for (int i = 0; i < count; ++i)
    {
        double x = dice.Range(0, w), y = dice.Range(0, h), r = dice.Range(0.6, 1.8);
        if (i % 9 == 0)
            Sparkle(c, x, y, r * 3, Hex(0xFFF2C0, 0.9));
        else
        {
            cairo_arc(cr, x, y, r, 0, TAU);
            c.SetColor(Hex(0xFFFFFF, dice.Range(0.4, 0.95)));
            cairo_fill(cr);
        }
    }
}

// The background of a theme: sky, far hills and ground. theBusy adds the
// decorations (clouds, flowers, trees) of the full scene.
void Landscape(Canvas& c, Theme theme, double w, double h, unsigned seed, bool theBusy)
{
    const Palette& p = PaletteFor(theme);
    Sky(c, p, h);
    if (theme == Theme::BONUS)
    {
        NightStars(c, w, h * 0.6, seed, 140);
        // A soft aurora ribbon.
        c.SoftShape(
            [&](cairo_t* s)
            {
                cairo_move_to(s, 0, h * 0.25);
                cairo_curve_to(s, w * 0.3, h * 0.1, w * 0.6, h * 0.35, w, h * 0.15);
                // The lower edge is the upper one moved down by 0.07 * h and traced backwards,
                // which gives the ribbon an even height before it is closed.
                cairo_line_to(s, w, h * 0.22);
                cairo_curve_to(s, w * 0.6, h * 0.42, w * 0.3, h * 0.17, 0, h * 0.32);
                cairo_close_path(s);
            },
            Hex(0x7CF0D0, 0.35), 18);
    }
    else
    {
        c.SoftShape([&](cairo_t* s) { cairo_arc(s, w * 0.5, h * 0.35, h * 0.35, 0, TAU); },
                    p.sunInner.WithAlpha(0.35), 40);
        if (theBusy)
        {
            Cloud(c, w * 0.04, h * 0.08, w * 0.16, h * 0.09, p, seed, 0.8);
            Cloud(c, w * 0.78, h * 0.14, w * 0.18, h * 0.1, p, seed + 1, 0.8);
            Cloud(c, w * 0.62, h * 0.04, w * 0.1, h * 0.06, p, seed + 2, 0.6);
        }
    }
    // The far ridge stays between 0.61 and 0.71 of h, the near one between 0.74 and 0.82. Both
    // fill down to h, so the near hills must come later or they would vanish under the far ones.
    Hills(c, w, h * 0.66, h * 0.05, 0.011, seed * 0.3, p.hillFar.Scaled(1.15), p.hillFar, h);
    // Trees go between the two hill layers so that they stand on the far slope and not in front of
    // the near one. They run from 0.05 to 0.95 of the width.
    if (theme == Theme::WINTER && theBusy)
        for (int i = 0; i < 7; ++i)
            PineTree(c, w * (0.05 + i * 0.15), h * 0.7 + (i % 2) * 8, h * (0.14 + 0.03 * (i % 3)));
    Hills(c, w, h * 0.78, h * 0.04, 0.008, seed * 0.7 + 2, p.hillNear.Scaled(1.1), p.ground, h);
    if (theBusy)
        Meadow(c, theme, w, h * 0.8, h, seed + 5, 90);
    if (theme == Theme::WINTER)
    {
        Dice dice(seed + 9);
        cairo_t* cr = c.Cr();
        for (int i = 0; i < 120; ++i)
        {
            cairo_arc(cr, dice.Range(0, w), dice.Range(0, h), dice.Range(0.8, 2.4), 0, TAU);
            c.SetColor(Hex(0xFFFFFF, dice.Range(0.5, 0.9)));
            cairo_fill(cr);
        }
    }
}

void RainbowRing(Canvas& c, Theme theme, double cx, double cy, double r0, double r1)
{
    static const unsigned summer[] = {0xFF5A5A, 0xFFA23A, 0xFFE34A, 0x6ED85A, 0x4AB8F0, 0x6A7BF0, 0xB06BE8};
    static const unsigned winter[] = {0xF5A8D8, 0xC8A8FF, 0x9FB8FF, 0x7FD0F5, 0x7FE8D8, 0xB8F0C8, 0xF0FAFF};
    static const unsigned bonus[] = {0xFF7AD0, 0xFFB25A, 0xFFE88A, 0x7CF0D0, 0x7AB8FF, 0xB07AFF, 0xE27AFF};
    const unsigned* bands = theme == Theme::WINTER ? winter : theme == Theme::BONUS ? bonus : summer;
    cairo_t* cr = c.Cr();
    c.SoftShape(
        [&](cairo_t* s)
        {
            cairo_arc(s, cx, cy, r1 + 4, 0, TAU);
            // Without a new sub-path Cairo would join the two circles by a line. The inner one
            // runs the other way so that the winding rule leaves the hole open.
            cairo_new_sub_path(s);
            cairo_arc_negative(s, cx, cy, r0 - 4, TAU, 0);
        },
        WHITE.WithAlpha(0.45), 8);
    double step = (r1 - r0) / 7;
    for (int i = 0; i < 7; ++i)
    {
        // Bands go from the outside in, and ra is the middle of each: r0 = 60 and r1 = 130 give a
        // step of 10 and radii 125, 115 and so on down to 65. The extra 0.6 of line width closes
        // the hairline gaps between neighbours.
        double ra = r1 - i * step - step / 2;
        cairo_arc(cr, cx, cy, ra, 0, TAU);
        c.SetColor(Hex(bands[i], 0.8));
        cairo_set_line_width(cr, step + 0.6);
        cairo_stroke(cr);
    }
    // A gentle sheen along the top of each band.
    cairo_arc(cr, cx, cy, r1 - step * 0.8, M_PI * 1.05, M_PI * 1.95);
    c.SetColor(WHITE.WithAlpha(0.3));
    cairo_set_line_width(cr, step * 0.6);
    cairo_stroke(cr);
}

// Multiplies the canvas's alpha by a factor that falls to theLow within
// theHalfAngle (radians) of straight up from (cx, cy).
void FadeTop(Canvas& c, double cx, double cy, double theHalfAngle, double theLow)
{
    cairo_surface_t* s = c.Surface();
    // Cairo may hold back drawing, so it is flushed before the pixels are read directly;
    // mark_dirty at the end tells it that they changed.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s) / 4;
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            double off = std::abs(std::atan2(x + 0.5 - cx, cy - y - 0.5)); // 0 straight up
            // This also guards the division below: with a half angle of 0 every pixel leaves here.
            if (off >= theHalfAngle)
                continue;
            double t = off / theHalfAngle;
            // A smooth step without a visible edge: theLow = 0.2 gives 0.2 straight up, 0.6
            // halfway (t = 0.5) and nearly 1 at the border.
            double f = theLow + (1 - theLow) * t * t * (3 - 2 * t);
            uint32_t v = px[y * stride + x], out = 0;
            // Cairo's pixels hold colour premultiplied by alpha, so all four bytes must shrink
            // together. theLow has to lie in 0 to 1, or a byte could spill into its neighbour.
            for (int ch = 0; ch < 4; ++ch)
                out |= uint32_t(std::lround(((v >> (ch * 8)) & 255) * f)) << (ch * 8);
            px[y * stride + x] = out;
        }
    cairo_surface_mark_dirty(s);
}

// Sun geometry shared with the configuration (160 x 160 image): face radius
// 62 around (80, 80), eye whites at (62, 70) and (98, 70).
constexpr double SUN_C = 80, SUN_R = 62, EYE_Y = 70, EYE_L = 62, EYE_R = 98;

void SunFace(Canvas& c, Theme theme)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    c.SoftShape([&](cairo_t* s) { cairo_arc(s, SUN_C, SUN_C, SUN_R + 8, 0, TAU); }, p.sunInner.WithAlpha(0.7),
                10);
    cairo_arc(cr, SUN_C, SUN_C, SUN_R, 0, TAU);
    c.SetBall(SUN_C, SUN_C, SUN_R, p.sunInner, p.sunOuter);
    c.FillOutlined(p.sunRim, 3);
    cairo_new_path(cr);
    if (theme == Theme::WINTER)
    {
        // Frost crystals on the rim.
        for (int i = 0; i < 12; ++i)
        {
            double a = i * TAU / 12;
            Star(cr, SUN_C + std::cos(a) * (SUN_R - 6), SUN_C + std::sin(a) * (SUN_R - 6), 5, 1.5, 6, a);
            c.SetColor(Hex(0xFFFFFF, 0.8));
            cairo_fill(cr);
        }
    }
    // Cheeks and smile; the eyes are whites here, irises and lids are sprites.
    for (int side = -1; side <= 1; side += 2)
        c.SoftShape([&](cairo_t* s) { Ellipse(s, SUN_C + side * 32, 95, 10, 6); }, Hex(0xFF6A6A, 0.45), 4);
    cairo_arc(cr, SUN_C, 86, 20, 0.2 * M_PI, 0.8 * M_PI);
    c.SetColor(p.sunRim.Scaled(0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (double ex : {EYE_L, EYE_R})
    {
        Ellipse(cr, ex, EYE_Y, 11, 13);
        c.SetColor(WHITE);
        c.FillOutlined(p.sunRim.Scaled(0.5), 2);
        cairo_new_path(cr);
    }
    c.Gloss(SUN_C - 18, SUN_C - 38, 26, 10, 0.5);
    if (theme == Theme::BONUS)
    {
        // A little crown of stars for the evening sun.
        for (int i = -1; i <= 1; ++i)
            Sparkle(c, SUN_C + i * 22, SUN_C - SUN_R + 4 - (i == 0 ? 6 : 0), 8, Hex(0xFFF2B0));
    }
}

void SunBeams(Canvas& c, Theme theme, int litBeams, int totalBeams, double spin)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    for (int i = 0; i < totalBeams; ++i)
    {
        // Beams light one by one clockwise from the top.
        double a = -M_PI / 2 + i * TAU / totalBeams + spin;
        bool lit = i < litBeams;
        // Beams start 4 outside the face's radius of 62. A lit one reaches 146, so the canvas has
        // to be at least 292 pixels each way to hold it.
        double r0 = 66, r1 = lit ? 146 : 104, half = lit ? 0.085 : 0.06;
        auto beam = [&](cairo_t* s)
        {
            cairo_move_to(s, cx + std::cos(a - half) * r0, cy + std::sin(a - half) * r0);
            cairo_line_to(s, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
            cairo_line_to(s, cx + std::cos(a + half) * r0, cy + std::sin(a + half) * r0);
            cairo_close_path(s);
        };
        if (lit)
            c.SoftShape(beam, p.beam.WithAlpha(0.6), 5);
        beam(cr);
        c.SetColor(lit ? p.beam : p.beam.Mix(Hex(0xFFFFFF), 0.6).WithAlpha(0.3));
        cairo_fill(cr);
    }
}

void Iris(Canvas& c, Theme theme)
{
    cairo_t* cr = c.Cr();
    double r = c.Width() / 2.0;
    cairo_arc(cr, r, r, r - 0.5, 0, TAU);
    c.SetBall(r, r, r, theme == Theme::WINTER ? Hex(0x5A8FC8) : Hex(0x6A4A2A), INK);
    cairo_fill(cr);
    cairo_arc(cr, r - 2, r - 2, 1.8, 0, TAU);
    c.SetColor(WHITE);
    cairo_fill(cr);
}

void Eyelids(Canvas& c, const Cel& cel, Theme theme)
{
    // Closure 0 (open) ... 1 (closed) and back again over the cels.
    double t = cel.Phase();
    // A triangle wave: phases 0.25 and 0.75 both give 0.5, and only the middle of the cycle is
    // fully closed.
    double closure = t <= 0.5 ? t * 2 : (1 - t) * 2;
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    // The cel's origin lies at (48, 55) of the face, which puts the eyes at (14, 15) and (50, 15).
    // A change to the shared eye constants moves the lids too, but not these offsets.
    for (double ex : {EYE_L - 48, EYE_R - 48})
    {
        double ey = EYE_Y - 55;
        // The lid's height has 1 added, so without this test an open eye would show a sliver of
        // lid.
        if (closure > 0.01)
        {
            // The clip is 1.5 larger each way than the eye white, so a closed lid reaches past it;
            // the restore is what removes the clip again.
            cairo_save(cr);
            Ellipse(cr, ex, ey, 12.5, 14.5);
            cairo_clip(cr);
            cairo_rectangle(cr, ex - 14, ey - 16, 28, 30 * closure + 1);
            c.SetBall(ex, ey, 14, p.sunInner, p.sunOuter);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_move_to(cr, ex - 11, ey - 14 + 28 * closure);
            cairo_line_to(cr, ex + 11, ey - 14 + 28 * closure);
            c.SetColor(p.sunRim.Scaled(0.5));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        // Lashes on the upper lid.
        for (int k = -1; k <= 1; ++k)
        {
            cairo_move_to(cr, ex + k * 6, ey - 13);
            cairo_line_to(cr, ex + k * 8, ey - 16);
        }
        c.SetColor(p.sunRim.Scaled(0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}
} // namespace Rada::Art
