/*
 * Carries one owned sprite along a path. MoveOn advances the move function and then has the
 * subclass's Place put the flyer there, while Draw paints the sprite as a widget.
 */
#include "objects/gSpriteFlyer.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "objects/wSprite.h"

namespace Rada
{

gSpriteFlyer::gSpriteFlyer(GameApp* theApp, gGame* theGame, int32_t theAssetId)
    : wAssetWidget<cContainer>(theApp), mGame(theGame)
{
    AssetId = theAssetId;
    HasAlpha = true;
    MouseVisible = false;
}

gSpriteFlyer::~gSpriteFlyer()
{
    DropSprite();
}

void gSpriteFlyer::DropSprite()
{
    if (Sprite == nullptr)
        return;
    // Cut the link to this flyer before the sprite is destroyed.
    Sprite->Container = nullptr;
    delete Sprite;
    Sprite = nullptr;
}

void gSpriteFlyer::AdoptSprite(wSprite* theSprite)
{
    Sprite = theSprite;
    Sprite->Container = this;
    SetBounds(X, Y, Sprite->Width, Sprite->Height);
}

bool gSpriteFlyer::MoveOn()
{
    if (MoveEnded())
        return false;
    MoveFunction->Play();
    MoveFunction->Advance();
    Place();
    // True also on the tick that reaches the end, so callers test MoveEnded again.
    return true;
}

void gSpriteFlyer::Draw(Graphics* theGraphics)
{
    if (Sprite != nullptr)
        Sprite->DrawAsWidget(theGraphics);
}

int32_t gSpriteFlyer::OnSignal(int32_t theSignal, intptr_t theData)
{
    // The sprite is already being destroyed, so it is only forgotten; keeping the pointer would
    // make DropSprite delete it twice.
    if (theSignal == SIGNAL_ASSET_DESTROYED && reinterpret_cast<cAsset*>(theData) == Sprite)
        Sprite = nullptr;
    else if (theSignal == SIGNAL_ASSET_MOVED || theSignal == SIGNAL_ASSET_CHANGED)
        MarkDirty();
    return 0;
}

void gSpriteFlyer::SerializeFlight(cArchive& theArchive)
{
    wSprite::SerializeChild(theArchive, "Sprite", Sprite, this);
    theArchive.Function("MoveFunction", MoveFunction);
}

} // namespace Rada
