// SoundManager: the 256 sound slots and the mixer with its 32 channels, on the
// platform's audio device. The resource manager fills slots with LoadSound
// (and sets each sound's base volume and pan); the application plays effects
// with PlaySound and hands out instances for music with GetSoundInstance.
// Sounds longer than the streaming limit (music) stay in their Ogg files and
// are decoded while they play, a little ahead, by the device's feeder thread;
// the rest are decoded once when loaded (see SoundFileLoader).
//
// Without an open device every operation still succeeds: LoadSound loads
// nothing and reports success, and instances are silent. OpenWithoutDevice
// runs everything but the device: the caller pulls the mixer itself (tests,
// offline rendering) and calls FillStreams() itself.
//
// Threads: LoadSound, ReleaseSound and the base volume and pan may be called
// from a loading thread while the main thread plays; everything else belongs
// to the main thread. Delete every instance before the manager.
#pragma once

#include "resources/SoundLoader.h"
#include "sound/Mixer.h"
#include "sound/SoundSample.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace Rada
{
class AudioDevice;
class SoundInstance;

class SoundManager : public SoundLoader
{
public:
    static constexpr int SOUND_SLOTS = 256;
    static constexpr int32_t DEFAULT_RATE = 44100;
    // Ogg files longer than this many seconds are streamed.
    static constexpr double DEFAULT_STREAM_SECONDS = 10.0;

    SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager() override;

    // Opens the audio device (the mixer takes the rate it grants); false, and
    // silent from then on, when there is none.
    bool OpenDevice(int32_t theRate = DEFAULT_RATE);
    void OpenWithoutDevice(int32_t theRate);
    bool IsOpen() const { return mOpen; }
    Mixer& GetMixer() { return mMixer; }
    // Without a device the caller tops up the playing streams itself.
    void FillStreams() { mMixer.FillStreams(); }
    // Applies to sounds loaded from then on.
    void SetStreamSeconds(double theSeconds) { mStreamSeconds = theSeconds; }
    // Whether the slot holds a sound that is streamed from its file.
    bool IsStreamed(int theId) const;

    // Loads thePath (without extension; see SoundFileLoader) into slot theId,
    // releasing what the slot held. False when nothing loads or theId is not
    // a slot; the slot then stays empty.
    bool LoadSound(int32_t theId, const std::string& thePath) override;
    void ReleaseSound(int32_t theId) override;
    bool IsLoaded(int theId) const;
    // The lowest empty slot, or -1 when all are full.
    int GetFreeSoundId() const;
    // The resource's volume (0..1) and pan (hundredths of a decibel) that new
    // instances of the sound start with; reset when the slot is released.
    void SetBaseVolume(int32_t theId, double theVolume) override;
    double GetBaseVolume(int theId) const;
    void SetBasePan(int32_t theId, int32_t thePan) override;
    int32_t GetBasePan(int theId) const;

    // A new instance of the sound, owned by the caller: none when theId is
    // outside 0..255, the slot is empty or no channel is free; a silent one
    // when no device is open.
    SoundInstance* GetSoundInstance(int theId, bool theMusic = false);
    // Fire and forget: plays the sound once (with thePan set first).
    void PlaySound(int theId);
    void PlaySound(int theId, int32_t thePan);

    // The sound volume of effects; playing effects follow at once.
    void SetMasterVolume(double theVolume) { mMixer.SetMasterVolume(theVolume); }
    double GetMasterVolume() const { return mMixer.MasterVolume(); }

protected:
    // Makes the instance object; derived managers return their own kind.
    virtual SoundInstance* CreateInstance(Mixer* theMixer, int theChannel, int theId, double theBaseVolume,
                                          int32_t theBasePan, bool theMusic);

private:
    struct Slot
    {
        std::unique_ptr<SoundSample> Sample;
        double BaseVolume = 1.0;
        int32_t BasePan = 0;
    };

    static bool IsSlot(int theId) { return theId >= 0 && theId < SOUND_SLOTS; }
    void Play(int theId, const int32_t* thePan);
    // Puts theSample into the slot and frees what it held once no channel uses it.
    void ReplaceSample(int theId, std::unique_ptr<SoundSample> theSample);

    Mixer mMixer;
    std::unique_ptr<AudioDevice> mDevice;
    bool mOpen = false;
    std::atomic<double> mStreamSeconds{DEFAULT_STREAM_SECONDS};
    mutable std::mutex mSlotLock;
    std::array<Slot, SOUND_SLOTS> mSlots;
};
} // namespace Rada
