/*
 * Overrides the framework manager's factory method so that its instances are sSoundInstance
 * objects, which is what makes the unchecked static_cast in GetInstance valid; a null result stays
 * null.
 */
#include "sound/sSoundManager.h"

namespace Rada
{
sSoundInstance* sSoundManager::GetInstance(int theId, bool theMusic)
{
    // CreateInstance below makes every instance of this manager.
    return static_cast<sSoundInstance*>(GetSoundInstance(theId, theMusic));
}

SoundInstance* sSoundManager::CreateInstance(Mixer* theMixer, int theChannel, int theId, double theBaseVolume,
                                             int32_t theBasePan, bool theMusic)
{
    return new sSoundInstance(theMixer, theChannel, theId, theBaseVolume, theBasePan, theMusic);
}
} // namespace Rada
