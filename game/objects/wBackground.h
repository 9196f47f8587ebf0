// wBackground: a clipped part of an image, drawn at the widget's position.
#pragma once

#include "core/cAsset.h"
#include "graphics/Rect.h"
#include "objects/wAssetWidget.h"

namespace Rada
{

class Image;

class wBackground : public wAssetWidget<cAsset>
{
public:
    // An empty background, to be filled by Serialize.
    explicit wBackground(GameApp* theApp);
    // The whole image, sized to it.
    wBackground(GameApp* theApp, Image* theImage);
    ~wBackground() override;

    // Keeps the part of the rectangle that lies on the image (a zero rectangle when none does).
    void SetClipRect(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight);

    void Draw(Graphics* theGraphics) override;
    void Serialize(cArchive& theArchive) override;

    static wBackground* CreateBackground(GameApp* theApp, vpwXMLEntity* theElement);

    Image* SourceImage = nullptr;
    Rect ClipRect;
    bool OwnsImage = false;
};

} // namespace Rada
