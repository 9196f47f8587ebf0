// cLoaderWidget: the picture and message shown while a theme's resources
// load: the theme's loader image (one cel per stage of progress) and one
// line of text in a font with its shadow, both centred on the screen.
#pragma once

#include "vpwString.h"
#include "widgets/Widget.h"

namespace Rada
{

class Font;
class Image;

class cLoaderWidget : public Widget
{
public:
    // Covers the whole screen of theWidth x theHeight; any of the pieces may be null.
    cLoaderWidget(Image* theImage, Font* theFont, Font* theShadow, const vpwString& theText, int32_t theWidth,
                  int32_t theHeight);

    // Shows cel theCel of the loader image.
    void SetCel(int32_t theCel);
    void Draw(Graphics* theGraphics) override;

    Image* mImage;
    Font* mFont;
    Font* mShadow;
    vpwString mText;
    int32_t mCel = 0;
};

} // namespace Rada
