// Type numbers of assets (cAsset::AssetId), as stored in saved games; the
// list is AssetTypes.def.
#pragma once

#include <cstdint>

namespace Rada
{

enum AssetTypeId : int32_t
{
    ASSET_NONE = 0,
#define ASSET_TYPE(ID, NUMBER, ELEMENT, CLASS, FACTORY) ASSET_##ID = NUMBER,
#include "core/AssetTypes.def"
#undef ASSET_TYPE
};

} // namespace Rada
