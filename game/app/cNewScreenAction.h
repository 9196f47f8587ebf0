// cNewScreenAction: replaces the current screen by a new one of a slot, made
// in the loaded theme, added to the widget manager and started.
#pragma once

#include "core/cAction.h"

#include <cstdint>

namespace Rada
{

class cNewScreenAction : public cAction
{
public:
    cNewScreenAction(GameApp* theApp, int32_t theSlot) : cAction(theApp), mSlot(theSlot) {}

    bool IsDone() override { return true; }
    void Update(tList<cAction>* theQueue) override;

    int32_t mSlot;
};

} // namespace Rada
