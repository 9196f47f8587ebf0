// The button ids the application hears from the screens (OnButtonClicked).
#pragma once

#include <cstdint>

namespace Rada
{

enum ButtonId : int32_t
{
    // The menu's flower buttons.
    BUTTON_SETTINGS = 102,
    BUTTON_ACTION_GAME = 103,
    BUTTON_HIGHSCORES = 104,
    BUTTON_CHANGE_PLAYER = 105,
    BUTTON_CLASSIC_GAME = 106,
    BUTTON_PUZZLE_GAME = 107,
    BUTTON_HELP = 109,
    BUTTON_QUIT = 110,
    // The game screen's buttons.
    BUTTON_GAME_MENU = 111,
    BUTTON_GAME_PAUSE = 112,
    BUTTON_GAME_UNPAUSE = 113,
    BUTTON_GAME_HELP = 114,
    BUTTON_GAME_SETTINGS = 115,
    // Every screen's window buttons (full screen only).
    BUTTON_MINIMIZE = 126,
    BUTTON_WINDOWED = 127,
    BUTTON_CLOSE = 128,
};

} // namespace Rada
