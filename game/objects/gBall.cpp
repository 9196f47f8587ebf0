/*
 * Keeps one flower or bomb of a train: its colours, bonus, track position and attached sprites.
 * The position is PosX and PosY plus a temporary offset; Reposition turns the sum into pixels, and
 * SetBounds carries the sprites along. Effects are sprites that play once, whose frame signals and
 * end come back through OnSignal to change the state. A poof ends in FinishPoof, which leaves a
 * normal flower of the remaining colour or takes the flower off the train and the board.
 */
#include "objects/gBall.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cRampFunction.h"
#include "core/cSignalAction.h"
#include "core/cTimerFunction.h"
#include "graphics/Image.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "rules/gColorMask.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

// [SECTION] Creation

gBall::gBall(gBoard* theGame, gTrain* theTrain)
    : wAssetWidget<cContainer>(theGame->mApp), Game(theGame), Train(theTrain)
{
    AssetId = ASSET_BALL;
    HasAlpha = true;
    AcceptsMouse = Game->IsInteractive();
    MouseVisible = AcceptsMouse;
}

// A joker gets all colours whatever is passed in. A double stores the smaller mask first, so that
// a pair given as 4 and 1 or as 1 and 4 is held alike.
gBall::gBall(gBoard* theGame, gTrain* theTrain, int32_t theType, int32_t theFirst, int32_t theSecond)
    : gBall(theGame, theTrain)
{
    Type = theType;
    if (IsJoker())
    {
        FirstColor = gColorMask::COLOR_ALL;
        SecondColor = 0;
    }
    else if (IsDouble() && theSecond < theFirst)
    {
        FirstColor = theSecond;
        SecondColor = theFirst;
    }
    else
    {
        FirstColor = theFirst;
        SecondColor = theSecond;
    }
    CreateSprites();
}

gBall::~gBall()
{
    ReleaseSprites();
}

void gBall::ReleaseSprites()
{
    // The sprites must not report back to a flower that is going away.
    for (wSprite** sprite : {&Glitter, &MiscPoof, &LockSprite, &JokerCap, &Body, &Eyes})
        DropSprite(*sprite);
}

void gBall::CreateSprites()
{
    const gBoardLook& look = Game->mLook;
    // A slot that is already filled is left alone, so a second call makes only the sprites that
    // are missing.
    auto make = [this](wSprite*& theSprite, const char* theImageId, int32_t theX, int32_t theY)
    {
        if (theSprite != nullptr)
            return;
        theSprite = new wSprite(App, App->GetImageResource(theImageId));
        theSprite->Container = this;
        theSprite->MoveTo(theX, theY);
    };
    if (IsBomb())
    {
        make(Body, "IMAGE_GAME_BOMB", 0, 0);
        make(Eyes, "IMAGE_GAME_BOMB_EYES", 12, 18);
    }
    else
    {
        make(Body, look.FlowerImage.Text(), 0, 0);
        if (!look.EyesImage.IsEmpty())
            make(Eyes, look.EyesImage.Text(), 13, 12);
        if (IsJoker())
        {
            make(JokerCap, look.JokerCapImage.Text(), X - 3, Y - 3);
            // Starts hidden; SetBounds below reaches PlaceJokerCap, which shows the cap if the
            // flower is on the track.
            JokerCap->SetVisible(false);
        }
    }
    Body->AnimType = 0; // loops while the mouse is over the flower
    Body->Rewind();
    SetBounds(X, Y, Body->Width, Body->Height);
    FetchImages();
}

void gBall::FetchImages()
{
    mSymbols = App->GetImageResource("IMAGE_GAME_FLOWER_SYMBOLS");
    mBonusTimer = App->GetImageResource("IMAGE_GAME_BONUS_TIMER");
}

// May be called again: whatever already has a manager is not added twice. Body and Eyes are left
// out, which is why DropSprite can delete them directly.
void gBall::AddToScreen()
{
    if (Game->mScreen == nullptr)
        return;
    if (Manager == nullptr)
        Game->mScreen->AddPlayfieldWidget(this);
    for (wSprite* sprite : {JokerCap, LockSprite, Glitter, MiscPoof})
        ShowOnScreen(sprite);
}

