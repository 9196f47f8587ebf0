// ImageAttributes: the saved form of "an image resource and a rectangle of
// it", shared by sprites and backgrounds: "ImageId" (the resource id) and
// "ClipRect" ("x,y,width,height").
#pragma once

#include "graphics/Rect.h"

namespace Rada
{

class GameApp;
class cArchive;
class Image;

class ImageAttributes
{
public:
    // Read back, the image is null when the saved id names no loaded image;
    // theClipRect keeps what the element does not give.
    static void Serialize(cArchive& theArchive, GameApp* theApp, Image*& theImage, Rect& theClipRect);
};

} // namespace Rada
