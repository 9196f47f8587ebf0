/*
 * Composes the larger pictures from cairo paths and the shared shape helpers. The functions mostly
 * stand alone, but all draw through the canvas's one cairo context, so the current path, clip,
 * operator and transform carry over from one step to the next. The usual round is to build a path,
 * set a colour, fill or stroke, and clear the path before the next shape; changes of clip,
 * operator or transform sit between cairo_save and cairo_restore. Later shapes cover earlier ones,
 * so the drawing order is part of each picture. Some layouts follow the canvas size, while others
 * use fixed pixel positions that suit one size only.
 */
#include "ArtPictures.h"
#include "ArtScenery.h"
#include "Palette.h"
#include <algorithm>
#include <cmath>

namespace Rada::Art
{
// The arch keeps 8 pixels from the sides and the opening 24, so the canvas must be wider than 48
// for the opening's radius, w / 2 - 24, to stay positive. The ornaments use fixed steps across the
// top and do not stretch with the width.
void Emitter(Canvas& c, Theme theme)
{
    const Palette& p = PaletteFor(theme);
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    auto arch = [&](cairo_t* s)
    {
        cairo_move_to(s, 8, h - 4);
        cairo_line_to(s, 8, h * 0.45);
        // With y pointing down, the angles from pi to two pi run over the top. The radius w / 2 -
        // 8 makes the arc start where the left side ends and finish at w - 8, where the right side
        // begins.
        cairo_arc(s, w / 2, h * 0.45, w / 2 - 8, M_PI, TAU);
        cairo_line_to(s, w - 8, h - 4);
        cairo_close_path(s);
    };
    c.Shadow(arch, 3, 0, 2);
    arch(cr);
    Rgb stone = theme == Theme::WINTER  ? Hex(0xE8F4FF)
                : theme == Theme::BONUS ? Hex(0x8E5AC8)
                                        : Hex(0xA8743E);
    c.SetBall(w / 2, h / 2, w / 2, stone.Scaled(1.3), stone.Scaled(0.75));
    c.FillOutlined(stone.Scaled(0.45), 2);
    // Drops what is left of the arch's outline, which would otherwise be filled again together
    // with the opening.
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
        // Snow along the arch's own curve, with the same centre and radius, so the thick line
        // straddles the edge. It runs from 183.6 to 356.4 degrees, stopping just short of the
        // straight sides.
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
        // A fan of leaves: i - 2.5 runs from -2.5 to 2.5, so they spread 35 pixels to either side
        // of the middle, sink from y 10 to y 18 at the ends, and lean up to 1 radian away from
        // upright.
        for (int i = 0; i < 6; ++i)
            Leaf(c, w / 2 + (i - 2.5) * 14, 8 + std::abs(i - 2.5) * 4, 13, -M_PI / 2 + (i - 2.5) * 0.4,
                 p.leaf, theme);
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

// Paints ground, grass, meadow and then plaques, so that the plaques stay on top. The dip's x
// positions are fixed and only the last curve ends at w, so a much different width would distort
// the shape. At its lowest, at x 400, the edge reaches about y 93.5.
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
        // All blades go into one path and are stroked once, so crossing blades do not darken each
        // other despite the translucent colour.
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
    // Under the even-odd rule the area inside both rectangles counts as outside: x 400 is covered
    // twice and left out, x 100 once and kept. The meadow therefore grows only left of 230 and
    // right of 570, clear of the dip. The restore afterwards brings back both the clip and the
    // fill rule.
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
    // One Dice feeds the bark, the canopy and the berries or sparkles in turn, so adding or
    // removing a draw in an early loop can move everything placed after it.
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
    // Each ball is finished, snow cap included, before the next one, so later balls partly hide
    // earlier ones and their snow. Centres may lie above the top edge, where the canvas cuts the
    // balls off.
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
    // Berries in summer and sparkles in the bonus theme; winter takes its positions from the dice
    // but paints nothing here.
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
        // Each pair holds the height of a ball's lowest point relative to base, and its radius.
        // With h = 600 the base is 570 and the centres are 528, 476 and 438. The balls overlap by
        // 22 and 18 pixels, and going from the bottom up lets each one cover the top of the one
        // below.
        for (auto [dy, r] : {std::pair{0.0, 42.0}, std::pair{-62.0, 32.0}, std::pair{-108.0, 24.0}})
        {
            double cy = base - r + dy;
            c.Shadow([&](cairo_t* s) { cairo_arc(s, sx, cy, r, 0, TAU); }, 4, 2, 3, 0.2);
            cairo_arc(cr, sx, cy, r, 0, TAU);
            c.SetBall(sx, cy, r, Hex(0xFFFFFF), Hex(0xC8DCEF));
            c.FillOutlined(Hex(0x8AA8C8), 2);
            cairo_new_path(cr);
        }
        // The centre of the head, repeating the third pair above (-108 and 24). Eyes, scarf and
        // hat hang on it, so it must change together with that pair.
        double headY = base - 108 - 24;
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_arc(cr, sx + side * 8, headY - 5, 3, 0, TAU);
            c.SetColor(INK);
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i)
        {
            // base - 62 - 32 is the centre of the middle ball, from the second pair; the buttons
            // sit 16 above it, on it and 16 below.
            cairo_arc(cr, sx, base - 62 - 32 + (i - 1) * 16, 3.5, 0, TAU);
            c.SetColor(INK);
            cairo_fill(cr);
        }
        // Scarf and hat.
        RoundedRect(cr, sx - 26, headY + 16, 52, 10, 5);
        c.SetColor(Hex(0xE0443C));
        c.FillOutlined(Hex(0x7A1A14), 1.5);
        cairo_new_path(cr);
        // The crown ends at headY - 18 and the brim starts at headY - 22, so the two overlap and
        // are painted as one shape.
        RoundedRect(cr, sx - 22, headY - 40, 44, 22, 4);
        RoundedRect(cr, sx - 32, headY - 22, 64, 7, 3);
        c.SetColor(Hex(0x2A2A3A));
        c.FillOutlined(Hex(0x101018), 1.5);
    }
}

