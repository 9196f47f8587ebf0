// gBall: saving and loading (a saved game is outside input).
#include "objects/gBall.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "core/cContainer.h"
#include "core/cFunction.h"
#include "objects/gBoard.h"
#include "objects/wSprite.h"
#include "rules/gColorMask.h"
#include "vpwXMLEntity.h"

#include <algorithm>

namespace Rada
{

namespace
{
// Accepts exactly one kind value; a mix of bits such as 3 is refused. Callers pass GetKind(), so
// the lock bit does not disturb the test.
bool IsKnownKind(int32_t theKind)
{
    return theKind == gBall::BALL_NORMAL || theKind == gBall::BALL_DOUBLE || theKind == gBall::BALL_BOMB ||
           theKind == gBall::BALL_JOKER;
}
} // namespace

// [SECTION] Saving and loading

void gBall::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    const bool reading = theArchive.Reading();
    if (reading)
        AssetId = ASSET_BALL;
    theArchive.Value("Type", Type);
    theArchive.Value("FirstColor", FirstColor);
    theArchive.Value("SecondColor", SecondColor);
    theArchive.Value("ColorAfterPoof", ColorAfterPoof);
    theArchive.Value("Bonus", Bonus);
    theArchive.Value("PosX", PosX);
    theArchive.Value("PosY", PosY);
    theArchive.Value("ModPosX", ModPosX);
    theArchive.Value("ModPosY", ModPosY);
    theArchive.Value("Swapping", Swapping);
    theArchive.Value("Poofing", Poofing);
    theArchive.Value("CheckNext", CheckNext);
    theArchive.Value("Hidden", Hidden);
    theArchive.Value("Dead", Dead);
    theArchive.Value("Direction", Direction);
    theArchive.Value("LetterBonusLetter", LetterBonusLetter);
    if (reading)
    {
        // A saved game is outside input: keep kinds and colours the rules can handle.
        if (!IsKnownKind(GetKind()))
            Type = (Type & ~BALL_KIND_MASK) | BALL_NORMAL;
        // The kind is settled first because these checks depend on it. For a joker or a bomb the
        // colour follows from the kind, whatever was saved.
        if (IsJoker())
            FirstColor = gColorMask::COLOR_ALL;
        else if (IsBomb())
            FirstColor = gColorMask::COLOR_NONE;
        if ((IsNormal() || IsDouble()) && !gColorMask::IsSingle(FirstColor))
            FirstColor = gColorMask::FromIndex(0);
        // A double without a valid second colour becomes a normal flower of its first. Only the
        // kind bits change, so a locked double, 65538, turns into 65537 and stays locked.
        if (IsDouble() && !gColorMask::IsSingle(SecondColor))
            Type = (Type & ~BALL_KIND_MASK) | BALL_NORMAL;
        // The colour left after a poof must be one the flower has. If GetColors() gives 5, a saved
        // 6 is cut to 4 and kept, while a saved 2 becomes 0.
        ColorAfterPoof &= GetColors();
        if (!gColorMask::IsSingle(ColorAfterPoof))
            ColorAfterPoof = 0;
        // Out-of-range values move to the nearest end: 12 becomes 9 and -1 becomes 0.
        Bonus = std::clamp(Bonus, 0, static_cast<int32_t>(BONUS_FORCE_RIGHT));
        Direction = std::clamp(Direction, 0, static_cast<int32_t>(DIRECTION_FORWARD));
        Dead = false; // a saved train holds living flowers only
    }

    const auto drop = [this](wSprite*& theSprite) { DropSprite(theSprite); };
    wSprite::SerializeChild(theArchive, "Body", Body, this, drop);
    wSprite::SerializeChild(theArchive, "Eyes", Eyes, this, drop);
    wSprite::SerializeChild(theArchive, "Glitter", Glitter, this, drop);
    wSprite::SerializeChild(theArchive, "MiscPoof", MiscPoof, this, drop);
    wSprite::SerializeChild(theArchive, "Lock", LockSprite, this, drop);
    wSprite::SerializeChild(theArchive, "JokerCap", JokerCap, this, drop);
    theArchive.Function("LockMoveFunction", LockMoveFunction);
    theArchive.Function("BonusTimer", BonusTimer);
    // Everything below rebuilds state that is not in the archive, so writing stops here.
    if (!reading)
        return;
    // A flower loaded without a body gets new sprites. Otherwise only the image pointers are
    // missing, as they are not saved.
    if (Body == nullptr)
        CreateSprites();
    else
        FetchImages();
    // A poof whose sprite was not saved ends at the next opportunity.
    AcceptsMouse = Game->IsInteractive() && !IsLocked();
    // Worked out from the lock and the game's state, hence only after Type has been read and
    // corrected.
    MouseVisible = AcceptsMouse;
    // Comes last, so that the sprites already exist when they are registered with the screen.
    AddToScreen();
}

} // namespace Rada
