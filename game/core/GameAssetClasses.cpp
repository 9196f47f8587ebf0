// The asset classes of the game by type number: which ones the factory can
// re-create from a saved element, and which ones saved references may name.
// A new asset class adds its line here.
#include "cAssetFactory.h"
#include "cMover.h"
#include "gBall.h"
#include "wSprite.h"
#include "wTextBox.h"

namespace Rada
{

void cAssetFactory::RegisterGameAssets()
{
    Register(
        ASSET_SPRITE, [](GameApp* theApp, gGame*) -> cAsset* { return new wSprite(theApp); }, &CastTo<wSprite>);
    Register(
        ASSET_TEXT_BOX, [](GameApp* theApp, gGame*) -> cAsset* { return new wTextBox(theApp); },
        &CastTo<wTextBox>);
    Register(
        ASSET_MOVER, [](GameApp* theApp, gGame* theGame) -> cAsset* { return new cMover(theApp, theGame); },
        &CastTo<cMover>);
    // Flowers are re-created by their trains; saved swaps refer to them.
    Register(ASSET_BALL, nullptr, &CastTo<gBall>);
}

} // namespace Rada
