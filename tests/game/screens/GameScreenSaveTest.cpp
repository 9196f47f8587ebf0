// The game screen's saved form read back: the reference written by the code
// the players' saved games came from restores into the real screen with the
// generated art, holds what it held and saves again byte for byte (but for
// the display objects, which the screen builds afresh). Each field of the
// screen's own comes back; damaged values are held within what the screen
// can show, or the saved game is dropped for a new one, never a crash.
#include "GameRegistration.h"
#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "objects/gGame.h"
#include "objects/wSprite.h"
#include "screens/wGameScreen.h"
#include "support/OwnUserFolders.h"
#include "support/PlayerFiles.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Rada;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& thePath)
{
    std::ifstream file(thePath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// theText with theFrom (which must be there) replaced by theTo.
std::string Replaced(std::string theText, const std::string& theFrom, const std::string& theTo)
{
    const size_t at = theText.find(theFrom);
    EXPECT_NE(at, std::string::npos) << theFrom;
    if (at != std::string::npos)
        theText.replace(at, theFrom.size(), theTo);
    return theText;
}

// A saved game with each display object the screen builds afresh (new ids,
// new random timers, texts written at the next update) cut to its name, so
// that everything the restore takes back is compared to the byte.
std::string WithoutRebuiltObjects(const std::string& theText)
{
    static const std::set<std::string> rebuilt = {"Air",
                                                  "Rainbow",
                                                  "Emitter",
                                                  "ScoreText",
                                                  "CloudLeft",
                                                  "LevelText",
                                                  "CloudRight",
                                                  "TimeText",
                                                  "SunBeams",
                                                  "Sun",
                                                  "SunZZZ",
                                                  "KeyRing",
                                                  "Carrot",
                                                  "Lantern",
                                                  "SunIrisLeft",
                                                  "SunIrisRight",
                                                  "SunIrisesInfoLeft",
                                                  "SunIrisesInfoRight",
                                                  "SunEyelids",
                                                  "ForegroundRight",
                                                  "ForegroundBottom",
                                                  "LockBarBack",
                                                  "LockBarGlow",
                                                  "LockBarFore",
                                                  "MenuButton",
                                                  "HelpButton",
                                                  "SettingsButton",
                                                  "PauseButton"};
    // The screen's children stand at this depth of the player file.
    const std::string indent(10, ' ');
    std::istringstream in(theText);
    std::string kept;
    std::string line;
    std::string closing;
    while (std::getline(in, line))
    {
        if (!closing.empty())
        {
            if (line == closing)
                closing.clear();
            continue;
        }
        if (line.rfind(indent + "<", 0) == 0 && line.size() > indent.size() + 1 &&
            line[indent.size() + 1] != '/')
        {
            const size_t begin = indent.size() + 1;
            const std::string name = line.substr(begin, line.find_first_of(" />", begin) - begin);
            if (rebuilt.count(name) != 0)
            {
                kept += indent + "<" + name + " rebuilt />\n";
                if (line.compare(line.size() - 2, 2, "/>") != 0)
                    closing = indent + "</" + name + ">";
                continue;
            }
        }
        kept += line + "\n";
    }
    return kept;
}

// A saved classic game, continued from a players.xml of its own in the real
// application with the generated art.
class ScreenRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const fs::path properties = TOMOMA_BUILD_PROPERTIES_DIR;
        if (!fs::exists(properties / "images"))
            GTEST_SKIP() << "needs the generated art in " << properties;
        mReference = ReadText(fs::path(TOMOMA_TEST_DATA_DIR) / "golden" / "classic-screen.xml");
        ASSERT_FALSE(mReference.empty());
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetProgramFolder(properties.parent_path().string() + "/", "");
        RegisterGameClasses();
    }
    void TearDown() override { Stop(); }

    // Starts the application on theGame and continues it; the game screen
    // as the restore left it (no update has run on it), or null.
    wGameScreen* Continue(const std::string& theGame)
    {
        Stop();
        fs::remove_all(mFolders.DataFolder());
        fs::create_directories(mFolders.DataFolder());
        std::ofstream(mFolders.DataFolder() / "players.xml") << GameTest::OnePlayerFile(0, theGame);
        mApp = std::make_unique<GameApp>();
        char program[] = "tomoma";
        char* arguments[] = {program, nullptr};
        mApp->SetCommandLine(1, arguments);
        if (!mApp->Start())
            return nullptr;
        mApp->StartLoadingThread();
        while (!mApp->mLoadingFinished && mApp->mUpdateCount < 3000)
            mApp->LoopStep(true);
        mApp->mFastMode = true;
        mApp->ContinueGame(cPlayerData::MODE_CLASSIC);
        while (mApp->CurrentGameScreen() == nullptr && mApp->mUpdateCount < 8000)
            mApp->LoopStep(false);
        return dynamic_cast<wGameScreen*>(mApp->CurrentGameScreen());
    }

    // The classic game as players.xml holds it once the screen has saved it.
    std::string SavedGame()
    {
        mApp->CurrentGameScreen()->SaveGame();
        EXPECT_TRUE(mApp->SavePlayers());
        const std::string players = ReadText(mFolders.DataFolder() / "players.xml");
        const size_t begin = players.find("<ClassicGame ");
        const std::string close = "</ClassicGame>";
        const size_t end = players.find(close);
        if (begin == std::string::npos || end == std::string::npos)
            return players;
        return players.substr(begin, end + close.size() - begin);
    }

    void Stop()
    {
        if (mApp == nullptr)
            return;
        mApp->Shutdown();
        mApp.reset();
    }

    GameTest::OwnUserFolders mFolders;
    std::unique_ptr<GameApp> mApp;
    std::string mReference;
};

