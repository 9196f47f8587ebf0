// The six level files as shipped: each loads, numbers its levels in order,
// and every level keeps to the rules the game relies on.
#include "objects/gBoard.h"
#include "rules/gLevelList.h"
#include "rules/gTrack.h"
#include "vpwBuffer.h"
#include "vpwFile.h"
#include "vpwXMLDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Rada;

namespace
{

// The game screen's track: one turn of a circle of radius 218 pixels, one
// flower (the flower images are 40 pixels wide) per track unit.
const int32_t MAX_FLOWERS_ON_TRACK =
    gTrack(2.0 * M_PI * 218.0, 400.0, 300.0, 218.0, -M_PI / 2, 40.0).MaxBalls();

struct LevelFile
{
    const char* name;
    int32_t mode;
    int32_t fewestLevels;
};

const LevelFile FILES[] = {
    {"classiclevels.xml", gBoard::GAME_CLASSIC, 30}, {"actionlevels.xml", gBoard::GAME_ACTION, 30},
    {"puzzlelevels.xml", gBoard::GAME_PUZZLE, 40},   {"bonuslevels.xml", gBoard::GAME_BONUS, 5},
    {"creditslevels.xml", gBoard::GAME_CREDITS, 1},  {"helplevels.xml", gBoard::GAME_HELP, 1},
};

void LoadFile(const char* theName, vpwXMLDocument& theDocument)
{
    std::string path = std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/" + theName;
    vpwFile file;
    vpwBuffer buffer;
    ASSERT_EQ(file.Load(&buffer, path.c_str()), 0) << path;
    theDocument.Parse(reinterpret_cast<const char*>(buffer.Data()));
}

// The switches a level can turn on, to see what each level introduces.
std::vector<std::pair<const char*, bool>> Switches(const gLevelData& theLevel)
{
    return {{"doubles", theLevel.mDoubles},       {"jokers", theLevel.mJokers},
            {"bombs", theLevel.mBombs},           {"forces", theLevel.mForces},
            {"locks", theLevel.mLocks},           {"coins", theLevel.mCoinBonus},
            {"jewels", theLevel.mJewelBonus},     {"colour crackers", theLevel.mColorCrackerBonus},
            {"keys", theLevel.mKeyBonus},         {"lasers", theLevel.mLaserBonus},
            {"shuffles", theLevel.mShuffleBonus}, {"letters", theLevel.mLetterBonus}};
}

int32_t StartRow(const gLevelData& theLevel, int32_t theMode)
{
    switch (theMode)
    {
    case gBoard::GAME_PUZZLE:
        return theLevel.PuzzleRowLength();
    case gBoard::GAME_CREDITS:
        return 10; // two trains of five
    case gBoard::GAME_HELP:
        return 7; // the longest demonstration row
    default:
        return theLevel.StartRowLength();
    }
}

} // namespace

TEST(LevelFiles, EveryLevelKeepsTheRulesOfItsMode)
{
    EXPECT_EQ(MAX_FLOWERS_ON_TRACK, 29);
    for (const LevelFile& file : FILES)
    {
        SCOPED_TRACE(file.name);
        vpwXMLDocument document;
        LoadFile(file.name, document);
        gLevelList levels;
        levels.Load(document.Root());
        EXPECT_GE(levels.Count(), file.fewestLevels);
        ASSERT_NE(levels.ChooseStartLevel(1), nullptr);

        std::vector<std::string> introduced;
        int32_t place = 0;
        for (vpwXMLEntity* xLevel = document.Root()->FirstChild("level"); xLevel != nullptr;
             xLevel = document.Root()->NextChild(xLevel, "level"), ++place)
        {
            const gLevelData& level = *levels.At(place);
            std::string where = std::string("level ") + std::to_string(place + 1);
            int32_t number = 0;
            xLevel->GetAttribute("nr", number);
            EXPECT_EQ(number, place + 1) << where;
            EXPECT_LE(StartRow(level, file.mode), MAX_FLOWERS_ON_TRACK) << where;
            EXPECT_GE(level.mInitialFlowersPerColor, 3) << where;

            // One new thing at a time.
            int32_t fresh = 0;
            for (const auto& [name, on] : Switches(level))
                if (on && std::find(introduced.begin(), introduced.end(), name) == introduced.end())
                {
                    introduced.push_back(name);
                    ++fresh;
                }
            EXPECT_LE(fresh, 1) << where << " introduces " << fresh << " things";

            if (level.mLocks)
            {
                EXPECT_GT(level.mLockResetTime, 0) << where;
                EXPECT_GE(level.mLockMaxTime, level.mLockResetTime) << where;
                EXPECT_GE(level.mLockMaxTime, level.mLockStartTime) << where;
            }
            if (file.mode == gBoard::GAME_CLASSIC || file.mode == gBoard::GAME_ACTION)
            {
                // The board can run empty: no refill type that completes absent colours or refills an empty
                // board.
                EXPECT_GE(level.mRandomType, RANDOM_COMPLETE) << where;
                EXPECT_LE(level.mRandomType, RANDOM_EXTRA_ANY) << where;
                // A key opens locks; without them bees never bring one.
                EXPECT_TRUE(!level.mKeyBonus || level.mLocks) << where;
                // Letters spell the bonus word of the action game only; forces are puzzle pieces.
                EXPECT_TRUE(!level.mLetterBonus || file.mode == gBoard::GAME_ACTION) << where;
                EXPECT_FALSE(level.mForces) << where;
            }
            if (file.mode == gBoard::GAME_PUZZLE)
            {
                // The joker stands for a flower of the first colour; the double after it supplies the third.
                EXPECT_TRUE(!level.mJokers || level.mDoubles) << where;
                // With doubles the last colour keeps initialFlowersPerColor - 1 flowers; a colour of
                // fewer than three could never vanish.
                EXPECT_TRUE(!level.mDoubles || level.mInitialFlowersPerColor >= 4) << where;
                // A force that faded would free the row it is meant to hold.
                EXPECT_TRUE(!level.mForces || level.mBonusTimeout == 0) << where;
                // Every bomb the level asks for is placed.
                if (level.mBombs)
                {
                    EXPECT_EQ(level.PuzzleBombs(), level.mBombPercentage == 2 ? 2 : 1) << where;
                }
                // The two-colour row is fixed at seven flowers; the level's count must agree, as the
                // completion is measured against it.
                if (level.mNumberOfColors == 2)
                {
                    EXPECT_EQ(level.mInitialFlowersPerColor + 3, 7) << where;
                }
                EXPECT_FALSE(level.mLocks) << where;
            }
            if (file.mode == gBoard::GAME_BONUS)
            {
                EXPECT_GT(level.mBonusKinds.Count(), 0) << where;
            }
        }
    }
}
