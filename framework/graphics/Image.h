// Image: the geometry shared by every drawable picture: size, the grid of
// cels (rows x columns) it may be split into, optional animation data, its
// name (the resource id) and the texture hints of the manifest.
//
// Cel rules: cel width = width / columns and cel height = height / rows
// (integer division). Cel n by a single index lies at x = n x cel width
// (0 with one column) and y = n x cel height (0 with one row), so a sheet is
// one strip when addressed by one index; an image with two or more rows takes
// n as column n mod columns, row n / columns. Callers check the cel with
// IsValidCel before drawing; out-of-range cels draw nothing.
#pragma once

#include "graphics/AnimInfo.h"
#include "graphics/Rect.h"
#include "vpwString.h"

#include <cstdint>
#include <memory>

namespace Rada
{

class Image
{
public:
    Image() = default;
    Image(const Image& theOther);
    Image& operator=(const Image& theOther);
    virtual ~Image() = default;

    int32_t GetWidth() const { return mWidth; }
    int32_t GetHeight() const { return mHeight; }
    int32_t GetCelWidth() const;
    int32_t GetCelHeight() const;
    int32_t GetCelCount() const { return mNumRows * mNumCols; }

    // Rectangle of cel theCel by single index (the strip rule above).
    Rect GetCelRect(int32_t theCel) const;
    // Rectangle of the cel at theColumn, theRow.
    Rect GetCelRect(int32_t theColumn, int32_t theRow) const;
    // True when theCel names a cel of this image.
    bool IsValidCel(int32_t theCel) const { return theCel >= 0 && theCel < GetCelCount(); }
    // Cel by single index as drawn: with two or more rows the index runs row by row.
    Rect GetDrawCelRect(int32_t theCel) const;

    // The cel the animation shows at theTime ticks; 0 without animation data.
    int32_t GetAnimCel(int32_t theTime) const;
    AnimInfo* GetAnimInfo() const { return mAnimInfo.get(); }
    // Takes a copy of theAnimInfo and computes it for this image's cels.
    void SetAnimInfo(const AnimInfo& theAnimInfo);

    void SetCelGrid(int32_t theRows, int32_t theColumns);
    int32_t GetNumRows() const { return mNumRows; }
    int32_t GetNumCols() const { return mNumCols; }

    vpwString mName;
    // Texture hints for an accelerating presenter; the software renderer ignores them.
    bool mHintA4R4G4B4 = false;
    bool mHintA8R8G8B8 = false;
    bool mHintMinSubdivide = false;

protected:
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mNumRows = 1;
    int32_t mNumCols = 1;
    std::unique_ptr<AnimInfo> mAnimInfo;
};

} // namespace Rada
