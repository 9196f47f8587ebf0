#include "ImageArt.h"
#include "Palette.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace Rada
{
namespace
{
constexpr double TAU = 2 * M_PI;

// Deterministic dice for scattering stars, grass and snow: the same seed
// always gives the same picture.
class Dice
{
public:
    explicit Dice(uint32_t theSeed) : mState(theSeed * 747796405u + 2891336453u) {}
    double Next()
    {
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) / double(1u << 24);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t mState;
};

const Rgb WHITE{1, 1, 1};
const Rgb INK = Hex(0x2B2230);

// [SECTION] Small shapes shared by many images
void Sparkle(Canvas& c, double cx, double cy, double r, const Rgb& col)
{
    cairo_t* cr = c.Cr();
    c.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, cy, r * 0.7, 0, TAU); }, col.WithAlpha(col.a * 0.6), r * 0.5);
    Star(cr, cx, cy, r, r * 0.22, 4);
    c.SetColor(col);
    cairo_fill(cr);
    Star(cr, cx, cy, r * 0.45, r * 0.12, 4, M_PI / 4);
    c.SetColor(WHITE.WithAlpha(col.a));
    cairo_fill(cr);
}

// The flower body: six soft petals around a round middle, in light neutral
// tones so that multiplying by a flower colour gives that colour with shading.
void FlowerBody(Canvas& c, double cx, double cy, double r, double turn = 0)
{
    cairo_t* cr = c.Cr();
    c.Shadow([&](cairo_t* s) { PetalFlower(s, cx, cy, r * 0.96, 6, r * 0.36, turn); }, r * 0.08, r * 0.04, r * 0.06,
             0.25);
    PetalFlower(cr, cx, cy, r * 0.94, 6, r * 0.36, turn);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetBall(cx, cy, r, Hex(0xFFFFFF), Hex(0xB8B8B8));
    c.FillOutlined(Hex(0x7A7A7A), std::max(1.0, r * 0.05));
    cairo_new_path(cr);
    // The middle disc, a little lighter than the petals.
    cairo_arc(cr, cx, cy, r * 0.44, 0, TAU);
    c.SetBall(cx, cy, r * 0.44, Hex(0xFFFFFF), Hex(0xDADADA));
    c.FillOutlined(Hex(0x8C8C8C, 0.35), std::max(0.8, r * 0.04));
    cairo_new_path(cr);
    c.Gloss(cx - r * 0.25, cy - r * 0.45, r * 0.32, r * 0.16, 0.8);
}

// A pair of cute eyes: whites, dark pupils looking slightly up, a sparkle.
void Eyes(Canvas& c, double cx, double cy, double gap, double rx, double ry, bool theAngry = false)
{
    cairo_t* cr = c.Cr();
    for (int side = -1; side <= 1; side += 2)
    {
        double ex = cx + side * gap / 2;
        Ellipse(cr, ex, cy, rx, ry);
        c.SetColor(WHITE);
        c.FillOutlined(INK, std::max(0.8, rx * 0.22));
        cairo_new_path(cr);
        Ellipse(cr, ex + side * rx * 0.1, cy + ry * 0.15, rx * 0.62, ry * 0.66);
        c.SetColor(INK);
        cairo_fill(cr);
        cairo_arc(cr, ex - rx * 0.15, cy - ry * 0.2, std::max(0.7, rx * 0.25), 0, TAU);
        c.SetColor(WHITE);
        cairo_fill(cr);
        if (theAngry)
        {
            cairo_move_to(cr, ex - rx * 1.1, cy - ry * (side < 0 ? 1.3 : 0.7));
            cairo_line_to(cr, ex + rx * 1.1, cy - ry * (side < 0 ? 0.7 : 1.3));
            c.SetColor(INK);
            cairo_set_line_width(cr, std::max(1.0, rx * 0.35));
            cairo_stroke(cr);
        }
    }
}

void Coin(Canvas& c, double cx, double cy, double r, double squeeze = 1.0)
{
    cairo_t* cr = c.Cr();
    c.Shadow([&](cairo_t* s) { Ellipse(s, cx, cy, r * squeeze, r); }, r * 0.15, r * 0.1, r * 0.12);
    Ellipse(cr, cx, cy, r * squeeze, r);
    c.SetBall(cx, cy, r, Hex(0xFFF4A8), Hex(0xE39A12));
    c.FillOutlined(Hex(0x9A5B06), std::max(1.0, r * 0.12));
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r * 0.68 * squeeze, r * 0.68);
    c.SetColor(Hex(0xC47C0A, 0.8));
    cairo_set_line_width(cr, std::max(0.8, r * 0.08));
    cairo_stroke(cr);
    if (squeeze > 0.35)
    {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, squeeze, 1);
        Star(cr, 0, 0, r * 0.45, r * 0.2, 5);
        c.SetColor(Hex(0xFFF8D0));
        c.FillOutlined(Hex(0xC47C0A), std::max(0.6, r * 0.06));
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    c.Gloss(cx - r * 0.2 * squeeze, cy - r * 0.5, r * 0.45 * squeeze, r * 0.22, 0.75);
}

void Jewel(Canvas& c, double cx, double cy, double r, double turn = 0)
{
    cairo_t* cr = c.Cr();
    auto body = [&](cairo_t* s) {
        cairo_move_to(s, cx - r, cy - r * 0.3);
        cairo_line_to(s, cx - r * 0.55, cy - r * 0.8);
        cairo_line_to(s, cx + r * 0.55, cy - r * 0.8);
        cairo_line_to(s, cx + r, cy - r * 0.3);
        cairo_line_to(s, cx, cy + r);
        cairo_close_path(s);
    };
    c.Shadow(body, r * 0.15, r * 0.1, r * 0.12);
    body(cr);
    c.SetBall(cx, cy, r, Hex(0xB6F3FF), Hex(0x1B7FD8));
    c.FillOutlined(Hex(0x0B3F7A), std::max(1.0, r * 0.1));
    cairo_new_path(cr);
    // Facets.
    cairo_move_to(cr, cx - r, cy - r * 0.3);
    cairo_line_to(cr, cx + r, cy - r * 0.3);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.8);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.3);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.8);
    c.SetColor(Hex(0xE8FBFF, 0.7));
    cairo_set_line_width(cr, std::max(0.6, r * 0.06));
    cairo_stroke(cr);
    double glint = 0.5 + 0.5 * std::sin(turn);
    Sparkle(c, cx - r * 0.45, cy - r * 0.5, r * (0.25 + 0.3 * glint), WHITE.WithAlpha(0.6 + 0.4 * glint));
}

void KeyShape(Canvas& c, double cx, double cy, double size, double angle = -M_PI / 4)
{
    cairo_t* cr = c.Cr();
    auto shape = [&](cairo_t* s) {
        cairo_save(s);
        cairo_translate(s, cx, cy);
        cairo_rotate(s, angle);
        double u = size / 26.0;
        cairo_new_sub_path(s);
        cairo_arc(s, -6 * u, 0, 6.5 * u, 0, TAU);
        RoundedRect(s, -1 * u, -2.2 * u, 13.5 * u, 4.4 * u, 1.5 * u);
        cairo_rectangle(s, 7 * u, 1.5 * u, 2.6 * u, 4 * u);
        cairo_rectangle(s, 10.8 * u, 1.5 * u, 2.6 * u, 3 * u);
        cairo_restore(s);
    };
    c.Shadow(shape, size * 0.06, size * 0.05, size * 0.07);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetBall(cx, cy, size * 0.5, Hex(0xFFF2A0), Hex(0xD98F10));
    c.FillOutlined(Hex(0x8A5006), std::max(1.0, size * 0.05));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double u = size / 26.0;
    cairo_arc(cr, -6 * u, 0, 2.6 * u, 0, TAU);
    cairo_restore(cr);
    c.SetColor(Hex(0x8A5006));
    cairo_fill(cr);
}

