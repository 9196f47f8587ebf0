/*
 * Writes or reads an image's resource name and clip rectangle through one sequence of archive
 * calls that serves both directions.
 */
#include "objects/ImageAttributes.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "graphics/Image.h"
#include "vpwXMLEntity.h"

namespace Rada
{

void ImageAttributes::Serialize(cArchive& theArchive, GameApp* theApp, Image*& theImage, Rect& theClipRect)
{
    vpwString imageId;
    if (theArchive.Writing() && theImage != nullptr)
        imageId = theImage->mName;
    theArchive.Value("ImageId", imageId);
    // Only reading replaces the image; when writing, a null image is passed on as an empty id.
    if (theArchive.Reading())
        theImage = theApp->GetImageResource(imageId);
    int32_t clip[4] = {theClipRect.mX, theClipRect.mY, theClipRect.mWidth, theClipRect.mHeight};
    theArchive.IntList("ClipRect", clip, 4);
    theClipRect = Rect(clip[0], clip[1], clip[2], clip[3]);
}

} // namespace Rada
