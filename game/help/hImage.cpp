/*
 * Shows a picture by wrapping a sprite that the page object lays out, draws and updates itself.
 * Loading chooses the image and its animation, and layout centres it; when the sprite changes, the
 * page is told through ContentChanged.
 */
#include "help/hImage.h"

#include "app/GameApp.h"
#include "graphics/Image.h"
#include "objects/wSprite.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

hImage::hImage(GameApp* theApp) : hObject(theApp) {}

hImage::~hImage() = default;

void hImage::LoadContent(vpwXMLEntity* theElement)
{
    hObject::LoadContent(theElement);
    vpwString id;
    theElement->GetAttribute("id", id);
    Image* image = id.IsEmpty() ? nullptr : App->GetImageResource(id);
    if (image == nullptr)
        image = App->GetImageResource(App->FlowerImageName());
    Sprite = std::make_unique<wSprite>(App, image);
    // The picture's size replaces what the base read from the element, also in the requested
    // values, so ResetSize returns to it.
    Width = RequestedWidth = Sprite->Width;
    Height = RequestedHeight = Sprite->Height;
    const AnimInfo* anim = image != nullptr ? image->GetAnimInfo() : nullptr;
    if (anim == nullptr || anim->mAnimType == AnimInfo::ANIM_NONE)
        return;
    Sprite->AnimType = anim->mAnimType == AnimInfo::ANIM_ONCE ? 1 : 2;
    Sprite->Play();
}

void hImage::LayoutAt(int32_t theX, int32_t theY, int32_t theWidth)
{
    hObject::LayoutAt(theX, theY, theWidth);
    // The base has just set Width to the full layout width, so the picture's own size is put back
    // before centring. A picture 100 wide in a width of 300 starts 100 pixels in.
    Width = Sprite->Width;
    Height = Sprite->Height;
    Sprite->MoveTo(theX + (theWidth - Width) / 2, theY);
}

void hImage::Draw(Graphics* theGraphics)
{
    Sprite->DrawAsWidget(theGraphics);
    hObject::Draw(theGraphics);
}

void hImage::Update()
{
    Sprite->Update();
    if (Sprite->Dirty)
    {
        // The flag is cleared so that one change is reported once.
        Sprite->Dirty = false;
        ContentChanged();
    }
    hObject::Update();
}

void hImage::DetachPageWidgets(WidgetManager* theManager)
{
    if (theManager != nullptr && Sprite->Manager == theManager)
        theManager->Remove(Sprite.get());
    hObject::DetachPageWidgets(theManager);
}

} // namespace Rada
