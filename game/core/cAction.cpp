#include "core/cAction.h"

#include "vpwXMLEntity.h"

namespace Rada
{

vpwXMLEntity* cAction::Save(vpwXMLEntity* theParent) const
{
    return theParent->AddChild("Action");
}

void cAction::RunQueue(tList<cAction>& theQueue)
{
    while (cAction* action = theQueue.First())
    {
        action->Update(&theQueue);
        if (!action->IsDone())
            return;
        delete action;
    }
}

} // namespace Rada
