// DDImage: the drawable image that resources hand out: a MemoryImage that can
// also be held in the presenter's prepared form. Here the prepared form is the
// image's opacity, worked out once at load time ("ddsurface" in the manifest)
// so that the first draw does not pay for it.
//
//     DDImage* anImage = new DDImage(std::move(aDecoded));
//     anImage->ConvertToSurface();
//
// Rule for callers: changing pixels after conversion needs BitsChanged, which
// also drops the prepared form.
#pragma once

#include "graphics/MemoryImage.h"

namespace Rada
{

class DDImage : public MemoryImage
{
public:
    DDImage() = default;
    explicit DDImage(const MemoryImage& theImage) : MemoryImage(theImage) {}

    // Prepares the image for fast drawing; returns true.
    bool ConvertToSurface();
    bool IsSurface() const { return mSurface; }
    void BitsChanged() override
    {
        MemoryImage::BitsChanged();
        mSurface = false;
    }

private:
    bool mSurface = false;
};

} // namespace Rada
