#include "AppIcon.h"
#include "ArtShapes.h"
#include <algorithm>
#include <filesystem>

namespace Rada
{
using namespace Art;

void PaintAppIcon(Canvas& c)
{
    // The flower's art is made for a 40 pixel ball; everything scales with it.
    const double k = std::min(c.Width(), c.Height()) / 40.0;
    const double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    FlowerBody(c, cx, cy, 19.5 * k);
    // The game tints the grey flower by multiplying; only the petals, not the shadow.
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    PetalFlower(cr, cx, cy, 19.5 * k * 0.94, 6, 19.5 * k * 0.36, 0);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    c.SetColor(Hex(0xFF4040));
    cairo_paint(cr);
    cairo_restore(cr);
    // Where the game puts the eyes sprite: a little above the middle.
    Eyes(c, cx, cy - 2 * k, 7.4 * k, 3.1 * k, 4.3 * k);
}

bool WriteAppIcons(const std::string& theDir, const std::string& theName, std::string& theError)
{
    for (int size : APP_ICON_SIZES)
    {
        std::string folder = theDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        Canvas canvas(size, size);
        PaintAppIcon(canvas);
        if (!canvas.Save(folder + "/" + theName + ".png"))
        {
            theError = "cannot write " + folder + "/" + theName + ".png";
            return false;
        }
    }
    return true;
}
} // namespace Rada
