/*
 * Keeps loaded sounds in numbered slots and hands out instances that play them on mixer channels.
 * LoadSound puts a decoded or streamed sample into a slot; GetSoundInstance looks it up, reserves
 * a channel and wraps both in an instance, which PlaySound uses for a single play. mSlotLock
 * guards the slots so that loading can run beside playback, and a replaced sample is freed after
 * the mixer has let go of it.
 */
#include "sound/SoundManager.h"

#include "platform/AudioDevice.h"
#include "sound/SoundFileLoader.h"
#include "sound/SoundInstance.h"
#include "sound/SoundStream.h"

namespace Rada
{
SoundManager::SoundManager() = default;

SoundManager::~SoundManager()
{
    // The device stops pulling before the samples go.
    mDevice.reset();
}

bool SoundManager::OpenDevice(int32_t theRate)
{
    // The device is kept only once it has opened; on failure mOpen is not set, and the manager
    // stays silent unless it was opened before.
    auto device = std::make_unique<AudioDevice>();
    if (!device->Open(mMixer, theRate))
        return false;
    mDevice = std::move(device);
    mOpen = true;
    return true;
}

void SoundManager::OpenWithoutDevice(int32_t theRate)
{
    mMixer.SetOutputRate(theRate);
    mOpen = true;
}

bool SoundManager::LoadSound(int32_t theId, const std::string& thePath)
{
    if (!IsSlot(theId))
        return false;
    if (!mOpen)
        return true;
    // Emptying the slot first means a failed load leaves nothing behind. It also resets base
    // volume and pan, so set those after loading.
    ReleaseSound(theId);
    PcmData pcm;
    SoundFileLoader::StreamInfo stream;
    switch (SoundFileLoader::Load(thePath, pcm, mStreamSeconds, stream))
    {
    case SoundFileLoader::Source::None:
        return false;
    case SoundFileLoader::Source::Stream:
        ReplaceSample(
            theId, SoundSample::Streamed(stream.Path, stream.Channels, stream.Rate, uint32_t(stream.Frames)));
        return true;
    default:
        ReplaceSample(theId, SoundSample::FromPcm(pcm));
        return true;
    }
}

void SoundManager::ReleaseSound(int32_t theId)
{
    if (!IsSlot(theId))
        return;
    // ReplaceSample takes mSlotLock itself, and the mutex is not recursive, so the lock below must
    // come after this call.
    ReplaceSample(theId, nullptr);
    std::lock_guard<std::mutex> lock(mSlotLock);
    mSlots[size_t(theId)].BaseVolume = 1.0;
    mSlots[size_t(theId)].BasePan = 0;
}

// Once the swap is done under the lock, GetSoundInstance can no longer find the old sample, so no
// new channel can be reserved for it. StopSample then clears the existing ones, and the old sample
// is destroyed on return.
void SoundManager::ReplaceSample(int theId, std::unique_ptr<SoundSample> theSample)
{
    {
        std::lock_guard<std::mutex> lock(mSlotLock);
        mSlots[size_t(theId)].Sample.swap(theSample);
    }
    // theSample now holds the old sound: no channel may keep it.
    if (theSample != nullptr)
        mMixer.StopSample(theSample.get());
}

bool SoundManager::IsLoaded(int theId) const
{
    if (!IsSlot(theId))
        return false;
    std::lock_guard<std::mutex> lock(mSlotLock);
    return mSlots[size_t(theId)].Sample != nullptr;
}

bool SoundManager::IsStreamed(int theId) const
{
    if (!IsSlot(theId))
        return false;
    std::lock_guard<std::mutex> lock(mSlotLock);
    return mSlots[size_t(theId)].Sample != nullptr && mSlots[size_t(theId)].Sample->IsStreamed();
}

// The slot is not reserved: until something is loaded into it, the next call returns the same id.
int SoundManager::GetFreeSoundId() const
{
    std::lock_guard<std::mutex> lock(mSlotLock);
    for (int i = 0; i < SOUND_SLOTS; ++i)
        if (mSlots[size_t(i)].Sample == nullptr)
            return i;
    return -1;
}

void SoundManager::SetBaseVolume(int32_t theId, double theVolume)
{
    if (!IsSlot(theId))
        return;
    std::lock_guard<std::mutex> lock(mSlotLock);
    mSlots[size_t(theId)].BaseVolume = theVolume;
}

double SoundManager::GetBaseVolume(int theId) const
{
    if (!IsSlot(theId))
        return 1.0;
    std::lock_guard<std::mutex> lock(mSlotLock);
    return mSlots[size_t(theId)].BaseVolume;
}

void SoundManager::SetBasePan(int32_t theId, int32_t thePan)
{
    if (!IsSlot(theId))
        return;
    std::lock_guard<std::mutex> lock(mSlotLock);
    mSlots[size_t(theId)].BasePan = thePan;
}

int32_t SoundManager::GetBasePan(int theId) const
{
    if (!IsSlot(theId))
        return 0;
    std::lock_guard<std::mutex> lock(mSlotLock);
    return mSlots[size_t(theId)].BasePan;
}

SoundInstance* SoundManager::GetSoundInstance(int theId, bool theMusic)
{
    if (!IsSlot(theId))
        return nullptr;
    std::lock_guard<std::mutex> lock(mSlotLock);
    const Slot& slot = mSlots[size_t(theId)];
    // Tested before the empty slot, because LoadSound fills nothing while closed and callers
    // should still get a silent instance.
    if (!mOpen)
        return CreateInstance(nullptr, -1, theId, slot.BaseVolume, slot.BasePan, theMusic);
    if (slot.Sample == nullptr)
        return nullptr;
    // Reserved under the slot lock, so a concurrent reload cannot free the
    // sample between the look-up and the reservation. A streamed sound gets
    // a stream of its own; its file is opened by the feeder, not here.
    std::shared_ptr<SoundStream> stream;
    if (slot.Sample->IsStreamed())
        stream = std::make_shared<SoundStream>(slot.Sample->StreamPath(), mMixer.OutputRate());
    const int channel = mMixer.ReserveChannel(slot.Sample.get(), std::move(stream));
    if (channel < 0)
        return nullptr;
    // Volume and pan are passed by value, so later changes to the slot's base values reach new
    // instances but not this one.
    return CreateInstance(&mMixer, channel, theId, slot.BaseVolume, slot.BasePan, theMusic);
}

// GetSoundInstance calls this with mSlotLock held, so an override must not call methods that lock
// the slots, such as GetBaseVolume; that would deadlock.
SoundInstance* SoundManager::CreateInstance(Mixer* theMixer, int theChannel, int theId, double theBaseVolume,
                                            int32_t theBasePan, bool theMusic)
{
    return new SoundInstance(theMixer, theChannel, theId, theBaseVolume, theBasePan, theMusic);
}

void SoundManager::PlaySound(int theId)
{
    Play(theId, nullptr);
}

void SoundManager::PlaySound(int theId, int32_t thePan)
{
    Play(theId, &thePan);
}

// A null thePan keeps the slot's base pan, whereas a pointer to 0 overrides it with the centre.
// The pan is set before playing, so the sound does not start at the wrong position.
void SoundManager::Play(int theId, const int32_t* thePan)
{
    std::unique_ptr<SoundInstance> instance(GetSoundInstance(theId));
    if (instance == nullptr)
        return;
    if (thePan != nullptr)
        instance->SetPan(*thePan);
    instance->Play(false);
    // Deleting the instance hands the channel back; the sound plays to its end.
}
} // namespace Rada
