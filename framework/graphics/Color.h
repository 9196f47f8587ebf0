// Color: red, green, blue and alpha, each 0 ... 255, alpha 255 opaque. The
// colour of text, filled shapes and (with colorizing) images. ToArgb packs it
// into the renderer's 0xAARRGGBB pixel form; components outside 0 ... 255 are
// clamped there, never wrapped.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Rada
{

struct Color
{
    int32_t mRed = 0;
    int32_t mGreen = 0;
    int32_t mBlue = 0;
    int32_t mAlpha = 255;

    constexpr Color() = default;
    constexpr Color(int32_t theRed, int32_t theGreen, int32_t theBlue, int32_t theAlpha = 255)
        : mRed(theRed), mGreen(theGreen), mBlue(theBlue), mAlpha(theAlpha)
    {
    }

    static constexpr Color FromArgb(uint32_t thePixel)
    {
        return Color((thePixel >> 16) & 0xFF, (thePixel >> 8) & 0xFF, thePixel & 0xFF, thePixel >> 24);
    }

    constexpr uint32_t ToArgb() const
    {
        return (Clamp(mAlpha) << 24) | (Clamp(mRed) << 16) | (Clamp(mGreen) << 8) | Clamp(mBlue);
    }

    constexpr bool operator==(const Color& theOther) const = default;

private:
    static constexpr uint32_t Clamp(int32_t theValue)
    {
        return static_cast<uint32_t>(std::clamp(theValue, 0, 255));
    }
};

} // namespace Rada
