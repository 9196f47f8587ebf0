// GameTestKit: whole games played headless for the controller's tests: the
// headless application (the resource table's image sizes and animations, the
// shipped config.xml and strings.xml), a game of any mode on a level file
// written in the test, a seeded generator, and the headless screen that runs
// the level flow. Boards use the notation of BoardTestKit.h.
#pragma once

#include "GameRegistration.h"
#include "fuzz/XmlRoundTrip.h"
#include "objects/gBonusGame.h"
#include "objects/gCreditsGame.h"
#include "objects/gGame.h"
#include "objects/gHeadlessApp.h"
#include "objects/gHeadlessScreen.h"
#include "objects/gHelpGame.h"
#include "objects/gPuzzleGame.h"
#include "support/BoardTestKit.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace GameTest
{

using namespace Rada;

class Rig
{
public:
    // theLevels: the "level" elements of a level file.
    // theHelpFunction: the kind of a help game.
    Rig(int32_t theMode, const std::string& theLevels, uint32_t theSeed = 4711,
        const char* theHelpFunction = "drag")
        : mApp(std::string(TOMOMA_SOURCE_PROPERTIES_DIR) + "/"), mGenerator(theSeed)
    {
        RegisterGameClasses();
        mApp.SeedRandom(theSeed);
        mLevels.Parse(("<?xml version=\"1.0\"?><levels>" + theLevels + "</levels>").c_str());
        switch (theMode)
        {
        case gBoard::GAME_PUZZLE:
            mGame = std::make_unique<gPuzzleGame>(&mApp, &mLevels);
            break;
        case gBoard::GAME_BONUS:
            mGame = std::make_unique<gBonusGame>(&mApp, &mLevels);
            break;
        case gBoard::GAME_CREDITS:
            mGame = std::make_unique<gCreditsGame>(&mApp, &mLevels);
            break;
        case gBoard::GAME_HELP:
            mGame = std::make_unique<gHelpGame>(&mApp, &mLevels, theHelpFunction);
            break;
        default:
            mGame = std::make_unique<gGame>(&mApp, theMode, &mLevels);
            break;
        }
        mGame->mSectionName = "TestGame";
        mGame->SetRandom(&mGenerator);
        mScreen = std::make_unique<gHeadlessScreen>(&mApp, mGame.get(), mApp.mWidgetManager.get());
        mGame->Reset();
    }
    ~Rig()
    {
        mGame->ClearBoard();
        mScreen.reset();
        mApp.ProcessDeferredDeletions();
        mGame.reset();
        mApp.ProcessDeferredDeletions();
    }

    void Tick() { BoardTest::TickApp(mApp); }
    void Ticks(int32_t theCount)
    {
        for (int32_t i = 0; i < theCount; ++i)
            Tick();
    }
    void Settle(int32_t theLimit = 3000) { BoardTest::SettleBoard(mApp, *mGame, theLimit); }
    // Replaces the board by one train of theFlowers centred on distance 0.
    gTrain* Board(const std::string& theFlowers)
    {
        mGame->ClearBoard();
        mApp.ProcessDeferredDeletions();
        gTrain* train = mGame->NewTrain();
        for (const std::string& token : BoardTest::Tokens(theFlowers))
            BoardTest::AddToken(train, token);
        train->Distance = -train->GetLength() * 0.5;
        mGame->mTrains.AddTail(train);
        train->PositionBalls();
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            mGame->ShowBall(ball);
        return train;
    }
    gBall* Ball(int32_t theTrain, int32_t thePlace)
    {
        gTrain* train = mGame->mTrains.First();
        for (int32_t i = 0; i < theTrain; ++i)
            train = mGame->mTrains.Next(train);
        gBall* ball = train->Balls.First();
        for (int32_t i = 0; i < thePlace; ++i)
            ball = train->Balls.Next(ball);
        return ball;
    }
    std::string Describe() const { return BoardTest::Describe(*mGame); }
    // The game as the screen saves it (its element with the screen's flyers),
    // written as the player file is.
    std::string SavedText()
    {
        vpwXMLDocument document;
        document.Root()->Name = "SavedGames";
        mScreen->SaveGame(document.Root());
        const std::string scratch = (std::filesystem::temp_directory_path() /
                                     ("tomoma-rig-save-" + std::to_string(getpid()) + ".xml"))
                                        .string();
        std::string text = XmlRoundTrip::WriteToText(document, scratch);
        std::filesystem::remove(scratch);
        return text;
    }
    int32_t Count(const std::string& theSound) const
    {
        int32_t count = 0;
        for (const std::string& sound : mScreen->mSounds)
            count += sound == theSound;
        return count;
    }

    gHeadlessApp mApp;
    vpwRandom mGenerator;
    vpwXMLDocument mLevels;
    std::unique_ptr<gGame> mGame;
    std::unique_ptr<gHeadlessScreen> mScreen;
};

} // namespace GameTest
