// ImageAttributes: the saved form of "an image resource and a rectangle of
// it", shared by sprites and backgrounds: "ImageId" (the resource id) and
// "ClipRect" ("x,y,width,height").
#pragma once

#include "graphics/Rect.h"

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class Image;

class ImageAttributes
{
public:
    static void Save(vpwXMLEntity* theElement, const Image* theImage, const Rect& theClipRect);
    // The image is null when the saved id names no loaded image; theClipRect
    // keeps what the element does not give.
    static void Load(vpwXMLEntity* theElement, GameApp* theApp, Image*& theImage, Rect& theClipRect);
};

} // namespace Rada
