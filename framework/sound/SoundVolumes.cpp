/*
 * Holds the volumes and mute counts and passes the resulting levels to the attached targets. Each
 * change goes through Apply, which works out both levels again from the stored state.
 */
#include "SoundVolumes.h"

#include "MusicInterface.h"
#include "SoundManager.h"

#include <algorithm>

namespace Rada
{
void SoundVolumes::Attach(SoundManager* theSoundManager, MusicInterface* theMusic)
{
    mSoundManager = theSoundManager;
    mMusic = theMusic;
    Apply();
}

void SoundVolumes::SetSoundVolume(double theVolume)
{
    mSfxVolume = theVolume;
    Apply();
}

void SoundVolumes::SetMusicVolume(double theVolume)
{
    mMusicVolume = theVolume;
    Apply();
}

void SoundVolumes::Mute(bool theAutomatic)
{
    // An automatic mute raises both counts: with one user mute as well they stand at 2 and 1,
    // leaving 1 for the user.
    ++mMuteCount;
    if (theAutomatic)
        ++mAutoMuteCount;
    Apply();
}

void SoundVolumes::Unmute(bool theAutomatic)
{
    mMuteCount = std::max(mMuteCount - 1, 0);
    if (theAutomatic)
        mAutoMuteCount = std::max(mAutoMuteCount - 1, 0);
    Apply();
}

void SoundVolumes::SetMuteCount(int theCount)
{
    mMuteCount = std::max(theCount, 0);
    mAutoMuteCount = 0;
    Apply();
}

void SoundVolumes::Apply()
{
    if (mSoundManager != nullptr)
        mSoundManager->SetMasterVolume(IsMuted() ? 0.0 : mSfxVolume);
    if (mMusic != nullptr)
        mMusic->SetMusicVolume(IsMuted() ? 0.0 : mMusicVolume);
}
} // namespace Rada
