// The art of the title and menu screens: title background, loading bar,
// logo, credits, and the themed menu scenery.
#include "ArtPainters.h"
#include "ArtPictures.h"
#include "ArtScenery.h"
#include "ArtShapes.h"
#include <cmath>

namespace Rada::Art
{
void AddMenuPainters(PainterTable& m)
{
    m["CREDITS"] = [](Canvas& c, const ResourceEntry&, Theme) { Credits(c); };
    m["TITLESCREEN_BACKGROUND"] = [](Canvas& c, const ResourceEntry&, Theme) { TitleBackground(c); };
    m["TITLESCREEN_LOADING_BAR"] = [](Canvas& c, const ResourceEntry&, Theme) { LoadingBar(c); };
    m["MENU_LOGO"] = [](Canvas& c, const ResourceEntry&, Theme) { Logo(c); };
    // Themed menu scenery.
    m["MENU_AIR"] = [](Canvas& c, const ResourceEntry&, Theme t)
    { Landscape(c, t, 800, 600, 61 + int(t), false); };
    m["MENU_RAINBOW"] = [](Canvas& c, const ResourceEntry&, Theme t)
    { RainbowRing(c, t, c.Width() / 2.0, c.Height() / 2.0, 196, 246); };
    m["MENU_SUN"] = [](Canvas& c, const ResourceEntry&, Theme t) { SunFace(c, t); };
    m["MENU_SUN_BEAMS"] = [](Canvas& c, const ResourceEntry&, Theme t) { SunBeams(c, t, 16, 16, 0); };
    m["MENU_SUN_IRIS"] = [](Canvas& c, const ResourceEntry&, Theme t) { Iris(c, t); };
    m["MENU_SUN_EYELIDS"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    { Sheet(c, e, [t](Canvas& cc, const Cel& cel) { Eyelids(cc, cel, t); }); };
    m["MENU_FLOWER"] = [](Canvas& c, const ResourceEntry& e, Theme t)
    {
        Sheet(c, e,
              [t](Canvas& cc, const Cel& cel)
              {
                  // A big flower that sways and turns while the mouse is over it.
                  double sway = std::sin(cel.Phase() * M_PI) * 0.35;
                  double r = cel.w / 2 - 4, cx = cel.w / 2, cy = cel.h / 2;
                  FlowerBody(cc, cx, cy, r * (1 - 0.04 * std::sin(cel.Phase() * M_PI)), sway);
                  // The game tints the whole flower, so themed details are shapes only.
                  if (t == Theme::BONUS)
                      Sparkle(cc, cx + r * 0.55, cy - r * 0.6, r * 0.18 * (1 + cel.Phase()), Hex(0xFFF2B0));
              });
    };
}
} // namespace Rada::Art
