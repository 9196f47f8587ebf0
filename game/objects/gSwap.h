// gSwap: a queued game action that exchanges two neighbouring flowers. Over
// "flowerSwapTime" ticks both turn half a circle about the point between
// them, the front one swinging inwards, the rear one outwards; then they
// change places in the train and are marked for the next match check. While
// it runs both flowers are busy.
#pragma once

#include "core/cAction.h"
#include "core/cFunction.h"
#include "tPtr.h"

class vpwXMLEntity;

namespace Rada
{

class gBall;
class gBoard;

class gSwap : public cAction
{
public:
    // Empty, to be filled by Serialize.
    explicit gSwap(gBoard* theGame);
    // theBall and theOther must be direct neighbours, in either order.
    gSwap(gBoard* theGame, gBall* theBall, gBall* theOther);
    ~gSwap() override;

    bool IsDone() override;
    void Update(tList<cAction>* theQueue) override;
    // The flowers come back through the screen's references.
    void Serialize(cArchive& theArchive) override;

    gBoard* Game;
    // Ahead before the swap, and its rear neighbour.
    gBall* FirstBall = nullptr;
    gBall* SecondBall = nullptr;
    double PivotX = 0.0;
    double PivotY = 0.0;
    double FirstX = 0.0;
    double FirstY = 0.0;
    double SecondX = 0.0;
    double SecondY = 0.0;
    double Radius = 0.5;
    tPtr<cFunction> Function;

private:
    void Finish();
};

} // namespace Rada
