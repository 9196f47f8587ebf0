// cBlockAction: blocks (or unblocks) the current screen's input, so that
// clicks cannot reach it while the actions after it run.
#pragma once

#include "core/cAction.h"

namespace Rada
{

class cBlockAction : public cAction
{
public:
    cBlockAction(GameApp* theApp, bool theBlock) : cAction(theApp), mBlock(theBlock) {}

    // Done when the screen's blocked state is the wanted one (or there is no screen).
    bool IsDone() override;
    void Update(tList<cAction>* theQueue) override;

    bool mBlock;
};

} // namespace Rada
