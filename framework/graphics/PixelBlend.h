// PixelBlend: the blending formulas of the renderer, written once for one
// pixel. They are the reference that Graphics' row kernels (vectorised where
// SSE2 pays) must match bit for bit; tests compare the two.
//
// Pixels are 0xAARRGGBB with straight alpha. Div255(x) is x / 255 rounded to
// nearest (exact for 0 <= x <= 65535). With source s (after colorizing),
// a = alpha of s, destination d:
//   colorize:  s.c = Div255(s.c x colour.c) for c in r, g, b, a
//   normal:    ("over") with w = 255 x a + d.a x (255 - a):
//              d.c = round((s.c x a x 255 + d.c x d.a x (255 - a)) / w) for c in r, g, b;
//              d.a = Div255(w)
//              On an opaque destination (the screen) this is
//              d.c = Div255(s.c x a + d.c x (255 - a)), the form the fast kernel uses.
//   additive:  d.c = min(255, d.c + Div255(s.c x a)) for c in r, g, b;
//              d.a unchanged
#pragma once

#include <algorithm>
#include <cstdint>

namespace Rada::PixelBlend
{

constexpr uint32_t Div255(uint32_t x)
{
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

constexpr uint32_t Channel(uint32_t thePixel, int theShift)
{
    return (thePixel >> theShift) & 0xFF;
}

// Multiplies every channel of thePixel by theColor's (both 0xAARRGGBB).
constexpr uint32_t Colorize(uint32_t thePixel, uint32_t theColor)
{
    uint32_t aResult = 0;
    for (int aShift = 0; aShift < 32; aShift += 8)
        aResult |= Div255(Channel(thePixel, aShift) * Channel(theColor, aShift)) << aShift;
    return aResult;
}

constexpr uint32_t BlendNormal(uint32_t theDest, uint32_t theSource)
{
    const uint32_t a = theSource >> 24;
    const uint32_t aDestAlpha = Channel(theDest, 24);
    if (aDestAlpha == 255)
    {
        uint32_t aResult = 0xFF000000;
        for (int aShift = 0; aShift < 24; aShift += 8)
            aResult |= Div255(Channel(theSource, aShift) * a + Channel(theDest, aShift) * (255 - a))
                       << aShift;
        return aResult;
    }
    const uint32_t aWeight = 255 * a + aDestAlpha * (255 - a);
    if (aWeight == 0)
        return 0;
    uint32_t aResult = Div255(aWeight) << 24;
    for (int aShift = 0; aShift < 24; aShift += 8)
    {
        const uint32_t aSum =
            Channel(theSource, aShift) * a * 255 + Channel(theDest, aShift) * aDestAlpha * (255 - a);
        aResult |= ((aSum + aWeight / 2) / aWeight) << aShift;
    }
    return aResult;
}

constexpr uint32_t BlendAdditive(uint32_t theDest, uint32_t theSource)
{
    const uint32_t a = theSource >> 24;
    uint32_t aResult = theDest & 0xFF000000;
    for (int aShift = 0; aShift < 24; aShift += 8)
        aResult |= std::min<uint32_t>(255, Channel(theDest, aShift) + Div255(Channel(theSource, aShift) * a))
                   << aShift;
    return aResult;
}

} // namespace Rada::PixelBlend
