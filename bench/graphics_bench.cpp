// Speed of the software renderer on the game's 800 x 600 back buffer. Each
// blit benchmark has a memcpy of the same bytes beside it for scale.
#include "graphics/FontData.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/MemoryImage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using namespace Rada;

namespace
{

// A flower-like sprite: an opaque disc with a soft edge, transparent corners.
MemoryImage SoftDisc(int32_t theSize)
{
    // The disc is filled pixel by pixel from its distance to the rim, negative inside. Alpha falls
    // from 255 to 0 over about four pixels across that rim: at size 48 the radius is 20.16, so a
    // corner pixel lies 13 outside it and clamps to 0.
    MemoryImage anImage(theSize, theSize);
    const double aCentre = (theSize - 1) / 2.0;
    for (int32_t y = 0; y < theSize; y++)
        for (int32_t x = 0; x < theSize; x++)
        {
            const double aDistance = std::hypot(x - aCentre, y - aCentre) - theSize * 0.42;
            const int32_t anAlpha = std::clamp(static_cast<int32_t>(128 - aDistance * 64), 0, 255);
            anImage.SetPixel(x, y, uint32_t(anAlpha) << 24 | 0xE0C0A0u);
        }
    return anImage;
}

// An opaque picture has alpha 255 throughout. Otherwise alpha climbs along the diagonals and wraps
// at 256, so one full-screen blit meets transparent, partial and opaque pixels.
MemoryImage Background(int32_t theWidth, int32_t theHeight, bool theOpaque)
{
    MemoryImage anImage(theWidth, theHeight);
    for (int32_t y = 0; y < theHeight; y++)
        for (int32_t x = 0; x < theWidth; x++)
        {
            const uint32_t anAlpha = theOpaque ? 255u : uint32_t((x + y) % 256);
            anImage.SetPixel(x, y, anAlpha << 24 | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | 0x40);
        }
    return anImage;
}

// A font of 96 glyphs, 10 x 14 each, on one white sheet.
std::shared_ptr<FontData> BenchFontData()
{
    // Sixteen cells of 10 across and six of 14 down make 160 x 84, room for exactly 96 glyphs.
    auto aSheet = std::make_shared<MemoryImage>(160, 84);
    for (int32_t y = 0; y < 84; y++)
        for (int32_t x = 0; x < 160; x++)
            aSheet->SetPixel(x, y, ((x % 10) < 8 && (y % 14) < 12) ? 0xFFFFFFFF : 0);
    std::string aChars, aRects, aWidths;
    for (int32_t c = 32; c < 128; c++)
    {
        const int32_t i = c - 32;
        // The quote delimits a character in the font text and the backslash escapes, so these two
        // need a backslash in front.
        if (c == '\'' || c == '\\')
            aChars += std::string("'\\") + char(c) + "' ";
        else
            aChars += std::string("'") + char(c) + "' ";
        // Cells fill row by row: '1' has code 49, so i is 17 and its rectangle is (10 14 10 14).
        aRects += "(" + std::to_string(i % 16 * 10) + " " + std::to_string(i / 16 * 14) + " 10 14) ";
        aWidths += "9 ";
    }
    auto aData = std::make_shared<FontData>();
    // Rectangles and widths belong to characters by position, so the three lists must keep the
    // same order and length.
    aData->LoadFromText("SetDefaultPointSize 12;\nCreateLayer 'Main';\nLayerSetAscent 'Main' 11;\n"
                        "LayerSetImageMap 'Main' (" +
                            aChars + ") (" + aRects +
                            ");\n"
                            "LayerSetCharWidths 'Main' (" +
                            aChars + ") (" + aWidths + ");\n",
                        "bench.txt", aSheet);
    return aData;
}

enum Mode
{
    OPAQUE,
    ALPHA,
    COLORIZED,
    ADDITIVE
};

// OPAQUE and ALPHA set the same state here; only the sprite's own alpha tells them apart. The
// colour is set in every mode, but colorizing is switched on for COLORIZED alone.
void Configure(Graphics& g, int64_t theMode)
{
    g.SetDrawMode(theMode == ADDITIVE ? Graphics::DRAWMODE_ADDITIVE : Graphics::DRAWMODE_NORMAL);
    g.SetColorizeImages(theMode == COLORIZED);
    g.SetColor(Color(255, 160, 60, 220));
}

} // namespace

static void BM_Memcpy(benchmark::State& theState)
{
    // Four bytes a pixel: 48 x 48 is 9216 bytes and 800 x 600 is 1,920,000, the same sizes as the
    // blits below.
    const size_t aBytes = size_t(theState.range(0)) * theState.range(1) * 4;
    std::vector<uint8_t> aFrom(aBytes, 1), aTo(aBytes);
    for (auto _ : theState)
    {
        std::memcpy(aTo.data(), aFrom.data(), aBytes);
        benchmark::ClobberMemory();
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * int64_t(aBytes));
}
BENCHMARK(BM_Memcpy)->Args({48, 48})->Args({800, 600});

