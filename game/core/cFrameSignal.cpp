/*
 * Passes both fields through the archive, so one method saves and loads.
 */
#include "core/cFrameSignal.h"

#include "core/cArchive.h"

namespace Rada
{

void cFrameSignal::Serialize(cArchive& theArchive)
{
    theArchive.Value("FrameNumber", FrameNumber);
    theArchive.Value("Signal", Signal);
}

} // namespace Rada
