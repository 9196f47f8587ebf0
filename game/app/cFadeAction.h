// cFadeAction: fades the screen to black (out) or from black (in) over a
// number of updates. Its first update takes a frozen picture of the whole
// screen and lays it over everything; each update darkens or brightens it;
// when the action is deleted the overlay goes and the live screen shows
// again. A fade-in therefore shows the new screen frozen until it ends.
#pragma once

#include "core/cAction.h"
#include "core/cRampFunction.h"
#include "tPtr.h"

namespace Rada
{

class cSnapshotWidget;

class cFadeAction : public cAction
{
public:
    cFadeAction(GameApp* theApp, bool theOut, int32_t theLength);
    ~cFadeAction() override;

    bool IsDone() override;
    void Update(tList<cAction>* theQueue) override;

    // Null until the first update.
    cSnapshotWidget* mOverlay = nullptr;
    tPtr<cRampFunction> mRamp;
};

} // namespace Rada
