/*
 * Holds three constant palettes, built on the first call and kept for the life of the program, and
 * returns a reference to the one that fits the theme.
 */
#include "Palette.h"

namespace Rada
{
const Palette& PaletteFor(Theme theTheme)
{
    // The values are positional and must follow the field order of Palette: the sixth is accent,
    // the thirteenth beam. A field inserted there shifts the later colours here.
    static const Palette summer{
        Hex(0x4FB3F2),       Hex(0xCDEFFF), Hex(0x8FD66A), Hex(0x5DBB3F), Hex(0x3F9A2E), Hex(0xFFC93C),
        Hex(0xE08A1E),       Hex(0x6CCB4B), Hex(0x2E8A2A), Hex(0xFFF7B0), Hex(0xFFB627), Hex(0xE8780C),
        Hex(0xFFE27A, 0.85), Hex(0xFFFFFF), Hex(0xC9DDF2), Hex(0xFFF3A0), Hex(0x3A2A1A)};
    static const Palette winter{
        Hex(0x9CC9EA),      Hex(0xF1F8FF), Hex(0xDDEBF7), Hex(0xF4F9FF), Hex(0xE6F0FA), Hex(0x8DD0F5),
        Hex(0x3B88C4),      Hex(0x2F7D5A), Hex(0x1C5A3E), Hex(0xFFFFF4), Hex(0xFFE9A8), Hex(0x9BC8E8),
        Hex(0xB8E2FF, 0.9), Hex(0xFFFFFF), Hex(0xC4D6EA), Hex(0xE4F6FF), Hex(0x25415E)};
    static const Palette bonus{
        Hex(0x2A1857),       Hex(0xF08BB0), Hex(0x6A3D8F), Hex(0x45286E), Hex(0x2E1A4D), Hex(0xE86CC7),
        Hex(0x8E2D8A),       Hex(0xB07BE8), Hex(0x5C2E9A), Hex(0xFFF4D6), Hex(0xFFB347), Hex(0xE0589A),
        Hex(0xFFD27A, 0.85), Hex(0xFFE7F6), Hex(0xB99AD6), Hex(0xFFE48A), Hex(0x2A1240)};
    switch (theTheme)
    {
    case Theme::WINTER:
        return winter;
    case Theme::BONUS:
        return bonus;
    // Theme::NONE lands here too, so unthemed art gets the summer colours.
    default:
        return summer;
    }
}
} // namespace Rada
