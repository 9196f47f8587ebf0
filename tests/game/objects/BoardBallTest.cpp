// One flower: its poof and the signals it raises, the padlock's flight, the
// bonus timer, which bonuses it takes, and its tinted drawing.
#include "core/SignalIds.h"
#include "core/cFunction.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "objects/gTrain.h"
#include "objects/wSprite.h"
#include "support/BoardTestKit.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BoardTest;

TEST(Ball, APoofHidesTheFlowerHalfWayAndTakesItOutAtTheEnd)
{
    Game game;
    game.AddCentredTrain("grb");
    gBall* red = game.Ball(0, 1);
    red->Poof(1, false, true);
    EXPECT_EQ(game.mBoard.mTotalNumberOfPoofs, 1);
    const struct
    {
        int32_t Tick;
        bool Hidden;
        const char* Board;
        std::vector<int32_t> Signals;
    } cases[] = {
        {3, false, "gr~b", {}},
        {4, true, "gr~b", {SIGNAL_BALL_HIDDEN}}, // the middle cel of eight
        {7, true, "gr~b", {SIGNAL_BALL_HIDDEN}},
    };
    int32_t tick = 0;
    for (const auto& c : cases)
    {
        for (; tick < c.Tick; ++tick)
            game.Tick();
        EXPECT_EQ(red->Hidden, c.Hidden) << c.Tick;
        EXPECT_EQ(game.Describe(), c.Board) << c.Tick;
        EXPECT_EQ(game.mBoard.mSignals, c.Signals) << c.Tick;
    }
    game.Tick(); // the animation ends: the flower leaves its train
    EXPECT_EQ(game.Describe(), "g | b");
    EXPECT_EQ(game.mBoard.mSignals, (std::vector<int32_t>{SIGNAL_BALL_HIDDEN, SIGNAL_BALL_GONE}));
}

TEST(Ball, ADoubleThatLosesOneColourStaysAsANormalFlower)
{
    Game game;
    game.AddCentredTrain("g[yr]b");
    gBall* ball = game.Ball(0, 1);
    EXPECT_EQ(ball->FirstColor, 1); // colours 4 and 1 are stored in order
    EXPECT_EQ(ball->SecondColor, 8);
    EXPECT_EQ(ball->GetColors(), 9);
    ball->SetBonus(gBall::BONUS_COIN);
    ball->Poof(8, true, true);
    game.Ticks(BoardTestApp::POOF_CELS);
    EXPECT_EQ(game.Describe(), "grb");
    EXPECT_FALSE(ball->Hidden);
    EXPECT_TRUE(game.mBoard.mSignals.empty());
    EXPECT_EQ(ball->Bonus, gBall::BONUS_NONE);
}

TEST(Ball, TheBonusLevelGivesAFlowerThatKeptAColourANewBonus)
{
    Game game(gBoard::GAME_BONUS);
    game.mBoard.mNextBonusKind = gBall::BONUS_JEWEL;
    game.AddCentredTrain("g[yr]b");
    game.Ball(0, 1)->Poof(8, true, true);
    EXPECT_EQ(game.Ball(0, 1)->Bonus, gBall::BONUS_JEWEL);
}

TEST(Ball, ThePadlockFliesInFromTheCentreOfTheTrack)
{
    Game game;
    game.AddCentredTrain("rgb");
    gBall* green = game.Ball(0, 1); // at distance 0: the bottom of the circle, (400, 518)
    green->Lock();
    ASSERT_NE(green->LockSprite, nullptr);
    EXPECT_EQ(green->LockSprite->X, 400 - 12);
    EXPECT_EQ(green->LockSprite->Y, 300 - 12);
    EXPECT_FALSE(green->AcceptsMouse);
    game.Ticks(gBall::LOCK_MOVE_TICKS - 1);
    EXPECT_TRUE(green->LockMoveFunction->IsAtEnd());
    EXPECT_EQ(green->LockSprite->X, 400 - 12);
    EXPECT_EQ(green->LockSprite->Y, 518 - 12);
    // A poof of a locked flower opens the lock at its middle.
    green->Poof(2, false, true);
    game.Ticks(BoardTestApp::POOF_CELS / 2);
    EXPECT_FALSE(green->IsLocked());
    EXPECT_EQ(green->LockSprite, nullptr);
}

