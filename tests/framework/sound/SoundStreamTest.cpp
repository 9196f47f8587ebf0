// Streamed sounds: a long Ogg file is played from its file while it plays and
// must sound exactly like the same file decoded whole: same frames, rate
// conversion, loop and end. Also the loop start tag, restarts, a feeder that
// falls behind, a file that vanishes, reloading, and the device's own feeder.
#include "sound/OggDecoder.h"
#include "sound/OggFile.h"
#include "sound/SoundInstance.h"
#include "sound/SoundManager.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
// In these tests files longer than half a second are streamed.
constexpr double STREAM_SECONDS = 0.5;
// Frames mixed between two fills. A stream has to keep at least this many output frames ready, or
// silence would enter the result.
constexpr int BLOCK = 300;

// A manager without a device, so no feeder runs in the background and the test alone decides when
// streams are filled. The stream limit is set before any sound is loaded, because loading settles
// whether a slot is streamed or decoded whole.
class Rig
{
public:
    Rig(int32_t theOutputRate, double theStreamSeconds)
    {
        mManager.OpenWithoutDevice(theOutputRate);
        mManager.SetStreamSeconds(theStreamSeconds);
    }

    // Mixes theFrames stereo frames in small blocks, topping up the streams
    // before each block as the device's feeder would (unless told not to).
    std::vector<int16_t> Mix(int theFrames, bool theFill = true)
    {
        std::vector<int16_t> out(size_t(2 * theFrames));
        // The last block may be shorter: 1000 frames are mixed as 300, 300, 300 and 100.
        for (int done = 0; done < theFrames; done += BLOCK)
        {
            if (theFill)
                mManager.FillStreams();
            // The buffer holds two samples for each frame, so the write position is twice the
            // number of finished frames.
            mManager.GetMixer().Mix(out.data() + 2 * done, std::min(BLOCK, theFrames - done));
        }
        return out;
    }

    SoundManager mManager;
};

// The whole file as 16-bit samples, joined from little-endian byte pairs, as the reference for
// streamed output. The file's channels stay interleaved; for a mono file the index is the frame
// number.
std::vector<int16_t> Decoded(const Bytes& theOgg)
{
    PcmData pcm;
    EXPECT_TRUE(OggFile::Decode(theOgg.data(), theOgg.size(), pcm));
    std::vector<int16_t> samples(pcm.Bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(pcm.Bytes[2 * i] | (pcm.Bytes[2 * i + 1] << 8));
    return samples;
}

// As many frames as the rate gives one second, twice the limit of STREAM_SECONDS, so the file is
// streamed.
Bytes OneSecond(int theChannels, long theRate, const std::vector<std::string>& theComments = {})
{
    return EncodeOgg(theChannels, theRate, Sine(theChannels, theRate, 330.0, int(theRate)), theComments);
}
} // namespace

