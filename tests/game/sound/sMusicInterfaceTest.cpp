// The music player: fades driven by update counts, track changes, volumes and
// mute, ids out of range, and running without a device.
#include "sound/sMusicInterface.h"
#include "sound/sSoundManager.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
// The files and the mixer share this rate, so one mixed frame uses up exactly one sample and the
// expected values below can be counted off directly.
constexpr int32_t RATE = 8000;
constexpr int MENU = 44;
constexpr int GAME = 108;
constexpr double STEP = sMusicInterface::STANDARD_FADE_STEP;

// Two tracks whose samples count up from 0 (menu) and from 5000 (game), so
// the mixer's output shows which track plays, from where, and how loud.
class MusicTest : public ::testing::Test
{
protected:
    // With the music volume at 1.0 the output is just the sample times the fade level. The game
    // track runs from 5000 to 8999 and the menu track from 0 to 3999, so a single value tells
    // which one is heard. If a load fails, the test's body is not run.
    void SetUp() override
    {
        std::vector<int16_t> menu(4000), game(4000);
        for (size_t i = 0; i < menu.size(); ++i)
        {
            menu[i] = int16_t(i);
            game[i] = int16_t(5000 + i);
        }
        WriteFile(mFolder / "menu.wav", Wav16(1, RATE, menu));
        WriteFile(mFolder / "game.wav", Wav16(1, RATE, game));
        mManager.OpenWithoutDevice(RATE);
        ASSERT_TRUE(mManager.LoadSound(MENU, mFolder / "menu"));
        ASSERT_TRUE(mManager.LoadSound(GAME, mFolder / "game"));
        mMusic.SetMusicVolume(1.0);
    }

    // Plays on by the given number of frames and returns the left sample of the last one; the
    // output alternates left and right, so that is the last entry but one. Playback moves on with
    // each call, and at least one frame must be asked for.
    int16_t MixLeft(int theFrames)
    {
        std::vector<int16_t> out(size_t(2 * theFrames));
        mManager.GetMixer().Mix(out.data(), theFrames);
        return out[out.size() - 2];
    }

    void Update(int theCount)
    {
        for (int i = 0; i < theCount; ++i)
            mMusic.UpdateFades();
    }

    int FreeChannels() { return mManager.GetMixer().FreeChannelCount(); }

    // The order counts: the music player is built on the manager, so the manager must come before
    // it and be destroyed after it.
    ScratchFolder mFolder;
    sSoundManager mManager;
    sMusicInterface mMusic{mManager};
};
} // namespace

TEST_F(MusicTest, PlayTrackFadesInOverTwentyUpdates)
{
    mMusic.SetMusicVolume(0.8);
    mMusic.PlayTrack(MENU);
    sSoundInstance* track = mMusic.FindTrack(MENU);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsMusic());
    EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
    EXPECT_DOUBLE_EQ(track->GetBaseVolume(), 0.8);
    EXPECT_EQ(track->GetVolume(), 0.0);
    EXPECT_EQ(track->mFadeStep, STEP);
    // Adding 0.05 again and again gathers small rounding errors, so the levels on the way are
    // compared with a tolerance. The twentieth update must then land on exactly 1.0 and end the
    // fade, and a further one must not go beyond it.
    for (int update = 1; update <= 19; ++update)
    {
        mMusic.UpdateFades();
        EXPECT_NEAR(track->GetVolume(), update * STEP, 1e-9) << update;
        EXPECT_EQ(track->mFadeStep, STEP);
    }
    mMusic.UpdateFades();
    EXPECT_EQ(track->GetVolume(), 1.0);
    EXPECT_EQ(track->mFadeStep, 0.0);
    mMusic.UpdateFades();
    EXPECT_EQ(track->GetVolume(), 1.0);
}

TEST_F(MusicTest, FadeLevelReachesTheMixer)
{
    mMusic.PlayTrack(MENU);
    // This uses up frame 0, so the next call covers frames 1 to 100 and ends on sample 100, heard
    // at half level as 50. The track moves on even while its volume is 0.
    EXPECT_EQ(MixLeft(1), 0);
    Update(10); // volume 0.5
    EXPECT_EQ(MixLeft(100), 100 / 2);
    Update(10);
    EXPECT_EQ(MixLeft(100), 200);
}

TEST_F(MusicTest, PlayingTheSameTrackAgainDoesNotRestartIt)
{
    mMusic.PlayTrack(MENU);
    Update(20);
    sSoundInstance* track = mMusic.FindTrack(MENU);
    EXPECT_EQ(MixLeft(300), 299);
    mMusic.PlayTrack(MENU);
    EXPECT_EQ(mMusic.FindTrack(MENU), track);
    EXPECT_EQ(mMusic.GetTracks().Count(), 1);
    EXPECT_EQ(track->GetVolume(), 1.0);
    EXPECT_EQ(track->mFadeStep, 0.0);
    // Frames 0 to 299 have been played, so 300 comes next; a restarted track would give 0.
    EXPECT_EQ(MixLeft(1), 300);
}

