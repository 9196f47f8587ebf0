#include "objects/gSwap.h"

#include "app/GameApp.h"
#include "core/cRampFunction.h"
#include "objects/gBall.h"
#include "objects/gBoard.h"
#include "objects/gTrain.h"
#include "objects/wGameScreenInterface.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

namespace
{
constexpr double PI = 3.14159265358979323846;

double Finite(double theValue)
{
    return std::isfinite(theValue) ? theValue : 0.0;
}
} // namespace

gSwap::gSwap(gBoard* theGame) : cAction(theGame->mApp), Game(theGame) {}

gSwap::gSwap(gBoard* theGame, gBall* theBall, gBall* theOther) : gSwap(theGame)
{
    gTrain* train = theBall->Train;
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
    if (train != nullptr && second->Train == train)
        train->Balls.InsertAfter(first, second);
    first->MarkDirty();
    second->MarkDirty();
    first->CommitOffset();
    second->CommitOffset();
    first->Swapping = false;
    second->Swapping = false;
    first->CheckNext = true;
    if (train != nullptr)
        if (gBall* ahead = train->Balls.Next(second))
            ahead->CheckNext = true;
    FirstBall = nullptr;
    SecondBall = nullptr;
    Function = nullptr;
}

vpwXMLEntity* gSwap::Save(vpwXMLEntity* theParent) const
{
    vpwXMLEntity* element = cAction::Save(theParent);
    element->SetAttribute("ActionType", "Swap");
    element->SetAttribute("FirstBall", FirstBall != nullptr ? FirstBall->UniqueId : 0u);
    element->SetAttribute("SecondBall", SecondBall != nullptr ? SecondBall->UniqueId : 0u);
    element->SetAttribute("PivotX", PivotX);
    element->SetAttribute("PivotY", PivotY);
    element->SetAttribute("FirstX", FirstX);
    element->SetAttribute("FirstY", FirstY);
    element->SetAttribute("SecondX", SecondX);
    element->SetAttribute("SecondY", SecondY);
    element->SetAttribute("Radius", Radius);
    if (Function)
        Function->Save(element, "Function");
    return element;
}

void gSwap::Load(vpwXMLEntity* theElement)
{
    uint32_t first = 0;
    uint32_t second = 0;
    theElement->GetAttribute("FirstBall", first);
    theElement->GetAttribute("SecondBall", second);
    theElement->GetAttribute("PivotX", PivotX);
    theElement->GetAttribute("PivotY", PivotY);
    theElement->GetAttribute("FirstX", FirstX);
    theElement->GetAttribute("FirstY", FirstY);
    theElement->GetAttribute("SecondX", SecondX);
    theElement->GetAttribute("SecondY", SecondY);
    theElement->GetAttribute("Radius", Radius);
    for (double* value : {&PivotX, &PivotY, &FirstX, &FirstY, &SecondX, &SecondY, &Radius})
        *value = Finite(*value);
    Function = cFunction::CreateFunction(App, theElement->FirstChild("Function"));
    FirstBall = nullptr;
    SecondBall = nullptr;
    if (Game->mScreen != nullptr && first != 0 && second != 0)
    {
        Game->mScreen->CreateReference(&FirstBall, ASSET_BALL, first);
        Game->mScreen->CreateReference(&SecondBall, ASSET_BALL, second);
    }
}

} // namespace Rada
