/*
 * Passes the stored press code to the cursor and finishes within one update.
 */
#include "help/cCursorButtonAction.h"

#include "help/hCursor.h"

namespace Rada
{

void cCursorButtonAction::Update(tList<cAction>*)
{
    mCursor->Press(mHow);
    mDone = true;
}

} // namespace Rada