TEST_F(MusicTest, NewTrackFadesTheOldOneOutAndStopsIt)
{
    mMusic.PlayTrack(MENU);
    Update(20);
    mMusic.PlayTrack(GAME);
    sSoundInstance* menu = mMusic.FindTrack(MENU);
    sSoundInstance* game = mMusic.FindTrack(GAME);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(menu->mStopWhenFaded);
    // While one track fades into the other, both hold a channel.
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT - 2);
    for (int update = 1; update <= 19; ++update)
    {
        mMusic.UpdateFades();
        EXPECT_NEAR(menu->GetVolume(), 1.0 - update * STEP, 1e-9) << update;
        EXPECT_NEAR(game->GetVolume(), update * STEP, 1e-9) << update;
    }
    mMusic.UpdateFades();
    EXPECT_EQ(mMusic.FindTrack(MENU), nullptr);
    EXPECT_FALSE(mMusic.IsTrackPlaying(MENU));
    EXPECT_EQ(game->GetVolume(), 1.0);
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT - 1);
    // Nothing was mixed during the fade, so the game track is still at its first sample; exactly
    // 5000 also shows that the menu track adds nothing.
    EXPECT_EQ(MixLeft(1), 5000);
}

TEST_F(MusicTest, FadeOperations)
{
    // The count of updates is the start volume divided by the step: 1.0 / 0.25 gives 4. Without a
    // usable step the track drops at once to 0.05 and is silent after a single update.
    const struct
    {
        const char* Name;
        bool StopWhenFaded;
        double Step;
        double StartVolume;
        int UpdatesToSilence;
    } cases[] = {
        {"standard fade, kept", false, STEP, 1.0, 20},
        {"standard fade, stopped", true, STEP, 1.0, 20},
        {"fast fade, stopped", true, 0.25, 1.0, 4},
        {"no step: from 0.05 in one update", true, 0.0, STEP, 1},
        {"negative step acts as none", false, -1.0, STEP, 1},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // A track that was faded but kept is still playing at volume 0, so each case first clears
        // away what the last one left.
        mMusic.StopAllTracks();
        mMusic.PlayTrack(MENU);
        Update(20);
        mMusic.FadeOutTrack(MENU, test.StopWhenFaded, test.Step);
        sSoundInstance* track = mMusic.FindTrack(MENU);
        EXPECT_EQ(track->GetVolume(), test.StartVolume);
        // Stops one update short of silence, where the track must still be there and heard; for a
        // count of 1 this runs no update at all.
        Update(test.UpdatesToSilence - 1);
        ASSERT_EQ(mMusic.FindTrack(MENU), track);
        EXPECT_GT(track->GetVolume(), 0.0);
        mMusic.UpdateFades();
        if (test.StopWhenFaded)
        {
            EXPECT_EQ(mMusic.FindTrack(MENU), nullptr);
            EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT);
        }
        else
        {
            ASSERT_EQ(mMusic.FindTrack(MENU), track);
            EXPECT_EQ(track->GetVolume(), 0.0);
            EXPECT_EQ(track->mFadeStep, 0.0);
            EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
        }
    }
}

TEST_F(MusicTest, FadeInAtOnceAndOnce)
{
    mMusic.PlayTrack(MENU);
    mMusic.FadeOutTrack(MENU, false, STEP);
    Update(5);
    // No step: full volume at once, and the running fade-out ends.
    mMusic.FadeInTrack(MENU, 0.0, true);
    sSoundInstance* track = mMusic.FindTrack(MENU);
    EXPECT_EQ(track->GetVolume(), 1.0);
    // A fade-out still at work would have lowered the volume during these updates.
    Update(3);
    EXPECT_EQ(track->GetVolume(), 1.0);
    // Played once: it ends with its 4000 frames and is no longer playing.
    MixLeft(3999);
    // One of the 4000 frames is still left here; the next two go past the end.
    EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
    MixLeft(2);
    EXPECT_FALSE(mMusic.IsTrackPlaying(MENU));

    // A track that ended is replaced by PlayTrack, not shadowed by it.
    mMusic.PlayTrack(MENU);
    EXPECT_EQ(mMusic.GetTracks().Count(), 1);
    EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
    EXPECT_EQ(mMusic.FindTrack(MENU)->mFadeStep, STEP);
}

