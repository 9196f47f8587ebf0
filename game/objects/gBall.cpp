#include "objects/gBall.h"

#include "app/GameApp.h"
#include "core/cRampFunction.h"
#include "core/cSignalAction.h"
#include "core/cTimerFunction.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "objects/ImageDrawing.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "objects/wSprite.h"
#include "rules/gColorMask.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
constexpr int32_t SIGNAL_EXPLOSION_NEAR = 25;
constexpr int32_t SIGNAL_EXPLOSION_FAR = 26;
constexpr int32_t SIGNAL_UNLOCKED = 48;

const char* BonusImage(int32_t theBonus, int32_t theDirection, const vpwString& theLetter)
{
    switch (theBonus)
    {
    case gBall::BONUS_COIN: return "IMAGE_GAME_BONUS_COIN";
    case gBall::BONUS_JEWEL: return "IMAGE_GAME_BONUS_JEWEL";
    case gBall::BONUS_KEY: return "IMAGE_GAME_BONUS_KEY";
    case gBall::BONUS_LASER:
        return theDirection == gBall::DIRECTION_BACKWARD ? "IMAGE_GAME_BONUS_LASER_LEFT"
                                                         : "IMAGE_GAME_BONUS_LASER_RIGHT";
    case gBall::BONUS_COLOR_CRACKER: return "IMAGE_GAME_BONUS_COLOR_CRACKER";
    case gBall::BONUS_SHUFFLE: return "IMAGE_GAME_BONUS_SHUFFLE";
    case gBall::BONUS_LETTER:
        if (theLetter.Equals("T"))
            return "IMAGE_GAME_BONUS_T";
        if (theLetter.Equals("O"))
            return "IMAGE_GAME_BONUS_O";
        if (theLetter.Equals("M"))
            return "IMAGE_GAME_BONUS_M";
        return "IMAGE_GAME_BONUS_A";
    case gBall::BONUS_FORCE_LEFT: return "IMAGE_GAME_BONUS_FORCE_LEFT";
    case gBall::BONUS_FORCE_RIGHT: return "IMAGE_GAME_BONUS_FORCE_RIGHT";
    default: return nullptr;
    }
}

bool TurnsWithTrack(int32_t theBonus)
{
    return theBonus == gBall::BONUS_LASER || theBonus == gBall::BONUS_FORCE_LEFT ||
           theBonus == gBall::BONUS_FORCE_RIGHT;
}

bool IsKnownKind(int32_t theKind)
{
    return theKind == gBall::BALL_NORMAL || theKind == gBall::BALL_DOUBLE || theKind == gBall::BALL_BOMB ||
           theKind == gBall::BALL_JOKER;
}
} // namespace

// [SECTION] Creation

gBall::gBall(gBoard* theGame, gTrain* theTrain)
    : wAssetWidget<cContainer>(theGame->mApp), Game(theGame), Train(theTrain)
{
    AssetId = ASSET_BALL;
    HasAlpha = true;
    AcceptsMouse = Game->IsInteractive();
    MouseVisible = AcceptsMouse;
}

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
    // The sprites must not report back to a flower that is going away.
    for (wSprite** sprite : {&Glitter, &MiscPoof, &LockSprite, &JokerCap, &Body, &Eyes})
        DropSprite(*sprite);
}

void gBall::CreateSprites()
{
    const gBoardLook& look = Game->mLook;
    auto make = [this](wSprite*& theSprite, const char* theImageId, int32_t theX, int32_t theY) {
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
            JokerCap->SetVisible(false);
        }
    }
    Body->AnimType = 0; // loops while the mouse is over the flower
    Body->Rewind();
    SetBounds(X, Y, Body->Width, Body->Height);
}

void gBall::AddToScreen()
{
    if (Game->mScreen == nullptr)
        return;
    if (Manager == nullptr)
        Game->mScreen->AddPlayfieldWidget(this);
    for (wSprite* sprite : {JokerCap, LockSprite, Glitter, MiscPoof})
        ShowOnScreen(sprite);
}

void gBall::DropSprite(wSprite*& theSprite)
{
    wSprite* sprite = theSprite;
    if (sprite == nullptr)
        return;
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
    case BALL_NORMAL: return FirstColor;
    case BALL_DOUBLE: return FirstColor | SecondColor;
    case BALL_BOMB: return gColorMask::COLOR_NONE;
    case BALL_JOKER: return FirstColor;
    default: VPW_ASSERT(false);
    }
    return gColorMask::COLOR_NONE;
}