// The colour cracker: a wrapped sweet-like cracker striped in the six colours.
void Cracker(Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.Cr();
    double u = size / 26.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    auto body = [&](cairo_t* s) {
        RoundedRect(s, -7 * u, -5 * u, 14 * u, 10 * u, 3 * u);
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_move_to(s, side * 6 * u, 0);
            cairo_line_to(s, side * 13 * u, -6 * u);
            cairo_line_to(s, side * 12 * u, 0);
            cairo_line_to(s, side * 13 * u, 6 * u);
            cairo_close_path(s);
        }
    };
    body(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetColor(Hex(0xFFFFFF));
    c.FillOutlined(INK, std::max(1.0, 1.1 * u));
    cairo_new_path(cr);
    const unsigned stripes[] = {0xFF4D4D, 0xFFA31A, 0xFFE433, 0x4CD964, 0x3FA9F5, 0xB36BFF};
    cairo_save(cr);
    RoundedRect(cr, -7 * u, -5 * u, 14 * u, 10 * u, 3 * u);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i)
    {
        cairo_rectangle(cr, -7 * u + i * 14 * u / 6, -5 * u, 14 * u / 6 + 0.3, 10 * u);
        c.SetColor(Hex(stripes[i]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    RoundedRect(cr, -7 * u, -5 * u, 14 * u, 10 * u, 3 * u);
    c.SetColor(INK);
    cairo_set_line_width(cr, std::max(1.0, 1.1 * u));
    cairo_stroke(cr);
    c.Gloss(-1 * u, -2.6 * u, 5 * u, 1.6 * u, 0.8);
    cairo_restore(cr);
    Sparkle(c, cx + size * 0.32, cy - size * 0.3, size * 0.16, Hex(0xFFF6A0));
}

// An arrow pointing left (dir -1) or right (dir +1): the laser and force icons.
void ArrowIcon(Canvas& c, double cx, double cy, double size, int dir, const Rgb& inner, const Rgb& outer,
               bool theDouble)
{
    cairo_t* cr = c.Cr();
    double u = size / 28.0;
    auto shape = [&](cairo_t* s) {
        for (int k = 0; k < (theDouble ? 2 : 1); ++k)
        {
            double ox = theDouble ? (k ? 4 : -4) * u * dir : 0;
            cairo_save(s);
            cairo_translate(s, cx + ox, cy);
            cairo_scale(s, dir, 1);
            cairo_new_sub_path(s);
            cairo_move_to(s, 11 * u, 0);
            cairo_line_to(s, 0, -10 * u);
            cairo_line_to(s, 0, -4 * u);
            if (!theDouble)
            {
                cairo_line_to(s, -11 * u, -4 * u);
                cairo_line_to(s, -11 * u, 4 * u);
            }
            else
            {
                cairo_line_to(s, -5 * u, -4 * u);
                cairo_line_to(s, -5 * u, 4 * u);
            }
            cairo_line_to(s, 0, 4 * u);
            cairo_line_to(s, 0, 10 * u);
            cairo_close_path(s);
            cairo_restore(s);
        }
    };
    c.Shadow(shape, size * 0.06, size * 0.04, size * 0.06);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetBall(cx, cy, size * 0.5, inner, outer);
    c.FillOutlined(outer.Scaled(0.45), std::max(1.0, 1.2 * u));
    cairo_new_path(cr);
    c.Gloss(cx, cy - 4 * u, 7 * u, 2.4 * u, 0.6);
}

void Shuffle(Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.Cr();
    double r = size * 0.34;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 2; ++k)
        {
            double a0 = k * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1);
            c.SetColor(pass == 0 ? INK : (k ? Hex(0x4CD964) : Hex(0xFF8A1A)));
            cairo_set_line_width(cr, pass == 0 ? size * 0.22 : size * 0.13);
            cairo_stroke(cr);
            double hx = cx + std::cos(a1) * r, hy = cy + std::sin(a1) * r;
            double tx = -std::sin(a1), ty = std::cos(a1);
            double nx = std::cos(a1), ny = std::sin(a1);
            double h = size * (pass == 0 ? 0.24 : 0.17);
            cairo_move_to(cr, hx + tx * h, hy + ty * h);
            cairo_line_to(cr, hx + nx * h, hy + ny * h);
            cairo_line_to(cr, hx - nx * h, hy - ny * h);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
}

void LetterBadge(Canvas& c, double cx, double cy, double size, const char* letter, const Rgb& col)
{
    cairo_t* cr = c.Cr();
    double r = size * 0.46;
    c.Shadow([&](cairo_t* s) { cairo_arc(s, cx, cy, r, 0, TAU); }, size * 0.06, size * 0.04, size * 0.06);
    cairo_arc(cr, cx, cy, r, 0, TAU);
    c.SetBall(cx, cy, r, col.Scaled(1.6), col);
    c.FillOutlined(col.Scaled(0.45), std::max(1.0, size * 0.05));
    cairo_new_path(cr);
    c.Text(letter, cx, cy + size * 0.02, size * 0.62, WHITE, col.Scaled(0.35), std::max(1.0, size * 0.045));
    c.Gloss(cx - r * 0.2, cy - r * 0.55, r * 0.55, r * 0.22, 0.55);
}

Rgb LetterColor(const std::string& letter)
{
    if (letter == "T")
        return Hex(0xFF5A5A);
    if (letter == "O")
        return Hex(0x37A6F0);
    if (letter == "M")
        return Hex(0x47C85A);
    return Hex(0xB36BFF);
}

void Padlock(Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.Cr();
    double u = size / 32.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 4 * u, 7.5 * u, M_PI, TAU);
    cairo_line_to(cr, cx + 7.5 * u, cy + 2 * u);
    cairo_move_to(cr, cx - 7.5 * u, cy + 2 * u);
    cairo_line_to(cr, cx - 7.5 * u, cy - 4 * u);
    c.SetColor(Hex(0x5A5F6E));
    cairo_set_line_width(cr, 4.2 * u);
    cairo_stroke_preserve(cr);
    c.SetColor(Hex(0xC9CED9));
    cairo_set_line_width(cr, 2.2 * u);
    cairo_stroke(cr);
    auto body = [&](cairo_t* s) { RoundedRect(s, cx - 11 * u, cy - 1 * u, 22 * u, 16 * u, 4 * u); };
    c.Shadow(body, 2 * u, 1.5 * u, 2 * u);
    body(cr);
    c.SetBall(cx, cy + 7 * u, 12 * u, Hex(0xFFE07A), Hex(0xD08A12));
    c.FillOutlined(Hex(0x7A4A06), std::max(1.0, 1.4 * u));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 5 * u, 2.4 * u, 0, TAU);
    cairo_move_to(cr, cx - 1.1 * u, cy + 6 * u);
    cairo_line_to(cr, cx - 1.6 * u, cy + 11 * u);
    cairo_line_to(cr, cx + 1.6 * u, cy + 11 * u);
    cairo_line_to(cr, cx + 1.1 * u, cy + 6 * u);
    c.SetColor(Hex(0x5A3404));
    cairo_fill(cr);
    c.Gloss(cx - 3 * u, cy + 2 * u, 6 * u, 2 * u, 0.6);
}

void BombBody(Canvas& c, double cx, double cy, double r)
{
    cairo_t* cr = c.Cr();
    c.Shadow([&](cairo_t* s) { cairo_arc(s, cx, cy, r, 0, TAU); }, r * 0.1, r * 0.06, r * 0.08);
    // Fuse cap and fuse.
    RoundedRect(cr, cx + r * 0.35, cy - r * 1.0, r * 0.45, r * 0.4, r * 0.08);
    c.SetColor(Hex(0x6B6F80));
    c.FillOutlined(INK, std::max(1.0, r * 0.07));
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.58, cy - r * 0.98);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.25, cx + r * 0.85, cy - r * 1.2, cx + r * 0.9, cy - r * 1.38);
    c.SetColor(Hex(0x9B6B3A));
    cairo_set_line_width(cr, std::max(1.2, r * 0.1));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, TAU);
    c.SetBall(cx, cy, r, Hex(0x7A8096), Hex(0x1C1E28));
    c.FillOutlined(Hex(0x0E0F16), std::max(1.0, r * 0.07));
    cairo_new_path(cr);
    c.Gloss(cx - r * 0.3, cy - r * 0.5, r * 0.4, r * 0.2, 0.7);
    Sparkle(c, cx + r * 0.92, cy - r * 1.4, r * 0.32, Hex(0xFFD23A));
}

void Bee(Canvas& c, double cx, double cy, double size, double wingPhase)
{
    cairo_t* cr = c.Cr();
    double u = size / 40.0;
    // Wings flap: their height follows the phase.
    double lift = 0.55 + 0.45 * std::cos(wingPhase * TAU);
    for (int k = 0; k < 2; ++k)
    {
        Ellipse(cr, cx - 2 * u + k * 7 * u, cy - 9 * u * lift, 6 * u, 9 * u * lift + 1);
        c.SetColor(Hex(0xE8F7FF, 0.75));
        c.FillOutlined(Hex(0x6C8FB0, 0.8), std::max(0.8, 1 * u));
        cairo_new_path(cr);
    }
    auto body = [&](cairo_t* s) { Ellipse(s, cx, cy + 3 * u, 13 * u, 9.5 * u); };
    c.Shadow(body, 2 * u, 1 * u, 2 * u, 0.25);
    body(cr);
    c.SetBall(cx, cy + 3 * u, 13 * u, Hex(0xFFF08A), Hex(0xF2A60C));
    c.FillOutlined(INK, std::max(1.0, 1.3 * u));
    cairo_new_path(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    for (int k = 0; k < 2; ++k)
    {
        cairo_rectangle(cr, cx - 3 * u + k * 7 * u, cy - 8 * u, 3.5 * u, 24 * u);
        c.SetColor(INK);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Stinger and head.
    cairo_move_to(cr, cx + 12.5 * u, cy + 2 * u);
    cairo_line_to(cr, cx + 17 * u, cy + 4 * u);
    cairo_line_to(cr, cx + 12 * u, cy + 6 * u);
    c.SetColor(INK);
    cairo_fill(cr);
    cairo_arc(cr, cx - 12 * u, cy + 1 * u, 6.5 * u, 0, TAU);
    c.SetBall(cx - 12 * u, cy + 1 * u, 6.5 * u, Hex(0x6A5A60), Hex(0x221A22));
    c.FillOutlined(INK, std::max(1.0, 1.1 * u));
    cairo_new_path(cr);
    cairo_arc(cr, cx - 14 * u, cy - 0.5 * u, 2.2 * u, 0, TAU);
    c.SetColor(WHITE);
    cairo_fill(cr);
    cairo_arc(cr, cx - 14.6 * u, cy - 0.3 * u, 1.1 * u, 0, TAU);
    c.SetColor(INK);
    cairo_fill(cr);
    // Antennae.
    cairo_move_to(cr, cx - 14 * u, cy - 5 * u);
    cairo_curve_to(cr, cx - 16 * u, cy - 10 * u, cx - 19 * u, cy - 10 * u, cx - 20 * u, cy - 9 * u);
    cairo_move_to(cr, cx - 11 * u, cy - 5 * u);
    cairo_curve_to(cr, cx - 11 * u, cy - 11 * u, cx - 13 * u, cy - 12 * u, cx - 15 * u, cy - 12 * u);
    cairo_set_line_width(cr, std::max(0.8, 1.1 * u));
    cairo_stroke(cr);
    c.Gloss(cx - 1 * u, cy - 2 * u, 7 * u, 2.5 * u, 0.6);
}

// [SECTION] Effects (cel animations)
// A puff of soft round clouds that grows and fades, with sparkles.
void Puff(Canvas& c, const Cel& cel, const Rgb& col, int thePuffs, unsigned theSeed)
{
    double t = cel.Phase();
    double cx = cel.w / 2, cy = cel.h / 2, R = std::min(cel.w, cel.h) / 2;
    double grow = 0.25 + 0.65 * std::sqrt(t);
    double alpha = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 1.9;
    Dice dice(theSeed);
    cairo_t* cr = c.Cr();
    for (int i = 0; i < thePuffs; ++i)
    {
        double a = i * TAU / thePuffs + dice.Range(-0.3, 0.3);
        double d = R * grow * 0.55 * dice.Range(0.8, 1.1);
        double r = R * (0.18 + 0.22 * (1 - t)) * dice.Range(0.8, 1.2);
        double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
        cairo_arc(cr, px, py, r, 0, TAU);
        c.SetBall(px, py, r, WHITE.WithAlpha(alpha), col.WithAlpha(alpha * 0.8));
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i)
    {
        double a = i * TAU / 4 + 0.6 + t;
        double d = R * (0.3 + 0.6 * t);
        Sparkle(c, cx + std::cos(a) * d, cy + std::sin(a) * d, R * 0.16 * (1 - t * 0.6),
                Hex(0xFFF6B0, std::max(0.0, alpha)));
    }
}

void Explosion(Canvas& c, const Cel& cel)
{
    double t = cel.Phase();
    double cx = cel.w / 2, cy = cel.h / 2, R = cel.w / 2;
    cairo_t* cr = c.Cr();
    double alpha = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) * 2.4;
    double r = R * (0.3 + 0.65 * std::sqrt(t));
    c.SoftShape([&](cairo_t* s) { Star(s, cx, cy, r, r * 0.62, 10, t); }, Hex(0xFF7A1A, 0.8 * alpha), R * 0.12);
    Star(cr, cx, cy, r * 0.9, r * 0.55, 10, t);
    c.SetBall(cx, cy, r, Hex(0xFFFBD0, alpha), Hex(0xFF5A0A, alpha));
    cairo_fill(cr);
    Star(cr, cx, cy, r * 0.5, r * 0.3, 8, -t);
    c.SetColor(Hex(0xFFFFF0, alpha));
    cairo_fill(cr);
    Dice dice(7);
    for (int i = 0; i < 8; ++i)
    {
        double a = i * TAU / 8 + dice.Range(0, 0.5);
        double d = R * (0.2 + 0.75 * t);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, R * 0.07 * (1.2 - t), 0, TAU);
        c.SetColor(Hex(0x5A4A4A, alpha));
        cairo_fill(cr);
    }
}

