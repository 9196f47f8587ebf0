// Platform pieces that need no display: text conversion at the desktop
// edge, the single-instance lock, and key mapping.
#include "platform/InstanceLock.h"
#include "platform/SdlPlatform.h"
#include "platform/TextEncoding.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        {"plain", "plain"},
        {"caf\xe9", "caf\xc3\xa9"},
        {"\x80 5", "\xe2\x82\xac 5"},
        {"\x93quoted\x94", "\xe2\x80\x9cquoted\xe2\x80\x9d"},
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
        {"\xff\xfe" "b", "b"},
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
    } cases[] = {{'a', 'A'}, {'z', 'Z'}, {'5', '5'}, {'\r', 13}, {27, 27}, {'\t', 9}, {' ', 32}, {'\b', 8},
                   {0x4000003A /* F1 */, 112}, {0x40000050 /* left */, 37}, {127 /* delete */, 46}};
    for (const Case& c : cases)
        EXPECT_EQ(SdlPlatform::VirtualKey(c.Sdl), c.Vk) << c.Sdl;
    EXPECT_EQ(SdlPlatform::VirtualKey('`'), 0);
}

} // namespace
