// sMusicInterface: the game's music player. Tracks are sound ids played as
// looping music instances of sSoundManager and faded in and out by
// UpdateFades, which the application calls once per update (10 ms); at the
// standard step of 0.05 a fade takes 20 updates. Starting a track fades out
// the tracks that play and fades the new one in.
// The manager must outlive the player; the player stops its tracks when deleted.
#pragma once

#include "sound/sSoundInstance.h"

#include "sound/MusicInterface.h"

#include "tList.h"

namespace Rada
{
class sSoundManager;

class sMusicInterface : public MusicInterface
{
public:
    static constexpr double STANDARD_FADE_STEP = 0.05;

    explicit sMusicInterface(sSoundManager& theSoundManager);
    ~sMusicInterface() override;

    void PlayTrack(int theId) override;
    void StopTrack(int theId) override;
    void StopAllTracks() override;
    void FadeInTrack(int theId, double theStep, bool theOnce) override;
    void FadeOutTrack(int theId, bool theStopWhenFaded, double theStep) override;
    void FadeOutAllTracks(bool theStopWhenFaded, double theStep) override;
    bool IsTrackPlaying(int theId) override;
    void SetMusicVolume(double theVolume) override;
    void UpdateFades() override;

    // The first instance of the track in the list, or none.
    sSoundInstance* FindTrack(int theId) const;
    const tList<sSoundInstance>& GetTracks() const { return mTracks; }

private:
    static void FadeIn(sSoundInstance& theTrack, double theStep, bool theOnce);
    static void FadeOut(sSoundInstance& theTrack, bool theStopWhenFaded, double theStep);
    void Remove(sSoundInstance* theTrack);

    sSoundManager& mSoundManager;
    double mMusicVolume = 1.0;
    tList<sSoundInstance> mTracks;
};
} // namespace Rada
