// The two user volumes and nested mutes, applied to a real sound manager and
// a music player that records what it was given.
#include "sound/SoundVolumes.h"
#include "sound/MusicInterface.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

using namespace Rada;

namespace
{
// Keeps only the last volume passed to SetMusicVolume, so a test can read what SoundVolumes sent
// to the player. The other overrides do nothing, and no track ever counts as playing.
class RecordingMusic : public MusicInterface
{
public:
    void PlayTrack(int) override {}
    void StopTrack(int) override {}
    void StopAllTracks() override {}
    void FadeInTrack(int, double, bool) override {}
    void FadeOutTrack(int, bool, double) override {}
    void FadeOutAllTracks(bool, double) override {}
    bool IsTrackPlaying(int) override { return false; }
    void SetMusicVolume(double theVolume) override { mVolume = theVolume; }
    void UpdateFades() override {}

    // Starts outside the volumes the tests use, so a SetMusicVolume call that never came can't
    // pass for the 0.0 of a mute.
    double mVolume = -1.0;
};

// The Auto steps pass true to Mute and Unmute, the other two pass false.
enum class Step
{
    Mute,
    AutoMute,
    Unmute,
    AutoUnmute
};

struct MuteCase
{
    const char* Name;
    std::vector<Step> Steps;
    bool Muted;
    bool MutedByUser;
};
} // namespace

TEST(SoundVolumes, MuteKeepsTheStoredVolumes)
{
    // Mute, Mute, Unmute leaves one mute open, so the sound stays off. In the last row the two
    // early unmutes must leave the count at 0: at -2, the mute after them would only reach -1 and
    // silence nothing.
    const MuteCase cases[] = {
        {"one mute", {Step::Mute}, true, true},
        {"mute and unmute", {Step::Mute, Step::Unmute}, false, false},
        {"nested mutes need as many unmutes", {Step::Mute, Step::Mute, Step::Unmute}, true, true},
        {"minimised is not the user's mute", {Step::AutoMute}, true, false},
        {"user mute outlasts the automatic one", {Step::Mute, Step::AutoMute, Step::AutoUnmute}, true, true},
        {"restored after minimising", {Step::AutoMute, Step::AutoUnmute}, false, false},
        {"unmute never goes below zero", {Step::Unmute, Step::Unmute, Step::Mute}, true, true},
    };
    for (const MuteCase& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // New objects for each row, so no mute count carries over from the row before.
        SoundManager manager;
        RecordingMusic music;
        SoundVolumes volumes;
        volumes.Attach(&manager, &music);
        volumes.SetSoundVolume(0.6);
        volumes.SetMusicVolume(0.4);
        for (Step step : test.Steps)
        {
            if (step == Step::Mute || step == Step::AutoMute)
                volumes.Mute(step == Step::AutoMute);
            else
                volumes.Unmute(step == Step::AutoUnmute);
        }
        EXPECT_EQ(volumes.IsMuted(), test.Muted);
        EXPECT_EQ(volumes.IsMutedByUser(), test.MutedByUser);
        EXPECT_DOUBLE_EQ(manager.GetMasterVolume(), test.Muted ? 0.0 : 0.6);
        EXPECT_DOUBLE_EQ(music.mVolume, test.Muted ? 0.0 : 0.4);
        // The getters return the stored volumes even while both players are held at 0.0; the
        // unmute needs them to restore the sound.
        EXPECT_DOUBLE_EQ(volumes.GetSoundVolume(), 0.6);
        EXPECT_DOUBLE_EQ(volumes.GetMusicVolume(), 0.4);
    }
}

TEST(SoundVolumes, VolumeChangesWhileMutedWaitForTheUnmute)
{
    SoundManager manager;
    RecordingMusic music;
    SoundVolumes volumes;
    volumes.Attach(&manager, &music);
    // No setter has run yet, so this is the volume that must hold straight after Attach.
    EXPECT_DOUBLE_EQ(manager.GetMasterVolume(), SoundVolumes::DEFAULT_VOLUME);
    volumes.Mute(false);
    volumes.SetSoundVolume(0.3);
    volumes.SetMusicVolume(0.7);
    EXPECT_DOUBLE_EQ(manager.GetMasterVolume(), 0.0);
    EXPECT_DOUBLE_EQ(music.mVolume, 0.0);
    volumes.Unmute(false);
    EXPECT_DOUBLE_EQ(manager.GetMasterVolume(), 0.3);
    EXPECT_DOUBLE_EQ(music.mVolume, 0.7);

    // Sets the count directly, without a call to Mute. It must count as the user's mute and
    // silence the manager at once.
    volumes.SetMuteCount(2);
    EXPECT_TRUE(volumes.IsMutedByUser());
    EXPECT_DOUBLE_EQ(manager.GetMasterVolume(), 0.0);
}
