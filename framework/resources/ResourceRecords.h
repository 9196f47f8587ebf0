// The records of the resource manifest, one per "Image", "Sound" and "Font"
// element: what the manifest says about a resource and, once loaded, the
// resource itself. Owned by the ResourceManager; the loaded resource is freed
// by deleting its group while the record stays, so the group can load again.
#pragma once

#include "graphics/AnimInfo.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"

#include <map>
#include <memory>
#include <string>

namespace Rada
{

struct BaseRes
{
    std::string mId;
    std::string mResGroup;
    std::string mPath;
    std::map<std::string, std::string> mXMLAttributes;
    bool mFromProgram = false; // path "!program": made by the program, never read from a file
};

struct ImageRes : BaseRes
{
    std::unique_ptr<DDImage> mImage;
    bool mPalletize = true;
    bool mA4R4G4B4 = false;
    bool mA8R8G8B8 = false;
    bool mDDSurface = false;
    bool mMinSubdivide = false;
    bool mAutoFindAlpha = true;
    std::string mAlphaImage;
    std::string mAlphaGridImage;
    int32_t mRows = 1;
    int32_t mCols = 1;
    AnimInfo mAnimInfo; // mAnimType ANIM_NONE: no animation
};

struct FontRes : BaseRes
{
    std::unique_ptr<Font> mFont;
    std::string mImagePath;
    std::string mTags;
};

struct SoundRes : BaseRes
{
    int32_t mSoundId = -1;
    double mVolume = -1.0; // below 0: not given
    int32_t mPan = 0;
};

} // namespace Rada
