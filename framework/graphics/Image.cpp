/*
 * Works out cel rectangles from the image size and the cel grid, and keeps the animation data in
 * step with that grid. SetCelGrid and SetAnimInfo both recompute the animation for the current cel
 * count, so they can be called in either order. A copied image gets its own AnimInfo.
 */
#include "graphics/Image.h"

#include <algorithm>

namespace Rada
{

Image::Image(const Image& theOther)
{
    *this = theOther;
}

Image& Image::operator=(const Image& theOther)
{
    if (this == &theOther)
        return *this;
    mName = theOther.mName;
    mHintA4R4G4B4 = theOther.mHintA4R4G4B4;
    mHintA8R8G8B8 = theOther.mHintA8R8G8B8;
    mHintMinSubdivide = theOther.mHintMinSubdivide;
    mWidth = theOther.mWidth;
    mHeight = theOther.mHeight;
    mNumRows = theOther.mNumRows;
    mNumCols = theOther.mNumCols;
    mAnimInfo.reset(theOther.mAnimInfo ? new AnimInfo(*theOther.mAnimInfo) : nullptr);
    return *this;
}

int32_t Image::GetCelWidth() const
{
    // SetCelGrid stores at least 1, so its grids cannot cause a division by zero. A width of 100
    // in 3 columns gives 33, which leaves the last pixel column outside the cels.
    return mWidth / mNumCols;
}

int32_t Image::GetCelHeight() const
{
    return mHeight / mNumRows;
}

Rect Image::GetCelRect(int32_t theCel) const
{
    const int32_t aWidth = GetCelWidth();
    const int32_t aHeight = GetCelHeight();
    return Rect(mNumCols == 1 ? 0 : theCel * aWidth, mNumRows == 1 ? 0 : theCel * aHeight, aWidth, aHeight);
}

Rect Image::GetCelRect(int32_t theColumn, int32_t theRow) const
{
    const int32_t aWidth = GetCelWidth();
    const int32_t aHeight = GetCelHeight();
    return Rect(theColumn * aWidth, theRow * aHeight, aWidth, aHeight);
}

Rect Image::GetDrawCelRect(int32_t theCel) const
{
    // With 2 rows of 3 columns, cel 4 is column 1, row 1.
    if (mNumRows >= 2)
        return GetCelRect(theCel % mNumCols, theCel / mNumCols);
    return GetCelRect(theCel);
}

int32_t Image::GetAnimCel(int32_t theTime) const
{
    return mAnimInfo ? mAnimInfo->GetCel(theTime) : 0;
}

void Image::SetAnimInfo(const AnimInfo& theAnimInfo)
{
    mAnimInfo = std::make_unique<AnimInfo>(theAnimInfo);
    mAnimInfo->Compute(GetCelCount());
}

void Image::SetCelGrid(int32_t theRows, int32_t theColumns)
{
    mNumRows = std::max(theRows, 1);
    mNumCols = std::max(theColumns, 1);
    if (mAnimInfo)
        mAnimInfo->Compute(GetCelCount());
}

} // namespace Rada