// Empties a sprite slot and gets rid of the sprite. The slot and the sprite's Container are
// cleared first, so that its end is not reported to OnSignal, where losing Glitter during a poof
// would finish that poof.
void gBall::DropSprite(wSprite*& theSprite)
{
    wSprite* sprite = theSprite;
    if (sprite == nullptr)
        return;
    // Told by the address of the slot, so callers must pass the member itself; a local copy of
    // Body would be handled as a sprite on the screen.
    const bool owned = &theSprite == &Body || &theSprite == &Eyes;
    theSprite = nullptr;
    sprite->Container = nullptr;
    if (owned)
    {
        delete sprite;
        return;
    }
    // Sprites on the screen may be in the middle of their own update: they
    // leave the screen now and are deleted after the update.
    if (Game->mScreen != nullptr)
        Game->mScreen->RemovePlayfieldWidget(sprite);
    else
    {
        if (sprite->Manager != nullptr)
            sprite->Manager->Remove(sprite);
        App->SafeDeleteWidget(sprite);
    }
}

void gBall::ShowOnScreen(wSprite* theSprite)
{
    if (Game->mScreen != nullptr && theSprite != nullptr && theSprite->Manager == nullptr)
        Game->mScreen->AddOverlayWidget(theSprite);
}

// Starts an effect centred on the flower. The sprite deletes itself when it stops, and OnSignal
// then clears the slot where the caller keeps it. Null means that there is nothing to wait for, so
// callers must finish the effect's work themselves.
wSprite* gBall::PlayOnce(const char* theImageId, int32_t theTag)
{
    Image* image = App->GetImageResource(theImageId);
    if (image == nullptr || image->GetAnimInfo() == nullptr || image->GetAnimInfo()->GetTotalTime() <= 0)
        return nullptr; // nothing to play: the effect ends at once
    wSprite* sprite = new wSprite(App, image);
    sprite->AssetId = theTag;
    sprite->Container = this;
    sprite->AnimType = wSprite::ANIM_STOP_AFTER_CYCLE;
    sprite->SelfDestructAtStop = true;
    sprite->Play();
    sprite->MoveTo(X + (Width - sprite->Width) / 2, Y + (Height - sprite->Height) / 2);
    ShowOnScreen(sprite);
    return sprite;
}

// [SECTION] Queries

int32_t gBall::GetColors() const
{
    switch (GetKind())
    {
    case BALL_NORMAL:
        return FirstColor;
    case BALL_DOUBLE:
        return FirstColor | SecondColor;
    case BALL_BOMB:
        return gColorMask::COLOR_NONE;
    case BALL_JOKER:
        return FirstColor;
    default:
        VPW_ASSERT(false);
    }
    return gColorMask::COLOR_NONE;
}

// A flower holds one bonus at a time. A locked one may take any kind but the laser.
bool gBall::CanTakeBonus(int32_t theKind) const
{
    if (IsBusy() || Bonus != BONUS_NONE || IsBomb())
        return false;
    return !(IsLocked() && theKind == BONUS_LASER);
}

// Measured in track coordinates, along and across, with the temporary offset included. A distance
// of exactly NEAR_DISTANCE still counts.
bool gBall::IsNear(double theDistance, double theLateral) const
{
    const double dx = theDistance - (PosX + ModPosX);
    const double dy = theLateral - (PosY + ModPosY);
    return std::sqrt(dx * dx + dy * dy) <= NEAR_DISTANCE;
}

// Jokers and bombs add nothing. The array needs an entry for each colour index.
void gBall::CountColours(int32_t* theCounts) const
{
    if (IsNormal())
        ++theCounts[gColorMask::ToIndex(FirstColor)];
    else if (IsDouble())
    {
        ++theCounts[gColorMask::ToIndex(FirstColor)];
        ++theCounts[gColorMask::ToIndex(SecondColor)];
    }
}

