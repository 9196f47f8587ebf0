// cFrameSignal: "raise Signal when step (or frame) FrameNumber is reached",
// kept in the step-signal lists of functions and the frame-signal lists of sprites.
#pragma once

#include "tListNode.h"

#include <cstdint>

namespace Rada
{

class cFrameSignal : public tListNode
{
public:
    cFrameSignal(int32_t theFrameNumber, int32_t theSignal) : FrameNumber(theFrameNumber), Signal(theSignal) {}

    int32_t FrameNumber;
    int32_t Signal;
};

} // namespace Rada
