/*
 * Draws the small pictures that larger images are made of: symbols, icons, a bee, cel animations,
 * widgets and leaves. Most solid shapes follow one course: a shadow, the same outline again with a
 * gradient and a rim, an emptied path, then details and gloss on top. Outlines are often lambdas
 * taking a cairo_t, so that the shadow and the canvas trace the same shape. Sizes are fractions of
 * a radius or of a unit u, and animations depend on the cel's phase. Line width, joins and fill
 * rule live in the shared context and last until something changes them.
 */
#include "ArtShapes.h"
#include "Palette.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Rada::Art
{
// [SECTION] Small shapes shared by many images
void Sparkle(Canvas& c, double cx, double cy, double r, const Rgb& col)
{
    cairo_t* cr = c.Cr();
    c.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, cy, r * 0.7, 0, TAU); }, col.WithAlpha(col.a * 0.6),
                r * 0.5);
    Star(cr, cx, cy, r, r * 0.22, 4);
    c.SetColor(col);
    cairo_fill(cr);
    // The second star is turned by 45 degrees, so its short points fall between the long ones. Its
    // white takes the alpha of col, which lets callers such as Puff and Glitter fade a sparkle as
    // a whole.
    Star(cr, cx, cy, r * 0.45, r * 0.12, 4, M_PI / 4);
    c.SetColor(WHITE.WithAlpha(col.a));
    cairo_fill(cr);
}

// The flower body: six soft petals around a round middle, in light neutral
// tones so that multiplying by a flower colour gives that colour with shading.
void FlowerBody(Canvas& c, double cx, double cy, double r, double turn)
{
    cairo_t* cr = c.Cr();
    c.Shadow([&](cairo_t* s) { PetalFlower(s, cx, cy, r * 0.96, 6, r * 0.36, turn); }, r * 0.08, r * 0.04,
             r * 0.06, 0.25);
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

void FlowerSymbol(Canvas& c, double cx, double cy, double size, int theIndex)
{
    cairo_t* cr = c.Cr();
    // The white rim takes 2 of the cel's pixels on each side; the shapes fill
    // what is left so that they differ in outline, not only in detail.
    const double r = size / 2 - 2.2;
    // Drops any leftover path: the cases add to the current one, and a circle would be joined to
    // it by a line.
    cairo_new_path(cr);
    // The index picks circle, triangle, square, diamond or star for 0 to 4; any other value,
    // negative ones too, gives the heart.
    switch (theIndex)
    {
    case 0:
        cairo_arc(cr, cx, cy, r * 0.75, 0, TAU);
        break;
    case 1:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 1.05, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 1.05, cy + r * 0.8);
        cairo_close_path(cr);
        break;
    case 2:
        cairo_rectangle(cr, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8);
        break;
    case 3:
        cairo_move_to(cr, cx, cy - r * 1.05);
        cairo_line_to(cr, cx + r * 0.8, cy);
        cairo_line_to(cr, cx, cy + r * 1.05);
        cairo_line_to(cr, cx - r * 0.8, cy);
        cairo_close_path(cr);
        break;
    case 4:
        Star(cr, cx, cy + r * 0.08, r * 1.1, r * 0.45, 5);
        break;
    default:
        // Two wide lobes over a deep notch, and a sharp point: unlike the circle at a glance.
        cairo_move_to(cr, cx, cy + r * 1.15);
        cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.6, cx - r * 1.25, cy + r * 0.05, cx - r * 1.15,
                       cy - r * 0.45);
        cairo_curve_to(cr, cx - r * 1.0, cy - r * 1.15, cx - r * 0.15, cy - r * 1.1, cx, cy - r * 0.25);
        cairo_curve_to(cr, cx + r * 0.15, cy - r * 1.1, cx + r * 1.0, cy - r * 1.15, cx + r * 1.15,
                       cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 1.25, cy + r * 0.05, cx + r * 0.4, cy + r * 0.6, cx, cy + r * 1.15);
        cairo_close_path(cr);
        break;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The rim first, twice as wide as it shows, then the ink over its inner half.
    c.SetColor(WHITE);
    // Half of the 3.2 shows outside the shape, and r holds back 2.2 pixels for it: size 20 gives r
    // = 7.8. The preserving stroke keeps the path for the fill, and the round joins stop sharp
    // points from growing long mitres.
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    c.SetColor(INK);
    cairo_fill(cr);
}

