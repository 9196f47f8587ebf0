// Whole-program tests of the tooltip, played by demo files as a player's
// recorded run would be: the pointer resting on a menu flower shows the
// flower's text in a balloon beside it, and the click that opens a dialog
// takes the balloon away; resting on a button of the game screen shows its
// text too. The runs leave screenshots of the balloons in summer and winter
// in the build's screenshots folder to look at.
#include "program/ProgramFixture.h"

#include "graphics/MemoryImage.h"
#include "image/ImageLoader.h"

#include <string>

namespace
{

using GameTest::DemoLine;

struct Tooltips : Program
{
    void SetUp() override
    {
        Program::SetUp();
        if (!HasGeneratedResources())
            GTEST_SKIP() << "no generated resources in this build";
    }
    // Pixels of the area theLeft, theTop, theWidth x theHeight that differ between two screenshots.
    static int Changed(const char* theBefore, const char* theAfter, int theLeft, int theTop, int theWidth,
                       int theHeight)
    {
        Rada::MemoryImage before, after;
        EXPECT_TRUE(Rada::ImageLoader::Load((fs::path(TOMOMA_SCREENSHOT_DIR) / theBefore).string(), before))
            << theBefore;
        EXPECT_TRUE(Rada::ImageLoader::Load((fs::path(TOMOMA_SCREENSHOT_DIR) / theAfter).string(), after))
            << theAfter;
        if (before.GetWidth() != 800 || after.GetWidth() != 800)
            return -1;
        int changed = 0;
        for (int y = theTop; y < theTop + theHeight; ++y)
            for (int x = theLeft; x < theLeft + theWidth; ++x)
                changed += before.GetBits()[y * 800 + x] != after.GetBits()[y * 800 + x] ? 1 : 0;
        return changed;
    }
    // Where theLine first appears on standard error after theFrom, or npos.
    size_t Said(const std::string& theLine, size_t theFrom = 0) { return Errors().find(theLine, theFrom); }
};

const char* THEMES[] = {"summer", "winter"};

TEST_F(Tooltips, AMenuFlowerExplainsItselfUntilItsClickOpensADialog)
{
    for (int theme = 0; theme < 2; ++theme)
    {
        const std::string name = THEMES[theme];
        WritePlayers(theme);
        // The pointer comes to rest on the settings flower at 300; the wait is 100 updates.
        WriteDemo("menu.dmo",
                  DemoLine(60, "click 400 300") + DemoLine(300, "move 554 454") +
                      Shot(390, ("tooltip-menu-" + name + "-waiting.png").c_str()) +
                      Shot(420, ("tooltip-menu-" + name + ".png").c_str()) + DemoLine(440, "click 554 454") +
                      Shot(480, ("tooltip-menu-" + name + "-dialog.png").c_str()) + DemoLine(500, "quit"));
        ASSERT_EQ(Run("-play -fast -demofile=menu.dmo -verbose"), 0) << Errors();
        const size_t shown = Said("tomoma: tooltip \"Sound, music and screen\"");
        ASSERT_NE(shown, std::string::npos) << name << "\n" << Errors();
        const size_t hidden = Said("tomoma: tooltip hidden", shown);
        EXPECT_NE(hidden, std::string::npos) << name << ": the click took the balloon away\n" << Errors();
        EXPECT_EQ(Said("tomoma: tooltip \"", shown + 1), std::string::npos)
            << name << ": no balloon came back while the dialog grew\n"
            << Errors();
        EXPECT_TRUE(Has(SessionEvents(), "Dialog 4")) << name << ": the settings opened";
        // The balloon stands above and to the right of the pointer.
        EXPECT_GT(Changed(("tooltip-menu-" + name + "-waiting.png").c_str(),
                          ("tooltip-menu-" + name + ".png").c_str(), 556, 424, 100, 28),
                  2000)
            << name;
    }
}

TEST_F(Tooltips, AButtonOfTheGameScreenExplainsItself)
{
    for (int theme = 0; theme < 2; ++theme)
    {
        const std::string name = THEMES[theme];
        WritePlayers(theme);
        // The classic flower starts a game; the pointer then rests on the game's menu button.
        WriteDemo("game.dmo", DemoLine(60, "click 400 300") + DemoLine(320, "click 246 146") +
                                  DemoLine(700, "move 60 515") +
                                  Shot(790, ("tooltip-game-" + name + "-waiting.png").c_str()) +
                                  Shot(820, ("tooltip-game-" + name + ".png").c_str()) +
                                  DemoLine(840, "quit"));
        ASSERT_EQ(Run("-play -fast -demofile=game.dmo -verbose"), 0) << Errors();
        EXPECT_NE(Said("tomoma: tooltip \"Back to the menu\""), std::string::npos) << name << "\n"
                                                                                   << Errors();
        EXPECT_GT(Changed(("tooltip-game-" + name + "-waiting.png").c_str(),
                          ("tooltip-game-" + name + ".png").c_str(), 62, 485, 100, 28),
                  2000)
            << name;
    }
}

} // namespace
