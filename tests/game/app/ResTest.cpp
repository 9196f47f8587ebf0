// The generated resource ids, binding and themed lookup.
#include "app/Res.h"
#include "resources/ResourceManager.h"
#include "resources/SoundLoader.h"
#include "vpwError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

using namespace Rada;

namespace
{

// Takes the place of real audio: LoadSound reports success without opening the path, so a manifest
// can name yarrow.ogg although the test never writes such a file. The manager still hands out
// sound numbers, which is what the binding tests look at.
class AcceptingSoundLoader : public SoundLoader
{
public:
    bool LoadSound(int32_t, const std::string&) override { return true; }
    void SetBaseVolume(int32_t, double) override {}
    void SetBasePan(int32_t, int32_t) override {}
    void ReleaseSound(int32_t) override {}
};

// A 1 x 1 opaque TGA picture.
void WriteTga(const std::filesystem::path& thePath)
{
    const unsigned char aBytes[] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0x20, 10, 20, 30};
    // The temporary stream is closed at the end of this statement, so the picture is complete on
    // disk when the function returns. Binary mode keeps the bytes as they are on a platform that
    // translates line ends.
    std::ofstream(thePath, std::ios::binary).write(reinterpret_cast<const char*>(aBytes), sizeof(aBytes));
}

} // namespace

TEST(ResourceTable, NumbersAndNames)
{
    struct Case
    {
        int32_t mNumber;
        const char* mName;
        ResourceKind mKind;
    } aCases[] = {
        {FONT_DEFAULT9_ID, "FONT_DEFAULT9", RESOURCE_KIND_FONT},
        {IMAGE_TITLESCREEN_BACKGROUND_ID, "IMAGE_TITLESCREEN_BACKGROUND", RESOURCE_KIND_IMAGE},
        {SOUND_BONUS_GAME_CUCKOO_ID, "SOUND_BONUS_GAME_CUCKOO", RESOURCE_KIND_SOUND},
    };
    // Each row is checked in both directions, number to name and name to number, so a table whose
    // names have slipped against its numbers fails even if one lookup alone looks right.
    for (const Case& aCase : aCases)
    {
        EXPECT_STREQ(GetStringIdById(aCase.mNumber), aCase.mName);
        EXPECT_EQ(GetIdByStringId(aCase.mName), aCase.mNumber);
        EXPECT_EQ(GetKindById(aCase.mNumber), aCase.mKind);
    }
    // The fixed numbers the program uses.
    EXPECT_EQ(RESOURCE_ID_MAX, 325);
    // A resource added or removed ahead of one of these shifts its number and fails here.
    EXPECT_EQ(IMAGE_SUMMER_GAME_AIR_ID, 152);
    EXPECT_EQ(IMAGE_WINTER_GAME_AIR_ID, 218);
    EXPECT_EQ(IMAGE_BONUS_GAME_AIR_ID, 275);
    // An unknown name gives RESOURCE_ID_MAX, one past the last valid number, so a caller must
    // compare with it before using the result. In the other direction that number gives an empty
    // string, not null.
    EXPECT_EQ(GetIdByStringId("IMAGE_NOTHING"), RESOURCE_ID_MAX);
    EXPECT_STREQ(GetStringIdById(325), "");
}

