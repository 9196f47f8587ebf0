// MusicInterface: the framework's music player, through which the application
// base and the screens start, stop and fade music tracks (sound ids played as
// looping instances). The application base calls UpdateFades once per update
// and StopAllTracks at shut-down; the game supplies the implementation.
#pragma once

namespace Rada
{
class MusicInterface
{
public:
    virtual ~MusicInterface() = default;

    // Starts the track (fading out the others) unless it already plays.
    virtual void PlayTrack(int theId) = 0;
    virtual void StopTrack(int theId) = 0;
    virtual void StopAllTracks() = 0;
    // A step of 0 or less plays at once at full volume.
    virtual void FadeInTrack(int theId, double theStep, bool theOnce) = 0;
    virtual void FadeOutTrack(int theId, bool theStopWhenFaded, double theStep) = 0;
    virtual void FadeOutAllTracks(bool theStopWhenFaded, double theStep) = 0;
    virtual bool IsTrackPlaying(int theId) = 0;
    virtual void SetMusicVolume(double theVolume) = 0;
    virtual void UpdateFades() = 0;
};
} // namespace Rada
