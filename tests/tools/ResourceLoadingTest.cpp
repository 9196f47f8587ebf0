// Loads the whole generated set through the game's own resource manager,
// image reader, font reader and sound decoder, group by group in the
// application's loading order, and checks that every id of the resource table
// comes back with the size, cels and animation the table gives it.
#include "../../tools/assetgen/ResourceEntry.h"
#include "graphics/AnimInfo.h"
#include "graphics/DDImage.h"
#include "graphics/Font.h"
#include "resources/ResourceManager.h"
#include "resources/SoundLoader.h"
#include "sound/SoundManager.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

using namespace Rada;

namespace
{
// Hands the manager's sound requests to a sound manager without an audio
// device, which still decodes every effect and opens every music file.
class DecodingSoundLoader : public SoundLoader
{
public:
    DecodingSoundLoader() { mSounds.OpenWithoutDevice(SoundManager::DEFAULT_RATE); }
    bool LoadSound(int32_t theSoundId, const std::string& theFileName) override
    {
        return mSounds.LoadSound(theSoundId, theFileName);
    }
    void SetBaseVolume(int32_t, double) override {}
    void SetBasePan(int32_t, int32_t) override {}
    void ReleaseSound(int32_t theSoundId) override { mSounds.ReleaseSound(theSoundId); }
    SoundManager& Sounds() { return mSounds; }

private:
    SoundManager mSounds;
};

int32_t AnimTypeOf(ResourceAnim theAnim)
{
    switch (theAnim)
    {
    case ResourceAnim::ONCE:
        return AnimInfo::ANIM_ONCE;
    case ResourceAnim::LOOP:
        return AnimInfo::ANIM_LOOP;
    case ResourceAnim::PINGPONG:
        return AnimInfo::ANIM_PING_PONG;
    case ResourceAnim::NONE:
        break;
    }
    return AnimInfo::ANIM_NONE;
}

TEST(ResourceLoadingTest, EveryGroupLoadsThroughTheResourceManager)
{
    // A copy of the set, because decoding writes sound cache files beside the sources.
    namespace fs = std::filesystem;
    fs::path root =
        fs::temp_directory_path() / ("tomoma-resource-loading-" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(TOMOMA_PROPERTIES_DIR, root / "properties", fs::copy_options::recursive);

    DecodingSoundLoader loader;
    ResourceManager manager((root / "properties").string() + "/", &loader);
    ASSERT_TRUE(manager.ParseResourcesFile((root / "properties" / "resources.xml").string()))
        << manager.GetErrorText();
    for (const char* group : ResourceGroups())
        ASSERT_TRUE(manager.LoadResources(group)) << group << ": " << manager.GetErrorText();

    for (const ResourceEntry& e : ResourceTable())
    {
        SCOPED_TRACE(e.id);
        switch (e.kind)
        {
        case ResourceKind::IMAGE:
        {
            DDImage* image = manager.GetImage(e.id);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetWidth(), e.width);
            EXPECT_EQ(image->GetHeight(), e.height);
            EXPECT_EQ(image->GetNumRows(), e.rows);
            EXPECT_EQ(image->GetNumCols(), e.cols);
            int32_t type = image->GetAnimInfo() ? image->GetAnimInfo()->mAnimType : AnimInfo::ANIM_NONE;
            EXPECT_EQ(type, AnimTypeOf(e.anim));
            break;
        }
        case ResourceKind::FONT:
        {
            Font* font = manager.GetFont(e.id);
            ASSERT_NE(font, nullptr);
            EXPECT_GT(font->GetAscent(), 0);
            EXPECT_GT(font->GetHeight(), font->GetAscent());
            EXPECT_GT(font->StringWidth("Tomoma"), font->StringWidth("Tom"));
            EXPECT_GT(font->StringWidth("\xC4\xE9\xF1\x80"), 0) << "accented letters and the euro sign";
            break;
        }
        case ResourceKind::SOUND:
        {
            int32_t id = -1;
            EXPECT_NO_THROW(id = manager.GetSoundThrow(e.id));
            EXPECT_TRUE(loader.Sounds().IsLoaded(id));
            // Music plays from its file; effects are decoded once (and cached).
            EXPECT_EQ(loader.Sounds().IsStreamed(id), std::string(e.id).ends_with("_MUSIC"));
            break;
        }
        }
    }
    fs::remove_all(root);
}
} // namespace
