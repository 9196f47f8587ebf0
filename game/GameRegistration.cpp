// The asset classes of the game by type number: which ones the factory can
// re-create from a saved element, and which ones saved references may name.
// A new asset class adds its line here.
#include "GameRegistration.h"

#include "core/cAssetFactory.h"
#include "objects/cMover.h"
#include "objects/gBall.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"

namespace Rada
{

void RegisterGameClasses()
{
    using F = cAssetFactory;
    F::Register(
        ASSET_SPRITE, [](GameApp* theApp, gGame*) -> cAsset* { return new wSprite(theApp); }, &F::CastTo<wSprite>);
    F::Register(
        ASSET_TEXT_BOX, [](GameApp* theApp, gGame*) -> cAsset* { return new wTextBox(theApp); },
        &F::CastTo<wTextBox>);
    F::Register(
        ASSET_MOVER, [](GameApp* theApp, gGame* theGame) -> cAsset* { return new cMover(theApp, theGame); },
        &F::CastTo<cMover>);
    // Flowers are re-created by their trains; saved swaps refer to them.
    F::Register(ASSET_BALL, nullptr, &F::CastTo<gBall>);
}

} // namespace Rada