TEST(Ball, ABonusEndsWhenItsTimerRunsOut)
{
    const struct
    {
        int32_t Timeout, Ticks, Bonus;
    } cases[] = {{100, 98, gBall::BONUS_COIN}, {100, 99, gBall::BONUS_NONE}, {0, 500, gBall::BONUS_COIN}};
    for (const auto& c : cases)
    {
        Game game;
        game.mBoard.mBonusTimeout = c.Timeout;
        game.AddCentredTrain("rgb");
        game.Ball(0, 1)->SetBonus(gBall::BONUS_COIN);
        game.Ticks(c.Ticks);
        EXPECT_EQ(game.Ball(0, 1)->Bonus, c.Bonus) << c.Timeout << " " << c.Ticks;
    }
}

TEST(Ball, WhichFlowersTakeWhichBonus)
{
    const struct
    {
        const char* Flower;
        int32_t Kind;
        bool Takes;
    } cases[] = {
        {"r", gBall::BONUS_LASER, true},     {"!r", gBall::BONUS_LASER, false},
        {"!r", gBall::BONUS_COIN, true},     {"#", gBall::BONUS_COIN, false},
        {"r1", gBall::BONUS_KEY, false},     {"*", gBall::BONUS_KEY, true},
        {"[rg]", gBall::BONUS_LETTER, true},
    };
    for (const auto& c : cases)
    {
        Game game;
        game.AddCentredTrain(c.Flower);
        EXPECT_EQ(game.Ball(0, 0)->CanTakeBonus(c.Kind), c.Takes) << c.Flower << " " << c.Kind;
    }
    Game busy;
    busy.AddCentredTrain("rg");
    busy.Ball(0, 0)->Swapping = true;
    EXPECT_FALSE(busy.Ball(0, 0)->CanTakeBonus(gBall::BONUS_COIN));
    busy.Ball(0, 1)->SetBonus(gBall::BONUS_LASER);
    EXPECT_NE(busy.Ball(0, 1)->Direction, gBall::DIRECTION_NONE) << "a laser bolt gets a direction";
}

TEST(Ball, FlowersAreTintedWithTheirColoursAndADoubleHalfInEach)
{
    const struct
    {
        const char* Flower;
        int32_t LeftColour, RightColour;
    } cases[] = {{"b", 2, 2}, {"[rg]", 0, 1}, {"[gp]", 1, 4}};
    for (const auto& c : cases)
    {
        Game game;
        game.AddCentredTrain(c.Flower);
        gBall* ball = game.Ball(0, 0);
        MemoryImage picture(40, 40);
        Graphics graphics(&picture);
        ball->Draw(&graphics);
        auto colour = [](const Color& theColor)
        {
            return 0xFF000000u | static_cast<uint32_t>(theColor.mRed) << 16 |
                   static_cast<uint32_t>(theColor.mGreen) << 8 | static_cast<uint32_t>(theColor.mBlue);
        };
        const gBoardLook& look = game.mBoard.mLook;
        EXPECT_EQ(picture.GetBits()[20 * 40 + 5], colour(look.FlowerColors[c.LeftColour])) << c.Flower;
        EXPECT_EQ(picture.GetBits()[20 * 40 + 19], colour(look.FlowerColors[c.LeftColour])) << c.Flower;
        EXPECT_EQ(picture.GetBits()[20 * 40 + 20], colour(look.FlowerColors[c.RightColour])) << c.Flower;
        EXPECT_EQ(picture.GetBits()[5 * 40 + 35], colour(look.FlowerColors[c.RightColour])) << c.Flower;
        // A hidden flower draws nothing.
        MemoryImage empty(40, 40);
        Graphics emptyGraphics(&empty);
        ball->Hidden = true;
        ball->Draw(&emptyGraphics);
        EXPECT_EQ(empty.GetBits()[20 * 40 + 20], 0u) << c.Flower;
    }
}

