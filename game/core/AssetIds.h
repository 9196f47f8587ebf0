// Type numbers of assets (cAsset::AssetId), as stored in saved games.
#pragma once

#include <cstdint>

namespace Rada
{

enum AssetTypeId : int32_t
{
    ASSET_NONE = 0,
    ASSET_GLITTER = 1,
    ASSET_SCORE_FLYER = 2,
    ASSET_LOCK = 3,
    ASSET_BALL = 4,
    ASSET_BEE = 5,
    ASSET_LASER_BOLT = 6,
    ASSET_SPRITE = 7,
    ASSET_PLAIN = 8,
    ASSET_BONUS_FLYER = 9,
    ASSET_TEXT_BOX = 11,
    ASSET_BACKGROUND = 12,
    ASSET_MOVER = 13,
    ASSET_LETTER_FLYER = 14,
    ASSET_WORD_LETTER = 15,
    ASSET_KEY_FLYER = 16,
};

} // namespace Rada
