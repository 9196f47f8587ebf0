/*
 * Carries a bonus image from a track point inwards, then sounds, sparkles, fades and asks the
 * screen to remove it. Update runs these stages in turn: as long as MoveOn returns true the fade
 * waits, and after that the fade lowers the alpha that Draw hands to the sprite. mGame marks the
 * flyer as live; once it is null, Update and Place move and fade nothing more.
 */
#include "objects/gBonusFlyer.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "objects/gEffect.h"
#include "objects/gGame.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

gBonusFlyer::gBonusFlyer(GameApp* theApp, gGame* theGame) : gSpriteFlyer(theApp, theGame, ASSET_BONUS_FLYER)
{
}

gBonusFlyer::gBonusFlyer(gGame* theGame, double theDistance, const char* theImageId, const char* theSoundId)
    : gBonusFlyer(theGame->mApp, theGame)
{
    StartX = theDistance;
    StartY = 0.0;
    // With a radius of 8 flowers the flight ends 6 inwards, short of the middle.
    EndY = 0.75 * theGame->RadiusInFlowers();
    SoundId = theSoundId;
    AdoptSprite(new wSprite(App, App->GetImageResource(theImageId)));
    MoveFunction = new cRampFunction(App, false, MOVE_TICKS, cRampFunction::RAMP_UP);
    MoveFunction->Play();
    FadeFunction = new cRampFunction(App, false, FADE_TICKS, cRampFunction::RAMP_DOWN);
    Place();
}

void gBonusFlyer::Place()
{
    if (mGame == nullptr)
        return;
    const double along = Along();
    int32_t x = 0;
    int32_t y = 0;
    mGame->TrackPoint(StartX, StartY + along * (EndY - StartY), x, y);
    if (x - Width / 2 != X || y - Height / 2 != Y)
        MoveTo(x - Width / 2, y - Height / 2);
}

void gBonusFlyer::Update()
{
    Widget::Update();
    if (mGame == nullptr || mGame->mPaused || IsBehindDialog())
        return;
    if (MoveOn())
    {
        if (MoveEnded())
        {
            mGame->PlaySound(SoundId.Text());
            gEffect::PlayOnce(App, mGame->mScreen, "IMAGE_GAME_BONUS_POOF", X + Width / 2, Y + Height / 2);
            if (FadeFunction)
                FadeFunction->Play();
        }
        return;
    }
    if (FadeFunction && !FadeFunction->IsAtEnd())
    {
        FadeFunction->Play();
        FadeFunction->Advance();
        ColorizeColor.mAlpha = std::clamp(static_cast<int32_t>(Round(255.0 * FadeFunction->Value())), 0, 255);
        MarkDirty();
        if (!FadeFunction->IsAtEnd())
            return;
    }
    gGame* game = mGame;
    // Cleared before the removal, so that a later Update stops at its first test and cannot ask
    // for it twice; nothing of the flyer is used after the call.
    mGame = nullptr;
    if (game->mScreen != nullptr)
        game->mScreen->RemovePlayfieldObject(this);
}

void gBonusFlyer::Draw(Graphics* theGraphics)
{
    if (Sprite != nullptr)
        Sprite->ColorizeColor.mAlpha = ColorizeColor.mAlpha;
    gSpriteFlyer::Draw(theGraphics);
}

void gBonusFlyer::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    if (theArchive.Reading())
        AssetId = ASSET_BONUS_FLYER;
    theArchive.Value("StartX", StartX);
    theArchive.Value("StartY", StartY);
    theArchive.Value("EndY", EndY);
    theArchive.Value("SoundId", SoundId);
    SerializeFlight(theArchive);
    theArchive.Function("FadeFunction", FadeFunction);
    // Positions are checked on reading: 5000 becomes 1000, while NaN or infinity becomes 0, as
    // clamp cannot bring a NaN into range.
    if (theArchive.Reading())
        for (double* value : {&StartX, &StartY, &EndY})
            *value = std::isfinite(*value) ? std::clamp(*value, -1000.0, 1000.0) : 0.0;
}

} // namespace Rada