// Plays the same file through two managers and compares their output sample by sample. Rate
// conversion has to carry over from one decoded piece to the next and across the loop point, or
// the two would drift apart.
TEST(SoundStream, PlaysExactlyLikeTheDecodedSound)
{
    const struct
    {
        int Channels;
        long FileRate;
        int32_t OutputRate;
        bool Looping;
    } cases[] = {
        {1, 8000, 8000, false},  {2, 8000, 8000, false}, {2, 11025, 8000, false},
        {1, 8000, 22050, false}, {2, 11025, 8000, true}, {1, 8000, 8000, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(::testing::Message() << test.Channels << " channels, " << test.FileRate << " Hz to "
                                          << test.OutputRate << " Hz" << (test.Looping ? ", looping" : ""));
        ScratchFolder folder;
        WriteFile(folder / "tune.ogg", OneSecond(test.Channels, test.FileRate));
        Rig streamed(test.OutputRate, STREAM_SECONDS);
        // A limit of 1000 seconds makes this manager decode the one-second file whole.
        Rig decoded(test.OutputRate, 1000.0);
        ASSERT_TRUE(streamed.mManager.LoadSound(0, folder / "tune"));
        ASSERT_TRUE(decoded.mManager.LoadSound(0, folder / "tune"));
        ASSERT_TRUE(streamed.mManager.IsStreamed(0));
        ASSERT_FALSE(decoded.mManager.IsStreamed(0));

        std::unique_ptr<SoundInstance> fromFile(streamed.mManager.GetSoundInstance(0, true));
        std::unique_ptr<SoundInstance> fromMemory(decoded.mManager.GetSoundInstance(0, true));
        fromFile->Play(test.Looping);
        fromMemory->Play(test.Looping);
        // Past the end: a one-shot falls silent, a loop goes round.
        const int frames = test.OutputRate + test.OutputRate / 2;
        // One and a half times the length of the sound, 12000 frames at 8000 Hz, so the end or the
        // loop point lies inside the comparison.
        EXPECT_EQ(streamed.Mix(frames), decoded.Mix(frames));
        EXPECT_EQ(fromFile->IsPlaying(), test.Looping);
        EXPECT_EQ(fromMemory->IsPlaying(), test.Looping);
    }
}

// The tag name matches in either case, and its value has to be a plain number below the length in
// frames. Everything else, from trailing letters to a number too large to hold, falls back to a
// loop from frame 0.
TEST(SoundStream, LoopGoesBackToTheTaggedFrame)
{
    const struct
    {
        const char* Tag;
        int64_t LoopStart;
    } cases[] = {
        {"LOOPSTART=3000", 3000},
        {"loopstart=123", 123},
        {"LOOPSTART=", 0},
        {"LOOPSTART=-5", 0},
        {"LOOPSTART=12ab", 0},
        {"LOOPSTART=8000", 0}, // the length itself is past the last frame
        {"LOOPSTART=99999999999999999999999", 0},
        {"LOOPSTARTS=300", 0},
        {"TITLE=Something", 0},
    };
    constexpr long RATE = 8000;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Tag);
        ScratchFolder folder;
        const Bytes ogg = OneSecond(1, RATE, {test.Tag});
        WriteFile(folder / "tune.ogg", ogg);
        OggDecoder decoder;
        ASSERT_TRUE(decoder.OpenFile(folder / "tune.ogg"));
        // Checked on the decoder first, so a misread tag shows up apart from a fault in playing
        // the loop.
        EXPECT_EQ(decoder.LoopStart(), test.LoopStart);

        const std::vector<int16_t> source = Decoded(ogg);
        ASSERT_EQ(source.size(), size_t(RATE));
        Rig rig(RATE, STREAM_SECONDS);
        ASSERT_TRUE(rig.mManager.LoadSound(0, folder / "tune"));
        std::unique_ptr<SoundInstance> track(rig.mManager.GetSoundInstance(0, true));
        track->Play(true);
        // 16500 frames cross the loop point twice in every case: at 8000 and 13000 for a start of
        // 3000, at 8000 and 15877 for 123, and at 8000 and 16000 for 0.
        const int frames = 2 * RATE + 500;
        const std::vector<int16_t> out = rig.Mix(frames);
        const int64_t period = RATE - test.LoopStart;
        for (int64_t i = 0; i < frames; ++i)
        {
            // The first pass plays the whole file; after that only the part from the loop start
            // repeats. With a start of 3000 the period is 5000, so frame 8000 plays source frame
            // 3000, frame 12999 plays 7999 and frame 13000 is back at 3000.
            const int64_t from = i < RATE ? i : test.LoopStart + (i - RATE) % period;
            // The file is mono, so comparing the left side with the source is enough to follow the
            // position.
            ASSERT_EQ(out[size_t(2 * i)], source[size_t(from)]) << "frame " << i;
        }
    }
}

TEST(SoundStream, RestartAndAFeederThatFallsBehind)
{
    constexpr long RATE = 8000;
    ScratchFolder folder;
    const Bytes ogg = OneSecond(1, RATE);
    WriteFile(folder / "tune.ogg", ogg);
    const std::vector<int16_t> source = Decoded(ogg);
    Rig rig(RATE, STREAM_SECONDS);
    ASSERT_TRUE(rig.mManager.LoadSound(0, folder / "tune"));
    std::unique_ptr<SoundInstance> track(rig.mManager.GetSoundInstance(0, true));
    track->Play(true);

    // Nothing decoded yet: silence, and the sound has not moved on.
    const std::vector<int16_t> waiting = rig.Mix(BLOCK, false);
    EXPECT_EQ(waiting, std::vector<int16_t>(waiting.size(), 0));
    // A stream that runs dry must not be taken for one that has ended.
    EXPECT_TRUE(track->IsPlaying());
    // The comparison starts at source frame 0, so the block mixed without data has skipped
    // nothing.
    std::vector<int16_t> out = rig.Mix(1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(out[size_t(2 * i)], source[size_t(i)]) << "frame " << i;

    // Played again: from the first frame, not from where it was.
    track->Play(true);
    // Anything decoded ahead for the first play has to be thrown away, or the restart would begin
    // near frame 1000.
    out = rig.Mix(500);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(out[size_t(2 * i)], source[size_t(i)]) << "frame " << i << " after the restart";
}

// At 8000 Hz the limit of half a second is 4000 frames: the file of 3200 frames is decoded whole
// and cached, the one of 8000 is streamed. A cache of a streamed sound would be a full decoded
// copy on disk.
TEST(SoundStream, OnlyLongOggFilesStreamAndOnlyShortOnesAreCached)
{
    const struct
    {
        double Seconds;
        bool Streamed;
    } cases[] = {{0.4, false}, {1.0, true}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Seconds);
        ScratchFolder folder;
        const long rate = 8000;
        WriteFile(folder / "sound.ogg", EncodeOgg(1, rate, Sine(1, rate, 440.0, int(test.Seconds * rate))));
        Rig rig(rate, STREAM_SECONDS);
        ASSERT_TRUE(rig.mManager.LoadSound(0, folder / "sound"));
        EXPECT_EQ(rig.mManager.IsStreamed(0), test.Streamed);
        EXPECT_EQ(std::filesystem::exists(folder / "cached_sound.wav"), !test.Streamed);
    }
}

