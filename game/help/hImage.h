// hImage: a picture of a help page ("image" with the resource "id"),
// centred in the width it is laid out in. An id that names no image shows
// the loaded theme's flower, so a typo shows a flower rather than a hole.
// Pictures with an animation play it (once, or for ever for ping-pong and
// loops).
#pragma once

#include "help/hObject.h"

#include <memory>

namespace Rada
{

class wSprite;

class hImage : public hObject
{
public:
    explicit hImage(GameApp* theApp);
    ~hImage() override;

    void LoadContent(vpwXMLEntity* theElement) override;
    void LayoutAt(int32_t theX, int32_t theY, int32_t theWidth) override;
    void Draw(Graphics* theGraphics) override;
    void Update() override;
    void DetachPageWidgets(WidgetManager* theManager) override;

    std::unique_ptr<wSprite> Sprite;
};

} // namespace Rada
