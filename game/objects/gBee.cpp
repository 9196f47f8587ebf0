/*
 * Flies a bee by heading and speed: Update decides whether the bee may move this tick, and Fly
 * then turns it, moves it and lets it pollinate. Target turns a point into a direction and a
 * number of degrees still to turn, which Fly uses up before it asks for the next point. The
 * position is kept in doubles and rounded only when the widget is placed, so slow drift is not
 * lost. Once mGoHome is set, the hive replaces the game's targets.
 */
#include "objects/gBee.h"

#include "app/GameApp.h"
#include "app/cConfiguration.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cTimerFunction.h"
#include "graphics/Graphics.h"
#include "objects/gBall.h"
#include "objects/gEffect.h"
#include "objects/gGame.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
// Wraps into -180..180 with both ends allowed, so 190 becomes -170. The input must be finite,
// since the loops would never end on an infinity.
double NormaliseDegrees(double theAngle)
{
    while (theAngle > 180.0)
        theAngle -= 360.0;
    while (theAngle < -180.0)
        theAngle += 360.0;
    return theAngle;
}

// Needed ahead of std::clamp, which lets a NaN through because every comparison with it is false.
double Finite(double theValue)
{
    return std::isfinite(theValue) ? theValue : 0.0;
}
} // namespace

gBee::gBee(GameApp* theApp, gGame* theGame) : wAssetWidget<cContainer>(theApp), mGame(theGame)
{
    AssetId = ASSET_BEE;
    HasAlpha = true;
    MouseVisible = false;
}

gBee::gBee(gGame* theGame, int32_t theBudget) : gBee(theGame->mApp, theGame)
{
    mPollinateCount = theBudget;
    // The body comes first because it sets the widget's size, which Place needs for centring. The
    // hive position must be known before Target measures an angle from it.
    CreateBody();
    HivePosition(mPosX, mPosY);
    Place();
    double x = 0.0;
    double y = 0.0;
    mGame->BeeTarget(x, y);
    Target(x, y);
    PollinateTimer = new cTimerFunction(App, false, POLLINATE_TICKS, POLLINATE_TICKS);
    PollinateTimer->Play();
}

gBee::~gBee()
{
    // Body may already be null here, because OnSignal clears it when the sprite is destroyed
    // elsewhere.
    if (Body != nullptr)
    {
        Body->Container = nullptr;
        delete Body;
    }
}

void gBee::CreateBody()
{
    const char* image = App->mLoadedTheme == THEME_WINTER ? "IMAGE_WINTER_GAME_BEE" : "IMAGE_SUMMER_GAME_BEE";
    Body = new wSprite(App, App->GetImageResource(image));
    Body->Container = this;
    Body->AnimType = 0; // loops
    Body->Play();
    SetBounds(X, Y, Body->Width, Body->Height);
}

void gBee::HivePosition(double& theX, double& theY) const
{
    theX = App->Config().mBeeHiveX;
    theY = App->Config().mBeeHiveY;
}

// mPosX and mPosY are the bee's centre, while the widget is placed by its top left corner. A
// centre of 100.3 with a width of 40 gives left 80, and the widget is moved only when the whole
// pixel changes.
void gBee::Place()
{
    const int32_t left = static_cast<int32_t>(Round(mPosX - Width * 0.5));
    const int32_t top = static_cast<int32_t>(Round(mPosY - Height * 0.5));
    if (left != X || top != Y)
        MoveTo(left, top);
}

void gBee::Target(double theX, double theY)
{
    // Screen y grows downwards, so it is negated to make 90 degrees point up.
    const double towards = RadToDeg(std::atan2(-(theY - mPosY), theX - mPosX));
    double sweep = towards - mAngle;
    if (!mGoHome && mGame != nullptr && mGame->Random(5) == 0)
        sweep = mAngle - towards;
    // The sign goes into the direction and the size into mAngleSweep, which Fly counts down. The
    // turning speed restarts at zero, so each turn begins gently.
    mTurnDirection = sweep > 0.0 ? TURN_LEFT : TURN_RIGHT;
    mAngleSweep = std::fabs(sweep);
    mAngleSpeed = 0.0;
}

void gBee::Update()
{
    Widget::Update();
    if (mGame == nullptr || !mGame->mPlaying || mGame->mPaused || IsBehindDialog())
        return;
    if (Body != nullptr)
        Body->Update();
    Fly();
}

