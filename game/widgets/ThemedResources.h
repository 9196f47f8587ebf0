// The current screen's look: images and sounds asked for by the ids of the
// summer theme (numbers of Res.h) and returned for the theme of the screen
// on show, as every control of the game takes them.
#pragma once

#include "graphics/DDImage.h"

#include <cstdint>

namespace Rada
{

class GameApp;

DDImage* ThemedImage(GameApp* theApp, int32_t theSummerId);
// A sound id to play; -1 when the sound is not loaded.
int32_t ThemedSound(GameApp* theApp, int32_t theSummerId);

} // namespace Rada