void Glitter(Canvas& c, const Cel& cel, const Rgb& col)
{
    double t = cel.Phase();
    double s = std::sin(t * M_PI);
    double cx = cel.w / 2, cy = cel.h / 2;
    Sparkle(c, cx, cy, cel.w / 2 * (0.25 + 0.7 * s), col.WithAlpha(0.3 + 0.7 * s));
}

// [SECTION] Widgets
void Plaque(Canvas& c, double x, double y, double w, double h, const Rgb& base, bool pressed)
{
    cairo_t* cr = c.Cr();
    double r = h * 0.45;
    if (!pressed)
        c.Shadow([&](cairo_t* s) { RoundedRect(s, x + 1, y + 1, w - 2, h - 2, r); }, 2, 0, 2, 0.35);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 3, r);
    Rgb top = pressed ? base.Scaled(0.85) : base.Scaled(1.35), bottom = pressed ? base.Scaled(1.1) : base.Scaled(0.8);
    c.SetVertical(y, y + h, top, bottom);
    c.FillOutlined(base.Scaled(0.45), 1.6);
    cairo_new_path(cr);
    if (!pressed)
        c.Gloss(x + w / 2, y + h * 0.3, w * 0.42, h * 0.2, 0.55);
    else
    {
        RoundedRect(cr, x + 3, y + 3, w - 6, h - 7, r * 0.8);
        c.SetColor(Hex(0x000000, 0.12));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void RoundButton(Canvas& c, double cx, double cy, double r, const Rgb& base, bool pressed)
{
    cairo_t* cr = c.Cr();
    if (!pressed)
        c.Shadow([&](cairo_t* s) { cairo_arc(s, cx, cy, r, 0, TAU); }, 2, 0, 2, 0.35);
    cairo_arc(cr, cx, cy + (pressed ? 1 : 0), r, 0, TAU);
    c.SetBall(cx, cy, r, pressed ? base : base.Scaled(1.5), pressed ? base.Scaled(0.7) : base.Scaled(0.8));
    c.FillOutlined(base.Scaled(0.45), 1.6);
    cairo_new_path(cr);
    if (!pressed)
        c.Gloss(cx, cy - r * 0.45, r * 0.6, r * 0.28, 0.6);
}

void Leaf(Canvas& c, double x, double y, double len, double angle, const Rgb& col, Theme theme)
{
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    if (theme == Theme::WINTER)
    {
        // A fir twig: a stem with needles.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, len, 0);
        c.SetColor(col.Scaled(0.6));
        cairo_set_line_width(cr, len * 0.07);
        cairo_stroke(cr);
        for (int i = 1; i < 9; ++i)
            for (int s = -1; s <= 1; s += 2)
            {
                double px = len * i / 9.5;
                cairo_move_to(cr, px, 0);
                cairo_line_to(cr, px + len * 0.12, s * len * 0.2 * (1 - i / 12.0));
            }
        c.SetColor(col.Scaled(1.45));
        cairo_set_line_width(cr, len * 0.05);
        cairo_stroke(cr);
        // A few dabs of snow along the top.
        for (int k = 0; k < 3; ++k)
        {
            Ellipse(cr, len * (0.3 + 0.22 * k), -len * 0.06, len * 0.09, len * 0.045);
            c.SetColor(Hex(0xFFFFFF, 0.95));
            cairo_fill(cr);
        }
    }
    else
    {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.25, len, 0);
        cairo_curve_to(cr, len * 0.75, len * 0.25, len * 0.3, len * 0.32, 0, 0);
        c.SetBall(len * 0.5, 0, len * 0.5, col.Scaled(1.4), col.Scaled(0.8));
        c.FillOutlined(col.Scaled(0.45), std::max(1.0, len * 0.035));
        cairo_new_path(cr);
        cairo_move_to(cr, len * 0.05, 0);
        cairo_curve_to(cr, len * 0.4, -len * 0.03, len * 0.7, -len * 0.02, len * 0.92, 0);
        c.SetColor(col.Scaled(1.6).WithAlpha(0.7));
        cairo_set_line_width(cr, std::max(0.8, len * 0.03));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void LeafCluster(Canvas& c, const Cel& cel, Theme theme, bool shaded)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double cx = cel.w / 2, cy = cel.h / 2;
    int variant = cel.index % 4;
    Dice dice(11 + variant * 31 + int(theme) * 7);
    // A dense round bed under the leaves so neighbouring tiles close up.
    cairo_arc(cr, cx, cy, cel.w * 0.36, 0, TAU);
    c.SetBall(cx, cy, cel.w * 0.36, p.leafDark.Scaled(1.2), p.leafDark.Scaled(0.8));
    cairo_fill(cr);
    for (int i = 0; i < 11; ++i)
    {
        double a = i * TAU / 11 + dice.Range(-0.3, 0.3) + variant;
        double d = dice.Range(2, cel.w * 0.12);
        double len = cel.w * dice.Range(0.3, 0.42);
        Rgb col = p.leaf.Mix(p.leafDark, dice.Range(0, 0.5));
        Leaf(c, cx + std::cos(a) * d, cy + std::sin(a) * d, len, a, col, theme);
    }
    // Blossoms, berries or stars among the leaves.
    for (int i = 0; i < 3; ++i)
    {
        double a = dice.Range(0, TAU), d = dice.Range(0, cel.w * 0.25);
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        if (theme == Theme::SUMMER)
        {
            PetalFlower(cr, x, y, cel.w * 0.08, 5, cel.w * 0.035, a);
            c.SetColor(i % 2 ? Hex(0xFFFFFF) : Hex(0xFFB3D1));
            c.FillOutlined(Hex(0xC06080, 0.7), 0.8);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, cel.w * 0.025, 0, TAU);
            c.SetColor(Hex(0xFFD23F));
            cairo_fill(cr);
        }
        else if (theme == Theme::WINTER)
        {
            for (int k = 0; k < 3; ++k)
            {
                double bx = x + std::cos(k * 2.1) * cel.w * 0.03, by = y + std::sin(k * 2.1) * cel.w * 0.03;
                cairo_arc(cr, bx, by, cel.w * 0.03, 0, TAU);
                c.SetBall(bx, by, cel.w * 0.03, Hex(0xFF8080), Hex(0xC01818));
                cairo_fill(cr);
            }
        }
        else
            Sparkle(c, x, y, cel.w * 0.08, Hex(0xFFE48A));
    }
    if (shaded)
    {
        // The shaded copy: the same cluster flattened towards a soft grey.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        c.SetColor(Hex(0x7A8A80, 0.55));
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void Tooltip(Canvas& c, const Cel& cel, bool right, bool bottom)
{
    cairo_t* cr = c.Cr();
    double w = cel.w, h = cel.h, m = 4;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, 12);
    c.SetVertical(0, h, Hex(0xFFFDF2), Hex(0xFFF0C8));
    c.FillOutlined(Hex(0xB08A3A), 2);
    cairo_new_path(cr);
    // A small tail in the corner that points at the mouse.
    double tx = right ? w - m - 2 : m + 2, ty = bottom ? h - m - 2 : m + 2;
    double dx = right ? -14 : 14, dy = bottom ? -14 : 14;
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, tx + dx, ty + dy * 0.35);
    cairo_line_to(cr, tx + dx * 0.35, ty + dy);
    cairo_close_path(cr);
    c.SetColor(Hex(0xFFF7DC));
    c.FillOutlined(Hex(0xB08A3A), 2);
}

void WindowButton(Canvas& c, const Cel& cel, char glyph, bool pressed)
{
    cairo_t* cr = c.Cr();
    Rgb base = glyph == 'x' ? Hex(0xF0605A) : Hex(0x6CB8F0);
    RoundedRect(cr, 1, 1, cel.w - 2, cel.h - 2, 6);
    c.SetVertical(0, cel.h, pressed ? base.Scaled(0.8) : base.Scaled(1.3), pressed ? base : base.Scaled(0.75));
    c.FillOutlined(base.Scaled(0.4), 1.5);
    cairo_new_path(cr);
    double cx = cel.w / 2, cy = cel.h / 2 + (pressed ? 1 : 0);
    if (glyph == 'x')
    {
        cairo_move_to(cr, cx - 5, cy - 5);
        cairo_line_to(cr, cx + 5, cy + 5);
        cairo_move_to(cr, cx + 5, cy - 5);
        cairo_line_to(cr, cx - 5, cy + 5);
    }
    else if (glyph == '_')
    {
        cairo_move_to(cr, cx - 6, cy + 4);
        cairo_line_to(cr, cx + 6, cy + 4);
    }
    else
        cairo_rectangle(cr, cx - 6, cy - 5, 12, 10);
    c.SetColor(WHITE);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    if (!pressed)
        c.Gloss(cx, cel.h * 0.28, cel.w * 0.35, cel.h * 0.15, 0.45);
}

// [SECTION] Scenery
void Sky(Canvas& c, const Palette& p, double h)
{
    c.SetVertical(0, h, p.skyTop, p.skyBottom);
    cairo_paint(c.Cr());
}

void Hills(Canvas& c, double w, double baseY, double amp, double freq, double phase, const Rgb& top, const Rgb& bottom,
           double h)
{
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= int(w); x += 4)
        cairo_line_to(cr, x, baseY - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7)));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    c.SetVertical(baseY - amp, h, top, bottom);
    cairo_fill(cr);
}

