// The art of the help pages: the help pictures, flowers showing each bonus,
// the pointer, the finger and the background.
#include "ArtPainters.h"
#include "ArtPictures.h"
#include "ArtScenery.h"
#include "ArtShapes.h"
#include <cmath>

namespace Rada::Art
{
// Only fills the table; nothing is drawn until a stored painter is called.
// PainterTable::operator[] throws std::logic_error when a name is already taken, so each name here
// must differ from those that the other Add functions put in the same table. The painters ignore
// the theme and entry they are given.
void AddHelpPainters(PainterTable& m)
{
    // Help pictures.
    m["HELP_H07"] = [](Canvas& c, const ResourceEntry&, Theme) { HelpPicture(c, true); };
    m["HELP_H08"] = [](Canvas& c, const ResourceEntry&, Theme) { HelpPicture(c, false); };
    // Captured by value in the painters below, because this local is gone by the time they run.
    auto helpFlower = [](Canvas& c, const Rgb& tint) { TintedFlower(c, 28, 30, 22, tint); };
    m["HELP_JOKER"] = [helpFlower](Canvas& c, const ResourceEntry&, Theme)
    {
        helpFlower(c, WHITE);
        Eyes(c, 28, 29, 9, 3.2, 3.8);
        // The cap's box starts 3 units up and left of a flower 40 wide. This flower is 44 wide, so
        // the scale is 1.1 and the offset 3.3, which puts the box at (2.7, 4.7). The 40.0 matters:
        // 44 / 40 in integers would give 1.
        JokerCap(c, 28 - 22 - 3.3, 30 - 22 - 3.3, 44 / 40.0);
    };
    m["HELP_DOUBLE"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        FlowerBody(c, 28, 30, 22);
        for (int side = 0; side < 2; ++side)
        {
            // Side 0 tints x 0 to 28 red and side 1 tints 28 to 56 blue. A clip can only shrink,
            // so without the restore at the end of each pass the second half would be clipped away
            // entirely.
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
    m["HELP_BOMB"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        BombBody(c, 28, 32, 20);
        Eyes(c, 28, 32, 12, 4.2, 4.0, true);
    };
    m["HELP_LOCK"] = [helpFlower](Canvas& c, const ResourceEntry&, Theme)
    {
        helpFlower(c, Hex(0x8AE07A));
        Padlock(c, 28, 28, 34);
    };
    m["HELP_BEE"] = [](Canvas& c, const ResourceEntry&, Theme) { Bee(c, 30, 30, 48, 0.15); };
    // A yellow flower carrying each bonus icon.
    struct HelpIcon
    {
        const char* Name;
        BonusArt Kind;
        const BonusLetter* Letter;
    };
    // Each painter copies its icon, since the loop variable does not outlive the loop; of the
    // letter only the pointer is copied. A null letter is fine for kinds other than LETTER, where
    // BonusIcon does not read it.
    for (HelpIcon icon :
         {HelpIcon{"HELP_COIN", BonusArt::COIN, nullptr}, HelpIcon{"HELP_JEWEL", BonusArt::JEWEL, nullptr},
          HelpIcon{"HELP_COLOR_CRACKER", BonusArt::COLOR_CRACKER, nullptr},
          HelpIcon{"HELP_LASER_BOLT", BonusArt::LASER_RIGHT, nullptr},
          HelpIcon{"HELP_KEY", BonusArt::KEY, nullptr}, HelpIcon{"HELP_LETTER", BonusArt::LETTER, &LETTER_T},
          HelpIcon{"HELP_FORCE_LEFT", BonusArt::FORCE_LEFT, nullptr},
          HelpIcon{"HELP_FORCE_RIGHT", BonusArt::FORCE_RIGHT, nullptr}})
        m[icon.Name] = [helpFlower, icon](Canvas& c, const ResourceEntry&, Theme)
        {
            helpFlower(c, Hex(0xFFD04A));
            BonusIcon(c, icon.Kind, 28, 30, 30, icon.Letter);
        };
    m["HELP_POINTER"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        auto arrow = [](cairo_t* s)
        {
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
    m["HELP_FINGER"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        // A pointing glove: the finger tip at the top-left quarter.
        auto hand = [](cairo_t* s)
        {
            RoundedRect(s, 8, 2, 9, 24, 4.5);
            RoundedRect(s, 6, 18, 26, 22, 8);
        };
        c.Shadow(hand, 2, 2, 2);
        hand(cr);
        // Finger and palm overlap between y 18 and 26. The winding rule keeps that area filled,
        // where even-odd would cut a hole in it.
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
    m["HELP_BACKGROUND"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        Landscape(c, Theme::SUMMER, 800, 600, 51, false);
        cairo_rectangle(c.Cr(), 0, 0, 800, 600);
        // The white veil takes a quarter of each pixel, so a channel of 100 becomes about 139.
        c.SetColor(Hex(0xFFFFFF, 0.25));
        cairo_fill(c.Cr());
    };
}
} // namespace Rada::Art
