// The program-wide signal numbers raised through cSignalListener::OnSignal.
// Each block belongs to the objects that raise it.
#pragma once

#include <cstdint>

namespace Rada
{

enum SignalId : int32_t
{
    // Raised by assets to their container; the data word is the asset.
    SIGNAL_ASSET_DESTROYED = 21,
    SIGNAL_ASSET_MOVED = 22,
    SIGNAL_ASSET_CHANGED = 23,

    // A slider's knob to its slider; the data word is the knob.
    SIGNAL_SLIDER_CHANGED = 28,
    // A text-select list to its listener; the data word is the list.
    SIGNAL_SELECTION_CHANGED = 39,
    // To a message box: a new header or message; the data word is a vpwString*.
    SIGNAL_SET_HEADER = 62,
    SIGNAL_SET_MESSAGE = 63,
};

} // namespace Rada
