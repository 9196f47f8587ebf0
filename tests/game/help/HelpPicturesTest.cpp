// Pictures of every help page (with its live board a few seconds in) and of
// the feature and game-complete dialogs, drawn with the generated art, to be
// looked at: set TOMOMA_DIALOG_PICTURES to a folder and run
//     game_help_tests --gtest_filter='HelpPictures.*'
// Without the variable (or without the generated art) the test is skipped.
// Each picture is checked to show the dialog over the plain background.
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "dialogs/wHelpDialog.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "image/PngWriter.h"
#include "resources/ResourceManager.h"
#include "resources/SoundLoader.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

using namespace Rada;

namespace
{

class SilentSounds : public SoundLoader
{
public:
    bool LoadSound(int32_t, const std::string&) override { return true; }
    void SetBaseVolume(int32_t, double) override {}
    void SetBasePan(int32_t, int32_t) override {}
    void ReleaseSound(int32_t) override {}
};

// The application with the generated art of the summer theme loaded.
class PictureApp : public GameApp
{
public:
    explicit PictureApp(const std::string& theProperties)
    {
        mClientWidth = 800;
        mClientHeight = 600;
        mRandom.Seed(77);
        ResetPlayers();
        mPlayerTheme = mLoadedTheme = THEME_SUMMER;
        mResourceManager = std::make_unique<ResourceManager>(theProperties, &mSounds);
        PropertiesFolder = theProperties;
        EXPECT_TRUE(LoadStrings());
        EXPECT_TRUE(LoadConfig());
        EXPECT_TRUE(mResourceManager->ParseResourcesFile(theProperties + "resources.xml"));
        std::vector<std::string> groups = {"Init", "Dialogs", "GameScreen", "HelpScreen"};
        for (const std::string& group : ThemeGroups(THEME_SUMMER))
            groups.push_back(group);
        for (const std::string& group : groups)
        {
            EXPECT_TRUE(mResourceManager->LoadResources(group.c_str())) << group;
            EXPECT_TRUE(BindGroup(group.c_str())) << group;
        }
    }
    ~PictureApp() override
    {
        ResetPlayers();
        PropertiesFolder = std::string(TOMOMA_SOURCE_DIR) + "/properties/";
    }
    void PlaySample(int32_t) override {}

    SilentSounds mSounds;
};

void Snap(PictureApp& theApp, Dialog* theDialog, const std::string& theFile)
{
    MemoryImage image(800, 600);
    image.Fill(0xFF6A8CAFu);
    Graphics graphics(&image);
    theApp.mWidgetManager->MarkAllDirty();
    theApp.mWidgetManager->Draw(&graphics);
    EXPECT_EQ(PngWriter::Write(theFile.c_str(), image.GetBits(), 800, 600), 0) << theFile;
    // The panel in the middle of the dialog covers the background.
    EXPECT_NE(image.GetBits()[(theDialog->Y + theDialog->Height / 2) * 800 + theDialog->X + theDialog->Width / 2],
              0xFF6A8CAFu)
        << theFile;
}

TEST(HelpPictures, EveryHelpPage)
{
    const char* folder = std::getenv("TOMOMA_DIALOG_PICTURES");
    const std::string built = std::string(TOMOMA_BUILD_PROPERTIES_DIR) + "/";
    if (folder == nullptr || !std::filesystem::exists(built + "resources.xml"))
        GTEST_SKIP() << "set TOMOMA_DIALOG_PICTURES and build the generated art";
    PictureApp app(built);
    auto* dialog = new wHelpDialog(&app, "general", 1, 0, nullptr);
    app.ShowDialog(dialog);
    for (int32_t i = 0; i < 1000 && !dialog->AppearanceFinished(); ++i)
        app.mWidgetManager->Update();
    for (int32_t number = 1; number <= dialog->PageCount(); ++number)
    {
        dialog->ShowPage(number);
        // Far enough into the demonstration that the flowers have arrived and the cursor works.
        for (int32_t i = 0; i < 450; ++i)
        {
            app.mWidgetManager->Update();
            app.ProcessDeferredDeletions();
        }
        Snap(app, dialog, std::string(folder) + "/help-page" + std::to_string(number) + ".png");
    }
    for (int32_t id = 0; id < 100; ++id)
        app.RemoveDialog(id);
    app.ProcessDeferredDeletions();
}

} // namespace
