/*
 * Flies a key sprite along a straight screen line and hands its escapes to the screen at the end.
 * The ramp in MoveFunction gives the fraction covered, Place turns it into a position, and Update
 * decides when the key has arrived. A non-null mScreen also marks a key that has still to deliver.
 */
#include "objects/gKeyFlyer.h"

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

// With a null theGame, mScreen stays null and Update stops after the widget's own update.
gKeyFlyer::gKeyFlyer(GameApp* theApp, gGame* theGame)
    : gSpriteFlyer(theApp, theGame, ASSET_KEY_FLYER), mScreen(theGame != nullptr ? theGame->mScreen : nullptr)
{
}

gKeyFlyer::gKeyFlyer(gGame* theGame, wGameScreenInterface* theScreen, int32_t theStartX, int32_t theStartY,
                     int32_t theEndX, int32_t theEndY, int32_t theCount)
    : gKeyFlyer(theGame->mApp, theGame)
{
    mScreen = theScreen;
    StartX = theStartX;
    StartY = theStartY;
    EndX = theEndX;
    EndY = theEndY;
    Count = theCount;
    AdoptSprite(new wSprite(App, App->GetImageResource("IMAGE_GAME_KEY_FLY")));
    MoveFunction = new cRampFunction(App, false, MOVE_TICKS, cRampFunction::RAMP_EASE_UP);
    MoveFunction->Play();
    Place();
}

void gKeyFlyer::Place()
{
    const double f = Along();
    const double x = StartX + (EndX - StartX) * f;
    const double y = StartY + (EndY - StartY) * f;
    // The path runs through the sprite's centre, so half the size comes off: from 100 to 300 at f
    // = 0.25, x is 150, and a Width of 40 puts the left edge at 130.
    const int32_t left = static_cast<int32_t>(Round(x - Width * 0.5));
    const int32_t top = static_cast<int32_t>(Round(y - Height * 0.5));
    if (left != X || top != Y)
        MoveTo(left, top);
}

void gKeyFlyer::Update()
{
    Widget::Update();
    if (mScreen == nullptr || (mGame != nullptr && mGame->mPaused) || IsBehindDialog())
        return;
    if (MoveOn() && !MoveEnded())
        return;
    wGameScreenInterface* screen = mScreen;
    // Cleared before delivery, so a further Update before removal cannot add the escapes twice.
    mScreen = nullptr;
    screen->AddEscapes(Count, true, true);
    for (int32_t i = 0; i < SPARKLES; ++i)
    {
        const double angle = DegToRad(App->RandomInt(360));
        gEffect::PlayOnce(App, screen, "IMAGE_GAME_LASER_GLITTER",
                          static_cast<int32_t>(Round(X + Width * 0.5 + std::cos(angle) * Width)),
                          static_cast<int32_t>(Round(Y + Height * 0.5 - std::sin(angle) * Height)));
    }
    // Comes last because the sparkles above still read this object's position and size.
    screen->RemovePlayfieldObject(this);
}

void gKeyFlyer::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    if (theArchive.Reading())
        AssetId = ASSET_KEY_FLYER;
    SerializeFlight(theArchive);
    // The path and the escapes it carries, so that a restored key lands where it was going.
    theArchive.Value("StartX", StartX);
    theArchive.Value("StartY", StartY);
    theArchive.Value("EndX", EndX);
    theArchive.Value("EndY", EndY);
    theArchive.Value("Count", Count);
    if (!theArchive.Reading())
        return;
    // A damaged save is forced into range: a Count of 9 becomes 5.
    Count = std::clamp(Count, 0, 5);
    for (int32_t* value : {&StartX, &StartY, &EndX, &EndY})
        *value = std::clamp(*value, -2000, 2000);
}

} // namespace Rada
