/*
 * Gives the help game its view of the board: mouse queries are answered with the cursor's tip, the
 * track centre is worked out from the board's place on screen, and drawing is clipped to the
 * board's rectangle. It asks the board for its cursor on each call, since the cursor is made later
 * than this object and removed earlier.
 */
#include "help/hDemoPlayfield.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "graphics/Graphics.h"
#include "help/hCursor.h"
#include "help/hGameScreen.h"
#include "objects/gGame.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

hDemoPlayfield::hDemoPlayfield(GameApp* theApp, gGame* theGame, WidgetManager* theManager,
                               hGameScreen* theBoard)
    : gHeadlessScreen(theApp, theGame, theManager), mBoard(theBoard)
{
    // The base attached the game while it was still only the base, with the
    // base's track centre; attach again so that the track lies on the board.
    theGame->SetScreen(nullptr);
    theGame->SetScreen(this);
}

int32_t hDemoPlayfield::GetMouseX()
{
    return mBoard->Cursor() != nullptr ? mBoard->Cursor()->TipX() : 0;
}

int32_t hDemoPlayfield::GetMouseY()
{
    return mBoard->Cursor() != nullptr ? mBoard->Cursor()->TipY() : 0;
}

void hDemoPlayfield::AddPlayfieldWidget(Widget* theWidget)
{
    // The base call comes first because the test below reads the manager it may have given the
    // widget; reordering makes sense only when both share one manager.
    gHeadlessScreen::AddPlayfieldWidget(theWidget);
    hCursor* cursor = mBoard->Cursor();
    if (cursor != nullptr && cursor->Manager != nullptr && theWidget->Manager == cursor->Manager)
        cursor->Manager->MoveBehind(theWidget, cursor);
}

void hDemoPlayfield::GetTrackCentre(double& theX, double& theY)
{
    // A board at (200, 300) puts the centre at (350, 194), above the board's top edge.
    theX = mBoard->ScreenX() + hGameScreen::CENTRE_DX;
    theY = mBoard->ScreenY() + hGameScreen::CENTRE_DY;
}

void hDemoPlayfield::BeginPlayfieldDraw(Graphics* theGraphics)
{
    // Intersecting keeps a narrower clip that is already set. There is one saved slot, so begin
    // and end must come in pairs and not nest.
    mSavedClip = theGraphics->GetClipRect();
    theGraphics->SetClipRect(mSavedClip.Intersection(
        Rect(mBoard->ScreenX(), mBoard->ScreenY(), mBoard->ActualWidth(), mBoard->ActualHeight())));
}

void hDemoPlayfield::EndPlayfieldDraw(Graphics* theGraphics)
{
    theGraphics->SetClipRect(mSavedClip);
}

} // namespace Rada
