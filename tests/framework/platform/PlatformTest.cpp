// Platform pieces that need no display: text conversion at the desktop
// edge, the single-instance lock, key mapping, and showing the picture in
// parts on SDL's dummy display.
#include "platform/InstanceLock.h"
#include "platform/SdlPlatform.h"
#include "platform/TextEncoding.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace Rada;

TEST(TextEncoding, ConvertsBetween1252AndUtf8)
{
    struct Case
    {
        const char* Cp1252;
        const char* Utf8;
    } cases[] = {
        {"plain", "plain"},           {"caf\xe9", "caf\xc3\xa9"},
        {"\x80 5", "\xe2\x82\xac 5"}, {"\x93quoted\x94", "\xe2\x80\x9cquoted\xe2\x80\x9d"},
        {"\xff", "\xc3\xbf"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(c.Cp1252), c.Utf8) << c.Cp1252;
        EXPECT_EQ(FromUtf8(c.Utf8), c.Cp1252) << c.Cp1252;
    }
    // 1252 holes and characters it cannot hold.
    EXPECT_EQ(ToUtf8("\x81"), "?");
    EXPECT_EQ(FromUtf8("\xe4\xb8\xad"), "?");
    // Broken UTF-8 never reads past the end.
    EXPECT_EQ(FromUtf8("a\xe2\x82"), "a??");
    EXPECT_EQ(FromUtf8("\xc3"), "?");
    EXPECT_EQ(FromUtf8("\xff\xfe"), "??");
}

TEST(TextEncoding, TypedTextRefusesWhat1252CannotHold)
{
    struct Case
    {
        const char* Utf8;
        const char* Cp1252;
    } cases[] = {
        {"Zo\xc3\xab", "Zo\xeb"},
        {"\xe2\x82\xac", "\x80"},
        {"Li \xe4\xb8\xad", "Li "},
        {"\xf0\x9f\x8c\xbc!", "!"},
        {"a\xe2\x82", "a"},
        {"\xff\xfe"
         "b",
         "b"},
        {"\xc2\x81", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedFromUtf8(c.Utf8), c.Cp1252) << c.Utf8;
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempFolder temp;
    std::string name = temp.File("test.lock");
    InstanceLock first, second;
    EXPECT_TRUE(first.Acquire(name.c_str()));
    EXPECT_FALSE(second.Acquire(name.c_str()));
    first.Release();
    EXPECT_TRUE(second.Acquire(name.c_str()));
    EXPECT_TRUE(second.Held());
    // An uncreatable lock file does not keep the program from starting.
    InstanceLock nowhere;
    EXPECT_TRUE(nowhere.Acquire("/nonexistent-folder/x.lock"));
    EXPECT_FALSE(nowhere.Held());
    second.Release();
}

TEST(SdlPlatform, KeysBecomeVirtualKeyCodes)
{
    struct Case
    {
        int32_t Sdl;
        int32_t Vk;
    } cases[] = {{'a', 'A'},
                 {'z', 'Z'},
                 {'5', '5'},
                 {'\r', 13},
                 {27, 27},
                 {'\t', 9},
                 {' ', 32},
                 {'\b', 8},
                 {0x4000003A /* F1 */, 112},
                 {0x40000050 /* left */, 37},
                 {127 /* delete */, 46}};
    for (const Case& c : cases)
        EXPECT_EQ(SdlPlatform::VirtualKey(c.Sdl), c.Vk) << c.Sdl;
    EXPECT_EQ(SdlPlatform::VirtualKey('`'), 0);
}

// The window must end up showing the whole picture when only the changed
// parts are handed over: a part put in the wrong place (row pitch, offset) or
// a part outside the picture shows here.
TEST(SdlPlatform, APictureShownInPartsEqualsTheWholePicture)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    constexpr int32_t W = 64, H = 48;
    SdlPlatform platform;
    vpwString error;
    ASSERT_TRUE(platform.Init(error)) << error.Text();
    WindowSpec spec;
    spec.Width = W;
    spec.Height = H;
    ASSERT_TRUE(platform.CreateMainWindow(spec, error)) << error.Text();
    std::vector<uint32_t> picture(size_t(W) * H), shown;
    auto paint = [&](const Rect& theArea, uint32_t theSeed)
    {
        for (int32_t y = std::max(theArea.mY, 0); y < std::min(theArea.mY + theArea.mHeight, H); ++y)
            for (int32_t x = std::max(theArea.mX, 0); x < std::min(theArea.mX + theArea.mWidth, W); ++x)
                picture[size_t(y) * W + x] =
                    0xFF000000u | ((theSeed * 40503u + uint32_t(x) * 977u + uint32_t(y) * 131u) & 0xFFFFFFu);
    };
    paint(Rect(0, 0, W, H), 1);
    ASSERT_TRUE(platform.Present(picture.data(), W, H, {}));
    ASSERT_TRUE(platform.ReadShownPicture(shown));
    ASSERT_EQ(shown, picture) << "the whole picture";

    struct Step
    {
        const char* What;
        std::vector<Rect> Areas;
    } steps[] = {
        {"one part inside", {Rect(5, 6, 10, 7)}},
        {"two parts, one at the corner", {Rect(1, 40, 3, 3), Rect(40, 30, 24, 18)}},
        {"parts reaching over the edges", {Rect(-5, -5, 12, 9), Rect(60, 20, 30, 100)}},
        {"a part wholly outside", {Rect(W, H, 10, 10)}},
    };
    uint32_t seed = 2;
    for (const Step& step : steps)
    {
        for (const Rect& area : step.Areas)
            paint(area, seed++);
        ASSERT_TRUE(platform.Present(picture.data(), W, H, step.Areas)) << step.What;
        ASSERT_TRUE(platform.ReadShownPicture(shown));
        EXPECT_EQ(shown, picture) << step.What;
    }

    // A change outside the parts handed over does not reach the window: the
    // window is given only the parts (and an empty list means everything).
    std::vector<uint32_t> before = picture;
    paint(Rect(30, 10, 4, 4), 99);
    ASSERT_TRUE(platform.Present(picture.data(), W, H, {Rect(0, 0, 2, 2)}));
    ASSERT_TRUE(platform.ReadShownPicture(shown));
    EXPECT_EQ(shown, before);
    ASSERT_TRUE(platform.Present(picture.data(), W, H, {}));
    ASSERT_TRUE(platform.ReadShownPicture(shown));
    EXPECT_EQ(shown, picture);
}

} // namespace
