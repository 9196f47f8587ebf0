/*
 * Draws the clipped part of an image at the widget's origin, tinted with the widget's own
 * colouring. The clip starts as the whole image, and later changes, loading included, pass through
 * SetClipRect.
 */
#include "objects/wBackground.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ColorizeScope.h"
#include "objects/ImageAttributes.h"
#include "vpwXMLEntity.h"

#include <memory>

namespace Rada
{

wBackground::wBackground(GameApp* theApp) : wAssetWidget<cAsset>(theApp)
{
    AssetId = ASSET_BACKGROUND;
}

wBackground::wBackground(GameApp* theApp, Image* theImage) : wBackground(theApp)
{
    // theImage must not be null, as its size is read at once.
    SourceImage = theImage;
    ClipRect = Rect(0, 0, theImage->GetWidth(), theImage->GetHeight());
    SetBounds(0, 0, theImage->GetWidth(), theImage->GetHeight());
}

wBackground::~wBackground()
{
    if (OwnsImage)
        delete SourceImage;
}

void wBackground::SetClipRect(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // Without an image the clip becomes empty. On an 800 by 600 image, a clip 200 wide at x 700 is
    // cut to 100.
    const Rect image =
        SourceImage != nullptr ? Rect(0, 0, SourceImage->GetWidth(), SourceImage->GetHeight()) : Rect();
    ClipRect = Rect(theX, theY, theWidth, theHeight).Intersection(image);
}

void wBackground::Draw(Graphics* theGraphics)
{
    if (SourceImage == nullptr || ClipRect.IsEmpty())
        return;
    ColorizeScope colorize(theGraphics, *this);
    theGraphics->DrawImage(SourceImage, 0, 0, ClipRect);
}

void wBackground::Serialize(cArchive& theArchive)
{
    cAsset::Serialize(theArchive);
    // A local copy, so the saved rectangle is limited to the loaded image before it reaches
    // ClipRect.
    Rect clip = ClipRect;
    ImageAttributes::Serialize(theArchive, App, SourceImage, clip);
    if (theArchive.Reading())
        SetClipRect(clip.mX, clip.mY, clip.mWidth, clip.mHeight);
}

wBackground* wBackground::CreateBackground(GameApp* theApp, vpwXMLEntity* theElement)
{
    if (theElement == nullptr)
        return nullptr;
    std::unique_ptr<wBackground> background(new wBackground(theApp));
    background->Load(theElement);
    // The caller owns the result.
    return background.release();
}

} // namespace Rada
