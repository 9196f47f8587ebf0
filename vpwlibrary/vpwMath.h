// Number helpers used wherever a real becomes a pixel, a tick count or an alpha.
#pragma once

#include <cmath>

inline double DegToRad(double x)
{
    return x * 0.01745329252;
}
// The reciprocal of DegToRad's constant, not of pi / 180, so that the two undo each other.
inline double RadToDeg(double x)
{
    return x * 57.29577951289617;
}
inline double Round(double x)
{
    return std::floor(x + 0.5);
}
