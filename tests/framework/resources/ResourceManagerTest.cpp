// The manifest's rules and edge cases, group loading, alpha images and grids,
// sounds through a recording stand-in, fonts, failures and their texts.
#include "resources/ResourceManager.h"
#include "graphics/ImageFont.h"
#include "resources/SoundLoader.h"
#include "support/ImageFiles.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Rada;
using namespace ImageFiles;

namespace
{

// Stands in for the audio side: it decodes nothing and notes each successful load and every other
// call in order, so a test can compare ids, volumes, pans and releases with what the manifest
// asked for.
class RecordingSoundLoader : public SoundLoader
{
public:
    bool LoadSound(int32_t theSoundId, const std::string& theFileName) override
    {
        // Failure is chosen by name: any path containing "missing" is refused and leaves no entry
        // in mLoaded. The search covers the whole path, folder included.
        if (theFileName.find("missing") != std::string::npos)
            return false;
        mLoaded.push_back({theSoundId, theFileName});
        return true;
    }
    void SetBaseVolume(int32_t theSoundId, double theVolume) override
    {
        mVolumes.push_back({theSoundId, theVolume});
    }
    void SetBasePan(int32_t theSoundId, int32_t thePan) override { mPans.push_back({theSoundId, thePan}); }
    void ReleaseSound(int32_t theSoundId) override { mReleased.push_back(theSoundId); }

    // Pairs each id with the full path the manager handed over, in load order.
    std::vector<std::pair<int32_t, std::string>> mLoaded;
    std::vector<std::pair<int32_t, double>> mVolumes;
    std::vector<std::pair<int32_t, int32_t>> mPans;
    std::vector<int32_t> mReleased;
};

std::string Manifest(const std::string& theBody)
{
    return "<ResourceManifest>\n<Resources id=\"G\">\n<SetDefaults path=\"images\" idprefix=\"IMAGE_\"/>\n" +
           theBody + "\n</Resources>\n</ResourceManifest>\n";
}

// Gives each test its own folder of small images and fonts, a recording sound loader and a manager
// that reads from that folder. Pixel values are picked so that a wrong pixel, cel or alpha source
// shows in the result.
struct ResourceFixture : testing::Test
{
    // The manager gets the folder as its base path and the address of mSounds, so both members
    // must be declared before it: members are built in declaration order and destroyed in reverse.
    ResourceFixture() : mManager(mFolder.Path(""), &mSounds)
    {
        std::filesystem::create_directories(mFolder.Path("images"));
        // 4 x 2 sheet of two 2 x 2 cels.
        WriteBytes(mFolder.Path("images/sheet.png"),
                   PngBytes(4, 2,
                            {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006,
                             0xFF000007, 0xFF000008}));
        // The blue bytes differ from pixel to pixel, because blue is what ends up as alpha: the
        // last pixel, 0xFF000080, gives alpha 0x80.
        WriteBytes(mFolder.Path("images/alpha.png"),
                   PngBytes(4, 2,
                            {0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040, 0xFF000050, 0xFF000060,
                             0xFF000070, 0xFF000080}));
        // Has the size of one cel of the sheet, as an alpha grid must.
        WriteBytes(mFolder.Path("images/grid.png"),
                   PngBytes(2, 2, {0xFF000011, 0xFF000022, 0xFF000033, 0xFF000044}));
        WriteBytes(mFolder.Path("images/coin.png"), PngBytes(1, 1, {0xFFFFD700}));
        // The same name with a leading underscore makes this the alpha companion of coin.png,
        // picked up without being named in the manifest.
        WriteBytes(mFolder.Path("images/_coin.png"), PngBytes(1, 1, {0xFF000080}));
        WriteBytes(mFolder.Path("images/glyphs.png"), PngBytes(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF)));
        // Layer 'main' gives 'A' a width of 5. Layer 'bold' is derived from it, gives 'A' a width
        // of 7 and applies only when the tag 'bold' is asked for, so a character width tells which
        // layer is active.
        std::ofstream(mFolder.Path("images/font.txt"))
            << "CreateLayer 'main';\nLayerSetImageMap 'main' 'A' ((0 0 4 4));\nLayerSetCharWidths 'main' 'A' "
               "(5);\n"
               "CreateLayerFrom 'bold' 'main';\nLayerRequireTags 'bold' 'bold';\nLayerSetCharWidths 'bold' "
               "'A' (7);\n";
        // Not a known font command, so loading this description has to fail.
        std::ofstream(mFolder.Path("images/broken.txt")) << "Nonsense;";
    }

