// The desktop icon the generator draws: every hicolor size, the flower filling
// its square (drawn at the size, not a small picture in a corner), tinted, with
// a clear background.
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{

struct Pixel
{
    int a, r, g, b;
};

// cairo's ARGB32 is premultiplied; colours are un-multiplied for the checks.
Pixel At(cairo_surface_t* s, int x, int y)
{
    const uint8_t* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    int a = v >> 24;
    auto un = [a](uint32_t c) { return a > 0 ? int(c * 255 / a) : 0; };
    return {a, un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF)};
}

TEST(AppIconTest, EverySizeIsATintedFlowerOnAClearSquare)
{
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tomoma-icons-" + std::to_string(std::random_device()()));
    std::string command = std::string("\"") + TOMOMA_ASSETGEN + "\" icons \"" + dir.string() + "\" test.icon";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int size : {16, 32, 48, 64, 128, 256})
    {
        std::string file =
            (dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "test.icon.png").string();
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(cairo_image_surface_get_width(s), size) << file;
        EXPECT_EQ(cairo_image_surface_get_height(s), size) << file;
        if (cairo_image_surface_get_width(s) == size && cairo_image_surface_get_height(s) == size)
        {
            // The corners lie outside the round flower.
            for (auto [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}})
                EXPECT_EQ(At(s, x, y).a, 0) << file << " corner " << x << "," << y;
            // The middle of each of the six petals (one points right): the
            // flower reaches across the square and is tinted all round.
            for (int petal = 0; petal < 6; ++petal)
            {
                const double angle = petal * M_PI / 3, half = size / 2.0;
                const int x = int(half + 0.55 * half * std::cos(angle)),
                          y = int(half - 0.55 * half * std::sin(angle));
                Pixel p = At(s, x, y);
                EXPECT_EQ(p.a, 255) << file << " petal at " << x << "," << y;
                // The first flower colour, red: the grey art was tinted.
                EXPECT_GT(p.r, p.g + 60) << file << " petal at " << x << "," << y;
                EXPECT_GT(p.r, p.b + 60) << file << " petal at " << x << "," << y;
            }
        }
        cairo_surface_destroy(s);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
