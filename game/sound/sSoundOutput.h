// sSoundOutput: the game's sound, as the application base sees it: the sound
// manager (whose slots the resource manager fills) and the music player, with
// effects played by id, the two volumes and the per-update music fades.
#pragma once

#include "sound/SoundOutput.h"
#include "sound/sMusicInterface.h"
#include "sound/sSoundManager.h"

#include <memory>

namespace Rada
{

class sSoundOutput : public SoundOutput
{
public:
    // Opens the sound device; without one every sound is silent.
    sSoundOutput();
    ~sSoundOutput() override;

    void PlaySound(int32_t theId, bool theHasPan, int32_t thePan) override;
    void SetSoundVolume(double theVolume) override;
    void SetMusicVolume(double theVolume) override;
    void UpdateMusic() override { mMusic->UpdateFades(); }
    void StopAllMusic() override { mMusic->StopAllTracks(); }

    sSoundManager& Manager() { return mManager; }
    sMusicInterface& Music() { return *mMusic; }

private:
    sSoundManager mManager;
    std::unique_ptr<sMusicInterface> mMusic; // goes before the manager it plays on
};

} // namespace Rada
