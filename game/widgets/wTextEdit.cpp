/*
 * Passes the constructor's arguments on to the widget and asset bases.
 */
#include "widgets/wTextEdit.h"

#include "app/GameApp.h"

namespace Rada
{

wTextEdit::wTextEdit(GameApp* theApp, int32_t theId, EditListener* theListener)
    : EditWidget(theId, theListener), cAsset(theApp)
{
}

} // namespace Rada
