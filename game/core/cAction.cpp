/*
 * Saves and restores an action through its one Serialize, and runs a queue from its head.
 */
#include "core/cAction.h"

#include "core/cArchive.h"
#include "vpwXMLEntity.h"

namespace Rada
{

vpwXMLEntity* cAction::Save(vpwXMLEntity* theParent, cAppHandle theApp) const
{
    vpwXMLEntity* element = theParent->AddChild("Action");
    cArchive archive(element, cArchive::Direction::WRITE, theApp);
    // Writing leaves the action as it is; one Serialize serves both directions.
    const_cast<cAction*>(this)->Serialize(archive);
    return element;
}

void cAction::Load(vpwXMLEntity* theElement, cAppHandle theApp)
{
    cArchive archive(theElement, cArchive::Direction::READ, theApp);
    Serialize(archive);
}

void cAction::RunQueue(tList<cAction>& theQueue)
{
    // The head is fetched anew on each pass, since Update receives the queue and may change it. An
    // unfinished head holds back those behind it.
    while (cAction* action = theQueue.First())
    {
        action->Update(&theQueue);
        if (!action->IsDone())
            return;
        delete action;
    }
}

} // namespace Rada
