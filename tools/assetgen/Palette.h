// Palette: the colours of one theme. Summer is a blue sky over a green
// meadow with warm yellows; winter a pale sky over snow with icy blues and a
// frosty sun; the bonus theme a magical evening of violet, rose and gold.
// Every piece of themed art takes its colours from here, so the three looks
// stay consistent and are changed in one place.
#pragma once
#include "Canvas.h"
#include "ResourceEntry.h"

namespace Rada
{
struct Palette
{
    Rgb skyTop, skyBottom;
    Rgb hillFar, hillNear, ground;
    Rgb accent, accentDark; // buttons, slider knobs, emitter
    Rgb leaf, leafDark;     // dialog border leaves
    Rgb sunInner, sunOuter, sunRim, beam;
    Rgb cloud, cloudShade;
    Rgb glitter;
    Rgb outline;
};

const Palette& PaletteFor(Theme theTheme);
} // namespace Rada
