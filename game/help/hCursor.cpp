/*
 * Plays a page's script as a queue of actions and turns the cursor's position and button state
 * into what a mouse would do to the flowers. Each update runs the queue and refills it from the
 * script once it is empty. It then either animates the flower under the tip or, while the button
 * is down, asks the game to swap the held flower with the one nearest the tip. MoveToTrack and
 * Press change the state those two paths read. Between ticks a flower is known only by its DemoId
 * and is looked up again through the game.
 */
#include "help/hCursor.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cAction.h"
#include "graphics/DDImage.h"
#include "graphics/Graphics.h"
#include "help/cCursorButtonAction.h"
#include "help/cCursorLockAction.h"
#include "help/cCursorMoveAction.h"
#include "help/cCursorPauseAction.h"
#include "help/cCursorResetAction.h"
#include "objects/gBall.h"
#include "objects/gHelpGame.h"
#include "objects/gTrain.h"
#include "objects/wSprite.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <cmath>

namespace Rada
{

namespace
{
// Asks the trains in list order and takes the first flower found, so an earlier train wins where
// two overlap.
gBall* FlowerAt(gHelpGame* theGame, int32_t theX, int32_t theY)
{
    for (gTrain* train = theGame->mTrains.First(); train != nullptr; train = theGame->mTrains.Next(train))
        if (gBall* ball = train->BallAt(theX, theY))
            return ball;
    return nullptr;
}

// Null is accepted because callers pass the result of a lookup by id, and that flower may be gone.
// Stopping also rewinds, so the next hover starts the animation from its beginning.
void PlayBody(gBall* theFlower, bool thePlay)
{
    if (theFlower == nullptr || theFlower->Body == nullptr)
        return;
    if (thePlay)
        theFlower->Body->Play();
    else
    {
        theFlower->Body->Stop();
        theFlower->Body->Rewind();
    }
    theFlower->MarkDirty();
}
} // namespace

hCursor::hCursor(GameApp* theApp, gHelpGame* theGame, vpwXMLEntity* theScript)
    : wAssetWidget<cAsset>(theApp), Game(theGame), Script(theScript)
{
    vpwXMLEntity* xObject = theScript;
    VPW_ASSERT(xObject);
    MouseVisible = false;
    HasAlpha = true;
    // Without the finger image the widget still gets a size, 36 by 44.
    const int32_t width = IMAGE_HELP_FINGER != nullptr ? IMAGE_HELP_FINGER->GetWidth() : 36;
    const int32_t height = IMAGE_HELP_FINGER != nullptr ? IMAGE_HELP_FINGER->GetHeight() : 44;
    Widget::SetBounds(0, 0, width, height);
    QueueScript();
}

hCursor::~hCursor() = default;

void hCursor::CheckScript(vpwXMLEntity* theScript)
{
    const char* const STEPS[] = {"move", "pause", "down", "up", "reset", "lock"};
    for (vpwXMLEntity* xStep = theScript->FirstChild(); xStep != nullptr; xStep = theScript->NextChild(xStep))
    {
        // Nodes that are not elements pass as known, just as QueueScript skips them, so only
        // element names are tested.
        bool known = !xStep->IsElement();
        for (const char* step : STEPS)
            known |= xStep->Name.Equals(step);
        VPW_ASSERT_TEXT(known, "false");
    }
}

void hCursor::QueueScript()
{
    ++Loops;
    for (vpwXMLEntity* xStep = Script->FirstChild(); xStep != nullptr; xStep = Script->NextChild(xStep))
    {
        if (!xStep->IsElement())
            continue;
        const vpwString& name = xStep->Name;
        if (name.Equals("move"))
        {
            int32_t flower = 0;
            double distY = 0.0;
            xStep->GetAttribute("flower", flower);
            xStep->GetAttribute("dist-y", distY);
            Actions.AddTail(new cCursorMoveAction(App, this, flower, distY));
        }
        else if (name.Equals("pause"))
        {
            double time = 0.0;
            xStep->GetAttribute("time", time);
            Actions.AddTail(new cCursorPauseAction(App, time));
        }
        else if (name.Equals("down"))
            Actions.AddTail(new cCursorButtonAction(App, this, PRESS_DOWN));
        else if (name.Equals("up"))
            Actions.AddTail(new cCursorButtonAction(App, this, PRESS_UP));
        else if (name.Equals("reset"))
            Actions.AddTail(new cCursorResetAction(App, this));
        else if (name.Equals("lock"))
            Actions.AddTail(new cCursorLockAction(App, this));
        else
            VPW_ASSERT(false);
    }
}

void hCursor::MoveToTrack(double theDistance, double theLateral)
{
    Distance = theDistance;
    Lateral = theLateral;
    int32_t x = 0, y = 0;
    Game->Track().Point(theDistance, theLateral, x, y);
    // X is the widget's left edge, not the tip: a track point at x 105 puts the widget at 100. A
    // move too small to change the pixel costs no redraw, but Distance and Lateral have already
    // taken it.
    if (x - TIP_X != X || y != Y)
    {
        MoveTo(x - TIP_X, y);
        MarkDirty();
    }
}

void hCursor::Press(int32_t theHow)
{
    switch (theHow)
    {
    case PRESS_DOWN:
        // The flower under the tip now: a press may come in the same tick as the move that got there.
        FollowFlowerUnderTip();
        Pressed = true;
        // Over bare board HoveredId is 0, so nothing is held and the drag has no effect until the
        // next press.
        HeldId = HoveredId;
        break;
    case PRESS_UP:
        Pressed = false;
        HeldId = 0;
        break;
    default:
        VPW_ASSERT(false);
    }
    MarkDirty();
}

void hCursor::Update()
{
    Widget::Update();
    if (App->IsBusy(this))
        return;
    cAction::RunQueue(Actions);
    // Refilling in the tick that emptied the queue means the first step of the new round runs on
    // the next update.
    if (Actions.IsEmpty())
        QueueScript();
    // Hovering is not followed during a drag, so the flower animated at the press keeps playing
    // while the tip passes over others.
    if (Pressed)
        DragHeldFlower();
    else
        FollowFlowerUnderTip();
}

void hCursor::FollowFlowerUnderTip()
{
    gBall* under = FlowerAt(Game, TipX(), TipY());
    const int32_t id = under != nullptr ? under->DemoId : 0;
    if (id == HoveredId)
        return;
    // Going from flower 3 to flower 4 stops and rewinds 3, stores 4, then plays 4. The old flower
    // has to be looked up before HoveredId is overwritten.
    PlayBody(HoveredId != 0 ? Game->RowFlower(HoveredId) : nullptr, false);
    HoveredId = id;
    PlayBody(under, true);
}

// What a flower held by the player's mouse does on its update: ask for a
// swap with the neighbour nearest the pointer.
void hCursor::DragHeldFlower()
{
    gBall* held = HeldId != 0 ? Game->RowFlower(HeldId) : nullptr;
    // A held flower that has vanished, left its train or is poofing asks for no swap; HeldId stays
    // set until the release.
    if (held == nullptr || held->Train == nullptr || held->Poofing)
        return;
    double distance = 0.0, lateral = 0.0;
    Game->TrackCoords(TipX(), TipY(), distance, lateral);
    // Only the held flower's own train is searched. When the nearest flower is the held one, the
    // tip is still over its place and there is nothing to swap.
    gBall* nearest = held->Train->NearestBall(distance);
    if (nearest != nullptr && nearest != held)
        Game->RequestSwap(held, nearest);
}

void hCursor::Draw(Graphics* theGraphics)
{
    // The open hand while pointing, the pressing finger while the button is down.
    DDImage* image = Pressed ? IMAGE_HELP_FINGER : IMAGE_HELP_POINTER;
    if (image != nullptr)
        theGraphics->DrawImage(image, 0, 0);
}

} // namespace Rada
