// Swaps: which pairs may change places, the half turn of a swap, the marks it
// leaves for the match check, and drags that point past the neighbour.
#include "objects/gSwap.h"
#include "support/BoardTestKit.h"

#include <gtest/gtest.h>

using namespace BoardTest;

TEST(Swap, WhichNeighboursMayChangePlaces)
{
    // Laid out by hand: the cases of one rule share a line.
    // clang-format off
    const struct
    {
        const char* Flowers;
        int32_t Ball, Other;
        bool Allowed;
    } cases[] = {
        {"rg", 0, 1, true},   {"rg", 1, 0, true},
        {"!rg", 0, 1, false}, {"r!g", 0, 1, false}, // no swap with a locked flower
        {"r8g", 0, 1, false}, {"r8g", 1, 0, false}, // force left never moves forwards
        {"gr8", 1, 0, true},  {"g8r8", 1, 0, false}, // ... but backwards, unless its rear neighbour cannot move forwards
        {"g9r8", 1, 0, true},                        // (force right may)
        {"gr9", 1, 0, false}, {"r9g", 0, 1, true},   // force right never moves backwards
    };
    // clang-format on
    for (const auto& c : cases)
    {
        Game game;
        game.AddCentredTrain(c.Flowers);
        EXPECT_EQ(game.mBoard.CanSwap(game.Ball(0, c.Ball), game.Ball(0, c.Other)), c.Allowed)
            << c.Flowers << " " << c.Ball << " " << c.Other;
    }
    Game stopped;
    stopped.AddCentredTrain("rg");
    stopped.mBoard.mStuck = true;
    EXPECT_FALSE(stopped.mBoard.CanSwap(stopped.Ball(0, 0), stopped.Ball(0, 1)));
    stopped.mBoard.mStuck = false;
    stopped.mBoard.mPlaying = false;
    EXPECT_FALSE(stopped.mBoard.CanSwap(stopped.Ball(0, 0), stopped.Ball(0, 1)));
}

TEST(Swap, BothFlowersTurnHalfACircleAboutTheirMidpoint)
{
    Game game;
    game.mScreen.mRunRules = false;
    game.mBoard.mLook.FlowerSwapTime = 31; // the middle falls on step 15
    game.AddCentredTrain("rgbyp");
    gBall* green = game.Ball(0, 1);
    gBall* blue = game.Ball(0, 2);
    game.mBoard.mChainCount = 4;
    game.mBoard.RequestSwap(green, blue);
    ASSERT_EQ(game.mBoard.mGameActions.Count(), 1);
    EXPECT_EQ(game.mBoard.mChainCount, 0);
    EXPECT_TRUE(green->Swapping && blue->Swapping);
    // Blue was ahead: it swings inwards (positive lateral), green outwards.
    const struct
    {
        int32_t Step;
        double BlueX, BlueY, GreenX, GreenY;
    } cases[] = {
        // The ramp eases in and out: (1 - cos(pi / 30)) / 2 of the turn after one step.
        {1, -0.0000185, 0.0043024, 0.0000185, -0.0043024},
        {15, -0.5, 0.5, 0.5, -0.5},
        {29, -0.9999815, 0.0043024, 0.9999815, -0.0043024},
    };
    int32_t step = 0;
    for (const auto& c : cases)
    {
        for (; step < c.Step; ++step)
            game.mBoard.UpdateGameActions();
        EXPECT_NEAR(blue->ModPosX, c.BlueX, 1e-6) << c.Step;
        EXPECT_NEAR(blue->ModPosY, c.BlueY, 1e-6) << c.Step;
        EXPECT_NEAR(green->ModPosX, c.GreenX, 1e-6) << c.Step;
        EXPECT_NEAR(green->ModPosY, c.GreenY, 1e-6) << c.Step;
    }
    EXPECT_EQ(game.Describe(), "rg~b~yp");
    game.mBoard.UpdateGameActions();
    EXPECT_TRUE(game.mBoard.mGameActions.IsEmpty());
    EXPECT_EQ(game.Describe(), "rbgyp");
    EXPECT_NEAR(blue->PosX, -1.0, 1e-12);
    EXPECT_NEAR(green->PosX, 0.0, 1e-12);
    EXPECT_EQ(blue->ModPosX, 0.0);
    EXPECT_EQ(blue->Direction, gBall::DIRECTION_BACKWARD);
    EXPECT_EQ(green->Direction, gBall::DIRECTION_FORWARD);
    // The new rear of the pair and the flower ahead of the pair are checked next.
    std::string marks;
    for (int32_t i = 0; i < 5; ++i)
        marks += game.Ball(0, i)->CheckNext ? '1' : '0';
    EXPECT_EQ(marks, "01010");
}

TEST(Swap, NoSecondSwapWhileOneRunsAndRefusalsSoundOncePerPair)
{
    Game game;
    game.AddCentredTrain("rgb!y");
    game.mBoard.RequestSwap(game.Ball(0, 0), game.Ball(0, 1));
    game.mBoard.RequestSwap(game.Ball(0, 1), game.Ball(0, 2));
    EXPECT_EQ(game.mBoard.mGameActions.Count(), 1);
    game.mScreen.mSounds.clear();
    for (int32_t i = 0; i < 3; ++i)
        game.mBoard.RequestSwap(game.Ball(0, 2), game.Ball(0, 3));
    EXPECT_EQ(game.mScreen.mSounds, (std::vector<std::string>{"SOUND_GAME_LOCK"}));
    game.mBoard.RequestSwap(game.Ball(0, 3), game.Ball(0, 2));
    EXPECT_EQ(game.mScreen.mSounds.size(), 2u);
}

TEST(Swap, ADragPastTheNeighbourSwapsWithTheNeighbourOnThatSide)
{
    const struct
    {
        int32_t Ball, Towards;
        const char* After;
    } cases[] = {
        {1, 4, "rbgyp"}, // ahead, three places on
        {3, 0, "rgybp"}, // behind
        {0, 4, "grbyp"},
    };
    for (const auto& c : cases)
    {
        Game game;
        game.AddCentredTrain("rgbyp");
        game.mBoard.RequestSwap(game.Ball(0, c.Ball), game.Ball(0, c.Towards));
        game.Settle();
        EXPECT_EQ(game.Describe(), c.After) << c.Ball << " " << c.Towards;
    }
}

TEST(Swap, HoldingTheMouseOnAFlowerDragsItTowardsThePointer)
{
    Game game;
    game.AddCentredTrain("rgbyp");
    gBall* red = game.Ball(0, 0);
    red->IsDown = true;
    // The pointer over the far end of the train: the neighbour ahead is swapped.
    game.mBoard.TrackPoint(2.0, 0.0, game.mScreen.mMouseX, game.mScreen.mMouseY);
    EXPECT_NO_THROW(game.Tick());
    red->IsDown = false;
    game.Settle();
    EXPECT_EQ(game.Describe(), "grbyp");
    // Over the flower itself nothing happens.
    gBall* blue = game.Ball(0, 2);
    blue->IsDown = true;
    game.mBoard.TrackPoint(blue->PosX, 0.0, game.mScreen.mMouseX, game.mScreen.mMouseY);
    game.Ticks(3);
    EXPECT_TRUE(game.mBoard.mGameActions.IsEmpty());
}