// A pair of cute eyes: whites, dark pupils looking slightly up, a sparkle.
void Eyes(Canvas& c, double cx, double cy, double gap, double rx, double ry, bool theAngry)
{
    cairo_t* cr = c.Cr();
    for (int side = -1; side <= 1; side += 2)
    {
        double ex = cx + side * gap / 2;
        Ellipse(cr, ex, cy, rx, ry);
        c.SetColor(WHITE);
        c.FillOutlined(INK, std::max(0.8, rx * 0.22));
        cairo_new_path(cr);
        // The pupil sits a little outwards and, as y grows downwards, below the middle. Its reach
        // of 0.72 rx and 0.81 ry keeps it inside the white.
        Ellipse(cr, ex + side * rx * 0.1, cy + ry * 0.15, rx * 0.62, ry * 0.66);
        c.SetColor(INK);
        cairo_fill(cr);
        cairo_arc(cr, ex - rx * 0.15, cy - ry * 0.2, std::max(0.7, rx * 0.25), 0, TAU);
        c.SetColor(WHITE);
        cairo_fill(cr);
        if (theAngry)
        {
            // Each brow is high on the outside and low towards the nose, so the left and right
            // eyes swap the factors 1.3 and 0.7.
            cairo_move_to(cr, ex - rx * 1.1, cy - ry * (side < 0 ? 1.3 : 0.7));
            cairo_line_to(cr, ex + rx * 1.1, cy - ry * (side < 0 ? 0.7 : 1.3));
            c.SetColor(INK);
            cairo_set_line_width(cr, std::max(1.0, rx * 0.35));
            cairo_stroke(cr);
        }
    }
}

// squeeze narrows the width alone: 1 shows the full face, and small values a coin turned nearly
// edge-on. With r = 20 and squeeze = 0.5 the coin is 20 wide and 40 high.
void Coin(Canvas& c, double cx, double cy, double r, double squeeze)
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
    // A thinner coin gets no star, which would be an unreadable sliver; the test also keeps a zero
    // squeeze away from cairo_scale, where it would put the context into an error state.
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