// Unlike in CountColours, a joker stands for each colour here; a bomb still adds none.
void gBall::AddColours(std::vector<int32_t>& theMasks) const
{
    if (IsNormal())
        theMasks.push_back(FirstColor);
    else if (IsDouble())
    {
        theMasks.push_back(FirstColor);
        theMasks.push_back(SecondColor);
    }
    else if (IsJoker())
        for (int32_t i = 0; i < gColorMask::COLOR_COUNT; ++i)
            theMasks.push_back(gColorMask::FromIndex(i));
}

bool gBall::IsOnTrack() const
{
    return !Hidden && Game->IsOnTrack(PosX + ModPosX);
}

// [SECTION] Changes

void gBall::SetType(int32_t theType, int32_t theFirst, int32_t theSecond)
{
    // The kept bits come from the old type whatever theType says. If the kept mask were 0x10, an
    // old type 0x11 set to 0x02 would become 0x12.
    Type = (theType & ~BALL_KEPT_BITS) | (Type & BALL_KEPT_BITS);
    FirstColor = theFirst;
    SecondColor = theSecond;
    if (IsDouble() && SecondColor < FirstColor)
        std::swap(FirstColor, SecondColor);
    MarkDirty();
}

// Puts the flower back on the track's line by clearing PosY, but leaves the temporary offset in
// force.
void gBall::SetPosition(double theDistance)
{
    PosX = theDistance;
    PosY = 0.0;
    Reposition();
}

void gBall::SetOffset(double theDx, double theDy)
{
    ModPosX = theDx;
    ModPosY = theDy;
    Reposition();
}

// Moves the offset into the base position: 100 plus 5 becomes 105 plus 0. The sum is the same, so
// the flower need not be placed again.
void gBall::CommitOffset()
{
    PosX += ModPosX;
    PosY += ModPosY;
    ModPosX = 0.0;
    ModPosY = 0.0;
}

// The track gives the flower's centre, so half the body is taken off: a centre at 100 and a body
// 48 wide put the left edge at 76. The flower moves only when the rounded pixel changes.
void gBall::Reposition()
{
    double x = 0.0;
    double y = 0.0;
    Game->TrackPoint(PosX + ModPosX, PosY + ModPosY, x, y);
    const int32_t bodyWidth = Body != nullptr ? Body->Width : Width;
    const int32_t bodyHeight = Body != nullptr ? Body->Height : Height;
    const int32_t left = static_cast<int32_t>(Round(x - bodyWidth * 0.5));
    const int32_t top = static_cast<int32_t>(Round(y - bodyHeight * 0.5));
    if (left != X || top != Y)
        MoveTo(left, top);
}

void gBall::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    Widget::SetBounds(theX, theY, theWidth, theHeight);
    PlaceJokerCap();
    for (wSprite* sprite : {Glitter, MiscPoof})
        if (sprite != nullptr)
            sprite->MoveTo(X + (Width - sprite->Width) / 2, Y + (Height - sprite->Height) / 2);
    // While the lock is still flying in, PlaceLock decides where it is; centring it here would
    // make it jump to its goal.
    if (LockSprite != nullptr && (!LockMoveFunction || LockMoveFunction->IsAtEnd()))
        LockSprite->MoveTo(X + (Width - LockSprite->Width) / 2, Y + (Height - LockSprite->Height) / 2);
}

void gBall::PlaceJokerCap()
{
    if (JokerCap == nullptr)
        return;
    // Worked out anew on each call, so the cap appears and disappears as the flower enters or
    // leaves the track. The comparisons below avoid moves and visibility changes that would alter
    // nothing.
    const bool shown = !Hidden && Game->IsOnTrack(PosX + ModPosX);
    if (JokerCap->X != X - 3 || JokerCap->Y != Y - 3)
        JokerCap->MoveTo(X - 3, Y - 3);
    if (JokerCap->Visible != shown)
        JokerCap->SetVisible(shown);
}