TEST_F(ScreenRestore, TheReferenceRestoresAndSavesAgainAsItWas)
{
    wGameScreen* screen = Continue(mReference);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetGame()->mGameTime, 952) << "the saved game was not continued";
    EXPECT_EQ(screen->GetGame()->mGameScore, 415);
    EXPECT_EQ(screen->Sun()->X, 320) << "the sun stands where it stood";
    EXPECT_EQ(screen->Sun()->Y, 206);
    // The beams as far as the level had come (27.5%), before any flower poofs again.
    EXPECT_EQ(screen->LevelCompletionStep(), 6);
    EXPECT_TRUE(screen->DisplayObject("SunBeams")->Visible);
    EXPECT_EQ(WithoutRebuiltObjects(SavedGame()), WithoutRebuiltObjects(mReference));
}

// A game saved while its sun shone in full continues with the full beams,
// but without greeting the sun again: its sound and glitter belong to the
// moment the last step of the sun was reached.
TEST_F(ScreenRestore, AFullSunIsShownAgainWithoutItsGreeting)
{
    std::string full = mReference;
    const std::string saved = "LevelCompletion=\"27.5\"";
    ASSERT_NE(full.find(saved), std::string::npos);
    full.replace(full.find(saved), saved.size(), "LevelCompletion=\"100\"");
    wGameScreen* screen = Continue(full);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LevelCompletionStep(), wGameScreen::SUN_BEAM_STEPS - 1);
    EXPECT_TRUE(screen->DisplayObject("SunBeams")->Visible);
    EXPECT_FALSE(screen->SunGlitterPlaying());
}

// Every field of the screen's own, each away from its default, comes back and
// is saved again as it was read: a field dropped from reading (or read into
// the wrong member) saves its default (or the other's value) instead.
TEST_F(ScreenRestore, EachFieldOfTheScreenComesBack)
{
    std::string varied = Replaced(
        mReference,
        "SunUnpausedY=\"0\" NumberOfGlitters=\"0\" StuckViewDelay=\"0\" LevelCompletionStep=\"6\" "
        "LockBarTargetPercentage=\"-1\" LockBarPercentage=\"-1\" EscapeCount=\"0\" "
        "ExtraEscapeCount=\"0\" GotAnExtraEscape=\"0\" StuckState=\"0\" BonusLevelNext=\"0\"",
        "SunUnpausedY=\"40\" NumberOfGlitters=\"0\" StuckViewDelay=\"120\" LevelCompletionStep=\"6\" "
        "LockBarTargetPercentage=\"55\" LockBarPercentage=\"30\" EscapeCount=\"3\" "
        "ExtraEscapeCount=\"2\" GotAnExtraEscape=\"1\" StuckState=\"1\" BonusLevelNext=\"1\"");
    varied = Replaced(varied, "NSteps=\"200\" Step=\"199\" FunctionType=\"Ramp\"",
                      "NSteps=\"200\" Step=\"120\" FunctionType=\"Ramp\"");
    varied = Replaced(varied, "          </LockBarFore>\n",
                      "          </LockBarFore>\n"
                      "          <LockBarMover Looping=\"0\" Playing=\"1\" NSteps=\"100\" Step=\"40\" "
                      "FunctionType=\"Ramp\" RampType=\"3\">\n"
                      "            <StepSignals />\n"
                      "          </LockBarMover>\n"
                      "          <LockBarGlower Looping=\"1\" Playing=\"1\" NSteps=\"100\" Step=\"17\" "
                      "FunctionType=\"Throb\" Power=\"1\">\n"
                      "            <StepSignals />\n"
                      "          </LockBarGlower>\n");
    varied = Replaced(varied, "<bombs Shown=\"0\" />", "<bombs Shown=\"1\" />");

    wGameScreen* screen = Continue(varied);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetGame()->mGameTime, 952) << "the varied game was refused";
    EXPECT_EQ(screen->EscapeCount(), 3);
    EXPECT_EQ(screen->LockBarPercentage(), 30.0);
    EXPECT_EQ(screen->SunUnpausedY(), 40);
    EXPECT_TRUE(screen->IsBonusLevelNext());
    bool bombsShown = false;
    for (cFeatureInfo* feature = mApp->mFeatures.First(); feature != nullptr;
         feature = mApp->mFeatures.Next(feature))
        if (feature->mName.SameAs("bombs"))
            bombsShown = feature->mShown;
    EXPECT_TRUE(bombsShown) << "the features shown come back with the game";
    EXPECT_EQ(WithoutRebuiltObjects(SavedGame()), WithoutRebuiltObjects(varied));
}