TEST(ResourceTable, ThemedLookupAndItsExceptions)
{
    struct Case
    {
        // Theme 0 is summer, 1 winter and 2 bonus. The lookup starts from a summer number; a help,
        // font or winter number comes back unchanged, as the last three rows show.
        int32_t mId, mTheme, mExpected;
    } aCases[] = {
        {IMAGE_SUMMER_GAME_AIR_ID, 0, IMAGE_SUMMER_GAME_AIR_ID},
        {IMAGE_SUMMER_GAME_AIR_ID, 1, IMAGE_WINTER_GAME_AIR_ID},
        {IMAGE_SUMMER_GAME_AIR_ID, 2, IMAGE_BONUS_GAME_AIR_ID},
        {SOUND_SUMMER_DIALOG_BUTTON_ID, 1, SOUND_SUMMER_DIALOG_BUTTON_ID},
        {SOUND_SUMMER_DIALOG_BUTTON_ID, 2, SOUND_SUMMER_DIALOG_BUTTON_ID},
        {IMAGE_SUMMER_GAME_FLOWER_EYES_ID, 1, IMAGE_SUMMER_GAME_FLOWER_EYES_ID},
        {IMAGE_SUMMER_GAME_FLOWER_EYES_ID, 2, IMAGE_BONUS_GAME_FLOWER_EYES_ID},
        {IMAGE_SUMMER_GAME_BEE_ID, 1, IMAGE_WINTER_GAME_BEE_ID},
        {IMAGE_SUMMER_DIALOG_LEAVES_ID, 2, IMAGE_BONUS_DIALOG_LEAVES_ID},
        {IMAGE_SUMMER_BUTTON_UP_NORMAL_ID, 2, IMAGE_BONUS_BUTTON_UP_NORMAL_ID},
        {IMAGE_SUMMER_BUTTON_DOWN_DOWN_ID, 1, IMAGE_WINTER_BUTTON_DOWN_DOWN_ID},
        {IMAGE_HELP_BACKGROUND_ID, 1, IMAGE_HELP_BACKGROUND_ID},
        {IMAGE_WINTER_DIALOG_LEAVES_ID, 2, IMAGE_WINTER_DIALOG_LEAVES_ID},
        {FONT_DEFAULT9_ID, 2, FONT_DEFAULT9_ID},
    };
    for (const Case& aCase : aCases)
        EXPECT_EQ(GetThemedResourceId(aCase.mId, aCase.mTheme), aCase.mExpected)
            << GetStringIdById(aCase.mId) << " theme " << aCase.mTheme;

    // Exactly these summer numbers have no bonus counterpart: they show the
    // summer resource. A dialog's images (129 ... 143) must not be among
    // them: dialogs open in a bonus level too, when the summer dialogs are
    // not loaded.
    std::set<int32_t> aBonusSelf, aWinterSelf;
    // Getting the same number back means that the theme has no picture or sound of its own for it.
    // Only the range 129 to 194 is collected, since numbers that belong to no theme also come back
    // unchanged and would fill the sets.
    for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
    {
        EXPECT_EQ(GetThemedResourceId(anId, 0), anId);
        if (anId >= 129 && anId <= 194 && GetThemedResourceId(anId, 2) == anId)
            aBonusSelf.insert(anId);
        if (anId >= 129 && anId <= 194 && GetThemedResourceId(anId, 1) == anId)
            aWinterSelf.insert(anId);
    }
    // The sets are compared whole, so a counterpart that goes missing fails as well as one that is
    // newly added.
    EXPECT_EQ(aBonusSelf, (std::set<int32_t>{144, 145, 146, 147, 148, 149, 150, 151, 194}));
    // 144 falls back to summer in both themes. 160 does so in winter only, while 145 to 151 and
    // 194 have a winter form but no bonus one.
    EXPECT_EQ(aWinterSelf, (std::set<int32_t>{144, 160}));
}

