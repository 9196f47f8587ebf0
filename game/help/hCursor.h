// hCursor: the pointer of a help page's live board. It plays the page's
// "cursor" script (move to a flower, press, release, pause, lock a flower,
// restart the board), one step after the other, and starts it over when it
// has run through. The board reports the cursor's tip as the mouse position,
// so a scripted drag swaps flowers exactly as the player's drag does.
//
// Rule: flowers are named by their place in the demonstration's row (their
// DemoId), never held by pointer across ticks: a flower may vanish at any
// tick.
#pragma once

#include "core/cAsset.h"
#include "objects/wAssetWidget.h"
#include "tList.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class cAction;
class gHelpGame;
class gBall;

class hCursor : public wAssetWidget<cAsset>
{
public:
    // Track units per second.
    static constexpr double SPEED = 2.0;
    // The tip lies this many pixels right of the widget's left edge.
    static constexpr int32_t TIP_X = 5;
    enum
    {
        PRESS_DOWN = 1,
        PRESS_UP = 2,
    };

    // theScript is the "cursor" element (assertion "xObject" when missing).
    hCursor(GameApp* theApp, gHelpGame* theGame, vpwXMLEntity* theScript);
    ~hCursor() override;

    // Runs the script (unless the application is busy), then follows the flower under the tip.
    void Update() override;
    void Draw(Graphics* theGraphics) override;

    // Puts the tip at track position (theDistance, theLateral).
    void MoveToTrack(double theDistance, double theLateral);
    // PRESS_DOWN grabs the flower under the tip; PRESS_UP lets go (any other: assertion "false").
    void Press(int32_t theHow);
    // Queues one action per script element (an unknown name: assertion "false").
    void QueueScript();
    // Fails the assertion "false" at a step of no known name.
    static void CheckScript(vpwXMLEntity* theScript);
    // The tip on screen.
    int32_t TipX() const { return X + TIP_X; }
    int32_t TipY() const { return Y; }

    gHelpGame* Game;
    vpwXMLEntity* Script;
    tList<cAction> Actions;
    double Distance = 0.0;
    double Lateral = 0.0;
    bool Jump = true;
    bool Pressed = false;
    // The DemoId of the flower under the tip, and of the one held (0: none).
    int32_t HoveredId = 0;
    int32_t HeldId = 0;
    // How often the script has been queued (1 once the cursor is made).
    int32_t Loops = 0;

private:
    void FollowFlowerUnderTip();
    void DragHeldFlower();
};

} // namespace Rada