void gBall::SetBonus(int32_t theKind)
{
    const int32_t timeout = Game->LevelBonusTimeout();
    // The timer is made once, and only on a level with a timeout; later bonuses rewind and restart
    // the same one.
    if (!BonusTimer && timeout > 0)
        BonusTimer = new cTimerFunction(App, false, timeout, -1);
    Bonus = theKind;
    if (BonusTimer)
    {
        BonusTimer->Reset();
        BonusTimer->Play();
    }
    // A direction chosen earlier is kept, so a second laser bonus points the same way.
    if (theKind == BONUS_LASER && Direction == DIRECTION_NONE)
        Direction = Game->RandomRange(DIRECTION_BACKWARD, DIRECTION_FORWARD);
    if (theKind == BONUS_LETTER && Game->mScreen != nullptr)
        LetterBonusLetter = Game->mScreen->RandomLetter();
    MarkDirty();
}

void gBall::Lock()
{
    Type |= BALL_LOCKED;
    AcceptsMouse = false;
    MouseVisible = false;
    if (!Game->mLockSounds.empty())
        Game->PlaySound(Game->mLockSounds.front().Text());
    DropSprite(LockSprite);
    LockSprite = new wSprite(App, App->GetImageResource("IMAGE_GAME_LOCK"));
    LockSprite->AssetId = TAG_LOCK;
    LockSprite->Container = this;
    // Must exist before PlaceLock, which reads its value for the starting point. The lock goes on
    // the screen after that, already in place.
    LockMoveFunction = new cRampFunction(App, false, LOCK_MOVE_TICKS, cRampFunction::RAMP_EASE_UP);
    PlaceLock();
    ShowOnScreen(LockSprite);
}

void gBall::PlaceLock()
{
    if (LockSprite == nullptr)
        return;
    // Without a move function the fraction is 1, the end of the flight.
    const double fraction = LockMoveFunction ? LockMoveFunction->Value() : 1.0;
    int32_t x = 0;
    int32_t y = 0;
    Game->PointTowardsCentre(PosX + ModPosX, fraction, x, y);
    LockSprite->MoveTo(x - LockSprite->Width / 2, y - LockSprite->Height / 2);
}

// The locked bit goes and the mouse returns at once, even when animated; only the lock's picture
// stays until the middle of the poof. If the animation cannot play, the picture goes at once too.
void gBall::Unlock(bool theAnimate)
{
    Type &= ~BALL_LOCKED;
    AcceptsMouse = Game->IsInteractive();
    MouseVisible = AcceptsMouse;
    if (LockSprite == nullptr)
        return;
    if (theAnimate)
    {
        DropSprite(MiscPoof);
        MiscPoof = PlayOnce("IMAGE_GAME_LOCK_POOF", TAG_UNLOCK);
        if (MiscPoof != nullptr)
        {
            // With 10 cels the signal comes at cel 5, and OnSignal then drops the lock.
            MiscPoof->AddFrameSignal(MiscPoof->CelCount / 2, SIGNAL_UNLOCKED);
            return;
        }
    }
    DropSprite(LockSprite);
    LockMoveFunction = nullptr;
}

void gBall::Poof(int32_t theMask, bool theNoBonus, bool theAnimate)
{
    // What is left once the mask is removed: a double of 1 and 4 hit with 1 keeps 4, and hit with
    // 5 keeps nothing and will go. A joker never leaves a colour.
    ColorAfterPoof = IsJoker() ? 0 : GetColors() & ~theMask;
    // Counting, effects and bonuses happen once per poof, however often it is asked for while one
    // is running.
    if (Poofing)
        return;
    Poofing = true;
    if (!IsBomb())
    {
        ++Game->mTotalNumberOfPoofs;
        Game->UpdateCompletion();
    }
    bool animated = false;
    if (theAnimate)
    {
        DropSprite(Glitter);
        Glitter = PlayOnce(IsBomb() ? "IMAGE_GAME_BOMB_EXPLODE" : "IMAGE_GAME_FLOWER_POOF", TAG_POOF);
        animated = Glitter != nullptr;
    }
    if (animated)
    {
        const int32_t middle = Glitter->CelCount / 2;
        // Only a flower with no colour left is hidden halfway; a double that keeps one stays
        // visible.
        if (ColorAfterPoof == 0)
            Glitter->AddFrameSignal(middle, SIGNAL_BALL_HIDDEN);
        if (IsLocked())
            Glitter->AddFrameSignal(middle, SIGNAL_UNLOCKED);
    }
    else if (IsLocked())
    {
        // No sprite means no signal to open the lock later, so it is taken off now.
        Type &= ~BALL_LOCKED;
        DropSprite(LockSprite);
        LockMoveFunction = nullptr;
    }
    if (IsBomb())
    {
        Game->CreditBomb();
        if (animated)
            Glitter->AddFrameSignal(3, SIGNAL_EXPLOSION_NEAR);
    }
    // Must run before Bonus is replaced below, since it reads the bonus being collected.
    CollectBonus(theMask, theNoBonus);
    // In this mode a flower that survives with one colour gets a new random bonus at once.
    if (Game->mGameMode == gBoard::GAME_BONUS && ColorAfterPoof != 0)
        SetBonus(Game->RandomBonusKind());
    else
        Bonus = BONUS_NONE;
    MarkDirty();
    // An animated poof without its sprite (a missing image) ends at the
    // flower's next update, not in the middle of the caller's walk.
    if (!theAnimate)
        FinishPoof();
}