bool gBall::CanTakeBonus(int32_t theKind) const
{
    if (IsBusy() || Bonus != BONUS_NONE || IsBomb())
        return false;
    return !(IsLocked() && theKind == BONUS_LASER);
}

bool gBall::IsNear(double theDistance, double theLateral) const
{
    const double dx = theDistance - (PosX + ModPosX);
    const double dy = theLateral - (PosY + ModPosY);
    return std::sqrt(dx * dx + dy * dy) <= NEAR_DISTANCE;
}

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

bool gBall::IsOnTrack() const { return !Hidden && Game->IsOnTrack(PosX + ModPosX); }

// [SECTION] Changes

void gBall::SetType(int32_t theType, int32_t theFirst, int32_t theSecond)
{
    Type = (theType & ~BALL_KEPT_BITS) | (Type & BALL_KEPT_BITS);
    FirstColor = theFirst;
    SecondColor = theSecond;
    if (IsDouble() && SecondColor < FirstColor)
        std::swap(FirstColor, SecondColor);
    MarkDirty();
}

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

void gBall::CommitOffset()
{
    PosX += ModPosX;
    PosY += ModPosY;
    ModPosX = 0.0;
    ModPosY = 0.0;
}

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
    if (LockSprite != nullptr && (!LockMoveFunction || LockMoveFunction->IsAtEnd()))
        LockSprite->MoveTo(X + (Width - LockSprite->Width) / 2, Y + (Height - LockSprite->Height) / 2);
}

void gBall::PlaceJokerCap()
{
    if (JokerCap == nullptr)
        return;
    const bool shown = !Hidden && Game->IsOnTrack(PosX + ModPosX);
    if (JokerCap->X != X - 3 || JokerCap->Y != Y - 3)
        JokerCap->MoveTo(X - 3, Y - 3);
    if (JokerCap->Visible != shown)
        JokerCap->SetVisible(shown);
}

void gBall::SetBonus(int32_t theKind)
{
    const int32_t timeout = Game->LevelBonusTimeout();
    if (!BonusTimer && timeout > 0)
        BonusTimer = new cTimerFunction(App, false, timeout, -1);
    Bonus = theKind;
    if (BonusTimer)
    {
        BonusTimer->Reset();
        BonusTimer->Play();
    }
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
    LockMoveFunction = new cRampFunction(App, false, LOCK_MOVE_TICKS, cRampFunction::RAMP_EASE_UP);
    PlaceLock();
    ShowOnScreen(LockSprite);
}

void gBall::PlaceLock()
{
    if (LockSprite == nullptr)
        return;
    const double fraction = LockMoveFunction ? LockMoveFunction->Value() : 1.0;
    int32_t x = 0;
    int32_t y = 0;
    Game->PointTowardsCentre(PosX + ModPosX, fraction, x, y);
    LockSprite->MoveTo(x - LockSprite->Width / 2, y - LockSprite->Height / 2);
}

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
            MiscPoof->AddFrameSignal(MiscPoof->CelCount / 2, SIGNAL_UNLOCKED);
            return;
        }
    }
    DropSprite(LockSprite);
    LockMoveFunction = nullptr;
}

void gBall::Poof(int32_t theMask, bool theNoBonus, bool theAnimate)
{
    ColorAfterPoof = IsJoker() ? 0 : GetColors() & ~theMask;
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
        if (ColorAfterPoof == 0)
            Glitter->AddFrameSignal(middle, gBoard::SIGNAL_BALL_HIDDEN);
        if (IsLocked())
            Glitter->AddFrameSignal(middle, SIGNAL_UNLOCKED);
    }
    else if (IsLocked())
    {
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
    CollectBonus(theMask, theNoBonus);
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
            Game->mGameActions.AddTail(
                new cSignalAction(App, gBoard::SIGNAL_LASER_BOLT, reinterpret_cast<intptr_t>(this), Game));
            break;
        case BONUS_SHUFFLE:
            ++Game->mBonusesCollected;
            Game->mGameActions.AddTail(new cSignalAction(App, gBoard::SIGNAL_SHUFFLE, 0, Game));
            break;
        case BONUS_LETTER:
            if (Game->StartLetterFlyer(this))
                ++Game->mBonusesCollected;
            break;
        default: break;
        }
    }
    if (Bonus == BONUS_COLOR_CRACKER)
    {
        ++Game->mBonusesCollected;
        Game->mColorCrackerColors |= theMask;
        Game->PlaySound("SOUND_GAME_COLOR_CRACKER");
    }
}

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

