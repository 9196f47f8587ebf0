/*
 * Covers the client area as measured at construction; each time it is added or removed, the base
 * class handler runs first, and then the manager rechecks the mouse.
 */
#include "objects/wBlocker.h"

#include "app/GameApp.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

wBlocker::wBlocker(GameApp* theApp) : wAssetWidget<cAsset>(theApp)
{
    MouseVisible = true;
    HasAlpha = true;
    SetBounds(0, 0, theApp->mClientWidth, theApp->mClientHeight);
}

void wBlocker::HandleAdded(WidgetManager* theManager)
{
    Widget::HandleAdded(theManager);
    theManager->RehupMouse();
}

void wBlocker::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    theManager->RehupMouse();
}

} // namespace Rada
