// gBall: one flower on the track: a normal flower of one colour, a double of
// two, a joker that matches every colour or a bomb that matches none. It may
// carry one bonus and may be locked. It stands in exactly one train (gTrain)
// until it dies, knows its place in track units (PosX along the track, PosY
// across it, plus the swap's temporary offsets), draws itself tinted with the
// theme's flower colours, turns a drag into a swap request, and plays its own
// poof: half-way through it hides, at the end it leaves its train (or, for a
// double that kept one colour, becomes a normal flower of that colour).
//
// Rule: a busy flower (Swapping, Poofing or Dead) takes part in no new run,
// swap or bonus. PosX is rewritten by the train whenever the train moves.
#pragma once

#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/wAssetWidget.h"
#include "tPtr.h"
#include "vpwString.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class Image;
class gBoard;
class gTrain;
class wSprite;

class gBall : public wAssetWidget<cContainer>
{
public:
    // Kinds: the low 16 bits of Type.
    enum
    {
        BALL_NORMAL = 1,
        BALL_DOUBLE = 2,
        BALL_BOMB = 256,
        BALL_JOKER = 512,
        BALL_KIND_MASK = 0xFFFF,
        BALL_LOCKED = 65536,
        // Bits of Type that survive SetType.
        BALL_KEPT_BITS = 0x00FF0000,
    };
    enum
    {
        BONUS_NONE = 0,
        BONUS_COIN = 1,
        BONUS_JEWEL = 2,
        BONUS_KEY = 3,
        BONUS_LASER = 4,
        BONUS_COLOR_CRACKER = 5,
        BONUS_SHUFFLE = 6,
        BONUS_LETTER = 7,
        BONUS_FORCE_LEFT = 8,
        BONUS_FORCE_RIGHT = 9,
    };
    enum
    {
        DIRECTION_NONE = 0,
        DIRECTION_BACKWARD = 1,
        DIRECTION_FORWARD = 2,
    };
    // Tags (asset ids) of the sprites the flower plays.
    enum
    {
        TAG_POOF = 1,
        TAG_LOCK = 3,
        TAG_UNLOCK = 8,
    };
    // Ticks the padlock takes to fly in from the centre.
    static constexpr int32_t LOCK_MOVE_TICKS = 50;
    // Half the distance within which IsNear accepts a point: 1.0 x 0.5 x 0.75.
    static constexpr double NEAR_DISTANCE = 0.375;

    // An empty flower of theTrain, to be filled by Serialize.
    gBall(gBoard* theGame, gTrain* theTrain);
    // A new flower; theSecond only counts for a double.
    gBall(gBoard* theGame, gTrain* theTrain, int32_t theType, int32_t theFirst, int32_t theSecond);
    ~gBall() override;

    // [SECTION] Queries
    int32_t GetKind() const { return Type & BALL_KIND_MASK; }
    int32_t GetColors() const;
    bool Matches(int32_t theMask) const { return (theMask & GetColors()) != 0; }
    bool IsBusy() const { return Swapping || Poofing || Dead; }
    bool IsSwappable() const { return !IsBusy() && !IsLocked(); }
    bool IsLocked() const { return (Type & BALL_LOCKED) != 0; }
    bool IsBomb() const { return GetKind() == BALL_BOMB; }
    bool IsJoker() const { return GetKind() == BALL_JOKER; }
    bool IsDouble() const { return GetKind() == BALL_DOUBLE; }
    bool IsNormal() const { return GetKind() == BALL_NORMAL; }
    bool CanTakeBonus(int32_t theKind) const;
    bool AllowsMoveForward() const { return Bonus != BONUS_FORCE_LEFT; }
    bool AllowsMoveBackward() const { return Bonus != BONUS_FORCE_RIGHT; }
    double GetDistance() const { return PosX; }
    double GetRadius() const { return 0.5; }
    bool IsNear(double theDistance, double theLateral) const;
    // Adds one per colour index of a normal flower or a double; theCounts has six entries.
    void CountColours(int32_t* theCounts) const;
    // The masks the flower can be matched in, ascending for a joker.
    void AddColours(std::vector<int32_t>& theMasks) const;
    bool IsOnTrack() const;