void gBall::FinishPoof()
{
    Poofing = false;
    DropSprite(Glitter);
    if (ColorAfterPoof != 0)
    {
        SetType(BALL_NORMAL, ColorAfterPoof, 0);
        return;
    }
    Game->OnSignal(gBoard::SIGNAL_BALL_GONE, reinterpret_cast<intptr_t>(this));
    Dead = true;
    gTrain* train = Train;
    if (train != nullptr)
        train->RemoveBall(this);
    Game->DropBall(this);
}

void gBall::SetTint(int32_t theAlpha)
{
    for (cAsset* asset : {static_cast<cAsset*>(this), static_cast<cAsset*>(Body), static_cast<cAsset*>(Eyes),
                          static_cast<cAsset*>(JokerCap), static_cast<cAsset*>(LockSprite)})
        if (asset != nullptr)
            asset->ColorizeColor.mAlpha = theAlpha;
    MarkDirty();
}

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

// [SECTION] Drawing

void gBall::Draw(Graphics* theGraphics)
{
    if (Hidden || !IsOnTrack() || Body == nullptr)
        return;
    if (Game->mScreen != nullptr)
        Game->mScreen->BeginPlayfieldDraw(theGraphics);
    const int32_t alpha = ColorizeColor.mAlpha;
    auto tint = [&](int32_t theMask) {
        Color color = Game->mLook.FlowerColors[std::max(gColorMask::ToIndex(theMask), 0)];
        color.mAlpha = alpha;
        Body->ColorizeColor = color;
    };
    if (IsNormal())
    {
        tint(FirstColor);
        Body->DrawAsWidget(theGraphics);
    }
    else if (IsDouble())
    {
        const Rect saved = theGraphics->GetClipRect();
        const int32_t half = Width / 2;
        tint(FirstColor);
        theGraphics->ClipRect(Rect(0, 0, half, Height));
        Body->DrawAsWidget(theGraphics);
        theGraphics->SetClipRect(saved);
        tint(SecondColor);
        theGraphics->ClipRect(Rect(half, 0, Width - half, Height));
        Body->DrawAsWidget(theGraphics);
        theGraphics->SetClipRect(saved);
    }
    else
    {
        Body->ColorizeColor = Color(255, 255, 255, alpha);
        Body->DrawAsWidget(theGraphics);
    }
    if (Bonus != BONUS_NONE)
        DrawBonus(theGraphics);
    else if (Eyes != nullptr)
    {
        Eyes->ColorizeColor.mAlpha = alpha;
        Eyes->DrawAsWidget(theGraphics);
    }
    if (Game->mScreen != nullptr)
        Game->mScreen->EndPlayfieldDraw(theGraphics);
}

void gBall::DrawBonus(Graphics* theGraphics)
{
    if (Image* ring = App->GetImageResource("IMAGE_GAME_BONUS_TIMER"))
    {
        const double t = BonusTimer ? BonusTimer->Value() : 0.0;
        const int32_t cel = static_cast<int32_t>(Round(t * (ring->GetCelCount() - 1)));
        theGraphics->DrawImageCel(ring, (Width - ring->GetCelWidth()) / 2, (Height - ring->GetCelHeight()) / 2, cel);
    }
    Image* image = App->GetImageResource(BonusImage(Bonus, Direction, LetterBonusLetter));
    if (image == nullptr)
        return;
    const int32_t left = (Width - image->GetWidth()) / 2;
    const int32_t top = (Height - image->GetHeight()) / 2;
    if (TurnsWithTrack(Bonus))
    {
        theGraphics->Translate(left, top);
        ImageDrawing::DrawWhole(theGraphics, image, Game->TrackAngle(PosX + ModPosX));
        theGraphics->Translate(-left, -top);
    }
    else
        theGraphics->DrawImage(image, left, top);
}

