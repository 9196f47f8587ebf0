// The six flower colours of each theme as players with a colour-vision
// deficiency see them, and the generated colour marks that tell them apart
// where the colours do not: the simulated colours (linear-RGB matrices for
// protanopia, deuteranopia and tritanopia at full severity), the CIEDE2000
// differences between them, and the marks' outlines.
#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Both directories are macros that have to be defined on the compiler command line, since no
// include here supplies them. PROPERTIES leads to the image of the marks, SOURCE to the
// hand-written configuration.
const std::string PROPERTIES = TOMOMA_PROPERTIES_DIR;
const std::string SOURCE = TOMOMA_SOURCE_DIR;
constexpr int COLOURS = 6;
// Position i ties everything together: this colour name, the shape name below, configuration key
// flowerColor(i + 1) and cel i of the symbols image. Reordering one alone makes the messages name
// the wrong flower.
const char* const COLOUR_NAMES[COLOURS] = {"red", "yellow", "green", "blue", "purple", "orange"};
const char* const SHAPE_NAMES[COLOURS] = {"circle", "triangle", "square", "diamond", "star", "heart"};
// Below this CIEDE2000 difference two flowers of the board's size are hard to tell apart at a glance.
constexpr double HARD_TO_TELL = 12.0;

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

struct Vision
{
    // The pair test compares this text with "normal" to choose between failing and printing, so
    // the spelling matters.
    const char* Name;
    // Row i gives output channel i as weights of linear red, green and blue.
    Matrix M;
};

