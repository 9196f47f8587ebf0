/*
 * Turns two neighbouring flowers about their midpoint by giving them offsets from their recorded
 * places, and leaves the train's order alone until the turn is over. Update advances the ramp and
 * converts its value to an angle; Finish then reorders the list, commits the offsets and clears
 * the pointers. IsDone reads those pointers, so clearing them is what ends the action.
 */
#include "objects/gSwap.h"

#include "app/GameApp.h"
#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>
#include <memory>

namespace Rada
{

namespace
{
constexpr double PI = 3.14159265358979323846;

// Turns NaN and infinities into 0, so a damaged save cannot spread them into the offsets.
double Finite(double theValue)
{
    return std::isfinite(theValue) ? theValue : 0.0;
}
} // namespace

gSwap::gSwap(gBoard* theGame) : cAction(theGame->mApp), Game(theGame) {}

gSwap::gSwap(gBoard* theGame, gBall* theBall, gBall* theOther) : gSwap(theGame)
{
    gTrain* train = theBall->Train;
    // Next leads to the front, so the flower ahead becomes FirstBall; the angles in Update and the
    // reordering in Finish depend on this.
    if (train != nullptr && train->Balls.Prev(theBall) == theOther)
    {
        FirstBall = theBall;
        SecondBall = theOther;
    }
    else if (train != nullptr && train->Balls.Next(theBall) == theOther)
    {
        FirstBall = theOther;
        SecondBall = theBall;
    }
    else
        VPW_ASSERT(false);
    FirstBall->Swapping = true;
    SecondBall->Swapping = true;
    FirstX = FirstBall->PosX;
    FirstY = FirstBall->PosY;
    SecondX = SecondBall->PosX;
    SecondY = SecondBall->PosY;
    // Centres 5.5 and 4.5 give a pivot of 5.0 and a radius of 0.5.
    PivotX = (FirstX + SecondX) * 0.5;
    PivotY = 0.0;
    Radius = std::fabs(FirstX - SecondX) * 0.5;
    Function = new cRampFunction(App, false, Game->mLook.FlowerSwapTime, cRampFunction::RAMP_EASE_UP);
}

gSwap::~gSwap() = default;

bool gSwap::IsDone()
{
    return FirstBall == nullptr || SecondBall == nullptr || !Function;
}

void gSwap::Update(tList<cAction>*)
{
    if (IsDone())
        return;
    Function->Advance();
    const double angle = Function->Value() * PI;
    // With those centres FirstBall's X offset goes from 0 through -0.5 to -1, ending on 4.5, while
    // SecondBall, half a circle on, ends at +1.
    FirstBall->SetOffset(std::cos(angle) * Radius + PivotX - FirstX,
                         std::sin(angle) * Radius + PivotY - FirstY);
    SecondBall->SetOffset(std::cos(angle + PI) * Radius + PivotX - SecondX,
                          std::sin(angle + PI) * Radius + PivotY - SecondY);
    if (Function->IsAtEnd())
        Finish();
}

void gSwap::Finish()
{
    gBall* first = FirstBall;
    gBall* second = SecondBall;
    first->Direction = gBall::DIRECTION_BACKWARD;
    second->Direction = gBall::DIRECTION_FORWARD;
    gTrain* train = first->Train;
    // Either flower may have left the train during the turn; the order changes only if both still
    // share one.
    if (train != nullptr && second->Train == train)
        train->Balls.InsertAfter(first, second);
    first->MarkDirty();
    second->MarkDirty();
    first->CommitOffset();
    second->CommitOffset();
    first->Swapping = false;
    second->Swapping = false;
    // Of the row A, second, first, B the swap makes A, first, second, B. The new contacts are
    // A-first and second-B, and the flower on the front side of each is marked.
    first->CheckNext = true;
    if (train != nullptr)
        if (gBall* ahead = train->Balls.Next(second))
            ahead->CheckNext = true;
    FirstBall = nullptr;
    SecondBall = nullptr;
    Function = nullptr;
}

void gSwap::Serialize(cArchive& theArchive)
{
    theArchive.Tag("ActionType", "Swap");
    std::unique_ptr<cResolver> first = theArchive.Reference("FirstBall", FirstBall, ASSET_BALL);
    std::unique_ptr<cResolver> second = theArchive.Reference("SecondBall", SecondBall, ASSET_BALL);
    theArchive.Value("PivotX", PivotX);
    theArchive.Value("PivotY", PivotY);
    theArchive.Value("FirstX", FirstX);
    theArchive.Value("FirstY", FirstY);
    theArchive.Value("SecondX", SecondX);
    theArchive.Value("SecondY", SecondY);
    theArchive.Value("Radius", Radius);
    theArchive.Function("Function", Function);
    if (!theArchive.Reading())
        return;
    for (double* value : {&PivotX, &PivotY, &FirstX, &FirstY, &SecondX, &SecondY, &Radius})
        *value = Finite(*value);
    // The flowers come back through the screen's references, both or neither.
    if (Game->mScreen != nullptr && first != nullptr && second != nullptr)
    {
        // The screen takes over both resolvers; if one is missing, the other is freed on return.
        Game->mScreen->AddPendingReference(first.release());
        Game->mScreen->AddPendingReference(second.release());
    }
}

} // namespace Rada
