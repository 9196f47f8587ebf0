// The sound manager: slots, ids out of range, instances, fire-and-forget
// effects, volumes, running without a device, and the real device headless.
#include "sound/SoundManager.h"
#include "platform/AudioDevice.h"
#include "sound/SoundInstance.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
// The sounds and the mixer both run at this rate, so one file frame becomes one output frame and
// the tests can compare exact sample values.
constexpr int32_t RATE = 8000;

// A manager pulled by the test, with two sounds: slot 0 a constant 1000
// (8 frames), slot 255 a constant -2000 (looping material).
class SoundManagerTest : public ::testing::Test
{
protected:
    // The manager has to be opened before the sounds are loaded: an unopened one reports success
    // but keeps nothing, and the slots would stay empty. Slots 0 and 255 are the two ends of the
    // valid range.
    void SetUp() override
    {
        WriteFile(mFolder / "flat.wav", Wav16(1, RATE, std::vector<int16_t>(8, 1000)));
        WriteFile(mFolder / "low.wav", Wav16(1, RATE, std::vector<int16_t>(8, -2000)));
        mManager.OpenWithoutDevice(RATE);
        ASSERT_TRUE(mManager.LoadSound(0, mFolder / "flat"));
        ASSERT_TRUE(mManager.LoadSound(255, mFolder / "low"));
    }

    // Each call moves the playing sounds on by theFrames, so successive calls in a test continue
    // where the last one stopped. The result is interleaved stereo, with even indexes left and odd
    // ones right.
    std::vector<int16_t> Mix(int theFrames)
    {
        std::vector<int16_t> out(size_t(2 * theFrames));
        mManager.GetMixer().Mix(out.data(), theFrames);
        return out;
    }

    // Members are destroyed in reverse order, so the manager goes before the folder with its
    // files.
    ScratchFolder mFolder;
    SoundManager mManager;
};
} // namespace

TEST_F(SoundManagerTest, IdsOutsideTheSlotsPlayNothing)
{
    for (int id : {-1, 256, 300, 100000})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(mManager.GetSoundInstance(id), nullptr);
        mManager.PlaySound(id);
        mManager.PlaySound(id, 500);
        EXPECT_FALSE(mManager.LoadSound(id, mFolder / "flat"));
        EXPECT_FALSE(mManager.IsLoaded(id));
    }
    // A rejected id must not take a channel either, since nothing would give it back.
    EXPECT_EQ(mManager.GetMixer().FreeChannelCount(), Mixer::CHANNEL_COUNT);
    EXPECT_EQ(Mix(1), (std::vector<int16_t>{0, 0}));
}

TEST_F(SoundManagerTest, EmptyAndFailedSlotsGiveNoInstance)
{
    WriteFile(mFolder / "broken.wav", {'R', 'I', 'F', 'F', 1});
    EXPECT_FALSE(mManager.LoadSound(7, mFolder / "broken"));
    EXPECT_FALSE(mManager.IsLoaded(7));
    EXPECT_EQ(mManager.GetSoundInstance(7), nullptr);
    EXPECT_EQ(mManager.GetSoundInstance(8), nullptr);

    // A failed reload empties a slot that held a sound.
    EXPECT_FALSE(mManager.LoadSound(0, mFolder / "broken"));
    EXPECT_FALSE(mManager.IsLoaded(0));
    // Slot 0 is offered again, so the failed reload has really given up the old sound.
    EXPECT_EQ(mManager.GetFreeSoundId(), 0);
}

TEST_F(SoundManagerTest, FireAndForgetPlaysToTheEndWithBaseVolumeAndPan)
{
    mManager.SetBaseVolume(0, 0.5);
    mManager.PlaySound(0);
    mManager.PlaySound(255, -10000); // full left
    EXPECT_EQ(mManager.GetMixer().FreeChannelCount(), Mixer::CHANNEL_COUNT - 2);
    // Slot 0 gives 1000 * 0.5 = 500 on both sides. Slot 255 is panned fully left, so its -2000
    // reaches only the left side: -1500 left and 500 right in each frame.
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{500 - 2000, 500, 500 - 2000, 500}));
    Mix(6);
    // All 8 frames have now been mixed (2 + 6), yet both channels still count as taken. They are
    // freed only when a further mix finds nothing left to play.
    EXPECT_EQ(mManager.GetMixer().FreeChannelCount(), Mixer::CHANNEL_COUNT - 2);
    Mix(1);
    EXPECT_EQ(mManager.GetMixer().FreeChannelCount(), Mixer::CHANNEL_COUNT);
}

TEST_F(SoundManagerTest, SoundVolumeAppliesAtOnceButNotToMusic)
{
    std::unique_ptr<SoundInstance> music(mManager.GetSoundInstance(255, true));
    ASSERT_NE(music, nullptr);
    // Looping keeps the 8-frame sound going however many frames are mixed.
    music->Play(true);
    mManager.PlaySound(0);
    EXPECT_EQ(Mix(1)[0], 1000 - 2000);
    mManager.SetMasterVolume(0.5);
    // The effect drops from 1000 to 500 in the middle of its play, while the music stays at -2000.
    EXPECT_EQ(Mix(1)[0], 500 - 2000);
    EXPECT_DOUBLE_EQ(mManager.GetMasterVolume(), 0.5);
}

