// cSignalAction: delivers one signal to a listener once the actions queued
// before it have finished. A listener that answers non-zero is not ready yet
// and gets the signal again at the next update.
#pragma once

#include "core/cAction.h"

#include <cstdint>

namespace Rada
{

class cSignalListener;

class cSignalAction : public cAction
{
public:
    cSignalAction(GameApp* theApp, int32_t theSignal, intptr_t theData, cSignalListener* theListener)
        : cAction(theApp), Signal(theSignal), Data(theData), Listener(theListener)
    {
    }

    bool IsDone() override { return Signal == 0; }
    void Update(tList<cAction>* theQueue) override;
    // Saved with its number; the game decides which signals it restores.
    void Serialize(cArchive& theArchive) override;

    // 0 once delivered.
    int32_t Signal;
    intptr_t Data;
    cSignalListener* Listener;
};

} // namespace Rada
