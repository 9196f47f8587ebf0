// PictureApp: the application with the generated art of one theme loaded
// (the build's properties folder), for tests that draw dialogs into PNG files
// to be looked at. Set TOMOMA_DIALOG_PICTURES to a folder to get them;
// PictureFolder() is empty (and the test skips) without the variable or
// without the generated art.
//
//     const std::string folder = GameTest::PictureFolder();
//     if (folder.empty()) GTEST_SKIP() << "...";
//     GameTest::PictureApp app(THEME_WINTER);
//     ... show a dialog, update ...
//     GameTest::Snap(app, dialog, folder + "/name.png");
#pragma once

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "image/PngWriter.h"
#include "resources/ResourceManager.h"
#include "support/SilentSounds.h"
#include "widgets/Dialog.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace GameTest
{

// The build's properties folder with the generated art.
inline std::string BuiltProperties()
{
    return std::string(TOMOMA_BUILD_PROPERTIES_DIR) + "/";
}

// Where the pictures go, or "" when they are not wanted or cannot be drawn.
inline std::string PictureFolder()
{
    const char* folder = std::getenv("TOMOMA_DIALOG_PICTURES");
    if (folder == nullptr || !std::filesystem::exists(BuiltProperties() + "resources.xml"))
        return "";
    std::filesystem::create_directories(folder);
    return folder;
}

class PictureApp : public Rada::GameApp
{
public:
    explicit PictureApp(int32_t theTheme = Rada::THEME_SUMMER,
                        const std::string& theProperties = BuiltProperties())
    {
        mClientWidth = 800;
        mClientHeight = 600;
        mRandom.Seed(77);
        ResetPlayers();
        mPlayerTheme = mLoadedTheme = theTheme;
        mResourceManager = std::make_unique<Rada::ResourceManager>(theProperties, &mSounds);
        Rada::PropertiesFolder = theProperties;
        EXPECT_TRUE(LoadStrings());
        EXPECT_TRUE(LoadConfig());
        EXPECT_TRUE(mResourceManager->ParseResourcesFile(theProperties + "resources.xml"));
        std::vector<std::string> groups = {"Init", "Dialogs", "GameScreen", "HelpScreen"};
        for (const std::string& group : ThemeGroups(theTheme))
            groups.push_back(group);
        for (const std::string& group : groups)
        {
            EXPECT_TRUE(mResourceManager->LoadResources(group.c_str())) << group;
            EXPECT_TRUE(BindGroup(group.c_str())) << group;
        }
    }
    ~PictureApp() override
    {
        for (int32_t id = 0; id < 100; ++id)
            RemoveDialog(id);
        ProcessDeferredDeletions();
        ResetPlayers();
        // The silent loader dies before the base releases its resources.
        mResourceManager->SetSoundLoader(nullptr);
        Rada::PropertiesFolder = std::string(TOMOMA_SOURCE_DIR) + "/properties/";
    }
    void PlaySample(int32_t) override {}
    // One update of the widgets, then the deferred deletions.
    void Tick(int32_t theCount = 1)
    {
        for (int32_t i = 0; i < theCount; ++i)
        {
            mWidgetManager->Update();
            ProcessDeferredDeletions();
        }
    }

private:
    SilentSounds mSounds;
};

// The plain background the pictures are drawn on.
constexpr uint32_t PICTURE_BACKGROUND = 0xFF6A8CAFu;

// Draws the whole window over the plain background into theFile and checks
// that the dialog's middle covers the background.
inline void Snap(PictureApp& theApp, Rada::Dialog* theDialog, const std::string& theFile)
{
    Rada::MemoryImage image(800, 600);
    image.Fill(PICTURE_BACKGROUND);
    Rada::Graphics graphics(&image);
    theApp.mWidgetManager->MarkAllDirty();
    theApp.mWidgetManager->Draw(&graphics);
    EXPECT_EQ(Rada::PngWriter::Write(theFile.c_str(), image.GetBits(), 800, 600), 0) << theFile;
    EXPECT_NE(
        image.GetBits()[(theDialog->Y + theDialog->Height / 2) * 800 + theDialog->X + theDialog->Width / 2],
        PICTURE_BACKGROUND)
        << theFile;
}

} // namespace GameTest
