/*
 * Each Update advances the timer and, when the owner is hovered, the timer is at its end and the
 * owner has a manager, creates one sprite that is added both to the given container and to that
 * manager.
 */
#include "widgets/cGlitter.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cContainer.h"
#include "objects/wSprite.h"
#include "widgets/ThemedResources.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

cGlitter::cGlitter(GameApp* theApp) : App(theApp), Timer(new cTimerFunction(theApp, true, MIN_WAIT, MAX_WAIT))
{
}

wSprite* cGlitter::Update(Widget* theOwner, cContainer* theContainer, const Rect& theArea)
{
    Timer->Advance();
    if (!theOwner->IsOver || !Timer->IsAtEnd() || theOwner->Manager == nullptr)
        return nullptr;
    Image* image = ThemedImage(App, IMAGE_SUMMER_GLITTER_ID);
    if (image == nullptr)
        return nullptr;
    const int32_t x = App->RandomRange(theArea.mX, theArea.mX + theArea.mWidth);
    const int32_t y = App->RandomRange(theArea.mY, theArea.mY + theArea.mHeight);
    wSprite* sprite = new wSprite(App, image);
    sprite->AnimType = wSprite::ANIM_STOP_AFTER_CYCLE;
    sprite->SelfDestructAtStop = true;
    sprite->DoRawUpdate = true;
    sprite->AssetId = ASSET_GLITTER;
    // The random point is relative to the owner, so the owner's position is added, and half the
    // sprite is taken off to centre it: owner X 100, x 30 and a sprite 20 wide give 100 + 30 - 10
    // = 120.
    sprite->MoveTo(theOwner->X + x - sprite->Width / 2, theOwner->Y + y - sprite->Height / 2);
    sprite->Play();
    theContainer->AddChildAsset(sprite);
    theOwner->Manager->Add(sprite);
    theOwner->Manager->MoveToFront(sprite);
    return sprite;
}

} // namespace Rada