    // Returns false when the manifest is refused; the reason is then in mManager.GetErrorText().
    bool Parse(const std::string& theBody)
    {
        return mManager.ParseResourcesText(Manifest(theBody), "res.xml");
    }

    // The order of these three matters: the manager uses the folder and the sounds, so it comes
    // last and is destroyed first.
    TempFolder mFolder;
    RecordingSoundLoader mSounds;
    ResourceManager mManager;
};

} // namespace

TEST(ResourceManifest, ErrorsCarryLineAndFile)
{
    struct Case
    {
        const char* mName;
        std::string mText;
        std::string mError;
    } aCases[] = {
        {"wrong root", "<Foo/>", "Expecting ResourceManifest tag on Line 1 in File 'res.xml'"},
        {"empty", "", "Expecting ResourceManifest tag on Line 1 in File 'res.xml'"},
        {"other section", "<ResourceManifest>\n<Bad/></ResourceManifest>",
         "Invalid Section 'Bad' on Line 2 in File 'res.xml'"},
        {"stray text", "<ResourceManifest>hello</ResourceManifest>",
         "Element Not Expected 'hello' on Line 1 in File 'res.xml'"},
        {"group without id", "<ResourceManifest><Resources></Resources></ResourceManifest>",
         "No id specified. on Line 1 in File 'res.xml'"},
        {"element inside a resource", Manifest("<Image path=\"a\">\n<Image path=\"b\"/></Image>"),
         "Unexpected element found. on Line 5 in File 'res.xml'"},
        {"text inside a resource", Manifest("<Image path=\"a\">x</Image>"),
         "Unexpected element found. on Line 4 in File 'res.xml'"},
        {"unknown element in a group", Manifest("<Thing/>"),
         "Invalid Section 'Thing' on Line 4 in File 'res.xml'"},
        {"stray text in a group", Manifest("words"),
         "Element Not Expected 'words' on Line 5 in File 'res.xml'"},
        {"no path", Manifest("<Sound id=\"x\"/>"), "No path specified. on Line 4 in File 'res.xml'"},
        {"same id twice", Manifest("<Image path=\"a\"/>\n<Image path=\"other/a.png\"/>"),
         "Resource already defined. on Line 5 in File 'res.xml'"},
        {"bad animation", Manifest("<Image path=\"a\" anim=\"bounce\"/>"),
         "Invalid animation type. on Line 4 in File 'res.xml'"},
        {"xml error", "<ResourceManifest><Resources id=\"g\"></Resourcez>",
         "End 'Resourcez' Doesn't Match Start 'Resources' on Line 1 in File 'res.xml'"},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        // A new manager for each case, since one that has failed refuses all further parsing.
        ResourceManager aManager;
        EXPECT_FALSE(aManager.ParseResourcesText(aCase.mText, "res.xml"));
        EXPECT_TRUE(aManager.HadError());
        EXPECT_EQ(aManager.GetErrorText(), aCase.mError);
        // The failure is sticky.
        EXPECT_FALSE(aManager.ParseResourcesText("<ResourceManifest/>", "res.xml"));
        // Loading is refused too, and neither refused call may replace the first error text.
        EXPECT_FALSE(aManager.LoadResources(""));
        EXPECT_EQ(aManager.GetErrorText(), aCase.mError);
    }
    ResourceManager aManager;
    EXPECT_FALSE(aManager.ParseResourcesFile("no/such/resources.xml"));
    EXPECT_EQ(aManager.GetErrorText(), "Resource file not found: no/such/resources.xml");
    // Same kind, same id is an error; different kinds may share an id.
    ResourceManager aShared;
    // Both elements get the id IMAGE_x, one as an image and one as a sound.
    EXPECT_TRUE(aShared.ParseResourcesText(
        Manifest("<Image id=\"x\" path=\"a\"/><Sound id=\"x\" path=\"b\"/>"), "r"));
}

