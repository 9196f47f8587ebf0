// A game saved in the middle of each kind of activity, restored into a fresh
// game and played on, reaches the same saved state as the game that was not
// interrupted; and a damaged save loads into a game that can still be played.
#include "core/cAsset.h"
#include "fuzz/SavedGameCheck.h"
#include "objects/gBall.h"
#include "objects/gBee.h"
#include "objects/gLaserBolt.h"
#include "objects/gTrain.h"
#include "support/GameTestKit.h"
#include "vpwError.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace GameTest;

namespace
{
// Two saved forms are the same when every element and attribute matches;
// reals only to 1e-6, because a saved real keeps five digits, so a train saved
// mid-drift restarts a hair off and its (tiny) speed differs in the last digit.
void ExpectSameSave(const std::string& theActual, const std::string& theExpected)
{
    vpwXMLDocument actual;
    vpwXMLDocument expected;
    actual.Parse(theActual.c_str());
    expected.Parse(theExpected.c_str());
    std::function<void(const vpwXMLEntity*, const vpwXMLEntity*, const std::string&)> compare =
        [&](const vpwXMLEntity* a, const vpwXMLEntity* b, const std::string& thePath)
    {
        const std::string path = thePath + "/" + a->Name.Text();
        ASSERT_STREQ(a->Name.Text(), b->Name.Text()) << thePath;
        const vpwXMLAttribute* x = a->Attributes.First();
        const vpwXMLAttribute* y = b->Attributes.First();
        for (; x != nullptr && y != nullptr; x = a->Attributes.Next(x), y = b->Attributes.Next(y))
        {
            ASSERT_STREQ(x->Name.Text(), y->Name.Text()) << path;
            if (std::string(x->Value.Text()) == y->Value.Text())
                continue;
            char* endX = nullptr;
            char* endY = nullptr;
            const double u = std::strtod(x->Value.Text(), &endX);
            const double v = std::strtod(y->Value.Text(), &endY);
            EXPECT_TRUE(*endX == '\0' && *endY == '\0' && std::fabs(u - v) <= 1e-6)
                << path << " " << x->Name.Text() << ": " << x->Value.Text() << " against " << y->Value.Text();
        }
        EXPECT_TRUE(x == nullptr && y == nullptr) << path << ": attributes differ in number";
        const vpwXMLEntity* c = a->FirstChild();
        const vpwXMLEntity* d = b->FirstChild();
        for (; c != nullptr && d != nullptr; c = a->NextChild(c), d = b->NextChild(d))
            compare(c, d, path);
        EXPECT_TRUE(c == nullptr && d == nullptr) << path << ": children differ in number";
    };
    compare(actual.Root(), expected.Root(), "");
}

// Where each attribute value (="...") stands in a saved text.
std::vector<std::pair<size_t, size_t>> Values(const std::string& theText)
{
    std::vector<std::pair<size_t, size_t>> spots;
    for (size_t at = theText.find("=\""); at != std::string::npos; at = theText.find("=\"", at + 1))
    {
        const size_t end = theText.find('"', at + 2);
        if (end == std::string::npos)
            break;
        spots.emplace_back(at, end + 1 - at);
        at = end;
    }
    return spots;
}

// Where each element without children (<Name ... />) stands in a saved text.
std::vector<std::pair<size_t, size_t>> EmptyElements(const std::string& theText)
{
    std::vector<std::pair<size_t, size_t>> spots;
    for (size_t at = theText.find('<'); at != std::string::npos; at = theText.find('<', at + 1))
    {
        const size_t end = theText.find_first_of("<>", at + 1);
        if (end == std::string::npos)
            break;
        if (theText[end] == '>' && theText[end - 1] == '/' &&
            std::isalpha(static_cast<unsigned char>(theText[at + 1])))
            spots.emplace_back(at, end + 1 - at);
    }
    return spots;
}

// False when the screen refused the save and set the game up afresh.
bool Restore(Rig& theRig, const std::string& theText)
{
    vpwXMLDocument document;
    document.Parse(theText.c_str());
    theRig.mGame->ClearBoard();
    theRig.mApp.ProcessDeferredDeletions();
    return theRig.mScreen->RestoreGame(theRig.mGame->FindSavedState(document.Root()));
}

const char* LEVEL =
    R"(<level nr="1" numberOfColors="5" coinBonus="1" laserBonus="1" locks="1" lockStartTime="4"/>)";

struct Activity
{
    const char* name;
    // Builds the situation and runs the game to the middle of the activity.
    std::function<void(Rig&)> start;
    // Confirms the activity is under way when the game is saved.
    std::function<bool(Rig&)> underWay;
};
} // namespace