// Pays out the current bonus. theNoBonus holds back each kind except the colour cracker, which is
// handled apart and works either way.
void gBall::CollectBonus(int32_t theMask, bool theNoBonus)
{
    if (!theNoBonus)
    {
        switch (Bonus)
        {
        case BONUS_COIN:
            ++Game->mStatsCoinCount;
            ++Game->mBonusesCollected;
            Game->StartBonusFlyer(this, "IMAGE_GAME_BONUS_COIN_FLY", "SOUND_GAME_COIN");
            break;
        case BONUS_JEWEL:
            ++Game->mStatsJewelCount;
            ++Game->mBonusesCollected;
            Game->StartBonusFlyer(this, "IMAGE_GAME_BONUS_JEWEL_FLY", "SOUND_GAME_JEWEL");
            break;
        case BONUS_KEY:
            ++Game->mBonusesCollected;
            Game->UnlockAll();
            Game->PlaySound("SOUND_GAME_KEY");
            break;
        case BONUS_LASER:
            ++Game->mBonusesCollected;
            // Laser and shuffle join the end of the board's action queue instead of acting in the
            // middle of a poof; the laser's action carries this flower's address as its data.
            Game->mGameActions.AddTail(
                new cSignalAction(App, SIGNAL_LASER_BOLT, reinterpret_cast<intptr_t>(this), Game));
            break;
        case BONUS_SHUFFLE:
            ++Game->mBonusesCollected;
            Game->mGameActions.AddTail(new cSignalAction(App, SIGNAL_SHUFFLE, 0, Game));
            break;
        case BONUS_LETTER:
            // Counted only if the letter really starts to fly.
            if (Game->StartLetterFlyer(this))
                ++Game->mBonusesCollected;
            break;
        default:
            break;
        }
    }
    if (Bonus == BONUS_COLOR_CRACKER)
    {
        ++Game->mBonusesCollected;
        // Masks add up over several crackers: 1 and then 4 give 5.
        Game->mColorCrackerColors |= theMask;
        Game->PlaySound("SOUND_GAME_COLOR_CRACKER");
    }
}

// This sprite has no slot and no Container: it reports nothing to the flower and can outlast it,
// deleting itself at its end. Without a screen to hold it, none is made.
void gBall::PlayPuff()
{
    Image* image = App->GetImageResource("IMAGE_GAME_LOCK_POOF");
    if (image == nullptr || image->GetAnimInfo() == nullptr || Game->mScreen == nullptr)
        return;
    wSprite* puff = new wSprite(App, image);
    puff->AnimType = wSprite::ANIM_STOP_AFTER_CYCLE;
    puff->SelfDestructAtStop = true;
    puff->Play();
    puff->MoveTo(X + (Width - puff->Width) / 2, Y + (Height - puff->Height) / 2);
    Game->mScreen->AddOverlayWidget(puff);
}

