/*
 * Plays an animated image once over the board, through a sprite that the screen holds and that
 * deletes itself when its cycle ends.
 */
#include "objects/gEffect.h"

#include "app/GameApp.h"
#include "graphics/Image.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"

namespace Rada
{

void gEffect::PlayOnce(GameApp* theApp, wGameScreenInterface* theScreen, const char* theImageId, int32_t theX,
                       int32_t theY)
{
    if (theScreen == nullptr)
        return;
    Image* image = theApp->GetImageResource(theImageId);
    // A still image has no cycle end that could make the sprite stop and delete itself, so none is
    // created.
    if (image == nullptr || image->GetAnimInfo() == nullptr || image->GetAnimInfo()->GetTotalTime() <= 0)
        return;
    wSprite* sprite = new wSprite(theApp, image);
    sprite->AnimType = wSprite::ANIM_STOP_AFTER_CYCLE;
    sprite->SelfDestructAtStop = true;
    sprite->Play();
    sprite->MoveTo(theX - sprite->Width / 2, theY - sprite->Height / 2);
    theScreen->AddOverlayWidget(sprite);
}

} // namespace Rada
