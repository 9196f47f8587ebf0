/*
 * Controls one reserved mixer channel from construction to destruction. Each setter changes one
 * field of mLevels, and ApplyLevels then sends the whole set to the mixer; an instance without a
 * channel just keeps the values.
 */
#include "sound/SoundInstance.h"

namespace Rada
{
// A null mixer forces the channel to -1, so a non-silent instance has a mixer to call.
SoundInstance::SoundInstance(Mixer* theMixer, int theChannel, int theSoundId, double theBaseVolume,
                             int32_t theBasePan, bool theMusic)
    : mMixer(theMixer), mChannel(theMixer != nullptr ? theChannel : -1), mSoundId(theSoundId)
{
    mLevels.BaseVolume = theBaseVolume;
    mLevels.Pan = theBasePan;
    mLevels.Music = theMusic;
    ApplyLevels();
}

SoundInstance::~SoundInstance()
{
    if (!IsSilent())
        mMixer->ReleaseChannel(mChannel);
}

void SoundInstance::Play(bool theLooping)
{
    // A silent one-shot counts as finished at once: IsPlaying reports true just for a looping
    // start, until Stop.
    if (IsSilent())
        mSilentLooping = theLooping;
    else
        mMixer->Play(mChannel, theLooping);
}

void SoundInstance::Stop()
{
    mSilentLooping = false;
    if (!IsSilent())
        mMixer->Stop(mChannel);
}

bool SoundInstance::IsPlaying() const
{
    return IsSilent() ? mSilentLooping : mMixer->IsPlaying(mChannel);
}

void SoundInstance::SetVolume(double theVolume)
{
    mLevels.Volume = theVolume;
    ApplyLevels();
}

void SoundInstance::SetBaseVolume(double theVolume)
{
    mLevels.BaseVolume = theVolume;
    ApplyLevels();
}

void SoundInstance::SetPan(int32_t thePan)
{
    mLevels.Pan = thePan;
    ApplyLevels();
}

void SoundInstance::ApplyLevels()
{
    if (!IsSilent())
        mMixer->SetLevels(mChannel, mLevels);
}
} // namespace Rada
