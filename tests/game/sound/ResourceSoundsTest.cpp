// Sounds named in the resource manifest reach the game's sound manager: the
// next free ids in loading order, with the manifest's volume and pan.
#include "resources/ResourceManager.h"
#include "sound/sSoundManager.h"

#include "support/SoundTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace Rada;
using namespace SoundTestFiles;

namespace
{
constexpr int32_t RATE = 8000;

TEST(ResourceSounds, ManifestSoundsLoadIntoTheSoundManager)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "sounds");
    std::vector<int16_t> loud(800, 10000);
    WriteFile(folder / "sounds/first.wav", Wav16(1, RATE, loud));
    WriteFile(folder / "sounds/second.wav", Wav16(1, RATE, loud));
    sSoundManager sounds;
    sounds.OpenWithoutDevice(RATE);
    ResourceManager resources(folder.Path().string() + "/", &sounds);
    ASSERT_TRUE(resources.ParseResourcesText(
        "<ResourceManifest><Resources id=\"Sounds\"><SetDefaults path=\"sounds\" idprefix=\"SOUND_\"/>"
        "<Sound id=\"FIRST\" path=\"first\"/>"
        "<Sound id=\"SECOND\" path=\"second\" volume=\"0.5\" pan=\"-10000\"/>"
        "</Resources></ResourceManifest>",
        "resources.xml"))
        << resources.GetErrorText();
    ASSERT_TRUE(resources.LoadResources("Sounds")) << resources.GetErrorText();
    EXPECT_EQ(resources.GetSoundThrow("SOUND_FIRST"), 0);
    EXPECT_EQ(resources.GetSoundThrow("SOUND_SECOND"), 1);
    EXPECT_TRUE(sounds.IsLoaded(0));
    EXPECT_TRUE(sounds.IsLoaded(1));
    EXPECT_DOUBLE_EQ(sounds.GetBaseVolume(1), 0.5);
    EXPECT_EQ(sounds.GetBasePan(1), -10000);

    // Played, the second sound is at half volume and only on the left.
    sounds.PlaySound(1);
    std::vector<int16_t> out(2 * 100);
    sounds.GetMixer().Mix(out.data(), 100);
    EXPECT_NEAR(out[2 * 50], 5000, 2);
    EXPECT_EQ(out[2 * 50 + 1], 0);
}
} // namespace