// [SECTION] Update and input

void gBall::Update()
{
    Widget::Update();
    if (Dead)
        return;
    if (Poofing && Glitter == nullptr)
    {
        // A restored poof whose animation could not be restored ends now.
        FinishPoof();
        return;
    }
    if (Body != nullptr)
        Body->Update();
    PlaceJokerCap();
    if (Bonus != BONUS_NONE && BonusTimer && BonusTimer->IsPlaying())
    {
        BonusTimer->Advance();
        if (BonusTimer->IsAtEnd())
            Bonus = BONUS_NONE;
        MarkDirty();
    }
    if (IsLocked())
    {
        if (LockMoveFunction && !LockMoveFunction->IsAtEnd())
        {
            LockMoveFunction->Advance();
            PlaceLock();
        }
        return;
    }
    if (IsDown && AcceptsMouse && Game->IsInteractive())
        RequestDragSwap();
}

void gBall::RequestDragSwap()
{
    if (Train == nullptr || Poofing)
        return;
    double distance = 0.0;
    double lateral = 0.0;
    Game->TrackCoords(Game->MouseX(), Game->MouseY(), distance, lateral);
    gBall* nearest = Train->NearestBall(distance);
    if (nearest != this)
        Game->RequestSwap(this, nearest);
}

void gBall::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    if (Body != nullptr && Game->IsInteractive())
        Body->Play();
}

void gBall::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    if (Body != nullptr)
    {
        Body->Stop();
        Body->Rewind();
    }
    MarkDirty();
}

bool gBall::Contains(int32_t theX, int32_t theY)
{
    const int32_t bodyWidth = Body != nullptr ? Body->Width : Width;
    const int32_t bodyHeight = Body != nullptr ? Body->Height : Height;
    const double dx = theX - (X + bodyWidth * 0.5);
    const double dy = theY - (Y + bodyHeight * 0.5);
    return std::sqrt(dx * dx + dy * dy) < std::min(bodyWidth, bodyHeight) * 0.5;
}

void gBall::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    if (JokerCap != nullptr && JokerCap->Manager != nullptr)
        JokerCap->Manager->Remove(JokerCap);
}

// [SECTION] Signals

int32_t gBall::OnSignal(int32_t theSignal, intptr_t theData)
{
    const cAsset* sender = reinterpret_cast<const cAsset*>(theData);
    switch (theSignal)
    {
    case SIGNAL_ASSET_DESTROYED:
        // A sprite that played once has ended and is being deleted.
        if (sender == static_cast<cAsset*>(Glitter))
        {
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
    case SIGNAL_ASSET_CHANGED: MarkDirty(); break;
    case gBoard::SIGNAL_BALL_HIDDEN:
        Hidden = true;
        if (JokerCap != nullptr && JokerCap->Manager != nullptr)
            JokerCap->Manager->Remove(JokerCap);
        MarkDirty();
        Game->OnSignal(gBoard::SIGNAL_BALL_HIDDEN, reinterpret_cast<intptr_t>(this));
        break;
    case SIGNAL_EXPLOSION_NEAR: MarkNeighboursForCheck(1); break;
    case SIGNAL_EXPLOSION_FAR: MarkNeighboursForCheck(2); break;
    case SIGNAL_UNLOCKED:
        Type &= ~BALL_LOCKED;
        AcceptsMouse = Game->IsInteractive();
        MouseVisible = AcceptsMouse;
        DropSprite(LockSprite);
        LockMoveFunction = nullptr;
        break;
    default: break;
    }
    return 0;
}

// [SECTION] Saving and loading

vpwXMLEntity* gBall::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = cContainer::Save(theParent, theName);
    element->SetAttribute("Type", Type);
    element->SetAttribute("FirstColor", FirstColor);
    element->SetAttribute("SecondColor", SecondColor);
    element->SetAttribute("ColorAfterPoof", ColorAfterPoof);
    element->SetAttribute("Bonus", Bonus);
    element->SetAttribute("PosX", PosX);
    element->SetAttribute("PosY", PosY);
    element->SetAttribute("ModPosX", ModPosX);
    element->SetAttribute("ModPosY", ModPosY);
    element->SetAttribute("Swapping", Swapping);
    element->SetAttribute("Poofing", Poofing);
    element->SetAttribute("CheckNext", CheckNext);
    element->SetAttribute("Hidden", Hidden);
    element->SetAttribute("Dead", Dead);
    element->SetAttribute("Direction", Direction);
    element->SetAttribute("LetterBonusLetter", LetterBonusLetter);
    const struct
    {
        const wSprite* Sprite;
        const char* Name;
    } sprites[] = {{Body, "Body"},       {Eyes, "Eyes"}, {Glitter, "Glitter"},
                   {MiscPoof, "MiscPoof"}, {LockSprite, "Lock"}, {JokerCap, "JokerCap"}};
    for (const auto& sprite : sprites)
        if (sprite.Sprite != nullptr)
            sprite.Sprite->Save(element, sprite.Name);
    if (LockMoveFunction)
        LockMoveFunction->Save(element, "LockMoveFunction");
    if (BonusTimer)
        BonusTimer->Save(element, "BonusTimer");
    return element;
}