// Damaged values of the screen's part of players.xml: each is held within
// what the screen can show, or the saved game gives way to a new one.
TEST_F(ScreenRestore, DamagedValuesAreHeldInRangeOrTheGameStartsAfresh)
{
    struct Case
    {
        const char* mName;
        std::string mFrom;
        std::string mTo;
        bool mContinued;
        std::function<void(wGameScreen&)> mCheck;
    };
    const std::vector<Case> cases = {
        {"too many keys", "EscapeCount=\"0\"", "EscapeCount=\"99\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.EscapeCount(), wGameScreen::MAX_ESCAPES); }},
        {"fewer than no keys", "EscapeCount=\"0\"", "EscapeCount=\"-7\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.EscapeCount(), 0); }},
        {"a lock bar of no number", "LockBarPercentage=\"-1\"", "LockBarPercentage=\"nan\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.LockBarPercentage(), -1.0); }},
        {"a lock bar without its functions", "LockBarTargetPercentage=\"-1\" LockBarPercentage=\"-1\"",
         "LockBarTargetPercentage=\"70\" LockBarPercentage=\"60\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.LockBarPercentage(), -1.0); }},
        {"the sun far below", "SunUnpausedY=\"0\"", "SunUnpausedY=\"-2147483648\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.SunUnpausedY(), -theScreen.Sun()->Height); }},
        {"the sun far off the screen", "wX=\"320\" wY=\"206\"", "wX=\"99999999\" wY=\"206\"", true,
         [](wGameScreen& theScreen) { EXPECT_EQ(theScreen.Sun()->X, theScreen.Width); }},
        {"a rainbow fade of no steps", "NSteps=\"200\" Step=\"199\" FunctionType=\"Ramp\"",
         "NSteps=\"0\" Step=\"199\" FunctionType=\"Ramp\"", true, [](wGameScreen&) {}},
        {"no screen", "", "", false, [](wGameScreen&) {}},
        {"a flyer of no known kind", "<ScoreFlyer UniqueId=\"462\" AssetId=\"2\"",
         "<ScoreFlyer UniqueId=\"462\" AssetId=\"77\"", true, [](wGameScreen&) {}},
    };
    // No screen beside the game: the element renamed, start and end.
    const std::string noScreen =
        Replaced(Replaced(mReference, "<Screen ", "<Screenful "), "</Screen>", "</Screenful>");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string damaged = c.mFrom.empty() ? noScreen : Replaced(mReference, c.mFrom, c.mTo);
        wGameScreen* screen = Continue(damaged);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetGame()->mGameTime, c.mContinued ? 952 : 0)
            << (c.mContinued ? "the saved game was dropped" : "the damaged game was continued");
        c.mCheck(*screen);
        // The screen plays on from there.
        for (int32_t update = 0; update < 50; ++update)
            mApp->LoopStep(false);
        EXPECT_NE(mApp->CurrentGameScreen(), nullptr);
    }
}

} // namespace
