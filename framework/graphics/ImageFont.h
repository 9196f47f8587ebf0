// ImageFont: a font drawn from glyph images, built from a FontData
// description. Which layers are used depends on the point size and the active
// tags; each active layer has a scale (the font's scale, times font point size
// / layer point size when the layer has one), and a layer whose scale is not 1
// uses its glyphs redrawn at that scale, with its metrics scaled alike
// (truncated to integers).
//
//     ImageFont aFont;
//     if (!aFont.Load("properties\\fonts\\default12.txt")) show(aFont.GetError());
//     aFont.AddTag("outline");
//     g.SetFont(&aFont);
//
// Drawing lays every glyph of a string out first, then draws them in
// increasing drawing order (layout order among equals) through one shared set
// of 256 ordering lists, guarded by a lock for the whole string. Rule for
// callers: a font is used by one thread at a time; duplicates share the
// description but not their state.
#pragma once

#include "graphics/Font.h"
#include "graphics/FontData.h"

#include <memory>
#include <string>
#include <vector>

namespace Rada
{

class ImageFont : public Font
{
public:
    ImageFont() = default;
    explicit ImageFont(std::shared_ptr<const FontData> theData);

    bool Load(const std::string& theFileName, const std::shared_ptr<MemoryImage>& theImage = nullptr);
    bool IsLoaded() const { return mData != nullptr && mData->IsLoaded(); }
    const std::string& GetError() const;

    int32_t GetPointSize() const { return mPointSize; }
    void SetPointSize(int32_t thePointSize);
    double GetScale() const { return mScale; }
    void SetScale(double theScale);
    void AddTag(const std::string& theTag);
    void RemoveTag(const std::string& theTag);
    bool HasTag(const std::string& theTag) const;
    // Works out the active layers (and their scaled glyph images) for the
    // current point size, scale and tags; done on demand otherwise.
    void Prepare();

    int32_t GetAscent() override;
    int32_t GetAscentPadding() override;
    int32_t GetHeight() override;
    int32_t GetLineSpacingOffset() override;
    int32_t StringWidth(std::string_view theText) override;
    int32_t CharWidth(uint8_t theChar) override;
    int32_t CharWidthKern(uint8_t theChar, uint8_t thePrevChar) override;
    void DrawString(Graphics* theGraphics, int32_t theX, int32_t theY, std::string_view theText,
                    const Color& theColor, const Rect& theClipRect) override;
    Font* Duplicate() const override;

private:
    // A layer in use, with its values at its scale.
    struct ActiveLayer
    {
        const FontLayer* mLayer = nullptr;
        std::shared_ptr<MemoryImage> mImage;
        std::array<FontGlyph, 256> mGlyphs;
        std::map<std::pair<uint8_t, uint8_t>, int32_t> mKerning;
        Point mOffset;
        int32_t mAscent = 0;
        int32_t mSpacing = 0;
    };

    bool IsActive(const FontLayer& theLayer) const;
    ActiveLayer MakeActive(const FontLayer& theLayer, double theScale) const;
    // Lays theText out from pen theX; with theGraphics set, queues the glyphs.
    int32_t Layout(std::string_view theText, int32_t theX, int32_t theY, const Color* theColor);

    std::shared_ptr<const FontData> mData;
    int32_t mPointSize = 0;
    double mScale = 1.0;
    std::vector<std::string> mTags;
    std::vector<ActiveLayer> mActiveLayers;
    bool mPrepared = false;
};

} // namespace Rada
