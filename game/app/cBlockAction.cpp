/*
 * Update sets the screen's blocked state and IsDone reads it back, so the action keeps no progress
 * of its own.
 */
#include "app/cBlockAction.h"

#include "app/GameApp.h"
#include "app/wScreenInterface.h"

namespace Rada
{

bool cBlockAction::IsDone()
{
    wScreenInterface* screen = App->CurrentScreen();
    return screen == nullptr || screen->IsBlocked() == mBlock;
}

void cBlockAction::Update(tList<cAction>*)
{
    if (wScreenInterface* screen = App->CurrentScreen())
        screen->SetBlocked(mBlock);
}

} // namespace Rada
