// The game screen drawn frame by frame, redrawing only what changed, must look
// as if the whole screen were drawn afresh: a flower, flyer, text or HUD
// piece that changes without saying so leaves stale pixels behind. Runs the
// real application with the generated art, the computer player at the mouse.
#include "GameRegistration.h"
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "graphics/Graphics.h"
#include "screens/cAutoPlayer.h"
#include "support/OwnUserFolders.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Rada;

// Where the first pixel of theA and theB differ, or "".
std::string FirstDifference(const MemoryImage& theA, const MemoryImage& theB)
{
    for (int32_t y = 0; y < theA.GetHeight(); ++y)
        for (int32_t x = 0; x < theA.GetWidth(); ++x)
            if (theA.GetPixel(x, y) != theB.GetPixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST(GameDrawing, FramesDrawnInTurnLookLikeTheWholeScreenDrawnAfresh)
{
    const std::filesystem::path properties = TOMOMA_BUILD_PROPERTIES_DIR;
    if (!std::filesystem::exists(properties / "images"))
        GTEST_SKIP() << "needs the generated art in " << properties;
    GameTest::OwnUserFolders folders;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetProgramFolder(properties.parent_path().string() + "/", "");
    RegisterGameClasses();
    GameApp app;
    char program[] = "tomoma";
    char autoplay[] = "-autoplay=classic";
    char* arguments[] = {program, autoplay, nullptr};
    app.SetCommandLine(2, arguments);
    ASSERT_TRUE(app.Start());
    app.CreatePlayer("Autoplay");
    cAutoPlayer player(&app, 1);
    app.SetUpdateHook([&player] { player.Update(); });
    app.StartLoadingThread();
    app.RestartUpdateClock();
    while (!app.mLoadingFinished && app.mUpdateCount < 3000)
        app.LoopStep(true);
    // Past loading the updates may run back to back.
    app.mFastMode = true;
    while (app.CurrentGameScreen() == nullptr && app.mUpdateCount < 8000)
        app.LoopStep(false);
    ASSERT_NE(app.CurrentGameScreen(), nullptr) << "no game after " << app.mUpdateCount << " updates";

    MemoryImage fresh(app.mScreenImage.GetWidth(), app.mScreenImage.GetHeight());
    for (int32_t frame = 1; frame <= 1500; ++frame)
    {
        app.PumpEvents();
        app.UpdateStep();
        app.Draw();
        app.ProcessDeferredDeletions();
        if (frame % 25 != 0)
            continue;
        fresh.Fill(0xFF000000u);
        app.mWidgetManager->MarkAllDirty();
        Graphics graphics(&fresh);
        app.mWidgetManager->Draw(&graphics);
        ASSERT_EQ(FirstDifference(app.mScreenImage, fresh), "")
            << "frame " << frame << " differs at this pixel";
    }
    app.SetUpdateHook(nullptr);
    app.Shutdown();
}

} // namespace