TEST(ResourceTable, BindingAGroup)
{
    const std::filesystem::path aFolder =
        std::filesystem::temp_directory_path() / ("tomoma-res-" + std::to_string(std::rand()));
    std::filesystem::create_directories(aFolder / "images");
    WriteTga(aFolder / "images/bg.tga");
    WriteTga(aFolder / "images/bar.tga");
    // The text stops before the group is closed, so each block below can end it in its own way:
    // the first adds the sound, the second leaves it out.
    const std::string aGroup =
        "<ResourceManifest><Resources id=\"TitleScreen\"><SetDefaults path=\"images\"/>"
        "<Image id=\"IMAGE_TITLESCREEN_BACKGROUND\" path=\"bg\"/>"
        "<Image id=\"IMAGE_TITLESCREEN_LOADING_BAR\" path=\"bar\"/>";
    // Declared outside both blocks because each manager is given its address; it must outlive
    // them.
    AcceptingSoundLoader aSounds;
    {
        ResourceManager aManager(aFolder.string() + "/", &aSounds);
        ASSERT_TRUE(aManager.ParseResourcesText(
            aGroup + "<Sound id=\"SOUND_YARROW\" path=\"yarrow.ogg\"/></Resources></ResourceManifest>",
            "r.xml"));
        ASSERT_TRUE(aManager.LoadResources("TitleScreen")) << aManager.GetErrorText();
        // Binding comes after loading: it looks up each resource the table expects in this group
        // and fills the global handles, which the lookups by number then read.
        ASSERT_TRUE(ExtractResourcesByName(&aManager, "TitleScreen"));
        EXPECT_NE(IMAGE_TITLESCREEN_BACKGROUND, nullptr);
        EXPECT_EQ(GetImageById(IMAGE_TITLESCREEN_BACKGROUND_ID), IMAGE_TITLESCREEN_BACKGROUND);
        EXPECT_EQ(GetImageById(IMAGE_TITLESCREEN_LOADING_BAR_ID),
                  aManager.GetImage("IMAGE_TITLESCREEN_LOADING_BAR"));
        // 0 is a valid sound number, the first one given out. An unbound sound is therefore -1,
        // not 0 as a null image might suggest.
        EXPECT_EQ(SOUND_YARROW, 0);
        EXPECT_EQ(GetSoundById(SOUND_YARROW_ID), 0);
        EXPECT_EQ(GetFontById(IMAGE_TITLESCREEN_BACKGROUND_ID), nullptr) << "wrong kind";
        EXPECT_FALSE(ExtractResourcesByName(&aManager, "NoSuchGroup"));
        // Before the manager deletes the group, its handles let go of it.
        ReleaseResourcesByName("TitleScreen");
        EXPECT_EQ(IMAGE_TITLESCREEN_BACKGROUND, nullptr);
        EXPECT_EQ(GetImageById(IMAGE_TITLESCREEN_LOADING_BAR_ID), nullptr);
        EXPECT_EQ(SOUND_YARROW, -1);
        aManager.DeleteResources("TitleScreen");
    }
    {
        ResourceManager aManager(aFolder.string() + "/", &aSounds);
        ASSERT_TRUE(aManager.ParseResourcesText(aGroup + "</Resources></ResourceManifest>", "r.xml"));
        ASSERT_TRUE(aManager.LoadResources("TitleScreen"));
        // Loading succeeds because the manifest agrees with itself. Binding fails because the
        // table expects SOUND_YARROW in this group, and the manager's error text names the missing
        // resource.
        EXPECT_FALSE(ExtractResourcesByName(&aManager, "TitleScreen"));
        EXPECT_EQ(aManager.GetErrorText(), "Sound resource not found: SOUND_YARROW");
    }
    std::filesystem::remove_all(aFolder);
}

TEST(ResourceTable, EveryGeneratedResourceLoadsAndBinds)
{
    const std::string aProperties = TOMOMA_BUILD_PROPERTIES_DIR "/";
    if (!std::filesystem::exists(aProperties + "resources.xml"))
        GTEST_SKIP() << "no generated resources in this build";
    AcceptingSoundLoader aSounds;
    // The manifest names its files from the properties folder.
    ResourceManager aManager(aProperties, &aSounds);
    ASSERT_TRUE(aManager.ParseResourcesFile(aProperties + "resources.xml")) << aManager.GetErrorText();
    // The groups stay loaded together, as the sweep below needs all of them bound at once. A
    // failure stops the test at the group that caused it.
    for (const char* aGroup :
         {"Init", "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", "SummerMenuScreen",
          "WinterMenuScreen", "SummerGameScreen", "WinterGameScreen", "Dialogs", "SummerDialogs",
          "WinterDialogs", "BonusDialogs", "BonusGameScreen"})
    {
        ASSERT_TRUE(aManager.LoadResources(aGroup)) << aGroup << ": " << aManager.GetErrorText();
        ASSERT_TRUE(ExtractResourcesByName(&aManager, aGroup)) << aGroup << ": " << aManager.GetErrorText();
    }
    for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
    {
        // A number belongs to one kind and the lookups of the other kinds refuse it, so one hit is
        // enough. Sounds are tested with >= 0 because 0 is a bound sound.
        const bool aBound =
            GetImageById(anId) != nullptr || GetFontById(anId) != nullptr || GetSoundById(anId) >= 0;
        EXPECT_TRUE(aBound) << GetStringIdById(anId);
    }
    aManager.DeleteResources("");
}
