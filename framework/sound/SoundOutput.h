// SoundOutput: what the application base asks of the sound layer: playing a
// sound by id (with an optional pan), the two volumes, the per-update music
// fades and stopping the music at shut-down. The sound manager and the music
// player implement it; the application base works without one (silence).
//
// Rules: ids are 0..255 (the application filters the rest); volumes are 0..1
// and already account for muting.
#pragma once

#include <cstdint>

namespace Rada
{

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Plays a new instance once, released when done; the pan (in the sound
    // manager's own units) is set first when theHasPan.
    virtual void PlaySound(int32_t theId, bool theHasPan, int32_t thePan) = 0;
    virtual void SetSoundVolume(double theVolume) = 0;
    virtual void SetMusicVolume(double theVolume) = 0;
    // Advances music fades by one update.
    virtual void UpdateMusic() = 0;
    virtual void StopAllMusic() = 0;
};

} // namespace Rada