void gBall::Load(vpwXMLEntity* theElement)
{
    cAsset::Load(theElement);
    AssetId = ASSET_BALL;
    theElement->GetAttribute("Type", Type);
    theElement->GetAttribute("FirstColor", FirstColor);
    theElement->GetAttribute("SecondColor", SecondColor);
    theElement->GetAttribute("ColorAfterPoof", ColorAfterPoof);
    theElement->GetAttribute("Bonus", Bonus);
    theElement->GetAttribute("PosX", PosX);
    theElement->GetAttribute("PosY", PosY);
    theElement->GetAttribute("ModPosX", ModPosX);
    theElement->GetAttribute("ModPosY", ModPosY);
    theElement->GetAttribute("Swapping", Swapping);
    theElement->GetAttribute("Poofing", Poofing);
    theElement->GetAttribute("CheckNext", CheckNext);
    theElement->GetAttribute("Hidden", Hidden);
    theElement->GetAttribute("Dead", Dead);
    theElement->GetAttribute("Direction", Direction);
    theElement->GetAttribute("LetterBonusLetter", LetterBonusLetter);

    // A saved game is outside input: keep kinds and colours the rules can handle.
    if (!IsKnownKind(GetKind()))
        Type = (Type & ~BALL_KIND_MASK) | BALL_NORMAL;
    if (IsJoker())
        FirstColor = gColorMask::COLOR_ALL;
    else if (IsBomb())
        FirstColor = gColorMask::COLOR_NONE;
    if ((IsNormal() || IsDouble()) && !gColorMask::IsSingle(FirstColor))
        FirstColor = gColorMask::FromIndex(0);
    if (IsDouble() && !gColorMask::IsSingle(SecondColor))
        Type = (Type & ~BALL_KIND_MASK) | BALL_NORMAL;
    ColorAfterPoof &= GetColors();
    if (!gColorMask::IsSingle(ColorAfterPoof))
        ColorAfterPoof = 0;
    Bonus = std::clamp(Bonus, 0, static_cast<int32_t>(BONUS_FORCE_RIGHT));
    Direction = std::clamp(Direction, 0, static_cast<int32_t>(DIRECTION_FORWARD));
    Dead = false; // a saved train holds living flowers only

    struct
    {
        wSprite** Sprite;
        const char* Name;
    } sprites[] = {{&Body, "Body"},       {&Eyes, "Eyes"}, {&Glitter, "Glitter"},
                   {&MiscPoof, "MiscPoof"}, {&LockSprite, "Lock"}, {&JokerCap, "JokerCap"}};
    for (auto& sprite : sprites)
    {
        DropSprite(*sprite.Sprite);
        *sprite.Sprite = wSprite::CreateSprite(App, theElement->FirstChild(sprite.Name));
        if (*sprite.Sprite != nullptr)
            (*sprite.Sprite)->Container = this;
    }
    if (Body == nullptr)
        CreateSprites();
    LockMoveFunction = cFunction::CreateFunction(App, theElement->FirstChild("LockMoveFunction"));
    BonusTimer = cFunction::CreateFunction(App, theElement->FirstChild("BonusTimer"));
    // A poof whose sprite was not saved ends at the next opportunity.
    AcceptsMouse = Game->IsInteractive() && !IsLocked();
    MouseVisible = AcceptsMouse;
    AddToScreen();
}

} // namespace Rada