TEST(SoundStream, VanishedFileAndReloadedSlotEndThePlay)
{
    constexpr long RATE = 8000;
    ScratchFolder folder;
    WriteFile(folder / "tune.ogg", OneSecond(2, RATE));
    WriteFile(folder / "flat.wav", Wav16(1, RATE, std::vector<int16_t>(100, 1000)));
    Rig rig(RATE, STREAM_SECONDS);
    ASSERT_TRUE(rig.mManager.LoadSound(0, folder / "tune"));

    // The file goes between loading and playing: the play ends silently.
    std::filesystem::remove(folder / "tune.ogg");
    std::unique_ptr<SoundInstance> track(rig.mManager.GetSoundInstance(0, true));
    // On POSIX a file that is still open can be read after its removal, so the silence also shows
    // that the play opens the file anew.
    track->Play(true);
    const std::vector<int16_t> out = rig.Mix(BLOCK);
    EXPECT_EQ(out, std::vector<int16_t>(out.size(), 0));
    // The play has to report its end, or code waiting for it would wait forever.
    EXPECT_FALSE(track->IsPlaying());

    // A slot reloaded while its stream plays stops that stream for good.
    WriteFile(folder / "tune.ogg", OneSecond(2, RATE));
    ASSERT_TRUE(rig.mManager.LoadSound(1, folder / "tune"));
    std::unique_ptr<SoundInstance> other(rig.mManager.GetSoundInstance(1, true));
    other->Play(true);
    // One filled block gets the stream really running before its slot is reloaded.
    rig.Mix(BLOCK);
    ASSERT_TRUE(other->IsPlaying());
    ASSERT_TRUE(rig.mManager.LoadSound(1, folder / "flat"));
    EXPECT_FALSE(other->IsPlaying());
    other->Play(true);
    EXPECT_FALSE(other->IsPlaying());
    const std::vector<int16_t> after = rig.Mix(BLOCK);
    // The slot now holds a loud constant sound, so silence shows that the old instance plays
    // neither the stream nor its replacement.
    EXPECT_EQ(after, std::vector<int16_t>(after.size(), 0));
}

// The other tests fill the streams by hand; here the manager opens a device on SDL's dummy driver
// and has to do it by itself.
TEST(SoundStream, TheDeviceFeederPlaysAStreamToItsEnd)
{
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = saved != nullptr ? saved : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        ScratchFolder folder;
        WriteFile(folder / "tune.ogg", OneSecond(2, 22050));
        SoundManager manager;
        // The limit has to be in place before the load, or this one-second file might be decoded
        // whole and the feeder not tested.
        manager.SetStreamSeconds(STREAM_SECONDS);
        ASSERT_TRUE(manager.OpenDevice(22050));
        ASSERT_TRUE(manager.LoadSound(0, folder / "tune"));
        ASSERT_TRUE(manager.IsStreamed(0));
        std::unique_ptr<SoundInstance> track(manager.GetSoundInstance(0, true));
        track->Play(false);
        // Nobody here fills the stream: only the device's feeder can bring it to its end.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline of 10 seconds for a one-second sound turns a feeder that stalls into a
        // failed check instead of an endless wait.
        while (track->IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(track->IsPlaying());
    }
    if (saved != nullptr)
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
