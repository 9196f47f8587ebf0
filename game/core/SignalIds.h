// The program-wide signal numbers raised through cSignalListener::OnSignal,
// spelled once in core/SignalIds.def.
#pragma once

#include "core/cIdEntry.h"

#include <cstdint>

namespace Rada
{

enum SignalId : int32_t
{
#define SIGNAL_ID(theName, theNumber, theTwin) theName = theNumber,
#include "core/SignalIds.def"
#undef SIGNAL_ID
};

// Every signal with its number, in the order of the table.
inline constexpr cIdEntry SIGNAL_ID_TABLE[] = {
#define SIGNAL_ID(theName, theNumber, theTwin) {#theName, theNumber, #theTwin},
#include "core/SignalIds.def"
#undef SIGNAL_ID
};

} // namespace Rada