// With the player's "Symbols on flowers" each flower shows the mark of its
// colour below the eyes, a double one per half, a joker or bomb none; without
// it the flower's own tint shows there. A bonus or a padlock covers the
// flower's middle: the marks then stand in the lower corners (below a bonus)
// or the upper ones (beside the padlock's shackle) instead.
TEST(Ball, SymbolsOnFlowersShowEachColoursMarkOnlyWhenChosen)
{
    const uint32_t NONE = 0;
    auto mark = [](int32_t theIndex) { return BoardTestApp::SymbolPixel(theIndex); };
    // The places a mark may take on a 40 x 40 flower.
    const struct
    {
        const char* Name;
        int32_t X, Y;
    } places[] = {{"bottom middle", 20, 32},
                  {"bottom left", 5, 32},
                  {"bottom right", 35, 32},
                  {"top left", 5, 5},
                  {"top right", 35, 5}};
    const struct
    {
        const char* Flower;
        bool On;
        uint32_t Expected[5]; // the pixel at each of the places above; NONE: no mark there
    } cases[] = {
        {"r", true, {mark(0), NONE, NONE, NONE, NONE}},
        {"g", true, {mark(1), NONE, NONE, NONE, NONE}},
        {"o", true, {mark(5), NONE, NONE, NONE, NONE}},
        {"g", false, {NONE, NONE, NONE, NONE, NONE}},
        {"[rg]", true, {NONE, mark(0), mark(1), NONE, NONE}},
        {"[bp]", true, {NONE, mark(2), mark(4), NONE, NONE}},
        {"[bp]", false, {NONE, NONE, NONE, NONE, NONE}},
        {"*", true, {NONE, NONE, NONE, NONE, NONE}},
        {"#", true, {NONE, NONE, NONE, NONE, NONE}},
        {"r1", true, {NONE, NONE, mark(0), NONE, NONE}},
        {"[by]2", true, {NONE, mark(2), mark(3), NONE, NONE}},
        {"!p", true, {NONE, NONE, NONE, NONE, mark(4)}},
        {"![go]", true, {NONE, NONE, NONE, mark(1), mark(5)}},
        {"!p1", true, {NONE, NONE, NONE, NONE, mark(4)}},
        {"!p", false, {NONE, NONE, NONE, NONE, NONE}},
        {"!*", true, {NONE, NONE, NONE, NONE, NONE}},
    };
    auto isMark = [](uint32_t thePixel)
    {
        for (int32_t i = 0; i < 6; ++i)
            if (thePixel == BoardTestApp::SymbolPixel(i))
                return true;
        return false;
    };
    for (const auto& c : cases)
    {
        Game game;
        game.mApp.mFlowerSymbols = c.On;
        game.AddCentredTrain(c.Flower);
        MemoryImage picture(40, 40);
        Graphics graphics(&picture);
        game.Ball(0, 0)->Draw(&graphics);
        for (size_t i = 0; i < std::size(places); ++i)
        {
            const uint32_t pixel = picture.GetBits()[places[i].Y * 40 + places[i].X];
            if (c.Expected[i] != NONE)
                EXPECT_EQ(pixel, c.Expected[i])
                    << c.Flower << (c.On ? " on" : " off") << " at " << places[i].Name;
            else
                EXPECT_FALSE(isMark(pixel))
                    << c.Flower << (c.On ? " on" : " off") << " at " << places[i].Name;
        }
        // The eyes' place stays clear of the mark.
        EXPECT_FALSE(isMark(picture.GetBits()[18 * 40 + 20])) << c.Flower;

        // A flower restored from a saved game, sprites and all, looks the same.
        gBall* original = game.Ball(0, 0);
        vpwXMLDocument saved;
        vpwXMLEntity* element = original->Save(saved.Root(), "Ball");
        gBall* restored = new gBall(&game.mBoard, original->Train);
        original->Train->Balls.AddTail(restored);
        restored->Load(element);
        MemoryImage again(40, 40);
        Graphics againGraphics(&again);
        restored->Draw(&againGraphics);
        EXPECT_TRUE(std::equal(again.GetBits(), again.GetBits() + 40 * 40, picture.GetBits()))
            << c.Flower << (c.On ? " on" : " off") << " restored";
    }
}
