// SoundInstance: one playing use of a loaded sound, on one mixer channel that
// it keeps reserved until it is deleted. Made only by SoundManager's
// GetSoundInstance. Deleting an instance releases it: a one-shot sound plays
// on to its end, a looping one stops. Without a sound device an instance is
// silent: it has no channel, but it remembers whether it was set looping so
// that callers that ask whether it plays see the state they set.
//
// Loudness: base volume x sound volume x volume for effects, base volume x
// volume for music (the base volume of music is the music volume).
// Every instance must be deleted before its SoundManager.
#pragma once

#include "sound/Mixer.h"

#include <cstdint>

namespace Rada
{
class SoundInstance
{
public:
    // theChannel is -1 for a silent instance (theMixer may then be null).
    SoundInstance(Mixer* theMixer, int theChannel, int theSoundId, double theBaseVolume, int32_t theBasePan,
                  bool theMusic);
    SoundInstance(const SoundInstance&) = delete;
    SoundInstance& operator=(const SoundInstance&) = delete;
    virtual ~SoundInstance();

    // Plays from the start, once or looping.
    void Play(bool theLooping);
    void Stop();
    bool IsPlaying() const;

    int SoundId() const { return mSoundId; }
    bool IsMusic() const { return mLevels.Music; }
    bool IsSilent() const { return mChannel < 0; }

    void SetVolume(double theVolume);
    double GetVolume() const { return mLevels.Volume; }
    void SetBaseVolume(double theVolume);
    double GetBaseVolume() const { return mLevels.BaseVolume; }
    // Hundredths of a decibel, -10000 (left) to 10000 (right).
    void SetPan(int32_t thePan);
    int32_t GetPan() const { return mLevels.Pan; }

private:
    void ApplyLevels();

    Mixer* mMixer;
    int mChannel;
    int mSoundId;
    ChannelLevels mLevels;
    bool mSilentLooping = false;
};
} // namespace Rada
