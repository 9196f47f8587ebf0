// cAction: one step of a first-in first-out queue that runs over several
// updates. The queue's runner calls Update on the head action, and deletes it
// (which unlinks it) as soon as IsDone answers true, then goes on with the
// next head in the same update. The application queues screen changes; the
// game controller queues its swaps and signals the same way (RunQueue).
#pragma once

#include "core/cAppHandle.h"
#include "tList.h"
#include "tListNode.h"

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class cArchive;

class cAction : public tListNode
{
public:
    explicit cAction(GameApp* theApp) : App(theApp) {}
    ~cAction() override = default;

    bool IsLess(const tListNode*) const override { return false; }
    virtual bool IsDone() = 0;
    virtual void Update(tList<cAction>* theQueue) = 0;
    // Adds an "Action" element to theParent and returns it; actions that can
    // be restored write their "ActionType" and data into it (Serialize).
    // theApp makes the functions an action reads back.
    vpwXMLEntity* Save(vpwXMLEntity* theParent, cAppHandle theApp) const;
    void Load(vpwXMLEntity* theElement, cAppHandle theApp);
    virtual void Serialize(cArchive&) {}

    // Runs the queue as described above.
    static void RunQueue(tList<cAction>& theQueue);

    GameApp* App;
};

} // namespace Rada
