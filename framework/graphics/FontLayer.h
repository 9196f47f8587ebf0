// FontLayer: one layer of an image font as its description sets it up: the
// glyph image and where each glyph lies in it, metrics, offsets, colours,
// draw mode, drawing orders, the point range and tags that make it active.
// Plain data, filled by FontData and read by ImageFont.
#pragma once

#include "graphics/Color.h"
#include "graphics/MemoryImage.h"
#include "graphics/Rect.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Rada
{

struct FontGlyph
{
    Rect mImageRect;    // where the glyph lies in the layer image (empty: none)
    int32_t mWidth = 0; // advance
    Point mOffset;      // drawing offset
    int32_t mOrder = 0; // added to the layer's base order
};

struct FontLayer
{
    std::string mName;
    std::vector<std::string> mRequiredTags;
    std::vector<std::string> mExcludedTags;
    int32_t mMinPointSize = 0;
    int32_t mMaxPointSize = -1; // -1: no upper bound
    int32_t mPointSize = 0;     // 0: none of its own
    std::shared_ptr<MemoryImage> mImage;
    int32_t mDrawMode = 0;
    Color mColorMult = Color(255, 255, 255, 255);
    Color mColorAdd = Color(0, 0, 0, 0);
    int32_t mAscent = 0;
    int32_t mAscentPadding = 0;
    int32_t mLineSpacingOffset = 0;
    int32_t mHeight = 0; // tallest glyph rectangle
    Point mOffset;
    int32_t mSpacing = 0;
    int32_t mBaseOrder = 0;
    std::array<FontGlyph, 256> mGlyphs;
    std::map<std::pair<uint8_t, uint8_t>, int32_t> mKerning; // (first, second) -> offset
};

} // namespace Rada
