/*
 * Both functions ask for the screen's theme at each call, so results fetched earlier don't follow
 * a theme change.
 */
#include "widgets/ThemedResources.h"

#include "app/GameApp.h"

namespace Rada
{

DDImage* ThemedImage(GameApp* theApp, int32_t theSummerId)
{
    return theApp->GetThemedImage(theApp->ScreenTheme(), theSummerId);
}

int32_t ThemedSound(GameApp* theApp, int32_t theSummerId)
{
    return theApp->GetThemedSound(theApp->ScreenTheme(), theSummerId);
}

} // namespace Rada
