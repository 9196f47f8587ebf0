// The art of the game screen: lock bar, keys, bombs, bees, bonus icons and
// flyers, lasers, and the themed game scenery and foreground.
#include "ArtPainters.h"
#include "ArtPictures.h"
#include "ArtScenery.h"
#include "ArtShapes.h"
#include "Palette.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Rada::Art
{
// Registers a painter for each image of the game screen, to be run later with a canvas, its
// resource entry and a theme. Shared pieces ignore the theme, while the scenery passes it on or
// takes colours from its palette. Pictures with several cels go through Sheet, and their inner
// lambdas derive the motion from the cel's index, phase or cycle alone, so a cel doesn't depend on
// the one drawn before it. Within a picture later shapes cover earlier ones, so glows come first
// and details last.
void AddGamePainters(PainterTable& m)
{
    // The game screen's shared pieces.
    auto lockBar = [](Canvas& c, int mode)
    {
        cairo_t* cr = c.Cr();
        double w = c.Width(), h = c.Height();
        // The radius is half the height of the inset bar, h - 4, which makes both ends full half
        // circles.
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
            // The glow builds its own outline inside SoftShape, so the bar path made above is
            // dropped here. Otherwise it would stay on the canvas and join whatever is filled or
            // stroked next.
            cairo_new_path(cr);
            c.SoftShape([&](cairo_t* s) { RoundedRect(s, 4, 4, w - 8, h - 8, h / 2 - 4); },
                        Hex(0xFFF0A0, 0.9), 4);
        }
        // Back and fore draw the padlock at the same spot, so it stays in place when one picture
        // lies over the other. The glow leaves it out.
        if (mode != 2)
            Padlock(c, 22, h / 2 - 2, 26);
    };
    // The three painters each hold a copy of lockBar, because the local lambda is gone once this
    // function returns.
    m["GAME_LOCK_BAR_BACK"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 0); };
    m["GAME_LOCK_BAR_FORE"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 1); };
    m["GAME_LOCK_BAR_GLOW"] = [lockBar](Canvas& c, const ResourceEntry&, Theme) { lockBar(c, 2); };
    m["GAME_KEY_RING"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              {
                  // Cel n shows a ring holding n keys.
                  cairo_t* cr = cc.Cr();
                  double cx = cel.w / 2, cy = cel.h * 0.34;
                  cairo_arc(cr, cx, cy, cel.w * 0.2, 0, TAU);
                  cc.SetColor(Hex(0x5A5F6E));
                  cairo_set_line_width(cr, 4);
                  // Stroking with preserve keeps the circle for the second, thinner stroke. The
                  // light line, 2 wide, lies inside the dark one, 4 wide, and leaves a dark edge
                  // of one pixel on both sides.
                  cairo_stroke_preserve(cr);
                  cc.SetColor(Hex(0xD8DCE6));
                  cairo_set_line_width(cr, 2);
                  cairo_stroke(cr);
                  for (int k = 0; k < cel.index; ++k)
                  {
                      // The keys fan out evenly around straight down, which is M_PI / 2 with y
                      // pointing down, 0.45 radians apart. One key hangs straight; two lie 0.225
                      // to either side; three lie at -0.45, 0 and 0.45. Dividing by 2.0 keeps the
                      // half steps that even counts need.
                      double a = M_PI / 2 + (k - (cel.index - 1) / 2.0) * 0.45;
                      // This point lies on the ring, so the factor 0.2 has to match the radius of
                      // the circle above. The key is then placed 12 pixels further out along the
                      // same angle and turned with it.
                      double kx = cx + std::cos(a) * cel.w * 0.2, ky = cy + std::sin(a) * cel.w * 0.2;
                      KeyShape(cc, kx + std::cos(a) * 12, ky + std::sin(a) * 12, 24, a + M_PI);
                  }
              });
    };
    m["GAME_KEY_FLY"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        c.SoftShape([&](cairo_t* s) { cairo_arc(s, 20, 20, 14, 0, TAU); }, Hex(0xFFF2A0, 0.7), 6);
        KeyShape(c, 20, 20, 32);
    };
    m["GAME_FLOWER_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme)
    { Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xE8E8F0), 7, 3); }); };
    m["GAME_BOMB"] = [](Canvas& c, const ResourceEntry&, Theme) { BombBody(c, 20, 23, 15); };
    m["GAME_BOMB_EYES"] = [](Canvas& c, const ResourceEntry&, Theme) { Eyes(c, 8, 4.5, 9, 3.3, 3.2, true); };
    m["GAME_BOMB_EXPLODE"] = [](Canvas& c, const ResourceEntry& e, Theme) { Sheet(c, e, Explosion); };
    m["GAME_LOCK"] = [](Canvas& c, const ResourceEntry&, Theme) { Padlock(c, 14, 14, 30); };
    m["GAME_LOCK_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme)
    { Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFE27A), 6, 9); }); };
    m["GAME_SUN_ZZZ"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              {
                  // Three Zs rising and growing one after another.
                  for (int k = 0; k < 3; ++k)
                  {
                      // Each z starts 0.3 behind the one before. At phase 0 the first is already
                      // at 0.15, the second appears after phase 0.09 and the third after 0.28;
                      // they are complete at about 0.53, 0.72 and 0.91.
                      double t = 0.15 + cel.Phase() * 1.6 - k * 0.3;
                      if (t <= 0)
                          continue;
                      // Without this limit an early z would go on growing and rising while the
                      // later ones catch up.
                      t = std::min(t, 1.0);
                      double size = 10 + k * 5;
                      // While t goes to 1 the letter grows from half to full size, fades in and
                      // rises 6 pixels. The full sizes are 10, 15 and 20, each z standing 13 to
                      // the right of the last and 15 above it.
                      cc.Text("z", 12 + k * 13, cel.h - 10 - k * 15 - t * 6, size * (0.5 + 0.5 * t),
                              Hex(0xFFFFFF, t), Hex(0x4A6AA8, t), 1.5);
                  }
              });
    };
    m["GAME_BEE_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme)
    { Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFE14D), 6, 5); }); };
    m["GAME_BONUS_COIN_FLY"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel) {
                  // The cosine squeezes the coin's width to look like a spin. It is full at cycle
                  // 0, edge-on at 0.5 and full again at 1, so the cels loop after half a turn; the
                  // floor of 0.15 keeps the edge-on coin visible.
                  Coin(cc, cel.w / 2, cel.h / 2, cel.h * 0.4,
                       std::max(0.15, std::abs(std::cos(cel.Cycle() * M_PI))));
              });
    };
    m["GAME_BONUS_JEWEL_FLY"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        // The jewel's angle goes through a whole turn per cycle, so the end of the cycle meets its
        // beginning.
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              { Jewel(cc, cel.w / 2, cel.h / 2, cel.h * 0.4, cel.Cycle() * TAU); });
    };
    // The bonus icons a flower carries on the board.
    struct BoardIcon
    {
        const char* Name;
        BonusArt Kind;
        // Set only for the LETTER kind and null for the others. The painter stores the pointer,
        // not the letter, so the letter must live as long as the table.
        const BonusLetter* Letter;
    };
    for (BoardIcon icon : {BoardIcon{"GAME_BONUS_COIN", BonusArt::COIN, nullptr},
                           BoardIcon{"GAME_BONUS_JEWEL", BonusArt::JEWEL, nullptr},
                           BoardIcon{"GAME_BONUS_KEY", BonusArt::KEY, nullptr},
                           BoardIcon{"GAME_BONUS_COLOR_CRACKER", BonusArt::COLOR_CRACKER, nullptr},
                           BoardIcon{"GAME_BONUS_LASER_LEFT", BonusArt::LASER_LEFT, nullptr},
                           BoardIcon{"GAME_BONUS_LASER_RIGHT", BonusArt::LASER_RIGHT, nullptr},
                           BoardIcon{"GAME_BONUS_SHUFFLE", BonusArt::SHUFFLE, nullptr},
                           BoardIcon{"GAME_BONUS_T", BonusArt::LETTER, &LETTER_T},
                           BoardIcon{"GAME_BONUS_O", BonusArt::LETTER, &LETTER_O},
                           BoardIcon{"GAME_BONUS_M", BonusArt::LETTER, &LETTER_M},
                           BoardIcon{"GAME_BONUS_A", BonusArt::LETTER, &LETTER_A},
                           BoardIcon{"GAME_BONUS_FORCE_LEFT", BonusArt::FORCE_LEFT, nullptr},
                           BoardIcon{"GAME_BONUS_FORCE_RIGHT", BonusArt::FORCE_RIGHT, nullptr}})
        m[icon.Name] = [icon](Canvas& c, const ResourceEntry&, Theme)
        { BonusIcon(c, icon.Kind, c.Width() / 2.0, c.Height() / 2.0, c.Width(), icon.Letter); };
    m["GAME_BONUS_TIMER"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              {
                  // Cel 0 is a full ring; later cels show less of it as time runs out.
                  cairo_t* cr = cc.Cr();
                  // The margin of 3 holds the outer half of the 4-pixel track, with one pixel to
                  // spare.
                  double cx = cel.w / 2, cy = cel.h / 2, r = cel.w / 2 - 3;
                  cairo_arc(cr, cx, cy, r, 0, TAU);
                  cc.SetColor(Hex(0xFFFFFF, 0.35));
                  cairo_set_line_width(cr, 4);
                  cairo_stroke(cr);
                  double left = 1.0 - cel.Phase();
                  if (left > 0)
                  {
                      // What is left is measured clockwise from twelve o'clock, so the gap opens
                      // to the left of the top and grows backwards. At phase 0.25 the arc ends at
                      // nine o'clock and the upper left quarter is empty. The colour moves from
                      // yellow to red by the same phase.
                      cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + TAU * left);
                      cc.SetColor(Hex(0xFFE14D).Mix(Hex(0xFF4A3A), cel.Phase()));
                      cairo_set_line_width(cr, 3.5);
                      cairo_stroke(cr);
                  }
              });
    };
    m["GAME_BONUS_POOF"] = [](Canvas& c, const ResourceEntry& e, Theme)
    { Sheet(c, e, [](Canvas& cc, const Cel& cel) { Puff(cc, cel, Hex(0xFFD23A), 8, 13); }); };
    m["GAME_LASER_BOLT"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              {
                  // The pulse swings between 0.5 and 1 once per cycle, so the glow's radius goes
                  // from 7.5 to 15.
                  double cx = cel.w / 2, cy = cel.h / 2, pulse = 0.75 + 0.25 * std::sin(cel.Cycle() * TAU);
                  cc.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, cy, 15 * pulse, 0, TAU); },
                               Hex(0xFF3A6A, 0.8), 8);
                  // The star's tips shrink to 7 at the lowest pulse, still outside its inner
                  // radius of 6. Half a turn brings eight points back onto themselves, so the loop
                  // has no jump.
                  Star(cc.Cr(), cx, cy, 14 * pulse, 6, 8, cel.Cycle() * M_PI);
                  cc.SetBall(cx, cy, 14, Hex(0xFFFFFF), Hex(0xFF4A7A));
                  cairo_fill(cc.Cr());
                  cairo_arc(cc.Cr(), cx, cy, 5, 0, TAU);
                  cc.SetColor(WHITE);
                  cairo_fill(cc.Cr());
              });
    };
    m["GAME_LASER_GLITTER"] = [](Canvas& c, const ResourceEntry& e, Theme)
    { Sheet(c, e, [](Canvas& cc, const Cel& cel) { Glitter(cc, cel, Hex(0xFF8AB0)); }); };
    // The table name is built from the letter's own text, so a change to that text also changes
    // which image this painter serves.
    for (const BonusLetter* letter : {&LETTER_T, &LETTER_O, &LETTER_M, &LETTER_A})
        m[std::string("GAME_FLYER_") + letter->Text] = [letter](Canvas& c, const ResourceEntry&, Theme)
        {
            c.SoftShape([&](cairo_t* s) { cairo_arc(s, 20, 20, 17, 0, TAU); }, Hex(0xFFF2A0, 0.8), 5);
            LetterBadge(c, 20, 20, 34, *letter);
        };

    // Themed game scenery.
    m["GAME_AIR"] = [](Canvas& c, const ResourceEntry&, Theme t)
    { Landscape(c, t, 800, 600, 7 + int(t), true); };
    m["GAME_RAINBOW"] = [](Canvas& c, const ResourceEntry&, Theme t)
    {
        RainbowRing(c, t, c.Width() / 2.0, c.Height() / 2.0, 196, 246);
        // The game's rainbow rises out of the two clouds at the top, so it
        // fades out there and the clouds and their texts stay clear.
        FadeTop(c, c.Width() / 2.0, c.Height() / 2.0, 0.85, 0.12);
    };
    m["GAME_SUN"] = [](Canvas& c, const ResourceEntry&, Theme t) { SunFace(c, t); };
    m["GAME_SUN_IRIS"] = [](Canvas& c, const ResourceEntry&, Theme t) { Iris(c, t); };
    m["GAME_SUN_EYELIDS"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    { Sheet(c, e, [t](Canvas& cc, const Cel& cel) { Eyelids(cc, cel, t); }); };
    // There are 25 separate pictures, not cels of one sheet, so each step needs its own entry. The
    // steps run from 0 to 24, and the last one equals the 24 passed beside it.
    for (int step = 0; step < 25; ++step)
        m["GAME_SUN_BEAMS_" + std::to_string(step)] = [step](Canvas& c, const ResourceEntry&, Theme t)
        { SunBeams(c, t, step, 24, 0); };
    m["GAME_FLOWER"] = [](Canvas& c, const ResourceEntry&, Theme) { FlowerBody(c, 20, 20, 19.5); };
    m["GAME_FLOWER_EYES"] = [](Canvas& c, const ResourceEntry&, Theme) { Eyes(c, 7, 6, 7.4, 3.1, 4.3); };
    m["GAME_FLOWER_SYMBOLS"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        // The cel's index alone chooses the symbol, so the order of the cels in the sheet is the
        // order of the symbols.
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel) { FlowerSymbol(cc, cel.w / 2, cel.h / 2, cel.w, cel.index); });
    };
    m["GAME_JOKER_CAP"] = [](Canvas& c, const ResourceEntry&, Theme) { JokerCap(c, 0, 0, 1.0); };
    // The right cloud is the left one mirrored.
    for (auto [name, mirrored] : {std::pair{"GAME_CLOUD_LEFT", false}, std::pair{"GAME_CLOUD_RIGHT", true}})
        m[name] = [mirrored](Canvas& c, const ResourceEntry&, Theme t)
        {
            cairo_save(c.Cr());
            if (mirrored)
            {
                // Together these map x to width - x: on a canvas 100 wide, 6 lands on 94. The move
                // must come before the flip; the other way round the cloud would fall left of the
                // canvas.
                cairo_translate(c.Cr(), c.Width(), 0);
                cairo_scale(c.Cr(), -1, 1);
            }
            Cloud(c, 6, 4, c.Width() - 12, c.Height() - 10, PaletteFor(t), 5);
            cairo_restore(c.Cr());
        };
    m["GAME_EMITTER"] = [](Canvas& c, const ResourceEntry&, Theme t) { Emitter(c, t); };
    m["GAME_FOREGROUND_RIGHT"] = [](Canvas& c, const ResourceEntry&, Theme t) { GameForegroundRight(c, t); };
    m["GAME_FOREGROUND_BOTTOM"] = [](Canvas& c, const ResourceEntry&, Theme t)
    { GameForegroundBottom(c, t); };
    m["GAME_BEE"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    {
        Sheet(c, e,
              [t](Canvas& cc, const Cel& cel)
              {
                  Bee(cc, cel.w / 2 + 2, cel.h / 2 + 2, 38, cel.Cycle());
                  if (t == Theme::WINTER)
                  {
                      // A woolly hat against the cold.
                      cairo_t* cr = cc.Cr();
                      // The hat sits at a fixed offset from the bee's centre, with 12 / 40 of the
                      // bee's size, 38, to the left: 11.4 pixels. If the bee is moved or resized
                      // in the call above, these numbers have to follow.
                      double hx = cel.w / 2 + 2 - 12 * 38 / 40.0, hy = cel.h / 2 + 2 - 5;
                      // From M_PI to TAU the arc is the upper half of the circle, and the fill
                      // closes it with a flat brim.
                      cairo_arc(cr, hx, hy, 5, M_PI, TAU);
                      cc.SetColor(Hex(0xE0443C));
                      cairo_fill(cr);
                      cairo_arc(cr, hx, hy - 6, 2.2, 0, TAU);
                      cc.SetColor(WHITE);
                      cairo_fill(cr);
                  }
              });
    };
    m["GAME_LANTERN"] = [](Canvas& c, const ResourceEntry& e, Theme)
    {
        Sheet(c, e,
              [](Canvas& cc, const Cel& cel)
              {
                  cairo_t* cr = cc.Cr();
                  // For a phase from 0 to 1 the glow goes from 0.6 to 1. It drives the light's
                  // opacity, 0.48 to 0.8, the tint of the glass and the height of the flame.
                  double cx = cel.w / 2, glow = 0.6 + 0.4 * cel.Phase();
                  cc.SoftShape([&](cairo_t* s) { cairo_arc(s, cx, 38, 18, 0, TAU); },
                               Hex(0xFFD27A, 0.8 * glow), 10);
                  cairo_arc(cr, cx, 10, 5, M_PI, TAU);
                  cc.SetColor(Hex(0x3A3A48));
                  cairo_set_line_width(cr, 2);
                  cairo_stroke(cr);
                  // The two caps share one path and one fill. They end at 20 and begin at 54,
                  // which is just where the glass drawn next starts and stops.
                  RoundedRect(cr, cx - 12, 14, 24, 6, 2);
                  RoundedRect(cr, cx - 12, 54, 24, 6, 2);
                  cc.SetColor(Hex(0x3A3A48));
                  cairo_fill(cr);
                  cairo_rectangle(cr, cx - 10, 20, 20, 34);
                  cc.SetBall(cx, 38, 16, Hex(0xFFFBE0).Mix(Hex(0xFFFFFF), glow), Hex(0xFFB23A));
                  cc.FillOutlined(Hex(0x3A3A48), 2);
                  cairo_new_path(cr);
                  cairo_move_to(cr, cx, 44);
                  // One curve climbs the left side to the tip and the next comes down the right
                  // side to the start. The tip rises with the glow, from y 25.6 at 0.6 to 24 at
                  // full, while the base stays at 44.
                  cairo_curve_to(cr, cx - 5, 38, cx, 30 - 4 * glow, cx, 28 - 4 * glow);
                  cairo_curve_to(cr, cx, 32, cx + 5, 38, cx, 44);
                  cc.SetColor(Hex(0xFF7A1A));
                  cairo_fill(cr);
              });
    };
    m["GAME_CARROT"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        // Points left: its thick end sits on the snowman's face.
        cairo_move_to(cr, 2, 9);
        cairo_curve_to(cr, 14, 4, 30, 2, 38, 4);
        cairo_line_to(cr, 38, 13);
        cairo_curve_to(cr, 30, 14, 14, 12, 2, 9);
        c.SetVertical(2, 14, Hex(0xFFB04A), Hex(0xE0600A));
        c.FillOutlined(Hex(0x8A3A06), 1.2);
        // The path is emptied so that the last stroke draws only the grooves and doesn't trace the
        // carrot's outline again in their thin colour.
        cairo_new_path(cr);
        // Three short slanted grooves begin at x 14, 21 and 28, each 2 pixels further right at its
        // lower end.
        for (int i = 0; i < 3; ++i)
        {
            cairo_move_to(cr, 14 + i * 7, 6 + i * 0.3);
            cairo_line_to(cr, 16 + i * 7, 10);
        }
        c.SetColor(Hex(0xB04A06, 0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    m["GAME_PIPE"] = [](Canvas& c, const ResourceEntry&, Theme)
    {
        cairo_t* cr = c.Cr();
        // The stem goes first so that the bowl, which starts at x 16, hides its end at 18, 16 and
        // the two look joined.
        cairo_move_to(cr, 2, 20);
        cairo_curve_to(cr, 10, 22, 14, 20, 18, 16);
        c.SetColor(Hex(0x5A3A1A));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        RoundedRect(cr, 16, 8, 11, 13, 3);
        c.SetVertical(8, 21, Hex(0xB07A4A), Hex(0x6A3A1A));
        c.FillOutlined(Hex(0x3A200A), 1.2);
        cairo_new_path(cr);
        // The puff of smoke spans y 1 to 9 and so dips just below the bowl's rim at 8, which makes
        // it seem to rise out of the bowl.
        c.SoftShape([](cairo_t* s) { cairo_arc(s, 22, 5, 4, 0, TAU); }, Hex(0xFFFFFF, 0.6), 3);
    };
}
} // namespace Rada::Art