TEST_F(ResourceFixture, IdsPathsAlphaAndAnimation)
{
    // Covers the ways an image gets its alpha: the underscore file (coin), a named alpha image
    // (ALPHA), a grid repeated per cel (GRID) and none at all (PLAIN). SHEET adds the animation.
    // Paths work with or without an extension, and the frame map accepts commas and spaces as
    // separators.
    ASSERT_TRUE(Parse(R"(<Image path="coin.png"/>
<Image id="SHEET" path="sheet" rows="1" cols="2" anim="Loop" framedelay="5" framemap="1,0 1"/>
<Image id="ALPHA" path="sheet.png" alphaimage="alpha.png" noalpha=""/>
<Image id="GRID" path="sheet.png" alphagrid="grid.png" cols="2"/>
<Image id="PLAIN" path="coin.png" noalpha="1" ddsurface="1" nopal="1" a8r8g8b8="1"/>)"))
        << mManager.GetErrorText();
    EXPECT_EQ(mManager.GetNumResources("G"), 5);
    ASSERT_TRUE(mManager.LoadResources("G")) << mManager.GetErrorText();

    // The id comes from the file name without folder or extension, case kept.
    DDImage* aCoin = mManager.GetImageThrow("IMAGE_coin");
    EXPECT_EQ(aCoin->GetPixel(0, 0), 0x80FFD700u) << "the _ file's blue byte is the alpha";
    EXPECT_EQ(std::string(aCoin->mName.Text()), "IMAGE_coin");
    EXPECT_TRUE(aCoin->IsPalletizeWanted());
    EXPECT_FALSE(aCoin->IsSurface());

    DDImage* aPlain = mManager.GetImageThrow("IMAGE_PLAIN");
    EXPECT_EQ(aPlain->GetPixel(0, 0), 0xFFFFD700u) << "noalpha skips the _ file";
    EXPECT_TRUE(aPlain->IsSurface());
    // The attribute nopal="1" turns the wish for a palette off, which is on by default as the coin
    // shows.
    EXPECT_FALSE(aPlain->IsPalletizeWanted());
    EXPECT_TRUE(aPlain->mHintA8R8G8B8);

    DDImage* aSheet = mManager.GetImageThrow("IMAGE_SHEET");
    // The sheet is 4 pixels wide and has 2 columns, so a cel is 2 wide.
    EXPECT_EQ(aSheet->GetCelWidth(), 2);
    ASSERT_NE(aSheet->GetAnimInfo(), nullptr);
    // The frame map is 1, 0, 1 with 5 ticks per frame. Tick 0 is entry 0, cel 1; tick 5 is entry
    // 1, cel 0; tick 10 is entry 2, cel 1; tick 15 wraps round to entry 0, cel 1.
    EXPECT_EQ(aSheet->GetAnimCel(0), 1);
    EXPECT_EQ(aSheet->GetAnimCel(5), 0);
    EXPECT_EQ(aSheet->GetAnimCel(10), 1);
    EXPECT_EQ(aSheet->GetAnimCel(15), 1);

    DDImage* anAlpha = mManager.GetImageThrow("IMAGE_ALPHA");
    // The alpha image's blue byte 0x10 replaces the top byte, and the colour 000001 stays. An
    // empty noalpha attribute does not switch the alpha image off.
    EXPECT_EQ(anAlpha->GetPixel(0, 0), 0x10000001u);
    EXPECT_EQ(anAlpha->GetPixel(3, 1), 0x80000008u);

    // The 2 x 2 grid gives both cels the same alpha.
    DDImage* aGrid = mManager.GetImageThrow("IMAGE_GRID");
    // Pixel (2, 0) is the top left of the second cel, so it takes the same grid pixel as (0, 0),
    // alpha 0x11. Pixel (3, 1) is that cel's bottom right and takes grid pixel (1, 1), alpha 0x44.
    EXPECT_EQ(aGrid->GetPixel(0, 0), 0x11000001u);
    EXPECT_EQ(aGrid->GetPixel(2, 0), 0x11000003u);
    EXPECT_EQ(aGrid->GetPixel(3, 1), 0x44000008u);
}

// Ids are handed out when a sound is loaded: groups count in the order they are loaded, and the
// sounds inside a group in manifest order.
TEST_F(ResourceFixture, SoundsTakeIdsInManifestOrder)
{
    ASSERT_TRUE(mManager.ParseResourcesText(
        "<ResourceManifest><Resources id=\"A\"><SetDefaults path=\"sounds\" idprefix=\"SOUND_\"/>"
        "<Sound path=\"one.ogg\" volume=\"0.5\"/><Sound path=\"two\" pan=\"-20\"/></Resources>"
        "<Resources id=\"B\"><Sound path=\"three\" volume=\"0\"/></Resources></ResourceManifest>",
        "res.xml"));
    // Group B goes first, so its only sound gets id 0 and the sounds of A get 1 and 2.
    ASSERT_TRUE(mManager.LoadResources("B"));
    ASSERT_TRUE(mManager.LoadResources("A"));
    // Group B sets no defaults of its own, yet its id carries the prefix from group A: defaults
    // last until they are changed, across groups too.
    EXPECT_EQ(mManager.GetSoundThrow("SOUND_three"), 0);
    EXPECT_EQ(mManager.GetSoundThrow("SOUND_one"), 1);
    EXPECT_EQ(mManager.GetSoundThrow("SOUND_two"), 2);
    ASSERT_EQ(mSounds.mLoaded.size(), 3u);
    EXPECT_EQ(mSounds.mLoaded[1].second, mFolder.Path("") + "sounds/one.ogg");
    // A volume of 0 is passed on like any other value. A sound without the attribute gets no call
    // at all, so "two" is missing here and only "two" appears among the pans.
    EXPECT_EQ(mSounds.mVolumes, (std::vector<std::pair<int32_t, double>>{{0, 0.0}, {1, 0.5}}));
    EXPECT_EQ(mSounds.mPans, (std::vector<std::pair<int32_t, int32_t>>{{2, -20}}));

    // Deleting a group frees its sounds; loading it again takes fresh ids.
    mManager.DeleteResources("A");
    // Only the sounds of A are released, in manifest order; id 0 belongs to B and stays loaded.
    EXPECT_EQ(mSounds.mReleased, (std::vector<int32_t>{1, 2}));
    EXPECT_THROW(mManager.GetSoundThrow("SOUND_one"), ResourceManagerException);
}

TEST_F(ResourceFixture, FontsTagsReferencesAndProgramImages)
{
    // A second SetDefaults changes only what it names: the prefix becomes FONT_, while the path
    // "images" stays in force and font.txt is still found there. BOLD has no file and builds on
    // the font MAIN, which therefore has to be loaded before it.
    ASSERT_TRUE(Parse(R"(<SetDefaults idprefix="FONT_"/>
<Font id="MAIN" path="font.txt" image="glyphs.png"/>
<Font id="BOLD" path="!ref:FONT_MAIN" tags="bold, other"/>
<SetDefaults idprefix="IMAGE_"/>
<Image id="MADE" path="!program"/>)"))
        << mManager.GetErrorText();
    // The "!program" image is not counted, because there is no file to load for it; only the two
    // fonts are.
    EXPECT_EQ(mManager.GetNumResources(""), 2);
    // Load resource by resource, as the loading screen does.
    mManager.StartLoadResources("G");
    int32_t aLoaded = 0;
    // False means either that nothing is left or that a resource failed, so HadError must be asked
    // after the loop.
    while (mManager.LoadNextResource())
        aLoaded++;
    EXPECT_EQ(aLoaded, 2);
    ASSERT_FALSE(mManager.HadError()) << mManager.GetErrorText();
    Font* aMain = mManager.GetFontThrow("FONT_MAIN");
    Font* aBold = mManager.GetFontThrow("FONT_BOLD");
    EXPECT_NE(aMain, aBold);
    // The same 'A' has width 5 in the plain font and 7 in the referring one, whose tag "bold"
    // switches the second layer on.
    EXPECT_EQ(aMain->CharWidth('A'), 5);
    EXPECT_EQ(aBold->CharWidth('A'), 7);

    // An image the program has yet to supply counts as an error at first. With the permission set,
    // the getter returns null instead of throwing, so callers must then check the pointer.
    EXPECT_THROW(mManager.GetImageThrow("IMAGE_MADE"), ResourceManagerException);
    mManager.SetAllowMissingProgramImages(true);
    EXPECT_EQ(mManager.GetImageThrow("IMAGE_MADE"), nullptr);
    EXPECT_TRUE(mManager.SetProgramImage("IMAGE_MADE", std::make_unique<DDImage>()));
    EXPECT_NE(mManager.GetImageThrow("IMAGE_MADE"), nullptr);
    // Only an id declared in the manifest can be given an image.
    EXPECT_FALSE(mManager.SetProgramImage("IMAGE_NOT_MADE", std::make_unique<DDImage>()));
}

// These manifests parse without error and fail only when loaded. The size cases follow from the
// fixture's files: coin is 1 x 1 and the alpha image 2 x 2; sheet.png without a cols attribute is
// a single 4 x 2 cel, which a 2 x 2 grid does not fit. The texts name paths as the manifest gives
// them, without the base folder.
TEST_F(ResourceFixture, LoadFailuresAndTheirTexts)
{
    struct Case
    {
        const char* mName;
        std::string mBody;
        std::string mError;
    } aCases[] = {
        {"missing image", "<Image path=\"missing\"/>", "Failed to load image: images/missing"},
        {"alpha image of another size", "<Image path=\"coin\" alphaimage=\"grid.png\"/>",
         "AlphaImage size mismatch between images/coin and images/grid.png"},
        {"alpha grid of another size", "<Image path=\"sheet.png\" alphagrid=\"grid.png\"/>",
         "GridAlphaImage size mismatch between images/sheet.png and images/grid.png"},
        {"missing sound", "<Sound path=\"missing.ogg\"/>", "Failed to load sound: images/missing.ogg"},
        {"broken font", "<Font path=\"broken.txt\"/>", "Failed to load font: images/broken.txt"},
        {"font image missing", "<Font path=\"font.txt\" image=\"none.png\"/>",
         "Failed to load image: images/none.png"},
        {"reference to nothing", "<Font path=\"!ref:FONT_X\"/>", "Ref font not found: FONT_X"},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        // A manager of its own, since the load error stays for good; the shared mManager would
        // carry it into the next case.
        ResourceManager aManager(mFolder.Path(""), &mSounds);
        ASSERT_TRUE(aManager.ParseResourcesText(Manifest(aCase.mBody), "res.xml"));
        aManager.StartLoadResources("G");
        // The loop ends at the first failure, as LoadNextResource then returns false.
        while (aManager.LoadNextResource())
        {
        }
        EXPECT_TRUE(aManager.HadError());
        EXPECT_EQ(aManager.GetErrorText(), aCase.mError);
        // Sticky: nothing further loads and the first text stays.
        aManager.StartLoadResources("G");
        EXPECT_FALSE(aManager.LoadNextResource());
        // The getter still throws for an unknown id, but its own message must not displace the
        // load error.
        EXPECT_THROW(aManager.GetImageThrow("IMAGE_nothing"), ResourceManagerException);
        EXPECT_EQ(aManager.GetErrorText(), aCase.mError);
    }
}

TEST_F(ResourceFixture, DeleteGroupFreesAndReloads)
{
    // No defaults are set here, so the ids are the bare file names "coin" and "sheet".
    ASSERT_TRUE(mManager.ParseResourcesText(
        "<ResourceManifest><Resources id=\"A\"><Image path=\"images/coin.png\"/></Resources>"
        "<Resources id=\"B\"><Image path=\"images/sheet.png\"/></Resources></ResourceManifest>",
        "res.xml"));
    ASSERT_TRUE(mManager.LoadResources("A"));
    ASSERT_TRUE(mManager.LoadResources("B"));
    mManager.DeleteResources("A");
    // GetImage answers null for a freed resource, whereas GetImageThrow below raises an exception
    // and records an error.
    EXPECT_EQ(mManager.GetImage("coin"), nullptr);
    EXPECT_NE(mManager.GetImage("sheet"), nullptr);
    try
    {
        mManager.GetImageThrow("coin");
        // Reached only if the getter returns normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no exception";
    }
    catch (const ResourceManagerException& anError)
    {
        EXPECT_STREQ(anError.what(), "Image resource not found: coin");
    }
    // A later group load clears a getter's error and loads again.
    ASSERT_TRUE(mManager.LoadResources("A")) << mManager.GetErrorText();
    EXPECT_NE(mManager.GetImage("coin"), nullptr);
    // An empty group name deletes the resources of every group.
    mManager.DeleteResources("");
    EXPECT_EQ(mManager.GetImage("sheet"), nullptr);
}
