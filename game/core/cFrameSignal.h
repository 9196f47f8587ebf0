// cFrameSignal: "raise Signal when step (or frame) FrameNumber is reached",
// kept in the step-signal lists of functions and the frame-signal lists of
// sprites, which are saved the same way under their own element names.
#pragma once

#include "tList.h"
#include "tListNode.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class cFrameSignal : public tListNode
{
public:
    cFrameSignal(int32_t theFrameNumber, int32_t theSignal) : FrameNumber(theFrameNumber), Signal(theSignal)
    {
    }

    // Appends theListName with one theItemName child ("FrameNumber", "Signal") per signal.
    static void SaveList(const tList<cFrameSignal>& theList, vpwXMLEntity* theParent, const char* theListName,
                         const char* theItemName);
    // Appends the signals saved under theParent's theListName to theList.
    static void LoadList(tList<cFrameSignal>& theList, vpwXMLEntity* theParent, const char* theListName,
                         const char* theItemName);

    int32_t FrameNumber;
    int32_t Signal;
};

} // namespace Rada
