// gSpriteFlyer: what the flyers that carry one picture along a path share (a
// coin or jewel, a letter, a key): the sprite they own and draw, the move
// function that takes them along the path from 0 to 1, and the saved form of
// both. A flyer says where a point of the path lies (Place) and what happens
// on arrival.
//
//     void Update() override
//     {
//         if (MoveOn() && !MoveEnded()) return;   // on its way
//         ...arrived
//     }
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"

#include <cstdint>

namespace Rada
{

class cArchive;
class gGame;
class wSprite;

class gSpriteFlyer : public wAssetWidget<cContainer>
{
public:
    ~gSpriteFlyer() override;

    // The sprite where the flyer stands.
    void Draw(Graphics* theGraphics) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    gGame* mGame;
    wSprite* Sprite = nullptr;
    tPtr<cFunction> MoveFunction;

protected:
    gSpriteFlyer(GameApp* theApp, gGame* theGame, int32_t theAssetId);

    // Puts the flyer where the move function stands.
    virtual void Place() = 0;
    // Makes theSprite the flyer's own; the flyer takes its size.
    void AdoptSprite(wSprite* theSprite);
    // One tick along the path, then Place; false when there is no way left to go.
    bool MoveOn();
    // Whether the path has been flown (also without a move function).
    bool MoveEnded() const { return !MoveFunction || MoveFunction->IsAtEnd(); }
    // How far along the path, 0 to 1 (1 without a move function).
    double Along() const { return MoveFunction ? MoveFunction->Value() : 1.0; }
    // The sprite and the move function as children "Sprite" and "MoveFunction".
    void SerializeFlight(cArchive& theArchive);

private:
    void DropSprite();
};

} // namespace Rada
