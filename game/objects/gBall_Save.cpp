// gBall: saving and loading (a saved game is outside input).
#include "objects/gBall.h"

#include "app/GameApp.h"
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
bool IsKnownKind(int32_t theKind)
{
    return theKind == gBall::BALL_NORMAL || theKind == gBall::BALL_DOUBLE || theKind == gBall::BALL_BOMB ||
           theKind == gBall::BALL_JOKER;
}
} // namespace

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
    } sprites[] = {{Body, "Body"},         {Eyes, "Eyes"},       {Glitter, "Glitter"},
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
    } sprites[] = {{&Body, "Body"},         {&Eyes, "Eyes"},       {&Glitter, "Glitter"},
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
