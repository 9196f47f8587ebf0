// cFrameSignal: "raise Signal when step (or frame) FrameNumber is reached",
// kept in the step-signal lists of functions and the frame-signal lists of
// sprites, which are saved the same way under their own element names.
#pragma once

#include "tList.h"
#include "tListNode.h"

#include <cstdint>

namespace Rada
{

class cArchive;

class cFrameSignal : public tListNode
{
public:
    cFrameSignal(int32_t theFrameNumber, int32_t theSignal) : FrameNumber(theFrameNumber), Signal(theSignal)
    {
    }

    // The signal's fields in its own element (lists of them: cArchive::Signals).
    void Serialize(cArchive& theArchive);

    int32_t FrameNumber;
    int32_t Signal;
};

} // namespace Rada