// Ends a poof, either from OnSignal when Glitter is gone or directly when nothing was animated.
void gBall::FinishPoof()
{
    Poofing = false;
    DropSprite(Glitter);
    if (ColorAfterPoof != 0)
    {
        SetType(BALL_NORMAL, ColorAfterPoof, 0);
        return;
    }
    // The board hears of the loss while the flower is still in its train. DropBall comes last, and
    // no member is touched after it.
    Game->OnSignal(SIGNAL_BALL_GONE, reinterpret_cast<intptr_t>(this));
    Dead = true;
    gTrain* train = Train;
    if (train != nullptr)
        train->RemoveBall(this);
    Game->DropBall(this);
}

// Changes the alpha alone and leaves the colours as they are. The effect sprites Glitter and
// MiscPoof are not included.
void gBall::SetTint(int32_t theAlpha)
{
    for (cAsset* asset : {static_cast<cAsset*>(this), static_cast<cAsset*>(Body), static_cast<cAsset*>(Eyes),
                          static_cast<cAsset*>(JokerCap), static_cast<cAsset*>(LockSprite)})
        if (asset != nullptr)
            asset->ColorizeColor.mAlpha = theAlpha;
    MarkDirty();
}

// Marks the flowers exactly theSteps away on both sides, not those between: in A B C D E, two
// steps from C mark A and E. A side that runs off the end of the train is skipped, and so is a
// busy flower.
void gBall::MarkNeighboursForCheck(int32_t theSteps)
{
    if (Train == nullptr)
        return;
    gBall* behind = this;
    gBall* ahead = this;
    for (int32_t i = 0; i < theSteps; ++i)
    {
        behind = behind != nullptr ? Train->Balls.Prev(behind) : nullptr;
        ahead = ahead != nullptr ? Train->Balls.Next(ahead) : nullptr;
    }
    for (gBall* ball : {behind, ahead})
        if (ball != nullptr && !ball->IsBusy())
            ball->CheckNext = true;
}

// [SECTION] Signals

int32_t gBall::OnSignal(int32_t theSignal, intptr_t theData)
{
    // Used only as an address to compare with the slots, never followed, because the sprite behind
    // it is being deleted.
    const cAsset* sender = reinterpret_cast<const cAsset*>(theData);
    switch (theSignal)
    {
    case SIGNAL_ASSET_DESTROYED:
        // A sprite that played once has ended and is being deleted.
        if (sender == static_cast<cAsset*>(Glitter))
        {
            // Cleared before FinishPoof, whose DropSprite would otherwise act on a sprite that is
            // already on its way out.
            Glitter = nullptr;
            if (Poofing)
                FinishPoof();
        }
        else if (sender == static_cast<cAsset*>(MiscPoof))
            MiscPoof = nullptr;
        else if (sender == static_cast<cAsset*>(LockSprite))
            LockSprite = nullptr;
        else if (sender == static_cast<cAsset*>(JokerCap))
            JokerCap = nullptr;
        break;
    case SIGNAL_ASSET_MOVED:
    case SIGNAL_ASSET_CHANGED:
        MarkDirty();
        break;
    case SIGNAL_BALL_HIDDEN:
        // From here on IsOnTrack answers false. The joker's cap leaves the screen, but its slot
        // stays filled until the sprite is dropped.
        Hidden = true;
        if (JokerCap != nullptr && JokerCap->Manager != nullptr)
            JokerCap->Manager->Remove(JokerCap);
        MarkDirty();
        Game->OnSignal(SIGNAL_BALL_HIDDEN, reinterpret_cast<intptr_t>(this));
        break;
    case SIGNAL_EXPLOSION_NEAR:
        MarkNeighboursForCheck(1);
        break;
    case SIGNAL_EXPLOSION_FAR:
        MarkNeighboursForCheck(2);
        break;
    case SIGNAL_UNLOCKED:
        // Reached from both Unlock and Poof: Unlock has cleared the bit before its animation,
        // while a poofing flower stays locked until this moment.
        Type &= ~BALL_LOCKED;
        AcceptsMouse = Game->IsInteractive();
        MouseVisible = AcceptsMouse;
        DropSprite(LockSprite);
        LockMoveFunction = nullptr;
        break;
    default:
        break;
    }
    return 0;
}

} // namespace Rada