TEST(SaveGame, SavedInTheMiddleOfEachActivityItPlaysOnIdentically)
{
    const Activity activities[] = {
        {"swap",
         [](Rig& rig)
         {
             rig.Board("rgbyprgbyprr");
             rig.mGame->RequestSwap(rig.Ball(0, 9), rig.Ball(0, 10));
             rig.Ticks(6);
         },
         [](Rig& rig) { return !rig.mGame->mGameActions.IsEmpty() && rig.Ball(0, 9)->Swapping; }},
        {"poof",
         [](Rig& rig)
         {
             rig.Board("gbrrr1ypgb");
             rig.Ball(0, 3)->CheckNext = true;
             rig.Ticks(5);
         },
         [](Rig& rig) { return rig.Ball(0, 2)->Poofing; }},
        {"chain",
         [](Rig& rig)
         {
             rig.Board("ygbbrrrbyp");
             rig.Ball(0, 5)->CheckNext = true;
             rig.Ticks(40);
         },
         [](Rig& rig) { return rig.mGame->mTrains.Count() == 2; }},
        {"flying bee",
         [](Rig& rig)
         {
             rig.Board("rgbyprgbyprgbyp");
             rig.mGame->SpawnBee();
             rig.Ticks(120);
         },
         [](Rig& rig) { return !rig.mGame->mBees.IsEmpty(); }},
        {"laser bolt",
         [](Rig& rig)
         {
             rig.Board("rgbyprgbyprgbyp");
             rig.mGame->FireLaserBolt(rig.Ball(0, 7)->PosX, 0.0, gBall::DIRECTION_FORWARD);
             rig.Ticks(60);
         },
         [](Rig& rig) { return rig.mGame->mLaserBolt != nullptr; }},
        {"score flyer",
         [](Rig& rig)
         {
             rig.Board("gbrrrypgbyp");
             rig.Ball(0, 3)->CheckNext = true;
             rig.Ticks(45);
         },
         [](Rig& rig) { return rig.mScreen->FlyersAlive(); }},
        {"laser bonus about to fire",
         [](Rig& rig)
         {
             rig.Board("gbrr4rypgbyp");
             rig.Ball(0, 3)->CheckNext = true;
             rig.Tick();
         },
         [](Rig& rig) { return !rig.mGame->mGameActions.IsEmpty() && rig.mGame->mLaserBolt == nullptr; }},
    };
    const uint32_t kIdSeed = 700000;
    for (const Activity& activity : activities)
    {
        SCOPED_TRACE(activity.name);
        std::string snapshot;
        std::string expected;
        uint32_t generator = 0;
        {
            Rig original(gBoard::GAME_CLASSIC, LEVEL);
            original.Tick();
            activity.start(original);
            ASSERT_TRUE(activity.underWay(original)) << "the activity runs when the game is saved";
            snapshot = original.SavedText();
            generator = original.mGenerator.State();
            cAsset::SetUniqueIdSeed(kIdSeed);
            original.Ticks(400);
            expected = original.SavedText();
        }
        Rig restored(gBoard::GAME_CLASSIC, LEVEL);
        restored.Tick();
        Restore(restored, snapshot);
        EXPECT_EQ(restored.mScreen->mUnresolvedReferences, 0);
        EXPECT_EQ(restored.SavedText(), snapshot) << "the restored game saves as it was saved";
        restored.mGenerator.Seed(generator);
        cAsset::SetUniqueIdSeed(kIdSeed);
        restored.Ticks(400);
        ExpectSameSave(restored.SavedText(), expected);
    }
}

TEST(SaveGame, DamagedSavesLoadIntoAPlayableGame)
{
    const char* saves[] = {
        // A level beyond the list, counters out of range, a bee without bearings.
        R"(<TestGame LevelNr="99" RandomType="77" LevelCompletion="nan" LockTimeout="-5" MinimumPoofsForNextLevel="-3">)"
        R"(<Trains><Train Distance="0"><Balls><Ball Type="1" FirstColor="1"/><Ball Type="1" FirstColor="1"/>)"
        R"(</Balls></Train></Trains><Bees><Bee AssetId="5" mPosX="inf" mAngle="1e300" mTurnDirection="9"/></Bees>)"
        R"(<GameActions><Action ActionType="Signal" Signal="31"/><Action ActionType="LaserShot" X="nan"/>)"
        R"(<Action ActionType="Swap" FirstBall="1" SecondBall="2"/></GameActions></TestGame>)",
        // References to nothing, and a laser bolt waiting for a flyer that is not there.
        R"(<TestGame LaserBoltId="123456"><Screen><Children><LaserBolt AssetId="6" DeletePending="1")"
        R"( ScoreFlyerId="99999"/><ScoreFlyer AssetId="2" MotherAssetId="424242"/><Asset AssetId="77"/>)"
        R"(</Children></Screen></TestGame>)",
    };
    for (const char* save : saves)
    {
        Rig rig(gBoard::GAME_CLASSIC, LEVEL);
        rig.Tick();
        EXPECT_TRUE(Restore(rig, std::string("<?xml version=\"1.0\"?><SavedGames>") + save + "</SavedGames>"))
            << "repaired, not refused: " << save;
        EXPECT_NE(rig.mGame->mCurrentLevel, nullptr) << "clamped to the last level";
        EXPECT_GE(rig.mGame->mLevelCompletion, 0.0);
        EXPECT_LE(rig.mGame->mRandomType, RANDOM_FILL);
        EXPECT_NO_THROW(rig.Ticks(700)) << save;
        EXPECT_EQ(rig.mGame->mLaserBolt, nullptr);
    }
}

