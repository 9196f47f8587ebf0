// SoundVolumes: the user's two volumes (sound effects and music, 0..1) and the
// nested mute requests, applied to the sound manager and the music player.
// While any mute is in force both get 0; the stored volumes stay as they are
// and come back with the last unmute. Automatic mutes (the window minimised)
// count in both counts, so the saved "muted" setting reflects only the user's
// own mutes. Either target may be absent; Attach re-applies the volumes.
#pragma once

namespace Rada
{
class MusicInterface;
class SoundManager;

class SoundVolumes
{
public:
    static constexpr double DEFAULT_VOLUME = 0.85;

    void Attach(SoundManager* theSoundManager, MusicInterface* theMusic);

    void SetSoundVolume(double theVolume);
    double GetSoundVolume() const { return mSfxVolume; }
    void SetMusicVolume(double theVolume);
    double GetMusicVolume() const { return mMusicVolume; }

    void Mute(bool theAutomatic);
    // The reverse of Mute; the counts never drop below 0.
    void Unmute(bool theAutomatic);
    bool IsMuted() const { return mMuteCount > 0; }
    // The user's own mutes, as saved with the settings.
    bool IsMutedByUser() const { return mMuteCount - mAutoMuteCount > 0; }
    // Restores the saved mute count (no automatic mutes are in force then).
    void SetMuteCount(int theCount);
    int GetMuteCount() const { return mMuteCount; }
    int GetAutoMuteCount() const { return mAutoMuteCount; }

private:
    void Apply();

    SoundManager* mSoundManager = nullptr;
    MusicInterface* mMusic = nullptr;
    double mMusicVolume = DEFAULT_VOLUME;
    double mSfxVolume = DEFAULT_VOLUME;
    int mMuteCount = 0;
    int mAutoMuteCount = 0;
};
} // namespace Rada