// Severity 1.0 of the published physiologically based model (Machado, Oliveira and Fernandes, 2009).
const Vision VISIONS[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double ToLinear(double theValue)
{
    // The sRGB curve is a straight line near black and a power above it: 10/255 = 0.0392 is
    // divided to 0.0030, while 11/255 = 0.0431 already takes the power branch.
    return theValue <= 0.04045 ? theValue / 12.92 : std::pow((theValue + 0.055) / 1.055, 2.4);
}

// 8-bit sRGB to linear RGB in 0 ... 1.
Vec Linear(const Vec& theRgb)
{
    return {ToLinear(theRgb[0] / 255.0), ToLinear(theRgb[1] / 255.0), ToLinear(theRgb[2] / 255.0)};
}

// Expects linear light, because the matrices are not meant for gamma-encoded values.
Vec Simulate(const Vision& theVision, const Vec& theLinear)
{
    Vec out{};
    for (int i = 0; i < 3; ++i)
    {
        double sum = 0;
        for (int j = 0; j < 3; ++j)
            sum += theVision.M[i][j] * theLinear[j];
        // The matrices have negative entries and entries above one, so results can leave the
        // gamut. Pure red under protanopia gives (0.152, 0.115, -0.004), and the last channel
        // becomes 0.
        out[i] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

// Linear sRGB (D65) to CIE L*a*b*.
Vec Lab(const Vec& theLinear)
{
    // Each row sums to the D65 white point used as divisor below (0.95047, 1, 1.08883), so white
    // ends at L* = 100 with a* and b* practically zero.
    const double x = 0.4124564 * theLinear[0] + 0.3575761 * theLinear[1] + 0.1804375 * theLinear[2];
    const double y = 0.2126729 * theLinear[0] + 0.7151522 * theLinear[1] + 0.0721750 * theLinear[2];
    const double z = 0.0193339 * theLinear[0] + 0.1191920 * theLinear[1] + 0.9503041 * theLinear[2];
    // The cube root is infinitely steep at zero, so dark values use a line instead. Both branches
    // give 24/116 at the limit, and t = 0 gives 16/116, which makes L* exactly 0 for black.
    auto f = [](double t)
    { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Takes two L*a*b* colours as Lab() returns them and yields the same distance in either order.
double CieDe2000(const Vec& theA, const Vec& theB)
{
    const double pi = M_PI;
    auto deg = [pi](double r) { return r * 180.0 / pi; };
    auto rad = [pi](double d) { return d * pi / 180.0; };
    const double c1 = std::hypot(theA[1], theA[2]), c2 = std::hypot(theB[1], theB[2]);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches a* for colours near grey: g approaches 0.5 at low mean chroma, is about 0.15 at
    // chroma 25 and fades towards 0 for vivid colours. Chroma and hue below use the stretched a1
    // and a2.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * theA[1], a2 = (1.0 + g) * theB[1];
    const double cp1 = std::hypot(a1, theA[2]), cp2 = std::hypot(a2, theB[2]);
    auto hue = [&](double b, double a)
    {
        // A pure grey has no hue; 0 is a placeholder that the zero-chroma cases below rely on.
        if (a == 0 && b == 0)
            return 0.0;
        const double h = deg(std::atan2(b, a));
        // atan2 returns -180 to 180 degrees, while the mean hue formulas need 0 to 360.
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(theA[2], a1), h2 = hue(theB[2], a2);
    const double dL = theB[0] - theA[0], dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0)
    {
        // Takes the short way round the hue circle: from 350 to 10 degrees the raw -340 becomes
        // +20. With a grey on either side the difference stays 0.
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // Turns the angle into a distance at the colours' chroma. It keeps the sign of dh, which the
    // mixed term of the final sum needs.
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2.0));
    const double lMean = (theA[0] + theB[0]) / 2.0, cMean = (cp1 + cp2) / 2.0;
    // If one colour is grey its hue is 0, so the plain sum is already the other colour's hue and
    // must not be halved.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0)
    {
        // Averages along the shorter arc: hues 350 and 10 differ by 340 and sum to 360, so the
        // mean is (360 - 360) / 2 = 0 rather than the opposite hue 180.
        if (std::fabs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2.0 : (h1 + h2 - 360) / 2.0;
    }
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
    // Peaks at 30 degrees for a mean hue of 275, in the blues, and dies away quickly on both
    // sides, so the rotation term rt matters only there.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double c7 = std::pow(cMean, 7.0);
    const double rc = 2 * std::sqrt(c7 / (c7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50) * (lMean - 50);
    // The lightness weight is 1 at L* = 50 and grows towards black and white, where equal steps of
    // L* count for less.
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cMean, sh = 1 + 0.015 * cMean * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

std::string ReadFile(const std::string& thePath)
{
    // A file that cannot be opened gives an empty string, not an error; the caller notices through
    // its failing searches.
    std::ifstream in(thePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ThemeColours
{
    std::string Theme;
    // Holds 0 to 255 as written in the configuration, so it has to pass through Linear() before
    // any simulation or luminance.
    std::array<Vec, COLOURS> Rgb;
};

// The flower colours of every theme's game section of the hand-written configuration.
std::vector<ThemeColours> ReadThemeColours()
{
    const std::string text = ReadFile(SOURCE + "/properties/config.xml");
    std::vector<ThemeColours> themes;
    for (const char* theme : {"summer", "winter", "bonus"})
    {
        // [\s\S] is used because a dot does not match line breaks in this regex dialect. The lazy
        // *? ends the section at its first closing tag.
        const std::regex section(std::string("<") + theme + "Game>([\\s\\S]*?)</" + theme + "Game>");
        std::smatch match;
        if (!std::regex_search(text, match, section))
        {
            // The failure is recorded without stopping, and the theme is left out, so the returned
            // list can be shorter than three.
            ADD_FAILURE() << "config.xml has no " << theme << "Game";
            continue;
        }
        const std::string body = match[1];
        // The empty braces zero all colours, so a key that is not found leaves black in its slot.
        ThemeColours colours{theme, {}};
        for (int i = 0; i < COLOURS; ++i)
        {
            // Keys count from 1 while the array counts from 0. Blanks and line breaks are accepted
            // before each number, but not before a comma.
            const std::regex key("<flowerColor" + std::to_string(i + 1) +
                                 ">\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)");
            std::smatch value;
            if (!std::regex_search(body, value, key))
            {
                ADD_FAILURE() << theme << " has no flowerColor" << i + 1;
                continue;
            }
            colours.Rgb[i] = {std::stod(value[1]), std::stod(value[2]), std::stod(value[3])};
        }
        themes.push_back(colours);
    }
    return themes;
}

// Relative luminance of a linear colour (for contrast ratios).
double Luminance(const Vec& theLinear)
{
    return 0.2126 * theLinear[0] + 0.7152 * theLinear[1] + 0.0722 * theLinear[2];
}

double Contrast(double theL1, double theL2)
{
    // The ratio runs from 1 for equal luminances to 1.05 / 0.05 = 21 for black against white. The
    // added 0.05 also keeps the divisor above zero.
    return (std::max(theL1, theL2) + 0.05) / (std::min(theL1, theL2) + 0.05);
}

// [SECTION] The colour science the check rests on

TEST(FlowerColours, ColourDifferenceMatchesPublishedPairs)
{
    // Pairs of the CIEDE2000 test data (Sharma, Wu and Dalal, 2005).
    const struct
    {
        // The last pair has hues of about 359.985 and 179.983 degrees, just over 180 apart, so it
        // exercises the wrapped mean hue.
        Vec A, B;
        double Expected;
    } pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
    };
    for (const auto& p : pairs)
    {
        EXPECT_NEAR(CieDe2000(p.A, p.B), p.Expected, 1e-4) << p.Expected;
        EXPECT_NEAR(CieDe2000(p.B, p.A), p.Expected, 1e-4) << p.Expected << " swapped";
    }
    EXPECT_NEAR(Lab(Linear({255, 255, 255}))[0], 100.0, 1e-3);
}

TEST(FlowerColours, SimulationsKeepGreysGrey)
{
    // Each row of a simulation matrix sums to one: a mistyped entry tints white or grey.
    for (const Vision& vision : VISIONS)
        for (const Vec& row : vision.M)
            EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1e-3) << vision.Name;
}

// [SECTION] The themes' colours and the marks

TEST(FlowerColours, HardPairsUnderColourBlindnessAndTheMarksThatTellThemApart)
{
    const std::vector<ThemeColours> themes = ReadThemeColours();
    // Stops here if a section was missing, because the loop would otherwise pass over the absent
    // theme.
    ASSERT_EQ(themes.size(), 3u);
    for (const ThemeColours& theme : themes)
    {
        for (const Vision& vision : VISIONS)
        {
            Vec lab[COLOURS];
            // The order matters: decode to linear light, simulate the vision there, and only then
            // convert to L*a*b* for the difference.
            for (int i = 0; i < COLOURS; ++i)
                lab[i] = Lab(Simulate(vision, Linear(theme.Rgb[i])));
            for (int i = 0; i < COLOURS; ++i)
                for (int j = i + 1; j < COLOURS; ++j)
                {
                    const double difference = CieDe2000(lab[i], lab[j]);
                    // Wrapping the literal in std::string compares the text, not two pointers.
                    // Normal vision has to pass the limit; for the other visions a close pair is
                    // only printed together with its marks.
                    if (vision.Name == std::string("normal"))
                        EXPECT_GE(difference, HARD_TO_TELL)
                            << theme.Theme << ": " << COLOUR_NAMES[i] << " and " << COLOUR_NAMES[j]
                            << " are hard to tell apart even with normal colour vision";
                    else if (difference < HARD_TO_TELL)
                        std::cout << "hard pair: " << theme.Theme << " " << vision.Name << " "
                                  << COLOUR_NAMES[i] << "/" << COLOUR_NAMES[j] << " CIEDE2000 " << difference
                                  << " (marks " << SHAPE_NAMES[i] << "/" << SHAPE_NAMES[j] << ")\n";
                }
        }
    }
}

class FlowerSymbols : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cairo reports a missing or unreadable file through an error surface rather than a null
        // pointer, hence the status check. A failed assertion in SetUp skips the test body.
        mSurface =
            cairo_image_surface_create_from_png((PROPERTIES + "/images/game_flower_symbols.png").c_str());
        ASSERT_EQ(cairo_surface_status(mSurface), CAIRO_STATUS_SUCCESS);
        // Pending drawing has to be finished before the pixel memory is read directly.
        cairo_surface_flush(mSurface);
        // The image is one row of square cels, so its height is the side of a cel and its width
        // must be six times that.
        mCel = cairo_image_surface_get_height(mSurface);
        ASSERT_EQ(cairo_image_surface_get_width(mSurface), mCel * COLOURS);
    }
    // GoogleTest runs this even after a failed SetUp, so the surface is released on that path too.
    void TearDown() override { cairo_surface_destroy(mSurface); }

    // Premultiplied ARGB of pixel (x, y) of cel theIndex.
    uint32_t Pixel(int theIndex, int theX, int theY) const
    {
        const unsigned char* data = cairo_image_surface_get_data(mSurface);
        const int stride = cairo_image_surface_get_stride(mSurface);
        // The stride is in bytes and may include padding, so the row offset is added before the
        // cast; the column is then counted in 32-bit pixels. With cels of 64, x = 5 in cel 2 is
        // column 133.
        return reinterpret_cast<const uint32_t*>(data + theY * stride)[theIndex * mCel + theX];
    }
    // The shape's silhouette: the pixels more than half covered.
    std::vector<bool> Silhouette(int theIndex) const
    {
        // Filled row by row with mCel * mCel entries, so the same index in two masks means the
        // same place in the cel.
        std::vector<bool> mask;
        for (int y = 0; y < mCel; ++y)
            for (int x = 0; x < mCel; ++x)
                mask.push_back((Pixel(theIndex, x, y) >> 24) > 127);
        return mask;
    }

    cairo_surface_t* mSurface = nullptr;
    int mCel = 0;
};

TEST_F(FlowerSymbols, TheSixShapesDifferInOutline)
{
    std::vector<bool> masks[COLOURS];
    for (int i = 0; i < COLOURS; ++i)
    {
        masks[i] = Silhouette(i);
        const auto covered = std::count(masks[i].begin(), masks[i].end(), true);
        EXPECT_GE(covered, mCel * mCel / 4) << SHAPE_NAMES[i] << " is too small to read";
    }
    // Shapes read apart when a tenth of the cel differs, not a few edge pixels.
    const int needed = mCel * mCel / 10;
    for (int i = 0; i < COLOURS; ++i)
        for (int j = i + 1; j < COLOURS; ++j)
        {
            int differing = 0;
            // Adds 1 wherever exactly one of the two shapes covers the pixel. For cels of 64 the
            // pair needs 4096 / 10 = 409 such pixels.
            for (size_t p = 0; p < masks[i].size(); ++p)
                differing += masks[i][p] != masks[j][p];
            EXPECT_GE(differing, needed) << SHAPE_NAMES[i] << " and " << SHAPE_NAMES[j] << " look alike";
        }
}

TEST_F(FlowerSymbols, InkOrRimStandsOutOnEveryFlowerColourInEveryVision)
{
    const std::vector<ThemeColours> themes = ReadThemeColours();
    for (int i = 0; i < COLOURS; ++i)
    {
        // The darkest and the lightest opaque pixel of the mark: its ink and its rim.
        double ink = 1.0, rim = 0.0;
        for (int y = 0; y < mCel; ++y)
            for (int x = 0; x < mCel; ++x)
            {
                const uint32_t argb = Pixel(i, x, y);
                // Pixels are premultiplied, so a half-transparent white edge would read as grey.
                // Near full opacity the stored colour is practically the real one.
                if ((argb >> 24) < 250)
                    continue;
                const double l = Luminance(
                    Linear({double(argb >> 16 & 0xFF), double(argb >> 8 & 0xFF), double(argb & 0xFF)}));
                ink = std::min(ink, l);
                rim = std::max(rim, l);
            }
        // The start values are reversed on purpose: without an opaque pixel ink stays 1 and rim 0,
        // and a mark of one flat colour makes them equal, so both cases fail here.
        ASSERT_LT(ink, rim) << SHAPE_NAMES[i] << " has no ink and rim";
        for (const ThemeColours& theme : themes)
            for (const Vision& vision : VISIONS)
                for (int flower = 0; flower < COLOURS; ++flower)
                {
                    const double petal = Luminance(Simulate(vision, Linear(theme.Rgb[flower])));
                    // One of the two tones is enough. On a petal of luminance 0.18, black ink
                    // reaches 0.23 / 0.05 = 4.6 and a white rim 1.05 / 0.23 = 4.57; darker petals
                    // lean on the rim, lighter ones on the ink.
                    EXPECT_GE(std::max(Contrast(ink, petal), Contrast(rim, petal)), 3.0)
                        << SHAPE_NAMES[i] << " on " << theme.Theme << " " << COLOUR_NAMES[flower] << " ("
                        << vision.Name << ")";
                }
    }
}

} // namespace
