/*
 * Runs a bolt along the track, burning flowers on its way, and coordinates its end with that of
 * its score flyer. Update advances OffsetFunction, derives the track position from it and asks the
 * game to burn there. The flyer answers through OnSignal, which sets and clears ScoreFlyer. End
 * leaves at once when there is no flyer, otherwise it sets DeletePending and the flyer's end
 * signal triggers Leave; Discard does not wait. Leave clears mGame, which stops further updates
 * and turns a second Leave into a no-op.
 */
#include "objects/gLaserBolt.h"

#include "app/GameApp.h"
#include "app/cTextFormat.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "objects/gBall.h"
#include "objects/gEffect.h"
#include "objects/gGame.h"
#include "objects/gScoreFlyer.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Rada
{

namespace
{
// Needed before std::clamp, which returns NaN unchanged because comparisons with NaN are false.
// Infinities become 0 too, not the nearest limit.
double Finite(double theValue)
{
    return std::isfinite(theValue) ? theValue : 0.0;
}
} // namespace

gLaserBolt::gLaserBolt(GameApp* theApp, gGame* theGame) : wAssetWidget<cContainer>(theApp), mGame(theGame)
{
    AssetId = ASSET_LASER_BOLT;
    HasAlpha = true;
    MouseVisible = false;
}

gLaserBolt::gLaserBolt(gGame* theGame, double theX, double theY, int32_t theDirection)
    : gLaserBolt(theGame->mApp, theGame)
{
    StartX = WorldX = theX;
    StartY = WorldY = theY;
    Direction = theDirection;
    CreateSprite();
    OffsetFunction = new cRampFunction(App, false, RUN_TICKS, cRampFunction::RAMP_SQUARE_UP);
    OffsetFunction->Play();
    // Must follow CreateSprite, which sets the Width and Height used for centring.
    Place();
}

gLaserBolt::~gLaserBolt()
{
    // The flyer holds this bolt as its mother and may outlive it, so that link is cut first.
    if (ScoreFlyer != nullptr)
        ScoreFlyer->ForgetMother();
    if (mGame != nullptr)
        mGame->ForgetLaserBolt(this);
    if (Bolt != nullptr)
    {
        // Detached before deletion, so that the dying sprite has no container to report to.
        Bolt->Container = nullptr;
        delete Bolt;
    }
}

void gLaserBolt::CreateSprite()
{
    Bolt = new wSprite(App, App->GetImageResource("IMAGE_GAME_LASER_BOLT"));
    Bolt->Container = this;
    Bolt->AnimType = 0; // loops
    Bolt->Play();
    SetBounds(X, Y, Bolt->Width, Bolt->Height);
}

void gLaserBolt::StartScoreFlyer()
{
    if (mGame == nullptr || mGame->mScreen == nullptr)
        return;
    const gBoardLook& look = mGame->mLook;
    std::vector<gScoreLineText> line = {{cTextFormat::FillLabel(mGame->mLaserBoltLabel, vpwString()),
                                         look.ScoreColor, "FONT_DEFAULT12", "FONT_DEFAULT12_SHADOW"}};
    // ScoreFlyer is not set here: the flyer gets this bolt as its mother, and OnSignal stores the
    // pointer when SIGNAL_FLYER_STARTS arrives.
    gScoreFlyer* flyer = new gScoreFlyer(mGame, line, WorldX, 0.0, WorldX, 0.0, this);
    mGame->mScreen->AddOverlayObject(flyer);
}

void gLaserBolt::Place()
{
    if (mGame == nullptr)
        return;
    // Refreshes ScreenX and ScreenY even when the rounded corner, and so the widget, stays where
    // it is.
    mGame->TrackPoint(WorldX, WorldY, ScreenX, ScreenY);
    const int32_t left = static_cast<int32_t>(Round(ScreenX - Width * 0.5));
    const int32_t top = static_cast<int32_t>(Round(ScreenY - Height * 0.5));
    if (left != X || top != Y)
        MoveTo(left, top);
}

void gLaserBolt::Update()
{
    Widget::Update();
    if (DeletePending && ScoreFlyer == nullptr)
        Leave(); // restored while waiting for a flyer that was not
    // If Leave ran just above, mGame is now null and the update stops here.
    if (mGame == nullptr || DeletePending || mGame->mPaused || IsBehindDialog())
        return;
    if (Bolt != nullptr)
        Bolt->Update();
    // Tested before advancing, so the tick that brings the ramp to its end still burns, and the
    // next one ends the bolt. A bolt restored without a function ends at once.
    if (!OffsetFunction || OffsetFunction->IsAtEnd())
    {
        End();
        return;
    }
    OffsetFunction->Advance();
    // Turns the ramp's value into flowers travelled: with 60 flowers per revolution, a value of
    // 0.25 gives 15, so a StartX of 20 leads to 5 backwards or 35 forwards.
    const double run = OffsetFunction->Value() * mGame->FlowersPerRevolution();
    WorldX = Direction == gBall::DIRECTION_BACKWARD ? StartX - run : StartX + run;
    if (!mGame->IsOnTrack(WorldX))
    {
        End();
        return;
    }
    Place();
    const double angle = DegToRad(mGame->Random(360));
    gEffect::PlayOnce(App, mGame->mScreen, "IMAGE_GAME_LASER_GLITTER",
                      static_cast<int32_t>(Round(ScreenX + std::cos(angle) * Width * 0.5)),
                      static_cast<int32_t>(Round(ScreenY - std::sin(angle) * Height * 0.5)));
    int32_t points = 0;
    // PoofCount goes up with each burn, even one without points, so the next burn is rated with a
    // higher count. Burns worth 10, 0 and 30 leave Score at 40 and PoofCount at 4, with the text
    // changed twice.
    if (mGame->LaserBurn(WorldX, WorldY, PoofCount, points))
    {
        ++PoofCount;
        if (points > 0)
        {
            Score += points;
            if (ScoreFlyer != nullptr)
                ScoreFlyer->SetLineText(
                    0, cTextFormat::FillLabel(mGame->mLaserBoltLabel, mGame->FormatNumber(Score)));
        }
    }
}

void gLaserBolt::End()
{
    // The game drops the bolt even if it lingers hidden, but mGame itself is kept because Leave
    // needs it to reach the screen.
    if (mGame != nullptr)
        mGame->ForgetLaserBolt(this);
    if (ScoreFlyer != nullptr)
    {
        // The flyer still shows the score: the bolt hides and waits for it.
        DeletePending = true;
        SetVisible(false);
        return;
    }
    Leave();
}

void gLaserBolt::Leave()
{
    gGame* game = mGame;
    mGame = nullptr;
    if (game != nullptr && game->mScreen != nullptr)
        game->mScreen->RemovePlayfieldObject(this);
}

void gLaserBolt::Discard()
{
    if (ScoreFlyer != nullptr)
    {
        gScoreFlyer* flyer = ScoreFlyer;
        // Both pointers are cut before the fade starts, so the flyer fades on its own and the
        // destructor no longer touches it.
        ScoreFlyer = nullptr;
        flyer->ForgetMother();
        flyer->StartFade();
    }
    Leave();
}

void gLaserBolt::SetTint(int32_t theAlpha)
{
    ColorizeColor.mAlpha = theAlpha;
    if (Bolt != nullptr)
        Bolt->ColorizeColor.mAlpha = theAlpha;
    MarkDirty();
}

void gLaserBolt::Draw(Graphics* theGraphics)
{
    if (Bolt != nullptr && !DeletePending)
        Bolt->DrawAsWidget(theGraphics);
}

int32_t gLaserBolt::OnSignal(int32_t theSignal, intptr_t theData)
{
    gScoreFlyer* flyer = nullptr;
    // theData is a flyer for these three signals alone; the cast must not be made for others.
    if (theSignal == SIGNAL_FLYER_STARTS || theSignal == SIGNAL_FLYER_MOVES || theSignal == SIGNAL_FLYER_ENDS)
        flyer = reinterpret_cast<gScoreFlyer*>(theData);
    const double radius = mGame != nullptr ? mGame->RadiusInFlowers() : 0.0;
    switch (theSignal)
    {
    case SIGNAL_FLYER_STARTS:
        ScoreFlyer = flyer;
        flyer->StartX = WorldX;
        flyer->StartY = 0.2 * radius;
        break;
    case SIGNAL_FLYER_MOVES:
        flyer->WorldX = WorldX;
        // The score drifts outwards as the bolt runs: with a radius of 10 it starts at 2, is at
        // 4.5 when the value is 0.5, and reaches 7 at 1.
        flyer->WorldY = flyer->StartY + (OffsetFunction ? OffsetFunction->Value() : 1.0) * radius * 0.5;
        if (DeletePending)
            flyer->StartFade();
        break;
    case SIGNAL_FLYER_ENDS:
        // Cleared before Leave, so that the bolt's destructor does not call into a flyer that is
        // ending.
        if (flyer == ScoreFlyer)
            ScoreFlyer = nullptr;
        if (DeletePending)
            Leave();
        break;
    case SIGNAL_ASSET_DESTROYED:
        // Compares addresses without reading the dying object. Forgetting Bolt keeps the
        // destructor from deleting it again.
        if (reinterpret_cast<cAsset*>(theData) == Bolt)
            Bolt = nullptr;
        break;
    case SIGNAL_ASSET_MOVED:
    case SIGNAL_ASSET_CHANGED:
        MarkDirty();
        break;
    default:
        break;
    }
    return 0;
}

void gLaserBolt::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
        AssetId = ASSET_LASER_BOLT;
    wSprite::SerializeChild(theArchive, "Bolt", Bolt, this);
    if (reading && Bolt == nullptr)
        CreateSprite();
    theArchive.Value("StartX", StartX);
    theArchive.Value("StartY", StartY);
    theArchive.Value("WorldX", WorldX);
    theArchive.Value("WorldY", WorldY);
    theArchive.Value("ScreenX", ScreenX);
    theArchive.Value("ScreenY", ScreenY);
    theArchive.Value("Direction", Direction);
    theArchive.Value("PoofCount", PoofCount);
    theArchive.Value("DeletePending", DeletePending);
    theArchive.Value("Score", Score);
    std::unique_ptr<cResolver> flyer = theArchive.Reference("ScoreFlyerId", ScoreFlyer, ASSET_SCORE_FLYER);
    theArchive.Function("OffsetFunction", OffsetFunction);
    if (!reading)
        return;
    for (double* value : {&StartX, &StartY, &WorldX, &WorldY, &ScreenX, &ScreenY})
        *value = std::clamp(Finite(*value), -10000.0, 10000.0);
    PoofCount = std::clamp(PoofCount, 1, 1000);
    // The flyer may not exist yet, so the screen takes over the resolver and fills ScoreFlyer
    // later. Without a screen the unique_ptr frees it and ScoreFlyer stays unset.
    if (flyer != nullptr && mGame != nullptr && mGame->mScreen != nullptr)
        mGame->mScreen->AddPendingReference(flyer.release());
}

} // namespace Rada
