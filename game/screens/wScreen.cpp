/*
 * Gives a screen its common ground: bounds that fill the client area, a blocker over its widgets,
 * the window buttons, and images and sounds looked up by theme. The blocker and the buttons are
 * made on demand, and a null pointer means that there is none, so repeated calls do not make
 * doubles. Each joins both the container and the manager, and has to leave both before it is
 * deleted.
 */
#include "screens/wScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/ButtonIds.h"
#include "objects/wBlocker.h"
#include "widgets/WidgetManager.h"
#include "widgets/wDialogButton.h"

namespace Rada
{

wScreen::wScreen(GameApp* theApp) : wAssetWidget<cContainer>(theApp), Theme(theApp->mPlayerTheme)
{
    SetBounds(0, 0, theApp->mClientWidth, theApp->mClientHeight);
}

wScreen::~wScreen()
{
    // The children go with the container; the blocker and buttons are among them.
    if (Manager != nullptr)
        Manager->Remove(this);
}

void wScreen::SetCovered(bool theCovered)
{
    Covered = theCovered;
    // Once uncovered, the screen takes the keys back.
    if (!theCovered && Manager != nullptr)
        Manager->SetKeyFocus(this);
}

bool wScreen::IsCovered(Widget* theWidget)
{
    // A given widget answers for itself; null asks about the screen as a whole.
    if (theWidget != nullptr)
        return theWidget->IsBehindDialog();
    return Covered;
}

void wScreen::SetBlocked(bool theBlocked)
{
    if (theBlocked && Blocker == nullptr)
    {
        Blocker = new wBlocker(App);
        AddChildAsset(Blocker);
        if (Manager != nullptr)
        {
            Manager->Add(Blocker);
            Manager->MoveToFront(Blocker);
        }
    }
    else if (!theBlocked && Blocker != nullptr)
    {
        // The container lets go first, so that it no longer holds a widget that is about to be
        // deleted.
        RemoveChildAsset(Blocker);
        if (Blocker->Manager != nullptr)
            Blocker->Manager->Remove(Blocker);
        App->SafeDeleteWidget(Blocker);
        Blocker = nullptr;
    }
    // The widget under the pointer may have changed without the mouse moving.
    if (Manager != nullptr)
        Manager->RehupMouse();
}

// [SECTION] Window buttons

void wScreen::SetWindowButtons(bool theWindowed)
{
    if (theWindowed)
    {
        RemoveWindowButtons();
        return;
    }
    // CloseButton stands for the whole row: while it is set, the row exists.
    if (!WindowButtonsWanted || CloseButton != nullptr)
        return;
    CloseButton =
        AddWindowButton(BUTTON_CLOSE, IMAGE_CLOSE_BUTTON_NORMAL, IMAGE_CLOSE_BUTTON_DOWN, X + Width);
    // The row is laid from right to left, each button ending where the previous one starts. With a
    // right edge of 800 and buttons 20 wide, they start at 780, 760 and 740; without the middle
    // one, minimize moves up to 760.
    int32_t right = CloseButton->X;
    if (!App->mWindowedImpossible)
    {
        WindowedButton =
            AddWindowButton(BUTTON_WINDOWED, IMAGE_MAXIMIZE_BUTTON_NORMAL, IMAGE_MAXIMIZE_BUTTON_DOWN, right);
        right = WindowedButton->X;
    }
    MinimizeButton =
        AddWindowButton(BUTTON_MINIMIZE, IMAGE_MINIMIZE_BUTTON_NORMAL, IMAGE_MINIMIZE_BUTTON_DOWN, right);
}

wDialogButton* wScreen::AddWindowButton(int32_t theId, Image* theNormal, Image* theDown, int32_t theRight)
{
    wDialogButton* button = new wDialogButton(App, false, theId, App, theNormal, theDown);
    button->ClickSound = -1;
    button->MoveTo(theRight - button->Width, Y);
    AddChildAsset(button);
    if (Manager != nullptr)
        Manager->Add(button);
    return button;
}

void wScreen::RemoveWindowButtons()
{
    // Pointers to the members are walked so that the members themselves become null, which lets
    // SetWindowButtons build the row again.
    for (wDialogButton** button : {&MinimizeButton, &WindowedButton, &CloseButton})
    {
        if (*button == nullptr)
            continue;
        RemoveChildAsset(*button);
        if ((*button)->Manager != nullptr)
            (*button)->Manager->Remove(*button);
        App->SafeDeleteWidget(*button);
        *button = nullptr;
    }
}

void wScreen::ShowWindowButtons()
{
    // In windowed mode this removes the buttons, and the loop below finds nothing to raise.
    SetWindowButtons(App->mWindowed);
    if (Manager == nullptr)
        return;
    for (wDialogButton* button : {MinimizeButton, WindowedButton, CloseButton})
        if (button != nullptr && button->Manager == Manager)
            Manager->MoveToFront(button);
}

// [SECTION] Theme

DDImage* wScreen::ThemedImage(int32_t theSummerId) const
{
    return App->GetThemedImage(Theme, theSummerId);
}

int32_t wScreen::ThemedSound(int32_t theSummerId) const
{
    return App->GetThemedSound(Theme, theSummerId);
}

void wScreen::Update()
{
    Widget::Update();
    // A derived screen has to call this from its own Update, or the count stands still.
    ++ScreenUpdateCount;
}

void wScreen::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    DetachWidgets();
}

} // namespace Rada
