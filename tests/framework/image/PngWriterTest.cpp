// PngWriter: the written file decodes (through libpng's reader) to exactly the
// pixels given, channel order and alpha included; bad arguments are refused.
#include "image/PngWriter.h"

#include "vpwErrorCodes.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace
{

// Ok becomes true only after the pixels were read. Width and Height may already be set when it is
// false.
struct Decoded
{
    bool Ok = false;
    int32_t Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;
};

Decoded ReadPng(const std::string& theName)
{
    Decoded result;
    png_image image{};
    // libpng refuses a png_image without its version, and the other fields must start as zero.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, theName.c_str()))
        return result;
    // Must stand between the two read calls: the first fills in the format of the file, the second
    // converts to the one set here.
    image.format = PNG_FORMAT_BGRA; // little-endian BGRA bytes are 0xAARRGGBB words
    result.Width = static_cast<int32_t>(image.width);
    result.Height = static_cast<int32_t>(image.height);
    result.Pixels.resize(image.width * image.height);
    // The row stride 0 means rows without gaps, which fits the size of Pixels. No background
    // colour is needed because the alpha is kept.
    result.Ok = png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, nullptr) != 0;
    return result;
}

std::string TempName(const char* theLeaf)
{
    // Unique per run: other test runs may share the temporary folder.
    static const std::string prefix = "tomoma-png-" + std::to_string(std::random_device()()) + "-";
    // The prefix is made once, so the same leaf gives the same path throughout a run.
    return (std::filesystem::temp_directory_path() / (prefix + theLeaf)).string();
}

TEST(PngWriter, RoundTripKeepsEveryChannel)
{
    struct Case
    {
        int32_t Width, Height;
    } cases[] = {{1, 1}, {3, 2}, {17, 5}};
    for (const Case& c : cases)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(c.Width * c.Height));
        // Odd pixels are forced opaque, even ones keep a computed alpha. Pixel 0 is 0x01020304,
        // four different bytes, so even the 1 x 1 picture shows swapped channels.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] =
                static_cast<uint32_t>(0x01020304u * (i + 1) ^ (i * 0x9E3779B9u)) | (i % 2 ? 0xFF000000u : 0);
        std::string name = TempName("pngwriter_roundtrip.png");
        ASSERT_EQ(Rada::PngWriter::Write(name.c_str(), pixels.data(), c.Width, c.Height), ERR_OK);
        Decoded d = ReadPng(name);
        ASSERT_TRUE(d.Ok);
        EXPECT_EQ(d.Width, c.Width);
        EXPECT_EQ(d.Height, c.Height);
        EXPECT_EQ(d.Pixels, pixels) << c.Width << "x" << c.Height;
        std::filesystem::remove(name);
    }
}

TEST(PngWriter, ChannelOrderOfKnownColours)
{
    // The last pixel is half-transparent white. It must come back as 255, 255, 255, 128, so colour
    // is not multiplied by alpha.
    const uint32_t pixels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu};
    std::string name = TempName("pngwriter_colours.png");
    ASSERT_EQ(Rada::PngWriter::Write(name.c_str(), pixels, 2, 2), ERR_OK);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, name.c_str()));
    // RGBA is read as single bytes, so this check does not depend on the byte order of the machine
    // as ReadPng does.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(16);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    const std::vector<uint8_t> expected = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 128};
    EXPECT_EQ(rgba, expected);
    std::filesystem::remove(name);
}

TEST(PngWriter, RefusesBadArguments)
{
    const uint32_t pixel = 0xFFFFFFFFu;
    std::string name = TempName("pngwriter_bad.png");
    struct Case
    {
        const char* File;
        const uint32_t* Pixels;
        int32_t Width, Height;
        // The first three cases have a usable path and fail on the picture; the last has a good
        // picture and fails on the folder.
        int32_t Expected;
    } cases[] = {
        {name.c_str(), nullptr, 1, 1, ERR_ID_EMPTYIMAGE},
        {name.c_str(), &pixel, 0, 1, ERR_ID_EMPTYIMAGE},
        {name.c_str(), &pixel, 1, -1, ERR_ID_EMPTYIMAGE},
        {"/nonexistent-folder/x.png", &pixel, 1, 1, ERR_F_CANT_CREATE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rada::PngWriter::Write(c.File, c.Pixels, c.Width, c.Height), c.Expected) << c.File;
    // The picture has to be checked before the file is opened, or a refusal would leave an empty
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(name));
}

} // namespace
