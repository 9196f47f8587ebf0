/*
 * Runs a ramp and hands its value to a snapshot overlay as a brightness from 0 to 255. The ramp
 * starts in the constructor but moves only in Update, which also makes the overlay on its first
 * call. The destructor takes the overlay down again.
 */
#include "app/cFadeAction.h"

#include "app/GameApp.h"
#include "app/cSnapshotWidget.h"
#include "vpwMath.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

// A length under 2 is raised to 2, so a length of 0 still gives a short ramp.
cFadeAction::cFadeAction(GameApp* theApp, bool theOut, int32_t theLength)
    : cAction(theApp), mRamp(new cRampFunction(theApp, false, theLength < 2 ? 2 : theLength,
                                               theOut ? cRampFunction::RAMP_DOWN : cRampFunction::RAMP_UP))
{
    mRamp->Play();
}

cFadeAction::~cFadeAction()
{
    if (mOverlay != nullptr)
    {
        // The overlay leaves the manager before it is deleted, and everything is marked dirty
        // because it covered the whole screen.
        App->mWidgetManager->Remove(mOverlay);
        App->mWidgetManager->MarkAllDirty();
        App->SafeDeleteWidget(mOverlay);
    }
}

bool cFadeAction::IsDone()
{
    // Without the overlay test, an action that was never updated could count as done.
    return mOverlay != nullptr && mRamp->IsAtEnd();
}

void cFadeAction::Update(tList<cAction>*)
{
    if (mOverlay == nullptr)
    {
        WidgetManager& manager = *App->mWidgetManager;
        mOverlay = new cSnapshotWidget(&manager, manager.ScreenWidth(), manager.ScreenHeight());
        manager.Add(mOverlay);
        manager.MoveToFront(mOverlay);
    }
    mRamp->Advance();
    mOverlay->SetBrightness(static_cast<int32_t>(Round(mRamp->Value() * 255.0)));
}

} // namespace Rada