void Cloud(Canvas& c, double x, double y, double w, double h, const Palette& p, unsigned seed, double alpha = 1.0)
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
            [&](cairo_t* s) {
                cairo_move_to(s, 0, h * 0.25);
                cairo_curve_to(s, w * 0.3, h * 0.1, w * 0.6, h * 0.35, w, h * 0.15);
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
    Hills(c, w, h * 0.66, h * 0.05, 0.011, seed * 0.3, p.hillFar.Scaled(1.15), p.hillFar, h);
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
        [&](cairo_t* s) {
            cairo_arc(s, cx, cy, r1 + 4, 0, TAU);
            cairo_new_sub_path(s);
            cairo_arc_negative(s, cx, cy, r0 - 4, TAU, 0);
        },
        WHITE.WithAlpha(0.45), 8);
    double step = (r1 - r0) / 7;
    for (int i = 0; i < 7; ++i)
    {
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
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s) / 4;
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            double off = std::abs(std::atan2(x + 0.5 - cx, cy - y - 0.5)); // 0 straight up
            if (off >= theHalfAngle)
                continue;
            double t = off / theHalfAngle;
            double f = theLow + (1 - theLow) * t * t * (3 - 2 * t);
            uint32_t v = px[y * stride + x], out = 0;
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
    c.SoftShape([&](cairo_t* s) { cairo_arc(s, SUN_C, SUN_C, SUN_R + 8, 0, TAU); }, p.sunInner.WithAlpha(0.7), 10);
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
        double r0 = 66, r1 = lit ? 146 : 104, half = lit ? 0.085 : 0.06;
        auto beam = [&](cairo_t* s) {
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
    double closure = t <= 0.5 ? t * 2 : (1 - t) * 2;
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    for (double ex : {EYE_L - 48, EYE_R - 48})
    {
        double ey = EYE_Y - 55;
        if (closure > 0.01)
        {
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
} // namespace

// [SECTION] The art of each id
namespace
{
using Painter = std::function<void(Canvas&, const ResourceEntry&, Theme)>;

void Sheet(Canvas& c, const ResourceEntry& e, const std::function<void(Canvas&, const Cel&)>& paint)
{
    c.ForEachCel(e.rows, e.cols, paint);
}

void Emitter(Canvas& c, Theme theme)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    auto arch = [&](cairo_t* s) {
        cairo_move_to(s, 8, h - 4);
        cairo_line_to(s, 8, h * 0.45);
        cairo_arc(s, w / 2, h * 0.45, w / 2 - 8, M_PI, TAU);
        cairo_line_to(s, w - 8, h - 4);
        cairo_close_path(s);
    };
    c.Shadow(arch, 3, 0, 2);
    arch(cr);
    Rgb stone = theme == Theme::WINTER ? Hex(0xE8F4FF) : theme == Theme::BONUS ? Hex(0x8E5AC8) : Hex(0xA8743E);
    c.SetBall(w / 2, h / 2, w / 2, stone.Scaled(1.3), stone.Scaled(0.75));
    c.FillOutlined(stone.Scaled(0.45), 2);
    cairo_new_path(cr);
    // The opening the flowers come out of.
    cairo_move_to(cr, 24, h - 4);
    cairo_line_to(cr, 24, h * 0.55);
    cairo_arc(cr, w / 2, h * 0.55, w / 2 - 24, M_PI, TAU);
    cairo_line_to(cr, w - 24, h - 4);
    cairo_close_path(cr);
    c.SetVertical(h * 0.2, h, Hex(0x2A1A3A), Hex(0x5A3A6A));
    cairo_fill(cr);
    if (theme == Theme::WINTER)
    {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h * 0.45, w / 2 - 8, M_PI * 1.02, M_PI * 1.98);
        c.SetColor(WHITE);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i)
        {
            cairo_move_to(cr, 16 + i * 16, h * 0.45 - 4);
            cairo_line_to(cr, 14 + i * 16, h * 0.45 + 4);
        }
        c.SetColor(Hex(0x9ED8F8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    else if (theme == Theme::SUMMER)
    {
        for (int i = 0; i < 6; ++i)
            Leaf(c, w / 2 + (i - 2.5) * 14, 8 + std::abs(i - 2.5) * 4, 13, -M_PI / 2 + (i - 2.5) * 0.4, p.leaf, theme);
        for (int i = 0; i < 3; ++i)
        {
            PetalFlower(cr, w / 2 + (i - 1) * 26, 10 + (i == 1 ? -3 : 3), 5.5, 5, 2.4, i);
            c.SetColor(i == 1 ? Hex(0xFF8FB8) : Hex(0xFFFFFF));
            c.FillOutlined(Hex(0xC06080, 0.7), 0.8);
            cairo_new_path(cr);
        }
    }
    else
    {
        for (int i = 0; i < 4; ++i)
            Sparkle(c, 14 + i * 22.5, 14 + (i % 2) * 10, 5, Hex(0xFFE48A));
    }
    c.Gloss(w / 2, h * 0.18, w * 0.3, h * 0.08, 0.45);
}

void GameForegroundBottom(Canvas& c, Theme theme)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    // Low in the middle (the track passes above), raised at the corners.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, 8);
    cairo_curve_to(cr, 150, 2, 240, 40, 300, 80);
    cairo_curve_to(cr, 360, 98, 440, 98, 500, 80);
    cairo_curve_to(cr, 560, 40, 650, 10, w, 20);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    c.SetVertical(0, h, p.hillNear.Scaled(1.2), p.ground);
    c.FillOutlined(p.ground.Scaled(0.6), 2);
    cairo_new_path(cr);
    Dice dice(17 + int(theme));
    if (theme == Theme::SUMMER)
    {
        for (int i = 0; i < 220; ++i)
        {
            double x = dice.Range(0, w), y = dice.Range(20, h);
            cairo_move_to(cr, x, y + 6);
            cairo_line_to(cr, x + dice.Range(-3, 3), y - 4);
        }
        c.SetColor(p.leafDark.WithAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 230, 0, 340, h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    Meadow(c, theme, w, 30, h, 23 + int(theme), 70);
    cairo_restore(cr);
    // Plaques behind the four game buttons (their labels are drawn by the game):
    // menu (14, 16), help (120, 16), settings (14, 66), pause (120, 66), 100 x 34.
    for (int i = 0; i < 4; ++i)
        Plaque(c, 14 + (i % 2) * 106, 16 + (i / 2) * 50, 100, 34, p.accent, false);
}

void GameForegroundRight(Canvas& c, Theme theme)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    // A trunk along the right edge with a canopy at the top.
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 120, 0);
    cairo_curve_to(cr, 128, 200, 110, 420, 132, h);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Rgb bark = theme == Theme::BONUS ? Hex(0x5A3A78) : Hex(0x8A5A32);
    c.SetVertical(0, h, bark.Scaled(1.2), bark.Scaled(0.8));
    c.FillOutlined(bark.Scaled(0.5), 2);
    cairo_new_path(cr);
    Dice dice(31 + int(theme));
    for (int i = 0; i < 40; ++i)
    {
        double y = dice.Range(150, h), x = 135 + dice.Range(0, 30);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 3, y + 10, x - 2, y + 18, x + 1, y + 26);
    }
    c.SetColor(bark.Scaled(0.55).WithAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The canopy: a soft mass with leaves (snowy in winter, starry in the evening).
    Rgb canopy = theme == Theme::WINTER ? Hex(0x2F7D5A) : theme == Theme::BONUS ? Hex(0x6A3D9A) : p.leaf;
    for (int i = 0; i < 9; ++i)
    {
        double cx = 70 + dice.Range(0, 110), cy = dice.Range(-10, 130), r = dice.Range(34, 54);
        cairo_arc(cr, cx, cy, r, 0, TAU);
        c.SetBall(cx, cy, r, canopy.Scaled(1.3), canopy.Scaled(0.7));
        c.FillOutlined(canopy.Scaled(0.45), 1.5);
        cairo_new_path(cr);
        if (theme == Theme::WINTER)
        {
            Ellipse(cr, cx - 4, cy - r * 0.6, r * 0.7, r * 0.28);
            c.SetColor(Hex(0xFFFFFF, 0.95));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 10; ++i)
    {
        double x = 60 + dice.Range(0, 110), y = dice.Range(10, 150);
        if (theme == Theme::SUMMER)
        {
            cairo_arc(cr, x, y, 5, 0, TAU);
            c.SetBall(x, y, 5, Hex(0xFF9A9A), Hex(0xD81E2A));
            cairo_fill(cr);
        }
        else if (theme == Theme::BONUS)
            Sparkle(c, x, y, 6, Hex(0xFFE48A));
    }
    if (theme == Theme::WINTER)
    {
        // A snowman beside the trunk; the carrot and lantern are sprites.
        double sx = 88, base = h - 30;
        for (auto [dy, r] : {std::pair{0.0, 42.0}, std::pair{-62.0, 32.0}, std::pair{-108.0, 24.0}})
        {
            double cy = base - r + dy;
            c.Shadow([&](cairo_t* s) { cairo_arc(s, sx, cy, r, 0, TAU); }, 4, 2, 3, 0.2);
            cairo_arc(cr, sx, cy, r, 0, TAU);
            c.SetBall(sx, cy, r, Hex(0xFFFFFF), Hex(0xC8DCEF));
            c.FillOutlined(Hex(0x8AA8C8), 2);
            cairo_new_path(cr);
        }
        double headY = base - 108 - 24;
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_arc(cr, sx + side * 8, headY - 5, 3, 0, TAU);
            c.SetColor(INK);
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i)
        {
            cairo_arc(cr, sx, base - 62 - 32 + (i - 1) * 16, 3.5, 0, TAU);
            c.SetColor(INK);
            cairo_fill(cr);
        }
        // Scarf and hat.
        RoundedRect(cr, sx - 26, headY + 16, 52, 10, 5);
        c.SetColor(Hex(0xE0443C));
        c.FillOutlined(Hex(0x7A1A14), 1.5);
        cairo_new_path(cr);
        RoundedRect(cr, sx - 22, headY - 40, 44, 22, 4);
        RoundedRect(cr, sx - 32, headY - 22, 64, 7, 3);
        c.SetColor(Hex(0x2A2A3A));
        c.FillOutlined(Hex(0x101018), 1.5);
    }
}

void TintedFlower(Canvas& c, double cx, double cy, double r, const Rgb& tint)
{
    cairo_t* cr = c.Cr();
    FlowerBody(c, cx, cy, r);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    PetalFlower(cr, cx, cy, r * 0.94, 6, r * 0.36, 0);
    c.SetColor(tint);
    cairo_fill(cr);
    cairo_restore(cr);
}

void TitleBackground(Canvas& c)
{
    Landscape(c, Theme::SUMMER, 800, 600, 3, true);
    cairo_t* cr = c.Cr();
    // Big friendly title with a flower for each O.
    c.Shadow([](cairo_t* s) { Canvas::TextPathOn(s, "Tomoma", 400, 170, 150); }, 6, 4, 6, 0.3);
    cairo_new_path(cr);
    c.TextPath("Tomoma", 400, 170, 150);
    c.SetVertical(100, 240, Hex(0xFFE27A), Hex(0xFF7A3A));
    cairo_fill_preserve(cr);
    c.SetColor(Hex(0x8A3A10));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    c.Text("deluxe", 600, 250, 48, Hex(0xFFFFFF), Hex(0xB04A7A), 3);
    for (int i = 0; i < 6; ++i)
    {
        static const unsigned tint[] = {0xFF7A7A, 0xFFC24A, 0xFFF27A, 0x7AE07A, 0x7AC8FF, 0xC89AFF};
        double x = 190 + i * 84, y = 294 + (i % 2) * 4;
        TintedFlower(c, x, y, 16, Hex(tint[i]));
        Eyes(c, x, y - 1, 6.5, 2.5, 3);
    }
    // The trough of the loading bar (105, 325, 590 x 36).
    RoundedRect(cr, 101, 321, 598, 44, 20);
    c.SetColor(Hex(0xFFFFFF, 0.55));
    c.FillOutlined(Hex(0x3A6A2A, 0.8), 3);
    cairo_new_path(cr);
    RoundedRect(cr, 105, 325, 590, 36, 17);
    c.SetColor(Hex(0x3A6A2A, 0.2));
    cairo_fill(cr);
}

void LoadingBar(Canvas& c)
{
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    c.SetVertical(0, h, Hex(0xB8F27A), Hex(0x3FA02A));
    c.FillOutlined(Hex(0x2A6A1A), 2);
    cairo_new_path(cr);
    for (int x = 20; x < w; x += 46)
    {
        PetalFlower(cr, x, h / 2, 10, 5, 4.2, x * 0.1);
        c.SetColor(Hex(0xFFFFFF, 0.85));
        cairo_fill(cr);
        cairo_arc(cr, x, h / 2, 3, 0, TAU);
        c.SetColor(Hex(0xFFC23A));
        cairo_fill(cr);
    }
    c.Gloss(w / 2, h * 0.28, w * 0.48, h * 0.16, 0.5);
}

void Logo(Canvas& c)
{
    // Laid out for 330 pixels across and scaled to the table's width.
    cairo_t* cr = c.Cr();
    double w = c.Width(), k = w / 330.0;
    c.Shadow([w, k](cairo_t* s) { Canvas::TextPathOn(s, "Tomoma", w / 2, 56 * k, 72 * k); }, 5 * k, 3 * k, 5 * k,
             0.35);
    cairo_new_path(cr);
    c.TextPath("Tomoma", w / 2, 56 * k, 72 * k);
    c.SetVertical(20 * k, 95 * k, Hex(0xFFE27A), Hex(0xFF7A3A));
    cairo_fill_preserve(cr);
    c.SetColor(Hex(0x8A3A10));
    cairo_set_line_width(cr, 4 * k);
    cairo_stroke(cr);
    c.Text("deluxe", w / 2 + 20 * k, 116 * k, 34 * k, Hex(0xFFFFFF), Hex(0xB04A7A), 2.5 * k);
    TintedFlower(c, 40 * k, 116 * k, 16 * k, Hex(0xFF8AB0));
    Eyes(c, 40 * k, 115 * k, 6.5 * k, 2.5 * k, 3 * k);
    Bee(c, w - 42 * k, 112 * k, 40 * k, 0.2);
}

void Credits(Canvas& c)
{
    Landscape(c, Theme::SUMMER, c.Width(), c.Height(), 41, true);
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    RainbowRing(c, Theme::SUMMER, w / 2, h * 1.05, h * 0.62, h * 0.78);
    c.Text("Tomoma deluxe", w / 2, h * 0.22, 46, Hex(0xFFF2A0), Hex(0x8A3A10), 3);
    for (int i = 0; i < 5; ++i)
    {
        double x = w * (0.18 + i * 0.16), y = h * 0.72;
        FlowerBody(c, x, y, 22, i);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        PetalFlower(cr, x, y, 22 * 0.94, 6, 22 * 0.36, i);
        static const unsigned tint[] = {0xFF8A8A, 0xFFD04A, 0x8AE07A, 0x7AC8FF, 0xD09AFF};
        c.SetColor(Hex(tint[i]));
        cairo_fill(cr);
        cairo_restore(cr);
        Eyes(c, x, y - 1, 9, 3.2, 3.8);
    }
    Bee(c, w * 0.8, h * 0.45, 48, 0.1);
}

// Two small scenes used by the help pages: a chain (flowers closing a gap)
// and a swap (two flowers turning about their midpoint).
void HelpPicture(Canvas& c, bool theSwap)
{
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    RoundedRect(cr, 2, 2, w - 4, h - 4, 16);
    c.SetVertical(0, h, Hex(0xE8F7FF), Hex(0xC8EBA8));
    c.FillOutlined(Hex(0x6A9A5A), 2);
    cairo_new_path(cr);
    static const unsigned tint[] = {0xFF7A7A, 0xFF7A7A, 0x7AC8FF, 0xFF7A7A, 0x8AE07A, 0x8AE07A};
    for (int i = 0; i < 6; ++i)
    {
        double x = 26 + i * 35 + (!theSwap && i >= 3 ? 14 : 0), y = h * 0.58;
        FlowerBody(c, x, y, 18, i * 0.4);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        PetalFlower(cr, x, y, 18 * 0.94, 6, 18 * 0.36, i * 0.4);
        c.SetColor(Hex(tint[i]));
        cairo_fill(cr);
        cairo_restore(cr);
        Eyes(c, x, y - 1, 7, 2.6, 3.2);
    }
    cairo_new_path(cr);
    if (theSwap)
    {
        // Curved arrows between flowers 2 and 3.
        double cx = 26 + 2.5 * 35, cy = h * 0.58, r = 30;
        for (double a0 : {M_PI * 1.15, M_PI * 0.15})
        {
            double a1 = a0 + M_PI * 0.7;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1);
            // Arrowhead at the end of each half turn.
            double hx = cx + std::cos(a1) * r, hy = cy + std::sin(a1) * r;
            double tx = -std::sin(a1), ty = std::cos(a1);
            cairo_move_to(cr, hx - tx * 9 + std::cos(a1) * 6, hy - ty * 9 + std::sin(a1) * 6);
            cairo_line_to(cr, hx, hy);
            cairo_line_to(cr, hx - tx * 9 - std::cos(a1) * 6, hy - ty * 9 - std::sin(a1) * 6);
        }
    }
    else
    {
        // Arrows showing the two halves drifting together.
        double y = h * 0.3;
        for (int side = -1; side <= 1; side += 2)
        {
            double from = w / 2 + side * 90, to = w / 2 + side * 22;
            cairo_move_to(cr, from, y);
            cairo_line_to(cr, to, y);
            cairo_move_to(cr, to + side * 8, y - 7);
            cairo_line_to(cr, to, y);
            cairo_line_to(cr, to + side * 8, y + 7);
        }
    }
    c.SetColor(Hex(0xFF8A1A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Sparkle(c, w / 2, h * 0.3, 10, Hex(0xFFD23A));
}

void JokerCap(Canvas& c, double ox, double oy, double scale)
{
    // A jester's cap in the 46 x 30 box that sits at (-3, -3) on a flower: a
    // band across the upper petals and three belled points above it, in the
    // colours of the flowers it matches.
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    static const unsigned colours[] = {0xFF4D6A, 0xFFD23A, 0x3FA9F5};
    const double tips[3][2] = {{4, 4}, {23, 1.5}, {42, 4}};
    const double bases[3][2] = {{9, 20}, {17, 29}, {26, 37}};
    auto points = [&](cairo_t* s, int i) {
        double b0 = bases[i][0], b1 = bases[i][1], tx = tips[i][0], ty = tips[i][1];
        cairo_move_to(s, b0, 15);
        cairo_line_to(s, tx, ty);
        cairo_line_to(s, b1, 15);
        cairo_close_path(s);
    };
    c.Shadow([&](cairo_t* s) {
        for (int i = 0; i < 3; ++i)
            points(s, i);
        RoundedRect(s, 7, 12, 32, 7, 3.5);
    }, 1.5, 0.5, 1.5, 0.3);
    for (int i : {0, 2, 1})
    {
        points(cr, i);
        c.SetVertical(0, 15, Hex(colours[i]).Scaled(1.35), Hex(colours[i]).Scaled(0.85));
        c.FillOutlined(INK, 1.2);
        cairo_new_path(cr);
    }
    RoundedRect(cr, 7, 12, 32, 7, 3.5);
    c.SetVertical(12, 19, Hex(0xC89AFF), Hex(0x7A3AC8));
    c.FillOutlined(INK, 1.2);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i)
    {
        cairo_arc(cr, 11 + i * 8, 15.5, 1.3, 0, TAU);
        c.SetColor(Hex(0xFFE45A));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i)
    {
        cairo_arc(cr, tips[i][0], tips[i][1] + 1.5, 3, 0, TAU);
        c.SetBall(tips[i][0], tips[i][1] + 1.5, 3, Hex(0xFFFBD0), Hex(0xE0A010));
        c.FillOutlined(INK, 0.9);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

// The bonus icon of a flower, drawn at a given size (used at flower size on
// the board and larger in the help pages).
void BonusIcon(Canvas& c, const std::string& kind, double cx, double cy, double size)
{
    if (kind == "COIN")
        Coin(c, cx, cy, size * 0.42);
    else if (kind == "JEWEL")
        Jewel(c, cx, cy + size * 0.04, size * 0.44);
    else if (kind == "KEY")
        KeyShape(c, cx, cy, size);
    else if (kind == "COLOR_CRACKER")
        Cracker(c, cx, cy, size);
    else if (kind == "LASER_LEFT" || kind == "LASER_RIGHT")
        ArrowIcon(c, cx, cy, size, kind == "LASER_LEFT" ? -1 : 1, Hex(0xFFF0F0), Hex(0xFF2A4A), false);
    else if (kind == "FORCE_LEFT" || kind == "FORCE_RIGHT")
        ArrowIcon(c, cx, cy, size, kind == "FORCE_LEFT" ? -1 : 1, Hex(0xE8FFE0), Hex(0x2AA83A), true);
    else if (kind == "SHUFFLE")
        Shuffle(c, cx, cy, size);
    else
        LetterBadge(c, cx, cy, size, kind.c_str(), LetterColor(kind));
}

const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters = [] {
        std::map<std::string, Painter> m;
        // Dialog frame and widgets shared by all themes.
        m["DIALOG_INSET"] = [](Canvas& c, const ResourceEntry&, Theme) {
            RoundedRect(c.Cr(), 1, 1, c.Width() - 2, c.Height() - 2, 14);
            c.SetVertical(0, c.Height(), Hex(0xFFFDF4, 0.92), Hex(0xFFF4DA, 0.92));
            c.FillOutlined(Hex(0xC8A86A, 0.8), 2);
        };
        m["DIALOG_SELECT_BOX"] = [](Canvas& c, const ResourceEntry&, Theme) {
            RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
            c.SetVertical(0, c.Height(), Hex(0xFFE27A, 0.8), Hex(0xFFB23A, 0.8));
            c.FillOutlined(Hex(0xC0701A), 2);
        };
        m["DIALOG_RIM"] = [](Canvas& c, const ResourceEntry&, Theme) {
            RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
            c.SetColor(Hex(0xFFFFFF, 0.25));
            c.FillOutlined(Hex(0xA88A5A), 3);
        };
        m["DIALOG_RIM_HEADER"] = [](Canvas& c, const ResourceEntry&, Theme) {
            RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
            c.SetVertical(0, c.Height(), Hex(0xFFF4C8, 0.9), Hex(0xF8E0A0, 0.6));
            c.FillOutlined(Hex(0xA88A5A), 3);
        };
        m["CHECKBOX_CHECKED"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            auto tick = [](cairo_t* s) {
                cairo_move_to(s, 7, 18);
                cairo_line_to(s, 14, 26);
                cairo_line_to(s, 28, 6);
            };
            for (int pass = 0; pass < 2; ++pass)
            {
                tick(cr);
                c.SetColor(pass ? Hex(0x4CD964) : Hex(0x1A5A2A));
                cairo_set_line_width(cr, pass ? 4.5 : 8);
                cairo_stroke(cr);
            }
        };
        for (const char* name : {"TOOLTIP_LT", "TOOLTIP_RT", "TOOLTIP_RB", "TOOLTIP_LB"})
            m[name] = [name](Canvas& c, const ResourceEntry& e, Theme) {
                Sheet(c, e, [&](Canvas& cc, const Cel& cel) { Tooltip(cc, cel, name[8] == 'R', name[9] == 'B'); });
            };
        m["CREDITS"] = [](Canvas& c, const ResourceEntry&, Theme) { Credits(c); };
        for (const char* name : {"SUMMER_LOADER", "WINTER_LOADER", "BONUS_LOADER"})
            m[name] = [name](Canvas& c, const ResourceEntry& e, Theme) {
                Theme t = name[0] == 'S' ? Theme::SUMMER : name[0] == 'W' ? Theme::WINTER : Theme::BONUS;
                const Palette& p = PaletteFor(t);
                Sheet(c, e, [&](Canvas& cc, const Cel& cel) {
                    // A ring that fills clockwise around the theme's emblem.
                    cairo_t* cr = cc.Cr();
                    double cx = cel.w / 2, cy = cel.h / 2, r = cel.w * 0.38;
                    cairo_arc(cr, cx, cy, r, 0, TAU);
                    cc.SetColor(Hex(0xFFFFFF, 0.35));
                    cairo_set_line_width(cr, 9);
                    cairo_stroke(cr);
                    cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + TAU * (cel.Phase() + 0.02));
                    cc.SetColor(p.accent);
                    cairo_set_line_width(cr, 7);
                    cairo_stroke(cr);
                    if (t == Theme::SUMMER)
                    {
                        TintedFlower(cc, cx, cy, r * 0.7, Hex(0xFFD04A));
                        Eyes(cc, cx, cy - 1, 10, 3.4, 4.2);
                    }
                    else if (t == Theme::WINTER)
                    {
                        for (int k = 0; k < 3; ++k)
                        {
                            cairo_move_to(cr, cx + std::cos(k * M_PI / 3) * r * 0.65, cy + std::sin(k * M_PI / 3) * r * 0.65);
                            cairo_line_to(cr, cx - std::cos(k * M_PI / 3) * r * 0.65, cy - std::sin(k * M_PI / 3) * r * 0.65);
                        }
                        cc.SetColor(Hex(0xFFFFFF));
                        cairo_set_line_width(cr, 5);
                        cairo_stroke(cr);
                        Star(cr, cx, cy, r * 0.25, r * 0.12, 6);
                        cc.SetColor(p.accent);
                        cairo_fill(cr);
                    }
                    else
                        Sparkle(cc, cx, cy, r * 0.7, Hex(0xFFE48A));
                });
            };
        for (const char* name : {"CLOSE", "MINIMIZE", "MAXIMIZE"})
            for (bool down : {false, true})
                m[std::string(name) + "_BUTTON_" + (down ? "DOWN" : "NORMAL")] = [name, down](Canvas& c, const ResourceEntry& e,
                                                                                              Theme) {
                    char glyph = name[1] == 'L' ? 'x' : name[1] == 'I' ? '_' : 'o';
                    Sheet(c, e, [&](Canvas& cc, const Cel& cel) { WindowButton(cc, cel, glyph, down); });
                };
        m["LEVEL_CIRCLE"] = [](Canvas& c, const ResourceEntry&, Theme) {
            double r = c.Width() / 2.0;
            c.Shadow([&](cairo_t* s) { cairo_arc(s, r, r, r - 5, 0, TAU); });
            PetalFlower(c.Cr(), r, r, r - 3, 10, (r - 3) * 0.22, 0);
            c.SetBall(r, r, r, Hex(0xFFF6C0), Hex(0xF0B030));
            c.FillOutlined(Hex(0x9A6010), 2);
            cairo_new_path(c.Cr());
            cairo_arc(c.Cr(), r, r, r * 0.62, 0, TAU);
            c.SetBall(r, r, r * 0.62, Hex(0xFFFFFF), Hex(0xFFE8A8));
            c.FillOutlined(Hex(0xC08020), 2);
        };
        m["TITLESCREEN_BACKGROUND"] = [](Canvas& c, const ResourceEntry&, Theme) { TitleBackground(c); };
        m["TITLESCREEN_LOADING_BAR"] = [](Canvas& c, const ResourceEntry&, Theme) { LoadingBar(c); };
        m["MENU_LOGO"] = [](Canvas& c, const ResourceEntry&, Theme) { Logo(c); };

        // The game screen's shared pieces.
        auto lockBar = [](Canvas& c, int mode) {
            cairo_t* cr = c.Cr();
            double w = c.Width(), h = c.Height();
            RoundedRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
            if (mode == 0)
            {
                c.SetVertical(0, h, Hex(0x3A2A4A, 0.75), Hex(0x5A4A6A, 0.75));
                c.FillOutlined(Hex(0x1A1020), 2);
            }
            else if (mode == 1)
            {
                c.SetVertical(0, h, Hex(0xFFD27A), Hex(0xFF5A3A));
                c.FillOutlined(Hex(0x8A2A10), 2);
                cairo_new_path(cr);
                c.Gloss(w / 2, h * 0.3, w * 0.46, h * 0.16, 0.55);
            }
            else
            {
                cairo_new_path(cr);
                c.SoftShape([&](cairo_t* s) { RoundedRect(s, 4, 4, w - 8, h - 8, h / 2 - 4); }, Hex(0xFFF0A0, 0.9), 4);
            }
            if (mode != 2)
                Padlock(c, 22, h / 2 - 2, 26);
        };
        m["GAME_LOCK_BAR_BACK"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 0); };
        m["GAME_LOCK_BAR_FORE"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 1); };
        m["GAME_LOCK_BAR_GLOW"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 2); };
        m["GAME_KEY_RING"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                // Cel n shows a ring holding n keys.
                cairo_t* cr = cc.Cr();
                double cx = cel.w / 2, cy = cel.h * 0.34;
                cairo_arc(cr, cx, cy, cel.w * 0.2, 0, TAU);
                cc.SetColor(Hex(0x5A5F6E));
                cairo_set_line_width(cr, 4);
                cairo_stroke_preserve(cr);
                cc.SetColor(Hex(0xD8DCE6));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                for (int k = 0; k < cel.index; ++k)
                {
                    double a = M_PI / 2 + (k - (cel.index - 1) / 2.0) * 0.45;
                    double kx = cx + std::cos(a) * cel.w * 0.2, ky = cy + std::sin(a) * cel.w * 0.2;
                    KeyShape(cc, kx + std::cos(a) * 12, ky + std::sin(a) * 12, 24, a + M_PI);
                }
            });
        };
        m["GAME_KEY_FLY"] = [](Canvas& c, const ResourceEntry&, Theme) {
            c.SoftShape([&](cairo_t* s) { cairo_arc(s, 20, 20, 14, 0, TAU); }, Hex(0xFFF2A0, 0.7), 6);
            KeyShape(c, 20, 20, 32);
        };
        m["GAME_FLOWER_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xE8E8F0), 7, 3); });
        };
        m["GAME_BOMB"] = [](Canvas& c, const ResourceEntry&, Theme) { BombBody(c, 20, 23, 15); };
        m["GAME_BOMB_EYES"] = [](Canvas& c, const ResourceEntry&, Theme) { Eyes(c, 8, 4.5, 9, 3.3, 3.2, true); };
        m["GAME_BOMB_EXPLODE"] = [](Canvas& c, const ResourceEntry& e, Theme) { Sheet(c, e, Explosion); };
        m["GAME_LOCK"] = [](Canvas& c, const ResourceEntry&, Theme) { Padlock(c, 14, 14, 30); };
        m["GAME_LOCK_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFE27A), 6, 9); });
        };
        m["GAME_SUN_ZZZ"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                // Three Zs rising and growing one after another.
                for (int k = 0; k < 3; ++k)
                {
                    double t = 0.15 + cel.Phase() * 1.6 - k * 0.3;
                    if (t <= 0)
                        continue;
                    t = std::min(t, 1.0);
                    double size = 10 + k * 5;
                    cc.Text("z", 12 + k * 13, cel.h - 10 - k * 15 - t * 6, size * (0.5 + 0.5 * t), Hex(0xFFFFFF, t),
                            Hex(0x4A6AA8, t), 1.5);
                }
            });
        };
        m["GAME_BEE_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFE14D), 6, 5); });
        };
        m["GAME_BONUS_COIN_FLY"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                Coin(cc, cel.w / 2, cel.h / 2, cel.h * 0.4, std::max(0.15, std::abs(std::cos(cel.Cycle() * M_PI))));
            });
        };
        m["GAME_BONUS_JEWEL_FLY"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Jewel(cc, cel.w / 2, cel.h / 2, cel.h * 0.4, cel.Cycle() * TAU); });
        };
        for (const char* kind : {"COIN", "JEWEL", "KEY", "COLOR_CRACKER", "LASER_LEFT", "LASER_RIGHT", "SHUFFLE", "T", "O",
                                 "M", "A", "FORCE_LEFT", "FORCE_RIGHT"})
            m[std::string("GAME_BONUS_") + kind] = [kind](Canvas& c, const ResourceEntry&, Theme) {
                BonusIcon(c, kind, c.Width() / 2.0, c.Height() / 2.0, c.Width());
            };
        m["GAME_BONUS_TIMER"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                // Cel 0 is a full ring; later cels show less of it as time runs out.
                cairo_t* cr = cc.Cr();
                double cx = cel.w / 2, cy = cel.h / 2, r = cel.w / 2 - 3;
                cairo_arc(cr, cx, cy, r, 0, TAU);
                cc.SetColor(Hex(0xFFFFFF, 0.35));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                double left = 1.0 - cel.Phase();
                if (left > 0)
                {
                    cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + TAU * left);
                    cc.SetColor(Hex(0xFFE14D).Mix(Hex(0xFF4A3A), cel.Phase()));
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                }
            });
        };
        m["GAME_BONUS_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFD23A), 8, 13); });
        };
        m["GAME_LASER_BOLT"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                double cx = cel.w / 2, cy = cel.h / 2, pulse = 0.75 + 0.25 * std::sin(cel.Cycle() * TAU);
                cc.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, cy, 15 * pulse, 0, TAU); }, Hex(0xFF3A6A, 0.8), 8);
                Star(cc.Cr(), cx, cy, 14 * pulse, 6, 8, cel.Cycle() * M_PI);
                cc.SetBall(cx, cy, 14, Hex(0xFFFFFF), Hex(0xFF4A7A));
                cairo_fill(cc.Cr());
                cairo_arc(cc.Cr(), cx, cy, 5, 0, TAU);
                cc.SetColor(WHITE);
                cairo_fill(cc.Cr());
            });
        };
        m["GAME_LASER_GLITTER"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) { Glitter(cc, cel, Hex(0xFF8AB0)); });
        };
        for (const char* letter : {"T", "O", "M", "A"})
            m[std::string("GAME_FLYER_") + letter] = [letter](Canvas& c, const ResourceEntry&, Theme) {
                c.SoftShape([&](cairo_t* s) { cairo_arc(s, 20, 20, 17, 0, TAU); }, Hex(0xFFF2A0, 0.8), 5);
                LetterBadge(c, 20, 20, 34, letter, LetterColor(letter));
            };

        // Help pictures.
        m["HELP_H07"] = [](Canvas& c, const ResourceEntry&, Theme) { HelpPicture(c, true); };
        m["HELP_H08"] = [](Canvas& c, const ResourceEntry&, Theme) { HelpPicture(c, false); };
        auto helpFlower = [](Canvas& c, const Rgb& tint) { TintedFlower(c, 28, 30, 22, tint); };
        m["HELP_JOKER"] = [helpFlower](Canvas& c, const ResourceEntry&, Theme) {
            helpFlower(c, WHITE);
            Eyes(c, 28, 29, 9, 3.2, 3.8);
            JokerCap(c, 28 - 22 - 3.3, 30 - 22 - 3.3, 44 / 40.0);
        };
        m["HELP_DOUBLE"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            FlowerBody(c, 28, 30, 22);
            for (int side = 0; side < 2; ++side)
            {
                cairo_save(cr);
                cairo_rectangle(cr, side * 28, 0, 28, 56);
                cairo_clip(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
                PetalFlower(cr, 28, 30, 22 * 0.94, 6, 22 * 0.36, 0);
                c.SetColor(side ? Hex(0x7AC8FF) : Hex(0xFF7A7A));
                cairo_fill(cr);
                cairo_restore(cr);
            }
            Eyes(c, 28, 29, 9, 3.2, 3.8);
        };
        m["HELP_BOMB"] = [](Canvas& c, const ResourceEntry&, Theme) {
            BombBody(c, 28, 32, 20);
            Eyes(c, 28, 32, 12, 4.2, 4.0, true);
        };
        m["HELP_LOCK"] = [helpFlower](Canvas& c, const ResourceEntry&, Theme) {
            helpFlower(c, Hex(0x8AE07A));
            Padlock(c, 28, 28, 34);
        };
        m["HELP_BEE"] = [](Canvas& c, const ResourceEntry&, Theme) { Bee(c, 30, 30, 48, 0.15); };
        for (auto [name, kind] : {std::pair{"HELP_COIN", "COIN"}, std::pair{"HELP_JEWEL", "JEWEL"},
                                  std::pair{"HELP_COLOR_CRACKER", "COLOR_CRACKER"}, std::pair{"HELP_LASER_BOLT", "LASER_RIGHT"},
                                  std::pair{"HELP_KEY", "KEY"}, std::pair{"HELP_LETTER", "T"},
                                  std::pair{"HELP_FORCE_LEFT", "FORCE_LEFT"}, std::pair{"HELP_FORCE_RIGHT", "FORCE_RIGHT"}})
        {
            std::string k = kind;
            m[name] = [helpFlower, k](Canvas& c, const ResourceEntry&, Theme) {
                helpFlower(c, Hex(0xFFD04A));
                BonusIcon(c, k, 28, 30, 30);
            };
        }
        m["HELP_POINTER"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            auto arrow = [](cairo_t* s) {
                cairo_move_to(s, 3, 2);
                cairo_line_to(s, 3, 25);
                cairo_line_to(s, 9, 19);
                cairo_line_to(s, 14, 29);
                cairo_line_to(s, 18, 27);
                cairo_line_to(s, 13, 18);
                cairo_line_to(s, 21, 18);
                cairo_close_path(s);
            };
            c.Shadow(arrow, 2, 2, 2);
            arrow(cr);
            c.SetColor(WHITE);
            c.FillOutlined(INK, 1.6);
        };
        m["HELP_FINGER"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            // A pointing glove: the finger tip at the top-left quarter.
            auto hand = [](cairo_t* s) {
                RoundedRect(s, 8, 2, 9, 24, 4.5);
                RoundedRect(s, 6, 18, 26, 22, 8);
            };
            c.Shadow(hand, 2, 2, 2);
            hand(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            c.SetBall(16, 20, 20, Hex(0xFFFFFF), Hex(0xDADFE8));
            c.FillOutlined(INK, 1.6);
            cairo_new_path(cr);
            for (int k = 0; k < 2; ++k)
            {
                cairo_move_to(cr, 19 + k * 6, 20);
                cairo_line_to(cr, 19 + k * 6, 27);
            }
            c.SetColor(INK);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        };
        m["HELP_BACKGROUND"] = [](Canvas& c, const ResourceEntry&, Theme) {
            Landscape(c, Theme::SUMMER, 800, 600, 51, false);
            cairo_rectangle(c.Cr(), 0, 0, 800, 600);
            c.SetColor(Hex(0xFFFFFF, 0.25));
            cairo_fill(c.Cr());
        };

        // Themed dialog widgets.
        m["DIALOG_LEAVES"] = [](Canvas& c, const ResourceEntry& e, Theme t) {
            Sheet(c, e, [t](Canvas& cc, const Cel& cel) { LeafCluster(cc, cel, t, cel.index >= 4); });
        };
        for (const char* name : {"BUTTON_NORMAL", "BUTTON_DOWN", "BUTTON_WIDE_NORMAL", "BUTTON_WIDE_DOWN"})
            m[name] = [name](Canvas& c, const ResourceEntry&, Theme t) {
                Plaque(c, 0, 0, c.Width(), c.Height(), PaletteFor(t).accent, std::string(name).ends_with("DOWN"));
            };
        for (const char* name : {"GAME_BUTTON1_DOWN", "GAME_BUTTON2_DOWN", "GAME_BUTTON3_DOWN", "GAME_BUTTON4_DOWN"})
            m[name] = [](Canvas& c, const ResourceEntry&, Theme t) {
                Plaque(c, 0, 0, c.Width(), c.Height(), PaletteFor(t).accent, true);
            };
        for (const char* name : {"SLIDER_NORMAL", "SLIDER_DOWN", "CHECKBOX_NORMAL", "CHECKBOX_DOWN"})
            m[name] = [name](Canvas& c, const ResourceEntry&, Theme t) {
                bool down = std::string(name).ends_with("DOWN");
                double r = c.Width() / 2.0 - 3;
                if (name[0] == 'S')
                    RoundButton(c, r + 3, r + 3, r, PaletteFor(t).accent, down);
                else
                {
                    cairo_t* cr = c.Cr();
                    RoundedRect(cr, 3, 3, c.Width() - 6, c.Height() - 6, 7);
                    c.SetVertical(0, c.Height(), down ? Hex(0xE8E0D0) : Hex(0xFFFFFF), down ? Hex(0xFFFFFF) : Hex(0xE8E0D0));
                    c.FillOutlined(PaletteFor(t).accentDark, 3);
                }
            };
        m["SLIDER_BAR"] = [](Canvas& c, const ResourceEntry&, Theme t) {
            // Three parts of a third each: left cap, middle, right cap.
            cairo_t* cr = c.Cr();
            double w = c.Width(), h = c.Height(), s = w / 3;
            for (int part = 0; part < 3; ++part)
            {
                cairo_save(cr);
                cairo_rectangle(cr, part * s, 0, s, h);
                cairo_clip(cr);
                double x0 = part == 0 ? 2 : part * s - 20, x1 = part == 2 ? w - 2 : (part + 1) * s + 20;
                RoundedRect(cr, x0, h * 0.25, x1 - x0, h * 0.5, h * 0.25);
                c.SetVertical(h * 0.25, h * 0.75, PaletteFor(t).accentDark.Scaled(0.7), PaletteFor(t).accent.Scaled(1.3));
                c.FillOutlined(PaletteFor(t).accentDark.Scaled(0.5), 1.5);
                cairo_restore(cr);
            }
        };
        for (const char* name : {"BUTTON_DOWN_NORMAL", "BUTTON_DOWN_DOWN", "BUTTON_UP_NORMAL", "BUTTON_UP_DOWN"})
            m[name] = [name](Canvas& c, const ResourceEntry&, Theme t) {
                std::string n = name;
                bool pressed = n.ends_with("_DOWN_DOWN") || n.ends_with("UP_DOWN");
                bool up = n.starts_with("BUTTON_UP");
                double r = c.Width() / 2.0 - 3;
                RoundButton(c, r + 3, r + 3, r, PaletteFor(t).accent, pressed);
                cairo_t* cr = c.Cr();
                double cx = r + 3, cy = r + 3 + (pressed ? 1 : 0), d = up ? -1 : 1;
                cairo_move_to(cr, cx - 8, cy - 4 * d);
                cairo_line_to(cr, cx, cy + 5 * d);
                cairo_line_to(cr, cx + 8, cy - 4 * d);
                c.SetColor(WHITE);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            };
        m["GLITTER"] = [](Canvas& c, const ResourceEntry& e, Theme t) {
            Sheet(c, e, [t](Canvas& cc, const Cel& cel) { Glitter(cc, cel, PaletteFor(t).glitter); });
        };

        // Themed menu and game scenery.
        m["MENU_AIR"] = [](Canvas& c, const ResourceEntry&, Theme t) { Landscape(c, t, 800, 600, 61 + int(t), false); };
        m["GAME_AIR"] = [](Canvas& c, const ResourceEntry&, Theme t) { Landscape(c, t, 800, 600, 7 + int(t), true); };
        m["MENU_RAINBOW"] = [](Canvas& c, const ResourceEntry&, Theme t) {
            RainbowRing(c, t, c.Width() / 2.0, c.Height() / 2.0, 196, 246);
        };
        m["GAME_RAINBOW"] = [](Canvas& c, const ResourceEntry&, Theme t) {
            RainbowRing(c, t, c.Width() / 2.0, c.Height() / 2.0, 196, 246);
            // The game's rainbow rises out of the two clouds at the top, so it
            // fades out there and the clouds and their texts stay clear.
            FadeTop(c, c.Width() / 2.0, c.Height() / 2.0, 0.85, 0.12);
        };
        for (const char* name : {"MENU_SUN", "GAME_SUN"})
            m[name] = [](Canvas& c, const ResourceEntry&, Theme t) { SunFace(c, t); };
        m["MENU_SUN_BEAMS"] = [](Canvas& c, const ResourceEntry&, Theme t) { SunBeams(c, t, 16, 16, 0); };
        for (const char* name : {"MENU_SUN_IRIS", "GAME_SUN_IRIS"})
            m[name] = [](Canvas& c, const ResourceEntry&, Theme t) { Iris(c, t); };
        for (const char* name : {"MENU_SUN_EYELIDS", "GAME_SUN_EYELIDS"})
            m[name] = [](Canvas& c, const ResourceEntry& e, Theme t) {
                Sheet(c, e, [t](Canvas& cc, const Cel& cel) { Eyelids(cc, cel, t); });
            };
        for (int step = 0; step < 25; ++step)
            m["GAME_SUN_BEAMS_" + std::to_string(step)] = [step](Canvas& c, const ResourceEntry&, Theme t) {
                SunBeams(c, t, step, 24, 0);
            };
        m["MENU_FLOWER"] = [](Canvas& c, const ResourceEntry& e, Theme t) {
            Sheet(c, e, [t](Canvas& cc, const Cel& cel) {
                // A big flower that sways and turns while the mouse is over it.
                double sway = std::sin(cel.Phase() * M_PI) * 0.35;
                double r = cel.w / 2 - 4, cx = cel.w / 2, cy = cel.h / 2;
                FlowerBody(cc, cx, cy, r * (1 - 0.04 * std::sin(cel.Phase() * M_PI)), sway);
                // The game tints the whole flower, so themed details are shapes only.
                if (t == Theme::BONUS)
                    Sparkle(cc, cx + r * 0.55, cy - r * 0.6, r * 0.18 * (1 + cel.Phase()), Hex(0xFFF2B0));
            });
        };
        m["GAME_FLOWER"] = [](Canvas& c, const ResourceEntry&, Theme) { FlowerBody(c, 20, 20, 19.5); };
        m["GAME_FLOWER_EYES"] = [](Canvas& c, const ResourceEntry&, Theme) { Eyes(c, 7, 6, 7.4, 3.1, 4.3); };
        m["GAME_JOKER_CAP"] = [](Canvas& c, const ResourceEntry&, Theme) { JokerCap(c, 0, 0, 1.0); };
        for (const char* name : {"GAME_CLOUD_LEFT", "GAME_CLOUD_RIGHT"})
            m[name] = [name](Canvas& c, const ResourceEntry&, Theme t) {
                cairo_save(c.Cr());
                if (std::string(name).ends_with("RIGHT"))
                {
                    cairo_translate(c.Cr(), c.Width(), 0);
                    cairo_scale(c.Cr(), -1, 1);
                }
                Cloud(c, 6, 4, c.Width() - 12, c.Height() - 10, PaletteFor(t), 5);
                cairo_restore(c.Cr());
            };
        m["GAME_EMITTER"] = [](Canvas& c, const ResourceEntry&, Theme t) { Emitter(c, t); };
        m["GAME_FOREGROUND_RIGHT"] = [](Canvas& c, const ResourceEntry&, Theme t) { GameForegroundRight(c, t); };
        m["GAME_FOREGROUND_BOTTOM"] = [](Canvas& c, const ResourceEntry&, Theme t) { GameForegroundBottom(c, t); };
        m["GAME_BEE"] = [](Canvas& c, const ResourceEntry& e, Theme t) {
            Sheet(c, e, [t](Canvas& cc, const Cel& cel) {
                Bee(cc, cel.w / 2 + 2, cel.h / 2 + 2, 38, cel.Cycle());
                if (t == Theme::WINTER)
                {
                    // A woolly hat against the cold.
                    cairo_t* cr = cc.Cr();
                    double hx = cel.w / 2 + 2 - 12 * 38 / 40.0, hy = cel.h / 2 + 2 - 5;
                    cairo_arc(cr, hx, hy, 5, M_PI, TAU);
                    cc.SetColor(Hex(0xE0443C));
                    cairo_fill(cr);
                    cairo_arc(cr, hx, hy - 6, 2.2, 0, TAU);
                    cc.SetColor(WHITE);
                    cairo_fill(cr);
                }
            });
        };
        m["GAME_LANTERN"] = [](Canvas& c, const ResourceEntry& e, Theme) {
            Sheet(c, e, [](Canvas& cc, const Cel& cel) {
                cairo_t* cr = cc.Cr();
                double cx = cel.w / 2, glow = 0.6 + 0.4 * cel.Phase();
                cc.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, 38, 18, 0, TAU); }, Hex(0xFFD27A, 0.8 * glow), 10);
                cairo_arc(cr, cx, 10, 5, M_PI, TAU);
                cc.SetColor(Hex(0x3A3A48));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                RoundedRect(cr, cx - 12, 14, 24, 6, 2);
                RoundedRect(cr, cx - 12, 54, 24, 6, 2);
                cc.SetColor(Hex(0x3A3A48));
                cairo_fill(cr);
                cairo_rectangle(cr, cx - 10, 20, 20, 34);
                cc.SetBall(cx, 38, 16, Hex(0xFFFBE0).Mix(Hex(0xFFFFFF), glow), Hex(0xFFB23A));
                cc.FillOutlined(Hex(0x3A3A48), 2);
                cairo_new_path(cr);
                cairo_move_to(cr, cx, 44);
                cairo_curve_to(cr, cx - 5, 38, cx, 30 - 4 * glow, cx, 28 - 4 * glow);
                cairo_curve_to(cr, cx, 32, cx + 5, 38, cx, 44);
                cc.SetColor(Hex(0xFF7A1A));
                cairo_fill(cr);
            });
        };
        m["GAME_CARROT"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            // Points left: its thick end sits on the snowman's face.
            cairo_move_to(cr, 2, 9);
            cairo_curve_to(cr, 14, 4, 30, 2, 38, 4);
            cairo_line_to(cr, 38, 13);
            cairo_curve_to(cr, 30, 14, 14, 12, 2, 9);
            c.SetVertical(2, 14, Hex(0xFFB04A), Hex(0xE0600A));
            c.FillOutlined(Hex(0x8A3A06), 1.2);
            cairo_new_path(cr);
            for (int i = 0; i < 3; ++i)
            {
                cairo_move_to(cr, 14 + i * 7, 6 + i * 0.3);
                cairo_line_to(cr, 16 + i * 7, 10);
            }
            c.SetColor(Hex(0xB04A06, 0.7));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        };
        m["GAME_PIPE"] = [](Canvas& c, const ResourceEntry&, Theme) {
            cairo_t* cr = c.Cr();
            cairo_move_to(cr, 2, 20);
            cairo_curve_to(cr, 10, 22, 14, 20, 18, 16);
            c.SetColor(Hex(0x5A3A1A));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            RoundedRect(cr, 16, 8, 11, 13, 3);
            c.SetVertical(8, 21, Hex(0xB07A4A), Hex(0x6A3A1A));
            c.FillOutlined(Hex(0x3A200A), 1.2);
            cairo_new_path(cr);
            c.SoftShape([](cairo_t* s) { cairo_arc(s, 22, 5, 4, 0, TAU); }, Hex(0xFFFFFF, 0.6), 3);
        };
        return m;
    }();
    return painters;
}
} // namespace

bool PaintImage(const ResourceEntry& theEntry, Canvas& theCanvas)
{
    const auto& painters = Painters();
    auto it = painters.find(theEntry.ArtName());
    if (it == painters.end())
        return false;
    it->second(theCanvas, theEntry, theEntry.GetTheme());
    return true;
}
} // namespace Rada