// range(0): mode; range(1): side of the sprite (800 means the full screen).
static void BM_Blit(benchmark::State& theState)
{
    const bool aFull = theState.range(1) == 800;
    MemoryImage aScreen = Background(800, 600, true);
    // At full size OPAQUE gets alpha 255 everywhere and the other modes get the diagonal ramp. At
    // 48 the soft disc serves every mode but OPAQUE, which swaps it for a solid square.
    MemoryImage aSprite = aFull ? Background(800, 600, theState.range(0) == OPAQUE) : SoftDisc(48);
    if (!aFull && theState.range(0) == OPAQUE)
        aSprite = Background(48, 48, true);
    Graphics g(&aScreen);
    Configure(g, theState.range(0));
    for (auto _ : theState)
    {
        // 376 and 276 centre a 48-pixel sprite: (800 - 48) / 2 and (600 - 48) / 2. The screen
        // isn't restored between iterations, so each blend starts from the last result.
        g.DrawImage(&aSprite, aFull ? 0 : 376, aFull ? 0 : 276);
        benchmark::ClobberMemory();
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * aSprite.GetWidth() * aSprite.GetHeight() * 4);
}
BENCHMARK(BM_Blit)
    ->ArgNames({"mode", "side"})
    ->ArgsProduct({{OPAQUE, ALPHA, COLORIZED, ADDITIVE}, {48, 800}});

// A screen fade: the frozen picture of the whole screen, opaque, drawn darkened
// by an opaque grey every frame of the fade.
static void BM_FadePicture(benchmark::State& theState)
{
    MemoryImage aScreen = Background(800, 600, true);
    MemoryImage aPicture = Background(800, 600, true);
    Graphics g(&aScreen);
    g.SetColorizeImages(true);
    int32_t aLevel = 0;
    for (auto _ : theState)
    {
        // 7 and 256 share no factor, so the level visits all 256 greys before repeating: after 252
        // comes 3.
        aLevel = (aLevel + 7) % 256;
        g.SetColor(Color(aLevel, aLevel, aLevel, 255));
        g.DrawImage(&aPicture, 0, 0);
        benchmark::ClobberMemory();
    }
    theState.SetBytesProcessed(int64_t(theState.iterations()) * aPicture.GetWidth() * aPicture.GetHeight() *
                               4);
}
BENCHMARK(BM_FadePicture);

// range(0): 0 nearest, 1 bilinear.
static void BM_Stretch48To96(benchmark::State& theState)
{
    MemoryImage aScreen = Background(800, 600, true);
    MemoryImage aSprite = SoftDisc(48);
    Graphics g(&aScreen);
    g.SetLinearBlend(theState.range(0) == 1);
    for (auto _ : theState)
    {
        // Twice the sprite's side, so 9216 target pixels are filled from 2304 source pixels.
        g.DrawImage(&aSprite, Rect(300, 200, 96, 96));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Stretch48To96)->Arg(0)->Arg(1);

static void BM_Rotate48(benchmark::State& theState)
{
    MemoryImage aScreen = Background(800, 600, true);
    MemoryImage aSprite = SoftDisc(48);
    Graphics g(&aScreen);
    for (auto _ : theState)
    {
        g.DrawImageRotated(&aSprite, 300, 200, 0.3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Rotate48);

static void BM_ImageFontString(benchmark::State& theState)
{
    MemoryImage aScreen = Background(800, 600, true);
    ImageFont aFont(BenchFontData());
    Graphics g(&aScreen);
    g.SetFont(&aFont);
    g.SetColor(Color(255, 255, 255));
    for (auto _ : theState)
    {
        g.WriteString("The quick brown fox jumps over the lazy dog: 1234567890", 20, 300);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ImageFontString);

// One typical game picture: full-screen background, 60 flower-sized sprites
// with alpha and colorizing, 10 lines of text.
static void BM_TypicalFrame(benchmark::State& theState)
{
    MemoryImage aScreen(800, 600);
    MemoryImage aBackground = Background(800, 600, true);
    MemoryImage aFlower = SoftDisc(48);
    ImageFont aFont(BenchFontData());
    for (auto _ : theState)
    {
        // A new Graphics per frame starts from its default state, so the colour and font of the
        // last frame don't carry over to the background.
        Graphics g(&aScreen);
        g.DrawImage(&aBackground, 0, 0);
        g.SetColorizeImages(true);
        for (int32_t i = 0; i < 60; i++)
        {
            // Stays in range up to the last sprite: i = 59 gives red 198 and green 78.
            g.SetColor(Color(80 + i * 2, 255 - i * 3, 120, 255));
            // Sprites sit 6 degrees apart on an ellipse. Their x runs from 126 to 626 and y from
            // 56 to 496, so none is clipped by the screen edge.
            const double anAngle = i * 6.283185307 / 60;
            g.DrawImage(&aFlower, 376 + int32_t(250 * std::cos(anAngle)),
                        276 + int32_t(220 * std::sin(anAngle)));
        }
        g.SetColorizeImages(false);
        g.SetFont(&aFont);
        g.SetColor(Color(255, 255, 255));
        for (int32_t aLine = 0; aLine < 10; aLine++)
            g.WriteString("Score 123456  Level 7  Time 01:23", 20, 30 + aLine * 20);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TypicalFrame);

BENCHMARK_MAIN();
