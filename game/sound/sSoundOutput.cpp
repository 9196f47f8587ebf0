/*
 * Passes the application's sound calls on to a manager for effects and a player for music.
 */
#include "sound/sSoundOutput.h"

namespace Rada
{

// The manager is declared first and so is built before the player takes its reference.
sSoundOutput::sSoundOutput() : mMusic(std::make_unique<sMusicInterface>(mManager))
{
    mManager.OpenDevice();
}

sSoundOutput::~sSoundOutput()
{
    mMusic->StopAllTracks();
    mMusic.reset();
}

void sSoundOutput::PlaySound(int32_t theId, bool theHasPan, int32_t thePan)
{
    // Without a pan, thePan is ignored.
    if (theHasPan)
        mManager.PlaySound(theId, thePan);
    else
        mManager.PlaySound(theId);
}

void sSoundOutput::SetSoundVolume(double theVolume)
{
    mManager.SetMasterVolume(theVolume);
}

void sSoundOutput::SetMusicVolume(double theVolume)
{
    mMusic->SetMusicVolume(theVolume);
}

} // namespace Rada
