#include "objects/ImageAttributes.h"

#include "app/GameApp.h"
#include "core/IntListAttribute.h"
#include "graphics/Image.h"
#include "vpwXMLEntity.h"

namespace Rada
{

void ImageAttributes::Save(vpwXMLEntity* theElement, const Image* theImage, const Rect& theClipRect)
{
    theElement->SetAttribute("ImageId", theImage != nullptr ? theImage->mName : vpwString());
    const int32_t clip[4] = {theClipRect.mX, theClipRect.mY, theClipRect.mWidth, theClipRect.mHeight};
    IntListAttribute::Set(theElement, "ClipRect", clip, 4);
}

void ImageAttributes::Load(vpwXMLEntity* theElement, GameApp* theApp, Image*& theImage, Rect& theClipRect)
{
    vpwString imageId;
    theElement->GetAttribute("ImageId", imageId);
    theImage = theApp->GetImageResource(imageId);
    int32_t clip[4] = {theClipRect.mX, theClipRect.mY, theClipRect.mWidth, theClipRect.mHeight};
    IntListAttribute::Get(theElement, "ClipRect", clip, 4);
    theClipRect = Rect(clip[0], clip[1], clip[2], clip[3]);
}

} // namespace Rada