void Jewel(Canvas& c, double cx, double cy, double r, double turn)
{
    cairo_t* cr = c.Cr();
    auto body = [&](cairo_t* s)
    {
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
    // turn is an angle in radians whose sine is moved into 0 to 1. At glint 0 the sparkle has
    // radius 0.25 r and alpha 0.6, at 1 it has 0.55 r and full alpha, so it pulses but does not go
    // out.
    double glint = 0.5 + 0.5 * std::sin(turn);
    Sparkle(c, cx - r * 0.45, cy - r * 0.5, r * (0.25 + 0.3 * glint), WHITE.WithAlpha(0.6 + 0.4 * glint));
}

void KeyShape(Canvas& c, double cx, double cy, double size, double angle)
{
    cairo_t* cr = c.Cr();
    // Cairo transforms points as they are added, so the outline stays rotated after the restore.
    // The gradient is set outside the rotation and keeps its direction whatever the angle.
    auto shape = [&](cairo_t* s)
    {
        cairo_save(s);
        cairo_translate(s, cx, cy);
        cairo_rotate(s, angle);
        // The key spans from -12.5 to 13.4 units along its axis, so about 26 units make up size.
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
    // Bow, shaft and teeth overlap; the winding rule fills them as one piece, where even-odd would
    // leave gaps.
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
    // The tilt holds for all that follows up to the last restore. The sparkle comes after it and
    // is placed in unrotated coordinates.
    cairo_rotate(cr, -0.5);
    auto body = [&](cairo_t* s)
    {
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
    // The clip gives the straight stripes the rounded corners of the box. Each is 14 * u / 6 wide
    // plus 0.3, so neighbours overlap and no seam shows: u = 1 gives about 2.63.
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i)
    {
        cairo_rectangle(cr, -7 * u + i * 14 * u / 6, -5 * u, 14 * u / 6 + 0.3, 10 * u);
        c.SetColor(Hex(stripes[i]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The stripes have covered the inner half of the box's outline, so it is drawn once more on
    // top.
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
    auto shape = [&](cairo_t* s)
    {
        for (int k = 0; k < (theDouble ? 2 : 1); ++k)
        {
            // A double arrow is two heads set 4 units to either side of the centre, the rear one
            // first. Their shafts end 5 units behind the base of the head instead of 11, which
            // keeps the pair compact.
            double ox = theDouble ? (k ? 4 : -4) * u * dir : 0;
            cairo_save(s);
            cairo_translate(s, cx + ox, cy);
            // The arrow is described pointing right, and a dir of -1 mirrors it. Zero is not
            // allowed, as Cairo cannot invert such a scale.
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
    // The two halves of a double arrow overlap, and both run the same way round even when
    // mirrored, so the winding rule joins them.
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
    // Both arrows are laid down in ink first and in colour second. Finishing each arrow in turn
    // would let the ink of the second cover the colour of the first.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 2; ++k)
        {
            // Each arc covers half a turn less 0.7 radians, about 140 degrees, which leaves room
            // for the arrowheads: k = 0 runs from 0.35 to 2.79.
            double a0 = k * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1);
            c.SetColor(pass == 0 ? INK : (k ? Hex(0x4CD964) : Hex(0xFF8A1A)));
            cairo_set_line_width(cr, pass == 0 ? size * 0.22 : size * 0.13);
            cairo_stroke(cr);
            double hx = cx + std::cos(a1) * r, hy = cy + std::sin(a1) * r;
            // (tx, ty) points along the arc in the direction of travel and (nx, ny) outwards from
            // the centre. The head's tip lies h ahead of the arc's end, and its base is 2 * h
            // wide.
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

void LetterBadge(Canvas& c, double cx, double cy, double size, const BonusLetter& theLetter)
{
    const Rgb& col = theLetter.Colour;
    cairo_t* cr = c.Cr();
    double r = size * 0.46;
    c.Shadow([&](cairo_t* s) { cairo_arc(s, cx, cy, r, 0, TAU); }, size * 0.06, size * 0.04, size * 0.06);
    cairo_arc(cr, cx, cy, r, 0, TAU);
    c.SetBall(cx, cy, r, col.Scaled(1.6), col);
    c.FillOutlined(col.Scaled(0.45), std::max(1.0, size * 0.05));
    cairo_new_path(cr);
    c.Text(theLetter.Text, cx, cy + size * 0.02, size * 0.62, WHITE, col.Scaled(0.35),
           std::max(1.0, size * 0.045));
    c.Gloss(cx - r * 0.2, cy - r * 0.55, r * 0.55, r * 0.22, 0.55);
}

void Padlock(Canvas& c, double cx, double cy, double size)
{
    cairo_t* cr = c.Cr();
    double u = size / 32.0;
    cairo_new_path(cr);
    // From pi to a full turn the arc passes over the top. The left leg is a separate figure, and
    // both legs end 3 units below the upper edge of the body, which is drawn later and hides their
    // ends.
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
    // The ball comes after cap and fuse, so that it hides the lower end of the cap.
    cairo_arc(cr, cx, cy, r, 0, TAU);
    c.SetBall(cx, cy, r, Hex(0x7A8096), Hex(0x1C1E28));
    c.FillOutlined(Hex(0x0E0F16), std::max(1.0, r * 0.07));
    cairo_new_path(cr);
    c.Gloss(cx - r * 0.3, cy - r * 0.5, r * 0.4, r * 0.2, 0.7);
    // The spark sits at the end of the fuse and reaches about 1.72 r above the centre, so the
    // caller has to leave more room at the top than r.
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
        // lift swings from 1 at phase 0 to 0.1 at phase 0.5 and back, so the flapping loops. The
        // radius grows with the height of the wing's centre, so the lower end stays 1 below cy
        // while the tip moves: with u = 1, between 19 and 2.8 above cy.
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
    // The body path serves as the clip, which trims the two stripes to its curve; the restore
    // frees the canvas for the head and antennae, which reach outside it.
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
    // No colour is set here: the antennae use the INK left from the pupil.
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
    // The square root makes the cloud burst open and then slow down: 0.25 at the start, 0.575 at a
    // quarter of the time, 0.9 at the end.
    double grow = 0.25 + 0.65 * std::sqrt(t);
    // Full strength for the first half, then a steady fall to 0.05 at phase 1.
    double alpha = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 1.9;
    // A fresh Dice with the same seed in each cel repeats the same jitter, so a puff drifts along
    // a steady line instead of jumping. Callers must keep theSeed constant within one animation.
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
    c.SoftShape([&](cairo_t* s) { Star(s, cx, cy, r, r * 0.62, 10, t); }, Hex(0xFF7A1A, 0.8 * alpha),
                R * 0.12);
    Star(cr, cx, cy, r * 0.9, r * 0.55, 10, t);
    c.SetBall(cx, cy, r, Hex(0xFFFBD0, alpha), Hex(0xFF5A0A, alpha));
    cairo_fill(cr);
    Star(cr, cx, cy, r * 0.5, r * 0.3, 8, -t);
    c.SetColor(Hex(0xFFFFF0, alpha));
    cairo_fill(cr);
    // The fixed seed keeps each piece of debris on its own line through all cels; only t moves it,
    // from 0.2 R to 0.95 R.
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
    // s rises from 0 to 1 and falls back. The sparkle does not vanish at the ends: for a cel 40
    // wide it goes from radius 5 to 19 and back, with alpha between 0.3 and 1.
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
    // Pressing turns the gradient round: raised, the light is at the top (1.35 over 0.8); pressed,
    // the bottom is lighter (1.1 under 0.85). Shadow and gloss are left out as well, so the plaque
    // looks sunk.
    Rgb top = pressed ? base.Scaled(0.85) : base.Scaled(1.35),
        bottom = pressed ? base.Scaled(1.1) : base.Scaled(0.8);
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
    // From here the leaf's base is the origin and its length runs along x, so callers pass the
    // point where it is attached, not its middle.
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
                // Needles get shorter towards the tip: 0.18 of len sideways for i = 1, 0.07 for i
                // = 8. The last ones end at 0.96 of len, so the twig stays within its length.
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
    // The seed rests on variant and theme alone, so the shaded copy of a cel gets the very same
    // leaves as the plain one. Index 5 gives variant 1, the same cluster as index 1.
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
        // ATOP tints what is already drawn and leaves its alpha alone, so the grey does not fill
        // the transparent corners. The save and restore keep the operator from leaking into later
        // drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        c.SetColor(Hex(0x7A8A80, 0.55));
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void Tooltip(Canvas& c, const Cel& cel, bool right, bool bottom)
{
    // The balloon is drawn in nine parts: the corner thirds keep their size
    // and the rest stretches. So the tail, which points at the mouse from
    // the tail corner, stays inside its corner third, the body's rounded
    // corners inside theirs, and the middle is plain body where text goes.
    cairo_t* cr = c.Cr();
    // The smaller side sets third: 60 x 60 gives 20 and a corner radius of 13. Cels need more than
    // 21 on the shorter side, or the radius third - m - 2 is not positive.
    const double w = cel.w, h = cel.h, third = std::min(w, h) / 3, m = 5;
    // The tail is described for the top left corner, and these two flip the coordinates to reach
    // the other three.
    auto px = [&](double x) { return right ? w - x : x; };
    auto py = [&](double y) { return bottom ? h - y : y; };
    auto body = [&] { RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, third - m - 2); };
    auto tail = [&]
    {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, px(2), py(2));
        // The tail's base lies 1 pixel inside the body's edge, so the two fills overlap without a
        // gap.
        cairo_line_to(cr, px(third - 2), py(m + 1));
        cairo_line_to(cr, px(m + 1), py(third - 2));
        cairo_close_path(cr);
    };
    // The outline of body and tail together: a wide stroke whose inner half
    // the fills below cover, so no line runs between the two.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    body();
    tail();
    c.SetColor(Hex(0xB08A3A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Stroking used up the path, so both shapes are traced again. They share one gradient over the
    // full height, which makes their colours match where they meet.
    body();
    c.SetVertical(0, h, Hex(0xFFFDF2), Hex(0xFFF0C8));
    cairo_fill(cr);
    tail();
    c.SetVertical(0, h, Hex(0xFFFDF2), Hex(0xFFF0C8));
    cairo_fill(cr);
}

void WindowButton(Canvas& c, const Cel& cel, char glyph, bool pressed)
{
    cairo_t* cr = c.Cr();
    Rgb base = glyph == 'x' ? Hex(0xF0605A) : Hex(0x6CB8F0);
    RoundedRect(cr, 1, 1, cel.w - 2, cel.h - 2, 6);
    c.SetVertical(0, cel.h, pressed ? base.Scaled(0.8) : base.Scaled(1.3),
                  pressed ? base : base.Scaled(0.75));
    c.FillOutlined(base.Scaled(0.4), 1.5);
    cairo_new_path(cr);
    double cx = cel.w / 2, cy = cel.h / 2 + (pressed ? 1 : 0);
    // Any glyph other than 'x' and '_' gets the rectangle. The branches only add to the path; the
    // stroke below is shared.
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
} // namespace Rada::Art
