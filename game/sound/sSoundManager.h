// sSoundManager: the game's sound manager. It adds no state to the framework's
// manager (whose master volume is the sound volume); its instances are
// sSoundInstance, so the music player can keep them in its list.
#pragma once

#include "sound/sSoundInstance.h"

#include "sound/SoundManager.h"

namespace Rada
{
class sSoundManager : public SoundManager
{
public:
    // A new instance owned by the caller; none when theId is outside 0..255,
    // the slot is empty or no channel is free; silent without a device.
    sSoundInstance* GetInstance(int theId, bool theMusic);

protected:
    SoundInstance* CreateInstance(Mixer* theMixer, int theChannel, int theId, double theBaseVolume,
                                  int32_t theBasePan, bool theMusic) override;
};
} // namespace Rada
