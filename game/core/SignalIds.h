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

    // The title screen's first-start question: full screen yes or no.
    SIGNAL_FULLSCREEN_YES = 5,
    SIGNAL_FULLSCREEN_NO = 6,
    // The name input's cancel (its OK is SIGNAL_NAME_ENTERED below).
    SIGNAL_NAME_CANCELLED = 40,
    // A slider's knob to its slider; the data word is the knob.
    SIGNAL_SLIDER_CHANGED = 28,
    // A text-select list to its listener; the data word is the list.
    SIGNAL_SELECTION_CHANGED = 39,
    // To a message box: a new header or message; the data word is a vpwString*.
    SIGNAL_SET_HEADER = 62,
    SIGNAL_SET_MESSAGE = 63,
};

// The signals the application listens to (GameApp::OnSignal), raised by
// screens, dialogs and queued actions; the data word is noted where it matters.
enum AppSignalId : int32_t
{
    // Data: the name input dialog.
    SIGNAL_NAME_ENTERED = 7,
    SIGNAL_SHOW_PAUSE_BOX = 8,
    SIGNAL_RESUME = 9,
    SIGNAL_SAVE_AND_QUIT = 10,
    SIGNAL_MENU_SETTINGS_OK = 11,
    SIGNAL_MENU_SETTINGS_DISCARD = 12,
    SIGNAL_ASK_MENU = 13,
    SIGNAL_SAVE_AND_MENU = 14,
    SIGNAL_TO_MENU = 15,
    SIGNAL_OPEN_SETTINGS = 17,
    SIGNAL_GAME_SETTINGS_OK = 18,
    SIGNAL_GAME_SETTINGS_DISCARD = 19,
    SIGNAL_OPEN_HELP = 20,
    SIGNAL_HELP_CLOSED = 29,
    SIGNAL_CONTINUE_CLASSIC = 35,
    SIGNAL_NEW_CLASSIC = 36,
    SIGNAL_CONTINUE_ACTION = 37,
    SIGNAL_NEW_ACTION = 38,
    SIGNAL_ASK_QUIT = 46,
    SIGNAL_GAME_QUIT = 47,
    SIGNAL_CONTINUE_PUZZLE = 53,
    SIGNAL_NEW_PUZZLE = 54,
    SIGNAL_CHOOSE_CLASSIC = 58,
    SIGNAL_CHOOSE_ACTION = 59,
    SIGNAL_CHOOSE_PUZZLE = 60,
};

} // namespace Rada
