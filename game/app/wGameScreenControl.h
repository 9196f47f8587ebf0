// wGameScreenControl: what the application asks of the game screen beyond
// any screen's part: its game's state (over, paused), saving the running game
// into the current player, the developer commands, and the pieces of the
// pause and resume animation that cPauseAction drives (the sun going down
// and up, the sleeping sun's "ZZZ", the playfield's alpha and the tint of
// the scenery).
#pragma once

#include <cstdint>

namespace Rada
{

class wGameScreenControl
{
public:
    virtual ~wGameScreenControl() = default;

    // [SECTION] The game
    virtual bool IsGameOver() = 0;
    virtual bool IsGamePaused() = 0;
    virtual void SetGamePaused(bool thePaused) = 0;
    // The game pauses itself at its next update (the window lost the focus).
    virtual void PauseAtNextUpdate() = 0;
    // The flower under the mouse forgets it (a button took the press).
    virtual void ForgetBallUnderCursor() = 0;
    // Writes the running game into the current player's element (the game
    // and its screen, as the game's name); nothing for a game that is over.
    virtual void SaveGame() = 0;
    // Runs developer command 1 ... 7 (the cheat words).
    virtual void RunCheat(int32_t theNumber) = 0;

    // [SECTION] The pause animation
    virtual void GetSun(int32_t& theX, int32_t& theY, int32_t& theHeight) = 0;
    virtual void MoveSun(int32_t theX, int32_t theY) = 0;
    // The sun's place before the pause, to return to.
    virtual int32_t SunUnpausedY() = 0;
    virtual void SetSunUnpausedY(int32_t theY) = 0;
    // 0 ... 255: the rainbow, the flowers and the flying objects.
    virtual void SetPlayfieldAlpha(int32_t theAlpha) = 0;
    // 1.0 untinted ... 0.0 the configuration's pause colours.
    virtual void SetPauseTint(double theValue) = 0;
    // The sleeping sun's "ZZZ": shown and played once forwards from its first
    // cel, or backwards from its last; stepping answers whether it still plays.
    virtual void PlaySunZZZ(bool theForwards) = 0;
    virtual bool StepSunZZZ() = 0;
    virtual void HideSunZZZ() = 0;
};

} // namespace Rada
