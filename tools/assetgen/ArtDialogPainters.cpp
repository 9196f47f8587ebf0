// The art of the dialogs: frames, rims, tooltips, loaders, window buttons,
// and the themed dialog widgets (buttons, sliders, check boxes, leaves).
#include "ArtPainters.h"
#include "ArtPictures.h"
#include "ArtShapes.h"
#include "Palette.h"
#include <cmath>
#include <string>
#include <utility>

namespace Rada::Art
{
// Registers a painter under each dialog image name; nothing is drawn here, only later when the
// table's user calls a painter with a canvas, its resource entry and a theme. Single pictures are
// drawn straight onto the canvas, while pictures made of several cels go through Sheet, which
// hands the inner lambda one cel at a time. Painters that leave the theme unnamed ignore the one
// passed in, and the themed ones look up their colours with PaletteFor when they run. The stored
// lambdas outlive this function, so they capture loop values by copy.
void AddDialogPainters(PainterTable& m)
{
    // Dialog frame and widgets shared by all themes.
    m["DIALOG_INSET"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        // Cairo centres a stroke on its path, so the inset of 1 leaves room for the outer half of
        // the 2-pixel outline. With no inset that half would be cut off at the canvas edge.
        RoundedRect(c.Cr(), 1, 1, c.Width() - 2, c.Height() - 2, 14);
        c.SetVertical(0, c.Height(), Hex(0xFFFDF4, 0.92), Hex(0xFFF4DA, 0.92));
        c.FillOutlined(Hex(0xC8A86A, 0.8), 2);
    };
    m["DIALOG_SELECT_BOX"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
        c.SetVertical(0, c.Height(), Hex(0xFFE27A, 0.8), Hex(0xFFB23A, 0.8));
        c.FillOutlined(Hex(0xC0701A), 2);
    };
    m["DIALOG_RIM"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        // The outline is 3 wide and reaches 1.5 pixels beyond the path, which still fits in the
        // inset of 2.
        RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
        c.SetColor(Hex(0xFFFFFF, 0.25));
        c.FillOutlined(Hex(0xA88A5A), 3);
    };
    m["DIALOG_RIM_HEADER"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        RoundedRect(c.Cr(), 2, 2, c.Width() - 4, c.Height() - 4, 10);
        c.SetVertical(0, c.Height(), Hex(0xFFF4C8, 0.9), Hex(0xF8E0A0, 0.6));
        c.FillOutlined(Hex(0xA88A5A), 3);
    };
    m["CHECKBOX_CHECKED"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        // The tick has fixed coordinates and doesn't scale with the canvas. It is a lambda because
        // cairo_stroke clears the path, so each pass has to build it again.
        auto tick = [](cairo_t* s)
        {
            cairo_move_to(s, 7, 18);
            cairo_line_to(s, 14, 26);
            cairo_line_to(s, 28, 6);
        };
        // The dark pass, 8 wide, goes first and the green one, 4.5 wide, covers its middle,
        // leaving a dark rim of 1.75 pixels on each side. In the reverse order the green would
        // vanish.
        for (int pass = 0; pass < 2; ++pass)
        {
            tick(cr);
            c.SetColor(pass ? Hex(0x4CD964) : Hex(0x1A5A2A));
            cairo_set_line_width(cr, pass ? 4.5 : 8);
            cairo_stroke(cr);
        }
    };
    // Tooltip frames by the corner their pointer sits at.
    struct TooltipCorner
    {
        const char* Name;
        bool Right, Bottom;
    };
    // The painter keeps its own copy of the corner, since the loop variable is gone by the time it
    // runs. The two flags say at which side and end the pointer sits: TOOLTIP_RT is right but not
    // bottom.
    for (TooltipCorner corner :
         {TooltipCorner{"TOOLTIP_LT", false, false}, TooltipCorner{"TOOLTIP_RT", true, false},
          TooltipCorner{"TOOLTIP_RB", true, true}, TooltipCorner{"TOOLTIP_LB", false, true}})
        m[corner.Name] = [corner](Canvas& c, const ResourceEntry& e, Theme)
        { Sheet(c, e, [&](Canvas& cc, const Cel& cel) { Tooltip(cc, cel, corner.Right, corner.Bottom); }); };
    // The loaders are shared dialog images, one per theme (not themed resources).
    for (auto [name, t] :
         {std::pair{"SUMMER_LOADER", Theme::SUMMER}, std::pair{"WINTER_LOADER", Theme::WINTER},
          std::pair{"BONUS_LOADER", Theme::BONUS}})
        m[name] = [t](Canvas& c, const ResourceEntry& e, Theme)
        {
            // The theme comes from the captured t, because the one passed to the painter says
            // nothing about which loader is wanted.
            const Palette& p = PaletteFor(t);
            Sheet(c, e,
                  [&](Canvas& cc, const Cel& cel)
                  {
                      // A ring that fills clockwise around the theme's emblem.
                      cairo_t* cr = cc.Cr();
                      double cx = cel.w / 2, cy = cel.h / 2, r = cel.w * 0.38;
                      cairo_arc(cr, cx, cy, r, 0, TAU);
                      cc.SetColor(Hex(0xFFFFFF, 0.35));
                      cairo_set_line_width(cr, 9);
                      cairo_stroke(cr);
                      // Angles grow clockwise on the canvas, as y points down, and -M_PI / 2 is
                      // twelve o'clock. The extra 0.02 shows a sliver of about 7 degrees even at
                      // phase 0; at phase 0.25 the arc covers 0.27 of a turn, about 97 degrees.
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
                          // Three full diameters, 60 degrees apart, make the six arms of a
                          // snowflake. They gather in one path and are stroked together after the
                          // loop.
                          for (int k = 0; k < 3; ++k)
                          {
                              cairo_move_to(cr, cx + std::cos(k * M_PI / 3) * r * 0.65,
                                            cy + std::sin(k * M_PI / 3) * r * 0.65);
                              cairo_line_to(cr, cx - std::cos(k * M_PI / 3) * r * 0.65,
                                            cy - std::sin(k * M_PI / 3) * r * 0.65);
                          }
                          cc.SetColor(Hex(0xFFFFFF));
                          cairo_set_line_width(cr, 5);
                          cairo_stroke(cr);
                          // The small six-pointed star is drawn last so that it covers the
                          // crossing of the arms.
                          Star(cr, cx, cy, r * 0.25, r * 0.12, 6);
                          cc.SetColor(p.accent);
                          cairo_fill(cr);
                      }
                      else
                          Sparkle(cc, cx, cy, r * 0.7, Hex(0xFFE48A));
                  });
        };
    // The window buttons by the glyph they show, normal and pressed.
    for (auto [name, glyph] :
         {std::pair{"CLOSE", 'x'}, std::pair{"MINIMIZE", '_'}, std::pair{"MAXIMIZE", 'o'}})
        for (bool down : {false, true})
            m[std::string(name) + "_BUTTON_" + (down ? "DOWN" : "NORMAL")] =
                [glyph, down](Canvas& c, const ResourceEntry& e, Theme)
            { Sheet(c, e, [&](Canvas& cc, const Cel& cel) { WindowButton(cc, cel, glyph, down); }); };
    m["LEVEL_CIRCLE"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        // Only the width is read, and r serves as both centre coordinates, so the picture needs a
        // square canvas to sit in its middle.
        double r = c.Width() / 2.0;
        c.Shadow([&](cairo_t* s) { cairo_arc(s, r, r, r - 5, 0, TAU); });
        PetalFlower(c.Cr(), r, r, r - 3, 10, (r - 3) * 0.22, 0);
        c.SetBall(r, r, r, Hex(0xFFF6C0), Hex(0xF0B030));
        c.FillOutlined(Hex(0x9A6010), 2);
        // An arc added to a path that still has a current point gets a straight line leading to
        // it, so the path is emptied before the inner disc.
        cairo_new_path(c.Cr());
        cairo_arc(c.Cr(), r, r, r * 0.62, 0, TAU);
        c.SetBall(r, r, r * 0.62, Hex(0xFFFFFF), Hex(0xFFE8A8));
        c.FillOutlined(Hex(0xC08020), 2);
    };
    // Themed dialog widgets.
    m["DIALOG_LEAVES"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    { Sheet(c, e, [t](Canvas& cc, const Cel& cel) { LeafCluster(cc, cel, t, cel.index >= 4); }); };
    // Wide and ordinary buttons share one painter, as the plaque takes its size from the canvas.
    // Only the pressed flag differs.
    for (auto [name, down] : {std::pair{"BUTTON_NORMAL", false}, std::pair{"BUTTON_DOWN", true},
                              std::pair{"BUTTON_WIDE_NORMAL", false}, std::pair{"BUTTON_WIDE_DOWN", true}})
        m[name] = [down](Canvas& c, const ResourceEntry&, Theme t)
        { Plaque(c, 0, 0, c.Width(), c.Height(), PaletteFor(t).accent, down); };
    for (const char* name :
         {"GAME_BUTTON1_DOWN", "GAME_BUTTON2_DOWN", "GAME_BUTTON3_DOWN", "GAME_BUTTON4_DOWN"})
        m[name] = [](Canvas& c, const ResourceEntry&, Theme t)
        { Plaque(c, 0, 0, c.Width(), c.Height(), PaletteFor(t).accent, true); };
    // The slider's knob and the check box, normal and pressed.
    for (auto [name, down] : {std::pair{"SLIDER_NORMAL", false}, std::pair{"SLIDER_DOWN", true}})
        m[name] = [down](Canvas& c, const ResourceEntry&, Theme t)
        {
            // The knob's centre is r + 3, which is half the width, with a margin of 3 around it: a
            // width of 40 gives radius 17 and centre 20.
            double r = c.Width() / 2.0 - 3;
            RoundButton(c, r + 3, r + 3, r, PaletteFor(t).accent, down);
        };
    for (auto [name, down] : {std::pair{"CHECKBOX_NORMAL", false}, std::pair{"CHECKBOX_DOWN", true}})
        m[name] = [down](Canvas& c, const ResourceEntry&, Theme t)
        {
            cairo_t* cr = c.Cr();
            RoundedRect(cr, 3, 3, c.Width() - 6, c.Height() - 6, 7);
            // The pressed box swaps the two ends of the gradient. Light at the top looks raised,
            // dark at the top looks sunken.
            c.SetVertical(0, c.Height(), down ? Hex(0xE8E0D0) : Hex(0xFFFFFF),
                          down ? Hex(0xFFFFFF) : Hex(0xE8E0D0));
            c.FillOutlined(PaletteFor(t).accentDark, 3);
        };
    m["SLIDER_BAR"] = [](Canvas& c, const ResourceEntry&, Theme t)
    {
        // Three parts of a third each: left cap, middle, right cap.
        cairo_t* cr = c.Cr();
        double w = c.Width(), h = c.Height(), s = w / 3;
        for (int part = 0; part < 3; ++part)
        {
            // A cairo clip can only shrink, so each part needs its own save and restore. Without
            // them the second third would be clipped against the first and nothing more would
            // show.
            cairo_save(cr);
            cairo_rectangle(cr, part * s, 0, s, h);
            cairo_clip(cr);
            // Each bar runs 20 pixels past its inner edges and the clip cuts it there, so rounded
            // ends show only at the outer caps and the middle can be stretched or repeated. With w
            // = 90 the parts span 2 to 50, 10 to 80 and 40 to 88, cut to 0 to 30, 30 to 60 and 60
            // to 90. The corner radius, h / 4, must stay below 20 for this to hold.
            double x0 = part == 0 ? 2 : part * s - 20, x1 = part == 2 ? w - 2 : (part + 1) * s + 20;
            RoundedRect(cr, x0, h * 0.25, x1 - x0, h * 0.5, h * 0.25);
            c.SetVertical(h * 0.25, h * 0.75, PaletteFor(t).accentDark.Scaled(0.7),
                          PaletteFor(t).accent.Scaled(1.3));
            c.FillOutlined(PaletteFor(t).accentDark.Scaled(0.5), 1.5);
            cairo_restore(cr);
        }
    };
    // The arrow buttons: which way the arrow points, and whether pressed.
    struct ArrowButton
    {
        const char* Name;
        bool Up, Pressed;
    };
    // In these names the first UP or DOWN is the arrow's direction and the last word is the state,
    // so BUTTON_DOWN_DOWN is the pressed arrow that points down.
    for (ArrowButton button :
         {ArrowButton{"BUTTON_DOWN_NORMAL", false, false}, ArrowButton{"BUTTON_DOWN_DOWN", false, true},
          ArrowButton{"BUTTON_UP_NORMAL", true, false}, ArrowButton{"BUTTON_UP_DOWN", true, true}})
        m[button.Name] = [button](Canvas& c, const ResourceEntry&, Theme t)
        {
            bool pressed = button.Pressed, up = button.Up;
            double r = c.Width() / 2.0 - 3;
            RoundButton(c, r + 3, r + 3, r, PaletteFor(t).accent, pressed);
            cairo_t* cr = c.Cr();
            // A pressed arrow moves down one pixel with the button. The sign d mirrors the arrow
            // about cy: with d = 1 the tip lies 5 below the centre and the ends 4 above, with d =
            // -1 the other way round.
            double cx = r + 3, cy = r + 3 + (pressed ? 1 : 0), d = up ? -1 : 1;
            cairo_move_to(cr, cx - 8, cy - 4 * d);
            cairo_line_to(cr, cx, cy + 5 * d);
            cairo_line_to(cr, cx + 8, cy - 4 * d);
            c.SetColor(WHITE);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        };
    m["GLITTER"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    { Sheet(c, e, [t](Canvas& cc, const Cel& cel) { Glitter(cc, cel, PaletteFor(t).glitter); }); };
}
} // namespace Rada::Art