void gBee::Fly()
{
    double hiveX = 0.0;
    double hiveY = 0.0;
    HivePosition(hiveX, hiveY);
    if (mGoHome)
    {
        const double away = std::min(600.0, std::hypot(hiveX - mPosX, hiveY - mPosY));
        // The nearer the hive, the sharper the turn: 0.1 is added per tick at 600 or more, 1.05 at
        // 300 and nearly 2 close by, which keeps the bee from circling its hive.
        mAngleSpeed += 2.0 - 1.9 * away / 600.0;
        if (away < 10.0)
        {
            // The bee is handed over for removal, so nothing of it is touched afterwards.
            mGame->RemoveBee(this);
            return;
        }
    }
    else
        mAngleSpeed += 0.1;
    mAngle = NormaliseDegrees(mAngle + (mTurnDirection == TURN_LEFT ? mAngleSpeed : -mAngleSpeed));
    mPosX += std::cos(DegToRad(mAngle)) * mAirSpeed;
    mPosY -= std::sin(DegToRad(mAngle)) * mAirSpeed;
    Place();
    if (!mGoHome && PollinateTimer)
    {
        if (!PollinateTimer->IsAtEnd())
            PollinateTimer->Advance();
        if (PollinateTimer->IsAtEnd())
        {
            // 1: nothing under the bee, so the timer stays at its end and it tries again next tick.
            switch (mGame->Pollinate(mPosX, mPosY))
            {
            case 0:
                // With a budget of 2, the first bonus restarts the wait and the second sends the
                // bee home. It still finishes its current turn before it aims at the hive.
                if (--mPollinateCount == 0)
                    mGoHome = true;
                else
                {
                    PollinateTimer->Reset();
                    PollinateTimer->Play();
                }
                break;
            case 2:
                mPollinateCount = 0;
                mGoHome = true;
                break;
            default:
                break;
            }
        }
    }
    // The speed grows by 0.1 per tick while the bee works, so a sweep of 90 degrees takes about 42
    // ticks.
    mAngleSweep -= mAngleSpeed;
    if (mAngleSweep <= 0.0)
    {
        double x = hiveX;
        double y = hiveY;
        if (!mGoHome)
            mGame->BeeTarget(x, y);
        Target(x, y);
    }
}

void gBee::Draw(Graphics* theGraphics)
{
    if (Body != nullptr)
        Body->DrawAsWidget(theGraphics);
}

void gBee::SetTint(int32_t theAlpha)
{
    ColorizeColor.mAlpha = theAlpha;
    if (Body != nullptr)
        Body->ColorizeColor.mAlpha = theAlpha;
    MarkDirty();
}

void gBee::PlayPoofAt(GameApp* theApp, wGameScreenInterface* theScreen, gBall* theBall)
{
    gEffect::PlayOnce(theApp, theScreen, "IMAGE_GAME_BEE_POOF", theBall->X + theBall->Width / 2,
                      theBall->Y + theBall->Height / 2);
}

int32_t gBee::OnSignal(int32_t theSignal, intptr_t theData)
{
    // The pointer is only compared, not followed. Clearing Body keeps Draw, Fly's caller and the
    // destructor away from a dead sprite.
    if (theSignal == SIGNAL_ASSET_DESTROYED && reinterpret_cast<cAsset*>(theData) == Body)
        Body = nullptr;
    else if (theSignal == SIGNAL_ASSET_MOVED || theSignal == SIGNAL_ASSET_CHANGED)
        MarkDirty();
    return 0;
}

void gBee::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
        AssetId = ASSET_BEE;
    wSprite::SerializeChild(theArchive, "Body", Body, this);
    if (reading && Body == nullptr)
        CreateBody();
    theArchive.Value("mPosX", mPosX);
    theArchive.Value("mPosY", mPosY);
    theArchive.Value("mAngle", mAngle);
    theArchive.Value("mAngleSweep", mAngleSweep);
    theArchive.Value("mAngleSpeed", mAngleSpeed);
    theArchive.Value("mAirSpeed", mAirSpeed);
    theArchive.Value("mTurnDirection", mTurnDirection);
    theArchive.Value("mGoHome", mGoHome);
    theArchive.Value("mPollinateCount", mPollinateCount);
    theArchive.Function("PollinateTimer", PollinateTimer);
    if (!reading)
        return;
    // A saved game is outside input: a bee stays on the screen and keeps its bearings.
    mPosX = std::clamp(Finite(mPosX), -1000.0, 2000.0);
    mPosY = std::clamp(Finite(mPosY), -1000.0, 2000.0);
    mAngle = NormaliseDegrees(std::clamp(Finite(mAngle), -180.0, 180.0));
    // A sweep of zero is harmless: the next Fly picks a new target.
    mAngleSweep = std::clamp(Finite(mAngleSweep), 0.0, 3600.0);
    mAngleSpeed = std::clamp(Finite(mAngleSpeed), 0.0, 360.0);
    mAirSpeed = std::clamp(Finite(mAirSpeed), 0.0, 50.0);
    if (mTurnDirection != TURN_RIGHT)
        mTurnDirection = TURN_LEFT;
    if (!PollinateTimer)
    {
        PollinateTimer = new cTimerFunction(App, false, POLLINATE_TICKS, POLLINATE_TICKS);
        PollinateTimer->Play();
    }
}

} // namespace Rada