TEST(SaveGame, MutatedSavesNeverCrash)
{
    // A save taken with everything in flight at once (a swap, a poof with a
    // score flyer, a bee, a laser bolt and a queued laser shot), then changed
    // the way a damaged or edited players.xml could be: values replaced by
    // empty, huge, negative or non-numbers, and elements dropped. Each variant
    // loads and plays on, or is refused with an error and leaves a game that
    // can start afresh; the sanitizer build catches what a crash would not.
    Rig rig(gBoard::GAME_CLASSIC, LEVEL);
    rig.Tick();
    rig.Board("rgbyprgbyprrgbr4rrypgbyp");
    rig.mGame->RequestSwap(rig.Ball(0, 0), rig.Ball(0, 1));
    rig.mGame->SpawnBee();
    rig.mGame->FireLaserBolt(rig.Ball(0, 5)->PosX, 0.0, gBall::DIRECTION_FORWARD);
    rig.Ball(0, 12)->CheckNext = true;
    rig.Ticks(3);
    const std::string original = rig.SavedText();
    ASSERT_NE(original.find("<Bee"), std::string::npos);
    ASSERT_NE(original.find("<LaserBolt"), std::string::npos);

    const char* evil[] = {"", "-1", "0", "2147483647", "-2147483648", "nan", "inf", "1e308", "-99999", "x"};
    std::mt19937 random(20261214);
    int32_t refused = 0;
    for (int32_t variant = 0; variant < 100; ++variant)
    {
        std::string text = original;
        const int32_t changes = 1 + static_cast<int32_t>(random() % 4);
        for (int32_t change = 0; change < changes; ++change)
        {
            const bool dropElement = random() % 4 == 0;
            const std::vector<std::pair<size_t, size_t>> spots =
                dropElement ? EmptyElements(text) : Values(text);
            if (spots.empty())
                continue;
            const auto [at, length] = spots[random() % spots.size()];
            const std::string replacement =
                dropElement ? "" : std::string("=\"") + evil[random() % std::size(evil)] + "\"";
            text.replace(at, length, replacement);
        }
        SCOPED_TRACE(text);
        bool restored = false;
        ASSERT_NO_THROW(restored = Restore(rig, text));
        if (!restored)
        {
            // Refused (an animation of an unknown kind, say): nothing of the
            // save is left, and the game starts its first level afresh.
            ++refused;
            EXPECT_TRUE(rig.mGame->mTrains.IsEmpty());
            EXPECT_TRUE(rig.mGame->mBees.IsEmpty());
            EXPECT_TRUE(rig.mGame->mFirstTimeInGame);
            EXPECT_FALSE(rig.mScreen->FlyersAlive());
        }
        ASSERT_NO_THROW(rig.Ticks(40));
        if (!restored)
        {
            EXPECT_FALSE(rig.mGame->mTrains.IsEmpty()) << "the fresh game has started";
        }
        EXPECT_GE(rig.mGame->mLevelCompletion, 0.0);
        EXPECT_LE(rig.mGame->mLevelCompletion, 100.0);
    }
    // The mutations reach both ways out: repaired saves and refused ones.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 100);
}

// Every kept input of the saved-game fuzz target (saves from play and the
// damaged ones it found) restores or is refused, and plays on.
TEST(SaveGame, FuzzCorpusRestoresAndPlaysOn)
{
    RegisterGameClasses();
    gHeadlessApp app(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/");
    SavedGameCheck::LevelFiles files(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/");
    const std::filesystem::path corpus = std::filesystem::path(TOMOMA_FUZZ_CORPUS_DIR) / "savedgame";
    int32_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const char* fault = nullptr;
        EXPECT_NO_THROW(fault = SavedGameCheck::Check(app, files, text)) << entry.path();
        EXPECT_EQ(fault, nullptr) << entry.path() << ": " << (fault != nullptr ? fault : "");
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the corpus folder " << corpus << " is empty";
}
