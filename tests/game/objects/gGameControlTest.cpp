// The game controllers as the application makes and uses them: the creator
// registered for each mode makes the game of that mode on its level file,
// and the application's calls (name, parent game, restore request, bonus
// flags, state flags, level count) reach the game's own state.
#include "GameRegistration.h"
#include "app/cCreators.h"
#include "objects/gBonusGame.h"
#include "objects/gGame.h"
#include "objects/gHeadlessApp.h"
#include "objects/gPuzzleGame.h"
#include "objects/gTrain.h"
#include "vpwXMLDocument.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Rada;

namespace
{
struct Controllers : ::testing::Test
{
    Controllers() : mApp(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/")
    {
        RegisterGameClasses();
        mLevels.Parse(
            "<?xml version=\"1.0\"?><levels><level nr=\"1\"/><level nr=\"2\"/><level nr=\"3\"/></levels>");
    }
    std::unique_ptr<cGameControl> Make(int32_t theMode)
    {
        return std::unique_ptr<cGameControl>(cCreators::MakeGame(&mApp, theMode, &mLevels));
    }
    gHeadlessApp mApp;
    vpwXMLDocument mLevels;
};
} // namespace

TEST_F(Controllers, EachModeGetsItsGame)
{
    const int32_t modes[] = {gBoard::GAME_CLASSIC, gBoard::GAME_ACTION, gBoard::GAME_PUZZLE,
                             gBoard::GAME_BONUS};
    for (int32_t mode : modes)
    {
        std::unique_ptr<cGameControl> control = Make(mode);
        auto* game = dynamic_cast<gGame*>(control.get());
        ASSERT_NE(game, nullptr) << mode;
        EXPECT_EQ(game->mGameMode, mode);
        EXPECT_EQ(dynamic_cast<gPuzzleGame*>(game) != nullptr, mode == gBoard::GAME_PUZZLE);
        EXPECT_EQ(dynamic_cast<gBonusGame*>(game) != nullptr, mode == gBoard::GAME_BONUS);
        EXPECT_EQ(control->LevelCount(), 3) << mode;
        EXPECT_NE(game->mCurrentLevel, nullptr) << "the start level is chosen on creation";
    }
    EXPECT_EQ(Make(gBoard::GAME_CREDITS), nullptr) << "the application makes no credits or help game";
}

TEST_F(Controllers, TheApplicationsCallsReachTheGame)
{
    std::unique_ptr<cGameControl> classic = Make(gBoard::GAME_CLASSIC);
    std::unique_ptr<cGameControl> bonus = Make(gBoard::GAME_BONUS);
    auto* game = dynamic_cast<gGame*>(classic.get());
    auto* bonusGame = dynamic_cast<gGame*>(bonus.get());

    classic->SetGameName("ClassicGame");
    EXPECT_STREQ(classic->GameName(), "ClassicGame");
    EXPECT_STREQ(game->mSectionName.Text(), "ClassicGame") << "the name is the saved element's";

    bonus->SetParentGame(classic.get());
    EXPECT_EQ(bonusGame->mParentGame, game);
    bonus->SetParentGame(nullptr);
    EXPECT_EQ(bonusGame->mParentGame, nullptr);

    game->mRestoreRequested = true;
    classic->ClearRestoreRequest();
    EXPECT_FALSE(game->mRestoreRequested);

    game->mFirstBonusLevel = false;
    classic->SetFirstBonusLevel();
    EXPECT_TRUE(game->mFirstBonusLevel);

    // A bonus game left over from an earlier game starts again from the top.
    bonusGame->mPlaying = true;
    bonusGame->mStuck = true;
    bonusGame->mGameOver = true;
    bonusGame->mPaused = true;
    bonusGame->mFirstTimeInGame = false;
    bonusGame->mFirstTimeInLevel = false;
    bonus->ResetStateFlags();
    EXPECT_FALSE(bonusGame->mPlaying || bonusGame->mStuck || bonusGame->mGameOver || bonusGame->mPaused);
    EXPECT_TRUE(bonusGame->mFirstTimeInGame && bonusGame->mFirstTimeInLevel);

    // An emptied train leaves at the application's next update.
    game->mTrains.AddTail(game->NewTrain());
    classic->RemoveEmptyTrains();
    EXPECT_TRUE(game->mTrains.IsEmpty());
}
