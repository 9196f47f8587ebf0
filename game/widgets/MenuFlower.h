// MenuFlower: the menu's eight flower buttons as data, shared by the menu and
// by the game-complete page that offers the other game modes with the same
// flowers: each one's button id, the key of its caption and tooltip, its place
// on the circle round the sun (-1 is the bottom, then anticlockwise), its tint
// in the configuration, and the flower colour that tint is a light shade of,
// whose symbol it shows (-1: its tint is no flower colour).
#pragma once

#include "app/cConfiguration.h"

#include <array>
#include <cstdint>

namespace Rada
{

struct MenuFlower
{
    static constexpr int32_t COUNT = 8;

    int32_t mId;
    const char* mKey;
    int32_t mIndex;
    Color cConfiguration::*mTint;
    int32_t mFlowerColor;

    // Every flower in the order the menu builds them.
    static const std::array<MenuFlower, COUNT>& All();
    // The flower of a menu button id (assertion "false" for another id).
    static const MenuFlower& Of(int32_t theId);
};

} // namespace Rada
