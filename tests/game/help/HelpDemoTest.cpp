// The live boards of the shipped help pages: each page's demonstration is
// played headless through one whole loop of its script: it does what its
// page says (flowers vanish; the puzzle clears the board and scores
// nothing), raises no error, and ends with the board laid out as it began.
// With symbols on flowers the flowers of the boards show their marks too.
// Also the cursor's own rules: a drag swaps exactly the flowers it names, a
// move to a flower that has gone ends just inside the bottom of the track,
// and leaving the page gives the board up.
#include "dialogs/wHelpDialog.h"
#include "graphics/DDImage.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "help/hCursor.h"
#include "help/hGameScreen.h"
#include "help/hPage.h"
#include "objects/gBall.h"
#include "objects/gHelpGame.h"
#include "objects/gTrain.h"
#include "resources/ResourceManager.h"
#include "rules/gColorMask.h"
#include "support/DialogTestKit.h"
#include "support/SymbolMarks.h"
#include "support/TempFolder.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// The row as "place:type:colours" from the rear, e.g. "1:1:4 2:1:1 ...".
std::string Row(gHelpGame* theGame)
{
    std::string row;
    for (gTrain* train = theGame->mTrains.First(); train != nullptr; train = theGame->mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            row += std::to_string(ball->DemoId) + ":" + std::to_string(ball->Type & 0xff) + ":" +
                   std::to_string(ball->FirstColor) + "/" + std::to_string(ball->SecondColor) + " ";
    return row;
}

// Every board on thePage.
void Boards(hObject* theObject, std::vector<hGameScreen*>& theBoards)
{
    if (auto* board = dynamic_cast<hGameScreen*>(theObject))
        theBoards.push_back(board);
    for (cAsset* a = theObject->Children.First(); a != nullptr; a = theObject->Children.Next(a))
        Boards(dynamic_cast<hObject*>(a), theBoards);
}

class HelpDemo : public DialogFixture
{
protected:
    HelpDemo()
        : DialogFixture({"Init", "Dialogs", "SummerDialogs", "HelpScreen", "GameScreen", "SummerGameScreen"})
    {
    }
};

TEST_F(HelpDemo, EveryShippedDemonstrationPlaysAFullLoopAndEndsWhereItStarted)
{
    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
    int32_t seen = 0;
    for (int32_t number = 1; number <= dialog->PageCount(); ++number)
    {
        dialog->ShowPage(number);
        std::vector<hGameScreen*> boards;
        Boards(dialog->CurrentPage, boards);
        // Every board of the page runs at once; each is watched until it has started over.
        struct Watch
        {
            hGameScreen* mBoard;
            std::string mStart;
            int32_t mLoops;
            int32_t mMostPoofs;
            int32_t mMostScore;
            std::string mEnd;
        };
        std::vector<Watch> watches;
        mApp.Tick(2);
        for (hGameScreen* board : boards)
        {
            ++seen;
            ASSERT_NE(board->Game(), nullptr) << "page " << number;
            ASSERT_NE(board->Cursor(), nullptr) << "page " << number;
            // The row as the demonstration lays it out (before the cursor has done anything).
            watches.push_back({board, Row(board->Game()), board->Cursor()->Loops, 0, 0, ""});
            EXPECT_FALSE(watches.back().mStart.empty()) << "page " << number;
        }
        auto looped = [&watches]
        {
            for (const Watch& watch : watches)
                if (watch.mBoard->Cursor()->Loops == watch.mLoops)
                    return false;
            return true;
        };
        int32_t ticks = 0;
        for (; ticks < 12000 && !looped(); ++ticks)
        {
            mApp.Tick();
            for (Watch& watch : watches)
            {
                gHelpGame* game = watch.mBoard->Game();
                if (watch.mBoard->Cursor()->Loops == watch.mLoops)
                {
                    watch.mMostPoofs = std::max(watch.mMostPoofs, game->mTotalNumberOfPoofs);
                    watch.mMostScore = std::max(watch.mMostScore, game->mGameScore);
                }
                else if (watch.mEnd.empty())
                    watch.mEnd = Row(game); // the board as the script starts over
                if (game->mKind == gHelpGame::HELP_PUZZLE)
                {
                    EXPECT_EQ(game->mGameScore, 0) << "the puzzle board scores nothing";
                }
            }
        }
        for (const Watch& watch : watches)
        {
            gHelpGame* game = watch.mBoard->Game();
            const std::string where = "page " + std::to_string(number) + ", " + std::to_string(game->mKind);
            EXPECT_GT(watch.mBoard->Cursor()->Loops, watch.mLoops)
                << where << ": the script never ran through";
            EXPECT_GT(watch.mMostPoofs, 0) << where << ": nothing vanished";
            if (game->mKind == gHelpGame::HELP_PUZZLE)
            {
                EXPECT_EQ(watch.mMostPoofs, game->mStartNumberOfBalls) << "the puzzle is solved";
            }
            else
            {
                EXPECT_GT(watch.mMostScore, 0) << where << ": a help board scores as the classic game";
            }
            EXPECT_EQ(watch.mEnd, watch.mStart) << where << " after " << ticks << " ticks";
        }
    }
    EXPECT_GE(seen, 7) << "a live board on the pages that have one";
}

// The boards draw their flowers as the game does: with the player's symbols
// on flowers, each colour on the board shows its own mark; without, none.
TEST_F(HelpDemo, TheBoardsShowTheColoursSymbolsJustWhenThePlayerWantsThem)
{
    ASSERT_TRUE(GameTest::SymbolMarks::Install(*mApp.mResourceManager));

    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
    std::vector<hGameScreen*> boards;
    Boards(dialog->CurrentPage, boards);
    ASSERT_EQ(boards.size(), 1u);
    // The flowers have rolled in and stand still before the cursor's first move.
    mApp.Tick(250);
    std::set<int32_t> colours;
    for (gTrain* train = boards[0]->Game()->mTrains.First(); train != nullptr;
         train = boards[0]->Game()->mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            colours.insert(gColorMask::ToIndex(ball->FirstColor));
    ASSERT_GE(colours.size(), 2u);
    for (bool on : {false, true})
    {
        mApp.mFlowerSymbols = on;
        MemoryImage picture(800, 600);
        Graphics graphics(&picture);
        mApp.Manager().MarkAllDirty();
        mApp.Manager().Draw(&graphics);
        const std::set<int32_t> shown = GameTest::SymbolMarks::In(picture, Rect(0, 0, 800, 600));
        EXPECT_EQ(shown, on ? colours : std::set<int32_t>()) << (on ? "with symbols" : "without symbols");
    }
}

TEST_F(HelpDemo, LeavingThePageGivesTheBoardUpAndComingBackStartsAfresh)
{
    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
    std::vector<hGameScreen*> boards;
    Boards(dialog->CurrentPage, boards);
    ASSERT_EQ(boards.size(), 1u);
    mApp.Tick(400);
    ClickOn(dialog->NextButton);
    EXPECT_EQ(boards[0]->Game(), nullptr);
    EXPECT_EQ(boards[0]->Cursor(), nullptr);
    ClickOn(dialog->PrevButton);
    ASSERT_NE(boards[0]->Game(), nullptr);
    EXPECT_EQ(boards[0]->Cursor()->Loops, 1);
    EXPECT_TRUE(boards[0]->Cursor()->Jump) << "a fresh script starts with a jump";
    mApp.Tick(50);
}

TEST_F(HelpDemo, TheCursorSwapsTheFlowersItNamesAndGoesToTheBottomForOnesThatAreGone)
{
    // A page of its own: drag the second flower onto the third, then go to a flower that does not exist.
    TempFolder folder;
    std::ofstream(folder.File("help.xml"))
        << "<?xml?><help><general><page><special function=\"drag\"><cursor>"
           "<pause time=\"4\"/><move flower=\"2\"/><down/><move flower=\"3\"/><up/><pause time=\"1\"/><move "
           "flower=\"9\"/>"
           "<pause time=\"100\"/></cursor></special></page></general></help>";
    const std::string saved = PropertiesFolder;
    std::filesystem::copy_file(saved + "helplevels.xml", folder.File("helplevels.xml"));
    PropertiesFolder = folder.Path().string() + "/";
    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
    PropertiesFolder = saved;
    std::vector<hGameScreen*> boards;
    Boards(dialog->CurrentPage, boards);
    ASSERT_EQ(boards.size(), 1u);
    hGameScreen* board = boards[0];
    mApp.Tick(2);
    EXPECT_EQ(Row(board->Game()), "1:1:4/0 2:1:1/0 3:1:4/0 4:1:2/0 5:1:4/0 ");
    mApp.Tick(800);
    EXPECT_EQ(Row(board->Game()), "1:1:4/0 3:1:4/0 2:1:1/0 4:1:2/0 5:1:4/0 ");
    EXPECT_DOUBLE_EQ(board->Cursor()->Distance, 0.0);
    EXPECT_DOUBLE_EQ(board->Cursor()->Lateral, 1.5);
}

} // namespace