// An instance holds its channel from creation, even if it is never played, and gives it back when
// it is destroyed.
TEST_F(SoundManagerTest, NoFreeChannelGivesNoInstance)
{
    std::vector<std::unique_ptr<SoundInstance>> held;
    for (int i = 0; i < Mixer::CHANNEL_COUNT; ++i)
        held.emplace_back(mManager.GetSoundInstance(0));
    EXPECT_EQ(mManager.GetSoundInstance(0), nullptr);
    // With every channel held the effect is dropped and takes no channel from an instance. The
    // held ones were never played, so the mix is silent.
    mManager.PlaySound(255);
    EXPECT_EQ(Mix(1)[0], 0);
    held.pop_back();
    std::unique_ptr<SoundInstance> again(mManager.GetSoundInstance(0));
    EXPECT_NE(again, nullptr);
}

TEST_F(SoundManagerTest, ReloadingASlotStopsItsPlayingInstances)
{
    std::unique_ptr<SoundInstance> music(mManager.GetSoundInstance(255, true));
    music->Play(true);
    ASSERT_TRUE(mManager.LoadSound(255, mFolder / "flat"));
    // The old sound is freed; the instance is silent and stays so.
    EXPECT_FALSE(music->IsPlaying());
    music->Play(true);
    EXPECT_FALSE(music->IsPlaying());
    // The slot now holds a constant 1000, so silence shows that the old instance does not switch
    // over to the new sound.
    EXPECT_EQ(Mix(1)[0], 0);
    mManager.ReleaseSound(255);
    EXPECT_FALSE(mManager.IsLoaded(255));
}

// An instance takes the base volume and pan of its slot when it is created. Releasing the slot
// puts them back to 1.0 and 0, so the next sound loaded there does not inherit them.
TEST_F(SoundManagerTest, BaseVolumeAndPanResetWithTheSlot)
{
    mManager.SetBaseVolume(0, 0.3);
    mManager.SetBasePan(0, 1200);
    std::unique_ptr<SoundInstance> instance(mManager.GetSoundInstance(0));
    EXPECT_DOUBLE_EQ(instance->GetBaseVolume(), 0.3);
    EXPECT_EQ(instance->GetPan(), 1200);
    mManager.ReleaseSound(0);
    EXPECT_DOUBLE_EQ(mManager.GetBaseVolume(0), 1.0);
    EXPECT_EQ(mManager.GetBasePan(0), 0);
}

TEST(SoundManagerWithoutDevice, EverythingSucceedsSilently)
{
    ScratchFolder folder;
    WriteFile(folder / "flat.wav", Wav16(1, RATE, {1000}));
    SoundManager manager;
    EXPECT_FALSE(manager.IsOpen());
    EXPECT_TRUE(manager.LoadSound(3, folder / "flat"));
    EXPECT_TRUE(manager.LoadSound(4, folder / "missing"));
    EXPECT_FALSE(manager.IsLoaded(3));
    manager.PlaySound(3);
    manager.SetMasterVolume(0.2);

    std::unique_ptr<SoundInstance> instance(manager.GetSoundInstance(3, true));
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsSilent());
    instance->Play(true);
    // A silent loop counts as playing until it is stopped, while a silent one-shot is over at
    // once, so code waiting for its end does not hang.
    EXPECT_TRUE(instance->IsPlaying());
    instance->Stop();
    EXPECT_FALSE(instance->IsPlaying());
    instance->Play(false);
    EXPECT_FALSE(instance->IsPlaying());
    // The range check still holds without a device.
    EXPECT_EQ(manager.GetSoundInstance(256), nullptr);
}

TEST(AudioDevice, OpensHeadlessAndFailsWithoutADriver)
{
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate what getenv returned; later the old pointer
    // is only compared with null.
    const std::string savedDriver = saved != nullptr ? saved : "";

    // SDL reads this variable when it starts its audio, so it has to be set before OpenDevice.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SoundManager manager;
        EXPECT_FALSE(manager.OpenDevice());
        EXPECT_FALSE(manager.IsOpen());
        // After a failed open the manager behaves like one that was never opened and still hands
        // out silent instances.
        std::unique_ptr<SoundInstance> instance(manager.GetSoundInstance(0));
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(instance->IsSilent());
    }

    // SDL's dummy driver accepts audio without any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        ScratchFolder folder;
        WriteFile(folder / "flat.wav", Wav16(2, 22050, std::vector<int16_t>(4000, 300)));
        SoundManager manager;
        ASSERT_TRUE(manager.OpenDevice(44100));
        // The device may settle on another rate than the one asked for, so only a positive rate is
        // required.
        EXPECT_GT(manager.GetMixer().OutputRate(), 0);
        ASSERT_TRUE(manager.LoadSound(0, folder / "flat"));
        std::unique_ptr<SoundInstance> instance(manager.GetSoundInstance(0, true));
        ASSERT_NE(instance, nullptr);
        EXPECT_FALSE(instance->IsSilent());
        // The 2000 frames last about 0.09 seconds; looping keeps the check below from racing
        // against the end of the sound.
        instance->Play(true);
        EXPECT_TRUE(instance->IsPlaying());
        manager.PlaySound(0);
    }

    // A variable that was not set has to be removed again, because an empty value is not the same
    // as none.
    if (saved != nullptr)
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
