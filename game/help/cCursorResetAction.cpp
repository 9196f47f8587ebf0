/*
 * Restarts the help board in two phases spread over many updates, with the game's mStuck flag
 * telling them apart. Each update surveys the flowers afresh and returns early until its phase's
 * condition is met.
 */
#include "help/cCursorResetAction.h"

#include "help/hCursor.h"
#include "objects/gBall.h"
#include "objects/gHelpGame.h"
#include "objects/gTrain.h"

namespace Rada
{

namespace
{
// Whether any flower is busy (swapping, vanishing), and whether any is still on the visible track.
void Survey(gHelpGame* theGame, bool& theBusy, bool& theVisible)
{
    theBusy = theVisible = false;
    for (gTrain* train = theGame->mTrains.First(); train != nullptr; train = theGame->mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
        {
            theBusy |= ball->IsBusy();
            theVisible |= theGame->IsOnTrack(ball->PosX);
        }
}
} // namespace

void cCursorResetAction::Update(tList<cAction>*)
{
    gHelpGame* game = mCursor->Game;
    bool busy = false, visible = false;
    Survey(game, busy, visible);
    const bool oneTrain = game->mTrains.Count() <= 1;
    if (!game->mStuck)
    {
        // First phase: the flag is raised only when no flower is busy and at most one train is
        // left.
        if (!busy && oneTrain)
            game->mStuck = true;
        return;
    }
    if (busy || visible || !oneTrain)
        return;
    // The flag is cleared before the new row is laid out, so that the row does not start in the
    // run-off state.
    game->mStuck = false;
    game->ClearBoard();
    game->RemoveEmptyTrains();
    game->StartLevel();
    mDone = true;
}

} // namespace Rada
