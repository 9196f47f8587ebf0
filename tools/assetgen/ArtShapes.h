// ArtShapes: the small shapes many images share (flowers, eyes, coins,
// jewels, keys, bonus badges, bees), the cel effects (puffs, explosions,
// glitter) and the widget pieces (plaques, round buttons, leaves, tooltips,
// window buttons), with the deterministic dice and the colours they use.
// Every shape draws at the position and size it is given; colours come as
// parameters or from the theme's palette.
#pragma once
#include "Canvas.h"
#include "ResourceEntry.h"
#include <cmath>
#include <cstdint>

namespace Rada::Art
{
inline constexpr double TAU = 2 * M_PI;

// Deterministic dice for scattering stars, grass and snow: the same seed
// always gives the same picture.
class Dice
{
public:
    explicit Dice(uint32_t theSeed) : mState(theSeed * 747796405u + 2891336453u) {}
    double Next()
    {
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) / double(1u << 24);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t mState;
};

inline const Rgb WHITE{1, 1, 1};
inline const Rgb INK = Hex(0x2B2230);

// One of the four letters the player collects, with its badge colour.
struct BonusLetter
{
    const char* Text;
    Rgb Colour;
};
inline const BonusLetter LETTER_T{"T", Hex(0xFF5A5A)};
inline const BonusLetter LETTER_O{"O", Hex(0x37A6F0)};
inline const BonusLetter LETTER_M{"M", Hex(0x47C85A)};
inline const BonusLetter LETTER_A{"A", Hex(0xB36BFF)};

void Sparkle(Canvas& c, double cx, double cy, double r, const Rgb& col);
void FlowerBody(Canvas& c, double cx, double cy, double r, double turn = 0);
void Eyes(Canvas& c, double cx, double cy, double gap, double rx, double ry, bool theAngry = false);
// The colour-blind player's mark of flower colour theIndex (0 ... 5: circle,
// triangle, square, diamond, star, heart), filled with dark ink inside a white
// outline so that it reads on every flower colour; size is the cel's side.
void FlowerSymbol(Canvas& c, double cx, double cy, double size, int theIndex);
inline constexpr int FLOWER_SYMBOL_COUNT = 6;
void Coin(Canvas& c, double cx, double cy, double r, double squeeze = 1.0);
void Jewel(Canvas& c, double cx, double cy, double r, double turn = 0);
void KeyShape(Canvas& c, double cx, double cy, double size, double angle = -M_PI / 4);
void Cracker(Canvas& c, double cx, double cy, double size);
void ArrowIcon(Canvas& c, double cx, double cy, double size, int dir, const Rgb& inner, const Rgb& outer,
               bool theDouble);
void Shuffle(Canvas& c, double cx, double cy, double size);
void LetterBadge(Canvas& c, double cx, double cy, double size, const BonusLetter& theLetter);
void Padlock(Canvas& c, double cx, double cy, double size);
void BombBody(Canvas& c, double cx, double cy, double r);
void Bee(Canvas& c, double cx, double cy, double size, double wingPhase);
void Puff(Canvas& c, const Cel& cel, const Rgb& col, int thePuffs, unsigned theSeed);
void Explosion(Canvas& c, const Cel& cel);
void Glitter(Canvas& c, const Cel& cel, const Rgb& col);
void Plaque(Canvas& c, double x, double y, double w, double h, const Rgb& base, bool pressed);
void RoundButton(Canvas& c, double cx, double cy, double r, const Rgb& base, bool pressed);
void Leaf(Canvas& c, double x, double y, double len, double angle, const Rgb& col, Theme theme);
void LeafCluster(Canvas& c, const Cel& cel, Theme theme, bool shaded);
void Tooltip(Canvas& c, const Cel& cel, bool right, bool bottom);
void WindowButton(Canvas& c, const Cel& cel, char glyph, bool pressed);
} // namespace Rada::Art
