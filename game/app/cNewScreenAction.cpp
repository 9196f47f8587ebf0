#include "app/cNewScreenAction.h"

#include "app/GameApp.h"
#include "app/wScreenInterface.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

void cNewScreenAction::Update(tList<cAction>*)
{
    App->RemoveCurrentScreen();
    // The game screen of a bonus level counts as the game screen.
    App->mCurrentScreen = mSlot == GameApp::SCREEN_BONUS_GAME ? GameApp::SCREEN_GAME : mSlot;
    wScreenInterface* screen = App->CreateScreen(mSlot);
    if (screen == nullptr)
        return;
    screen->SetTheme(App->mLoadedTheme);
    App->mScreenSlots[App->mCurrentScreen].mScreen = screen;
    App->mWidgetManager->Add(screen->ScreenWidget());
    screen->SetWindowButtons(App->mWindowed);
    screen->Start();
}

} // namespace Rada
