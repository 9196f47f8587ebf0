// ColorizeScope: the colorizing rule of every drawn asset. While it lives, an
// asset without Raw draws in its ColorizeColor (with image colorizing on when
// that colour is not white); the graphics state is restored afterwards. A Raw
// asset draws with the state it was given.
#pragma once

#include "core/cAsset.h"
#include "graphics/Graphics.h"

namespace Rada
{

class ColorizeScope
{
public:
    ColorizeScope(Graphics* theGraphics, const cAsset& theAsset)
        : mGraphics(theGraphics), mColor(theGraphics->GetColor()), mColorize(theGraphics->GetColorizeImages())
    {
        if (theAsset.Raw)
            return;
        theGraphics->SetColor(theAsset.ColorizeColor);
        if (theAsset.ColorizeColor != Color(255, 255, 255, 255))
            theGraphics->SetColorizeImages(true);
    }
    ~ColorizeScope()
    {
        mGraphics->SetColor(mColor);
        mGraphics->SetColorizeImages(mColorize);
    }
    ColorizeScope(const ColorizeScope&) = delete;
    ColorizeScope& operator=(const ColorizeScope&) = delete;

private:
    Graphics* mGraphics;
    Color mColor;
    bool mColorize;
};

} // namespace Rada