// Draws a plain flower, then multiplies the tint over slightly smaller petals so that the shading
// below still shows. A channel of 200 under a tint of 0x7A becomes about 96, and a white tint
// changes nothing. The overlay is not turned, so callers that draw a rotated flower repeat these
// steps with their own angle. Without the restore, everything drawn later would be multiplied too.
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
    // Keeps the letters' path for the outline stroked next; a plain cairo_fill would clear it and
    // leave nothing to stroke.
    cairo_fill_preserve(cr);
    c.SetColor(Hex(0x8A3A10));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    c.Text("deluxe", 600, 250, 48, Hex(0xFFFFFF), Hex(0xB04A7A), 3);
    // A row of six flowers under the title, from x 190 to 610, every second one 4 pixels lower.
    // The tint table needs one entry per flower.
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
    // The trough proper, 4 pixels inside the frame on every side. It must match the place where
    // the bar is shown.
    RoundedRect(cr, 105, 325, 590, 36, 17);
    c.SetColor(Hex(0x3A6A2A, 0.2));
    cairo_fill(cr);
}

void LoadingBar(Canvas& c)
{
    cairo_t* cr = c.Cr();
    double w = c.Width(), h = c.Height();
    // Inset by 1 so that the outline, 2 wide and centred on the path, stays within the canvas. The
    // corner radius is half the inset height, which makes the ends fully round.
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    c.SetVertical(0, h, Hex(0xB8F27A), Hex(0x3FA02A));
    c.FillOutlined(Hex(0x2A6A1A), 2);
    cairo_new_path(cr);
    // At a width of 590 this gives 13 flowers, the last at x 572 and reaching to 582. Another
    // width may cut the last one off at the edge.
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
    // Fixed measures are multiplied by k, while w is already in real pixels: a width of 660 gives
    // k = 2 and a title size of 144. The height is not read, so the canvas must be tall enough for
    // the flower, which reaches down to 132 * k.
    double w = c.Width(), k = w / 330.0;
    c.Shadow([w, k](cairo_t* s) { Canvas::TextPathOn(s, "Tomoma", w / 2, 56 * k, 72 * k); }, 5 * k, 3 * k,
             5 * k, 0.35);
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
    double h = c.Height();
    // The ring the credits game runs on: its centre lies 266 right of and 41
    // above the picture's corner, as the credits dialog places the track, and
    // its bands lie round the track's radius as on the game screen.
    const double cx = 266, cy = -41;
    // The centre is above the canvas, so only the lower part of the ring can show; straight below
    // the centre it spans y 155 to 205, with the title inside it.
    RainbowRing(c, Theme::SUMMER, cx, cy, 196, 246);
    c.Text("Tomoma deluxe", cx, 72, 40, Hex(0xFFF2A0), Hex(0x8A3A10), 3);
    for (int i = 0; i < 5; ++i)
    {
        double x = cx + (i - 2) * 70, y = h * 0.83;
        // The body and the tint overlay must get the same angle i, or the coloured petals would
        // not lie on the drawn ones.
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
    Bee(c, 46, h * 0.7, 48, 0.1);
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
    // Serves both scenes. Exchanging flowers 2 and 3 (blue and red) brings three reds together at
    // 0, 1 and 2, which is what the swap picture shows.
    static const unsigned tint[] = {0xFF7A7A, 0xFF7A7A, 0x7AC8FF, 0xFF7A7A, 0x8AE07A, 0x8AE07A};
    for (int i = 0; i < 6; ++i)
    {
        // Flowers stand 35 apart. In the chain picture the last three move 14 to the right, so
        // flowers 2 and 3 are at 96 and 145 instead of 96 and 131, which opens the gap.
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
            // Without a new sub-path, cairo_arc would draw a straight line from the end of the
            // previous arrowhead to the start of this arc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1);
            // Arrowhead at the end of each half turn.
            double hx = cx + std::cos(a1) * r, hy = cy + std::sin(a1) * r;
            // The direction of travel at the arc's end. Each barb starts 9 back along it and 6
            // outward or inward along the radius, so the head follows the curve.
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
            // At a width of 240 the left arrow runs from 30 to 98 and the right one from 210 to
            // 142. Adding side * 8 puts the barbs on the outer side, so both heads point to the
            // middle.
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
    // Translating before scaling keeps ox and oy in the caller's units. In the joker help picture
    // the middle tip, x 23, lands at 2.7 + 23 * 1.1 = 28, the flower's centre.
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    static const unsigned colours[] = {0xFF4D6A, 0xFFD23A, 0x3FA9F5};
    const double tips[3][2] = {{4, 4}, {23, 1.5}, {42, 4}};
    const double bases[3][2] = {{9, 20}, {17, 29}, {26, 37}};
    auto points = [&](cairo_t* s, int i)
    {
        double b0 = bases[i][0], b1 = bases[i][1], tx = tips[i][0], ty = tips[i][1];
        cairo_move_to(s, b0, 15);
        cairo_line_to(s, tx, ty);
        cairo_line_to(s, b1, 15);
        cairo_close_path(s);
    };
    // Points and band go into one path, so the cap casts a single shadow.
    c.Shadow(
        [&](cairo_t* s)
        {
            for (int i = 0; i < 3; ++i)
                points(s, i);
            RoundedRect(s, 7, 12, 32, 7, 3.5);
        },
        1.5, 0.5, 1.5, 0.3);
    // The bases overlap (9 to 20, 17 to 29, 26 to 37), so the middle point is drawn last to lie
    // over both outer ones. The band then hides the lower edges at y 15.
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

// Scales every icon from one size: at 30 the coin's radius is 12.6 and the jewel sits 1.2 below
// cy. The switch has no default, so a new BonusArt value draws nothing until it gets a case here.
void BonusIcon(Canvas& c, BonusArt theKind, double cx, double cy, double size, const BonusLetter* theLetter)
{
    switch (theKind)
    {
    case BonusArt::COIN:
        Coin(c, cx, cy, size * 0.42);
        break;
    case BonusArt::JEWEL:
        Jewel(c, cx, cy + size * 0.04, size * 0.44);
        break;
    case BonusArt::KEY:
        KeyShape(c, cx, cy, size);
        break;
    case BonusArt::COLOR_CRACKER:
        Cracker(c, cx, cy, size);
        break;
    case BonusArt::LASER_LEFT:
    case BonusArt::LASER_RIGHT:
        ArrowIcon(c, cx, cy, size, theKind == BonusArt::LASER_LEFT ? -1 : 1, Hex(0xFFF0F0), Hex(0xFF2A4A),
                  false);
        break;
    case BonusArt::FORCE_LEFT:
    case BonusArt::FORCE_RIGHT:
        ArrowIcon(c, cx, cy, size, theKind == BonusArt::FORCE_LEFT ? -1 : 1, Hex(0xE8FFE0), Hex(0x2AA83A),
                  true);
        break;
    case BonusArt::SHUFFLE:
        Shuffle(c, cx, cy, size);
        break;
    case BonusArt::LETTER:
        // A missing letter falls back to LETTER_A instead of dereferencing null.
        LetterBadge(c, cx, cy, size, theLetter != nullptr ? *theLetter : LETTER_A);
        break;
    }
}
} // namespace Rada::Art