    // [SECTION] Changes
    void SetType(int32_t theType, int32_t theFirst, int32_t theSecond);
    void SetPosition(double theDistance);
    void SetOffset(double theDx, double theDy);
    void CommitOffset();
    // Moves the widget so that the body's centre lies on the track point.
    void Reposition();
    void SetBonus(int32_t theKind);
    void Lock();
    void Unlock(bool theAnimate);
    // The flower vanishes in the colours of theMask (a double may keep one).
    void Poof(int32_t theMask, bool theNoBonus, bool theAnimate);
    void FinishPoof();
    // The puff of a shuffle, played once in front of the flower (not saved).
    void PlayPuff();
    // Registers the flower and its on-screen sprites with the game screen.
    void AddToScreen();
    // Passes a drawing value (alpha) to the flower and its sprites.
    void SetTint(int32_t theAlpha);

    // [SECTION] Widget, container and listener
    void Draw(Graphics* theGraphics) override;
    void Update() override;
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    bool Contains(int32_t theX, int32_t theY) override;
    void HandleRemoved(WidgetManager* theManager) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    // Reading registers the flower and its sprites with the screen.
    void Serialize(cArchive& theArchive) override;

    // [SECTION] Saved state
    int32_t Type = BALL_NORMAL;
    int32_t FirstColor = 0;
    int32_t SecondColor = 0;
    int32_t ColorAfterPoof = 0;
    int32_t Bonus = BONUS_NONE;
    // The flower's place in a help demonstration's row (1 = rearmost; 0 in
    // every other game): the name the demonstration's script uses.
    int32_t DemoId = 0;
    double PosX = 0.0;
    double PosY = 0.0;
    double ModPosX = 0.0;
    double ModPosY = 0.0;
    bool Swapping = false;
    bool Poofing = false;
    bool CheckNext = false;
    bool Hidden = false;
    bool Dead = false;
    int32_t Direction = DIRECTION_NONE;
    // Sprites the flower owns. The body and eyes are drawn by the flower;
    // the others are on the screen, in front of the flowers.
    wSprite* Body = nullptr;
    wSprite* Eyes = nullptr;
    wSprite* Glitter = nullptr;
    wSprite* MiscPoof = nullptr;
    wSprite* LockSprite = nullptr;
    wSprite* JokerCap = nullptr;
    vpwString LetterBonusLetter;
    tPtr<cFunction> LockMoveFunction;
    tPtr<cFunction> BonusTimer;

    // [SECTION] Not saved
    gBoard* Game;
    gTrain* Train;
    bool AcceptsMouse = true;

    // Lets go of every sprite now, while the game is still there: a flower
    // that leaves the board is deleted after the update, and by then its game
    // may be gone (a help page's board is given up with its game).
    void ReleaseSprites();

private:
    void CreateSprites();
    void DropSprite(wSprite*& theSprite);
    void ShowOnScreen(wSprite* theSprite);
    wSprite* PlayOnce(const char* theImageId, int32_t theTag);
    void CollectBonus(int32_t theMask, bool theNoBonus);
    void PlaceLock();
    void PlaceJokerCap();
    void RequestDragSwap();
    void MarkNeighboursForCheck(int32_t theSteps);
    void DrawBonus(Graphics* theGraphics);
    // The colour marks of the player's "Symbols on flowers" setting.
    void DrawSymbols(Graphics* theGraphics);
    // Images drawn with the flower, fetched with its sprites rather than by name on every draw.
    void FetchImages();

    Image* mSymbols = nullptr;
    Image* mBonusTimer = nullptr;
};

} // namespace Rada
