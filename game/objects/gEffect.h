// gEffect: the short animations that only decorate what happens on the board
// (the puff where a bee leaves a bonus, the sparkle of an arriving coin, the
// glitter behind a laser bolt or a flying key). Each plays its image once in
// front of the flowers and deletes itself; none is saved with a game, so a
// game saved at any moment restores without them.
#pragma once

#include <cstdint>

namespace Rada
{

class GameApp;
class wGameScreenInterface;

class gEffect
{
public:
    // Plays theImageId once centred on (theX, theY); nothing when the image
    // is missing or not animated.
    static void PlayOnce(GameApp* theApp, wGameScreenInterface* theScreen, const char* theImageId,
                         int32_t theX, int32_t theY);
};

} // namespace Rada
