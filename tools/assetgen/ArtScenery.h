// ArtScenery: the themed backgrounds: sky, hills, clouds, meadows, pine
// trees and night stars composed into a landscape, the rainbow ring, and the
// sun with its face, beams, iris and blinking eyelids.
#pragma once
#include "Canvas.h"
#include "Palette.h"
#include "ResourceEntry.h"

namespace Rada::Art
{
void Sky(Canvas& c, const Palette& p, double h);
void Hills(Canvas& c, double w, double baseY, double amp, double freq, double phase, const Rgb& top,
           const Rgb& bottom, double h);
void Cloud(Canvas& c, double x, double y, double w, double h, const Palette& p, unsigned seed,
           double alpha = 1.0);
void Meadow(Canvas& c, Theme theme, double w, double y0, double h, unsigned seed, int count);
void PineTree(Canvas& c, double x, double base, double h);
void NightStars(Canvas& c, double w, double h, unsigned seed, int count);
void Landscape(Canvas& c, Theme theme, double w, double h, unsigned seed, bool theBusy);
void RainbowRing(Canvas& c, Theme theme, double cx, double cy, double r0, double r1);
void FadeTop(Canvas& c, double cx, double cy, double theHalfAngle, double theLow);
void SunFace(Canvas& c, Theme theme);
void SunBeams(Canvas& c, Theme theme, int litBeams, int totalBeams, double spin);
void Iris(Canvas& c, Theme theme);
void Eyelids(Canvas& c, const Cel& cel, Theme theme);
} // namespace Rada::Art