TEST_F(MusicTest, TrackOnItsWayOutTurnsRoundWhenPlayedAgain)
{
    mMusic.PlayTrack(MENU);
    Update(20);
    mMusic.PlayTrack(GAME);
    // Five updates bring the menu track down to 0.75 with its stop still pending.
    Update(5);
    sSoundInstance* menu = mMusic.FindTrack(MENU);
    mMusic.PlayTrack(MENU);
    EXPECT_EQ(mMusic.FindTrack(MENU), menu);
    EXPECT_FALSE(menu->mStopWhenFaded);
    // Far more than the five updates needed to get back to 1.0, so a stop that was not called off
    // would have taken effect by now.
    Update(40);
    EXPECT_EQ(mMusic.FindTrack(MENU), menu);
    EXPECT_EQ(menu->GetVolume(), 1.0);
    EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
}

TEST_F(MusicTest, MusicVolumeKeepsTheFadeLevel)
{
    mMusic.PlayTrack(MENU);
    // Ten updates give a fade level of 0.5. The music volume is kept apart from it as the base
    // volume, so changing one leaves the other alone and the fade runs on to its end.
    Update(10);
    mMusic.SetMusicVolume(0.4);
    sSoundInstance* track = mMusic.FindTrack(MENU);
    EXPECT_DOUBLE_EQ(track->GetBaseVolume(), 0.4);
    EXPECT_NEAR(track->GetVolume(), 0.5, 1e-9);
    Update(10);
    EXPECT_EQ(track->GetVolume(), 1.0);
    mMusic.PlayTrack(GAME);
    EXPECT_DOUBLE_EQ(mMusic.FindTrack(GAME)->GetBaseVolume(), 0.4);
}

TEST_F(MusicTest, MuteSilencesMusicAndUnmuteRestoresIt)
{
    // The application mutes by setting the music volume to 0 and restores its stored volume after.
    mMusic.SetMusicVolume(0.5);
    mMusic.PlayTrack(MENU);
    Update(20);
    // The last of these 101 frames is sample 100, heard at half volume as 50.
    EXPECT_EQ(MixLeft(101), 100 / 2);
    mMusic.SetMusicVolume(0.0);
    EXPECT_EQ(MixLeft(1), 0);
    mMusic.SetMusicVolume(0.5);
    // Frame 101 went by unheard, so this is sample 102: a muted track keeps running and is not
    // paused.
    EXPECT_EQ(MixLeft(1), 102 / 2);
}

TEST_F(MusicTest, IdsOutsideTheSlotsPlayNothing)
{
    for (int id : {256, 1000, -1})
    {
        mMusic.PlayTrack(id);
        EXPECT_FALSE(mMusic.IsTrackPlaying(id));
        mMusic.StopTrack(id);
        mMusic.FadeInTrack(id, STEP, false);
        mMusic.FadeOutTrack(id, true, STEP);
    }
    // None of the calls above may leave a track entry or a held channel behind.
    EXPECT_TRUE(mMusic.GetTracks().IsEmpty());
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT);
}

TEST_F(MusicTest, StoppingReleasesChannels)
{
    mMusic.PlayTrack(MENU);
    // This also starts fading out the menu track, but as no update runs, it is still playing when
    // checked below.
    mMusic.PlayTrack(GAME);
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT - 2);
    mMusic.StopTrack(GAME);
    EXPECT_FALSE(mMusic.IsTrackPlaying(GAME));
    EXPECT_TRUE(mMusic.IsTrackPlaying(MENU));
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT - 1);
    mMusic.PlayTrack(GAME);
    // Stops at once, without a fade: the channels are free before any update.
    mMusic.StopAllTracks();
    EXPECT_TRUE(mMusic.GetTracks().IsEmpty());
    EXPECT_EQ(FreeChannels(), Mixer::CHANNEL_COUNT);
    EXPECT_EQ(MixLeft(1), 0);
}

TEST(MusicWithoutDevice, TracksPlaySilentlyAndFade)
{
    // Neither a device nor a loaded sound is set up here. Tracks must still keep their state,
    // since fades go by update counts and not by what is mixed, so the game behaves the same
    // without sound.
    sSoundManager manager;
    sMusicInterface music(manager);
    music.PlayTrack(MENU);
    EXPECT_TRUE(music.IsTrackPlaying(MENU));
    for (int i = 0; i < 20; ++i)
        music.UpdateFades();
    EXPECT_EQ(music.FindTrack(MENU)->GetVolume(), 1.0);
    music.PlayTrack(MENU);
    EXPECT_EQ(music.GetTracks().Count(), 1);
    music.PlayTrack(GAME);
    for (int i = 0; i < 20; ++i)
        music.UpdateFades();
    // The old track is let go at the end of its fade here too, leaving one entry.
    EXPECT_FALSE(music.IsTrackPlaying(MENU));
    EXPECT_TRUE(music.IsTrackPlaying(GAME));
    EXPECT_EQ(music.GetTracks().Count(), 1);
}
