// The saved form of a game is what players' files hold: a game saved in the
// middle of play (flowers of every kind, a lock, bees and flyers in the air,
// a swap turning, the action game's letters, a puzzle) must be written byte
// for byte as the reference files in tests/data/golden/ were, and each
// reference file must load and save again unchanged. A field renamed,
// dropped, reordered or read back into the wrong member shows here.
// Setting TOMOMA_RENEW_SAVED_FORMS=1 writes the references afresh (only when
// the saved form is meant to change: old files must still load).
#include "core/cAsset.h"
#include "objects/gBall.h"
#include "objects/gTrain.h"
#include "support/GameTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace GameTest;

namespace
{
const std::filesystem::path GOLDEN_DIR = std::filesystem::path(TOMOMA_TEST_DATA_DIR) / "golden";

std::string ReadFile(const std::filesystem::path& thePath)
{
    std::ifstream in(thePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Scene
{
    const char* file;
    int32_t mode;
    const char* levels;
    // Builds the moment of play that is saved.
    std::function<void(Rig&)> play;
    // What the moment must hold for the reference to be worth having.
    std::vector<const char*> holds;
};

const char* CLASSIC_LEVEL = R"(<level nr="1" numberOfColors="5" coinBonus="1" laserBonus="1" locks="1")"
                            R"( lockStartTime="4" doubles="true" bombs="true" jokers="true"/>)";
const char* ACTION_LEVEL = R"(<level nr="1" numberOfColors="4" letterBonus="true" bonusTimeout="20"/>)";
const char* PUZZLE_LEVEL = R"(<level nr="1" numberOfColors="2" initialFlowersPerColor="4" randomType="a")"
                           R"( bonusTimeout="0"/>)";

const Scene SCENES[] = {
    {"classic.xml",
     gBoard::GAME_CLASSIC,
     CLASSIC_LEVEL,
     [](Rig& rig)
     {
         rig.Board("rg[rg]b#y*p!rgbr3rrr1yp[bp]gbyr2rrr4pgby");
         rig.mGame->RequestSwap(rig.Ball(0, 0), rig.Ball(0, 1));
         rig.mGame->SpawnBee();
         rig.mGame->FireLaserBolt(rig.Ball(0, 20)->PosX, 0.0, gBall::DIRECTION_FORWARD);
         rig.Ball(0, 12)->CheckNext = true;
         rig.Ball(0, 25)->CheckNext = true;
         rig.mScreen->AddEscapes(1, true, false);
         rig.Ticks(4);
     },
     {"<Bee ", "<LaserBolt ", "<KeyFlyer ", "<BonusFlyer ", "ActionType=\"Swap\"", "Type=\"2\"", "<Lock ",
      "<JokerCap ", "<BeeTimer "}},
    {"action.xml",
     gBoard::GAME_ACTION,
     ACTION_LEVEL,
     [](Rig& rig)
     {
         rig.Board("rgbyr7rrgbyrgby");
         rig.Ball(0, 5)->CheckNext = true;
         rig.Ticks(3);
     },
     {"AssetId=\"15\"", "<LetterFlyer ", "<ScoreFlyer "}},
    {"puzzle.xml", gBoard::GAME_PUZZLE, PUZZLE_LEVEL, [](Rig& rig) { rig.Ticks(30); }, {"<Ball "}},
};

constexpr uint32_t ID_SEED = 500000;
} // namespace

TEST(SavedForm, GamesInPlaySaveAsTheReferenceFilesAndReloadUnchanged)
{
    const bool renew = std::getenv("TOMOMA_RENEW_SAVED_FORMS") != nullptr;
    for (const Scene& scene : SCENES)
    {
        SCOPED_TRACE(scene.file);
        const std::filesystem::path golden = GOLDEN_DIR / scene.file;
        std::string saved;
        {
            cAsset::SetUniqueIdSeed(ID_SEED);
            Rig rig(scene.mode, scene.levels);
            rig.Tick();
            scene.play(rig);
            saved = rig.SavedText();
        }
        for (const char* part : scene.holds)
            EXPECT_NE(saved.find(part), std::string::npos) << "the saved moment holds " << part;
        if (renew)
        {
            std::filesystem::create_directories(GOLDEN_DIR);
            std::ofstream(golden, std::ios::binary) << saved;
        }
        const std::string reference = ReadFile(golden);
        ASSERT_FALSE(reference.empty()) << golden;
        EXPECT_EQ(saved, reference) << "the game saves differently from the reference";

        // The reference loads into a fresh game that saves it again byte for byte.
        Rig fresh(scene.mode, scene.levels);
        fresh.Tick();
        vpwXMLDocument document;
        document.Parse(reference.c_str());
        fresh.mGame->ClearBoard();
        fresh.mApp.ProcessDeferredDeletions();
        ASSERT_TRUE(fresh.mScreen->RestoreGame(fresh.mGame->FindSavedState(document.Root())));
        EXPECT_EQ(fresh.mScreen->mUnresolvedReferences, 0);
        EXPECT_EQ(fresh.SavedText(), reference) << "the reference does not load and save unchanged";
    }
}
