/*
 * Offers the signal at each update until the listener answers zero; without a listener it counts
 * as delivered at once.
 */
#include "core/cSignalAction.h"

#include "core/cArchive.h"
#include "core/cSignalListener.h"

namespace Rada
{

void cSignalAction::Update(tList<cAction>*)
{
    if (Signal != 0 && (Listener == nullptr || Listener->OnSignal(Signal, Data) == 0))
        Signal = 0;
}

void cSignalAction::Serialize(cArchive& theArchive)
{
    theArchive.Tag("ActionType", "Signal");
    theArchive.Value("Signal", Signal);
}

} // namespace Rada
