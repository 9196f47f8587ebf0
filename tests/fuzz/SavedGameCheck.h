// The properties a saved game must keep on any input, shared by the saved-game
// fuzz target and the unit test that replays its corpus. The input is read as
// a player's saved games; each game (classic, action and puzzle on the shipped
// level files, the bonus-level game on the bonus levels) whose element it
// holds restores it into a headless screen, or refuses it and starts afresh,
// and then plays on. A restored game stays within the ranges play relies on,
// and what it saves restores into a fresh game that saves the same again.
// A crash, leak or bad memory access shows under the sanitizers on its own.
#pragma once

#include "XmlRoundTrip.h"
#include "app/GameApp.h"
#include "objects/gBonusGame.h"
#include "objects/gGame.h"
#include "objects/gHeadlessApp.h"
#include "objects/gHeadlessScreen.h"
#include "objects/gPuzzleGame.h"
#include "vpwError.h"
#include "vpwRandom.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SavedGameCheck
{

using namespace Rada;

// Ticks played on after a restore: long enough for a swap to turn, a poof to
// end and a flyer to start; short enough for many inputs a second.
constexpr int32_t PLAY_ON_TICKS = 60;

// The shipped level files of the games that save.
struct LevelFiles
{
    explicit LevelFiles(const std::string& theFolder)
    {
        GameApp::LoadDocument(mClassic, theFolder + "classiclevels.xml");
        GameApp::LoadDocument(mAction, theFolder + "actionlevels.xml");
        GameApp::LoadDocument(mPuzzle, theFolder + "puzzlelevels.xml");
        GameApp::LoadDocument(mBonus, theFolder + "bonuslevels.xml");
    }
    vpwXMLDocument mClassic, mAction, mPuzzle, mBonus;
};

struct Kind
{
    const char* mSection;
    int32_t mMode;
};

// The elements the application's games save under.
inline constexpr Kind KINDS[] = {
    {"ClassicGame", gBoard::GAME_CLASSIC},
    {"ActionGame", gBoard::GAME_ACTION},
    {"PuzzleGame", gBoard::GAME_PUZZLE},
    {"ClassicBonus", gBoard::GAME_BONUS},
};

// One game of a kind with its headless screen, started and ticked once as the
// game screen leaves it before a restore; taken down as the screen does.
class Session
{
public:
    Session(gHeadlessApp& theApp, LevelFiles& theFiles, const Kind& theKind)
        : mApp(theApp), mGenerator(20261214)
    {
        switch (theKind.mMode)
        {
        case gBoard::GAME_PUZZLE:
            mGame = std::make_unique<gPuzzleGame>(&mApp, &theFiles.mPuzzle);
            break;
        case gBoard::GAME_BONUS:
            mGame = std::make_unique<gBonusGame>(&mApp, &theFiles.mBonus);
            break;
        default:
            mGame = std::make_unique<gGame>(&mApp, theKind.mMode,
                                            theKind.mMode == gBoard::GAME_ACTION ? &theFiles.mAction
                                                                                 : &theFiles.mClassic);
            break;
        }
        mGame->mSectionName = theKind.mSection;
        mGame->SetRandom(&mGenerator);
        mScreen = std::make_unique<gHeadlessScreen>(&mApp, mGame.get(), mApp.mWidgetManager.get());
        mScreen->mRecordSounds = false;
        mGame->Reset();
        Ticks(1);
    }
    ~Session()
    {
        mGame->ClearBoard();
        mScreen.reset();
        mApp.ProcessDeferredDeletions();
        mGame.reset();
        mApp.ProcessDeferredDeletions();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Ticks(int32_t theCount)
    {
        for (int32_t i = 0; i < theCount; ++i)
        {
            mApp.mWidgetManager->Update();
            mApp.ProcessDeferredDeletions();
        }
    }
    // Restores the game's element under theSaved into an empty board, as the
    // game screen does when the player continues; false when it is refused.
    bool Restore(vpwXMLEntity* theSaved)
    {
        mGame->ClearBoard();
        mApp.ProcessDeferredDeletions();
        return mScreen->RestoreGame(mGame->FindSavedState(theSaved));
    }
    // The game as the screen saves it, under a root of its own.
    void SaveInto(vpwXMLDocument& theDocument) const
    {
        theDocument.Root()->Name = "SavedGames";
        mScreen->SaveGame(theDocument.Root());
    }
    std::string Saved() const
    {
        vpwXMLDocument document;
        SaveInto(document);
        std::string text;
        XmlRoundTrip::Canonical(document.Root(), text);
        return text;
    }
    // The first range play relies on that the game is outside of, or null.
    const char* OutOfRange() const
    {
        if (mGame->mCurrentLevel == nullptr)
            return "no current level";
        if (!(mGame->mLevelCompletion >= 0.0 && mGame->mLevelCompletion <= 100.0))
            return "level completion outside 0..100";
        if (mGame->mRandomType < RANDOM_NONE || mGame->mRandomType > RANDOM_FILL)
            return "unknown random type";
        return nullptr;
    }

    gHeadlessApp& mApp;
    vpwRandom mGenerator;
    std::unique_ptr<gGame> mGame;
    std::unique_ptr<gHeadlessScreen> mScreen;
};

// Restores and plays theRoot's element of theKind; the property that failed, or null.
inline const char* CheckKind(gHeadlessApp& theApp, LevelFiles& theFiles, const Kind& theKind,
                             vpwXMLEntity* theRoot)
{
    vpwXMLDocument again;
    std::string saved;
    {
        Session session(theApp, theFiles, theKind);
        const bool restored = session.Restore(theRoot);
        if (const char* fault = session.OutOfRange())
            return fault;
        if (!restored && (!session.mGame->mTrains.IsEmpty() || session.mScreen->FlyersAlive()))
            return "a refused save left something behind";
        if (restored)
        {
            saved = session.Saved();
            session.SaveInto(again);
        }
        session.Ticks(PLAY_ON_TICKS);
        if (const char* fault = session.OutOfRange())
            return fault;
    }
    if (saved.empty())
        return nullptr;
    // What a restored game saves is a good save: it restores, and saves the same.
    Session session(theApp, theFiles, theKind);
    if (!session.Restore(again.Root()))
        return "the save of a restored game is refused";
    if (session.Saved() != saved)
        return "the save of a restored game saves differently";
    session.Ticks(PLAY_ON_TICKS);
    return session.OutOfRange();
}

// Every game whose element theText holds; the property that failed, or null.
inline const char* Check(gHeadlessApp& theApp, LevelFiles& theFiles, const std::string& theText)
{
    vpwXMLDocument document;
    try
    {
        document.Parse(theText.c_str());
    }
    catch (const vpwError&)
    {
        return nullptr; // not a document: the player file's reader refuses it first
    }
    for (const Kind& kind : KINDS)
        if (document.Root()->FirstChild(kind.mSection) != nullptr)
            if (const char* fault = CheckKind(theApp, theFiles, kind, document.Root()))
                return fault;
    return nullptr;
}

} // namespace SavedGameCheck
