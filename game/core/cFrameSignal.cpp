#include "core/cFrameSignal.h"

#include "vpwXMLEntity.h"

namespace Rada
{

void cFrameSignal::SaveList(const tList<cFrameSignal>& theList, vpwXMLEntity* theParent,
                            const char* theListName, const char* theItemName)
{
    vpwXMLEntity* list = theParent->AddChild(theListName);
    for (cFrameSignal* signal = theList.First(); signal != nullptr; signal = theList.Next(signal))
    {
        vpwXMLEntity* item = list->AddChild(theItemName);
        item->SetAttribute("FrameNumber", signal->FrameNumber);
        item->SetAttribute("Signal", signal->Signal);
    }
}

void cFrameSignal::LoadList(tList<cFrameSignal>& theList, vpwXMLEntity* theParent, const char* theListName,
                            const char* theItemName)
{
    vpwXMLEntity* list = theParent->FirstChild(theListName);
    if (list == nullptr)
        return;
    for (vpwXMLEntity* item = list->FirstChild(theItemName); item != nullptr;
         item = list->NextChild(item, theItemName))
    {
        int32_t frameNumber = 0, signal = 0;
        item->GetAttribute("FrameNumber", frameNumber);
        item->GetAttribute("Signal", signal);
        theList.AddTail(new cFrameSignal(frameNumber, signal));
    }
}

} // namespace Rada
