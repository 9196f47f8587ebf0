// wGameScreen: what happens when the game stops playing a level: waiting for
// flying objects, the stuck sequence with its escape offer, game over, the
// level end with its dialogs and the highest level reached; the signals of
// those dialogs (continue, try again, restart, menu); the developer commands.
#include "screens/wGameScreen.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cFunction.h"
#include "core/cRampFunction.h"
#include "dialogs/wBonusLevelStatsDialog.h"
#include "dialogs/wGameCompleteDialog.h"
#include "dialogs/wLevelStatsDialog.h"
#include "objects/gGame.h"
#include "objects/gWordLetter.h"
#include "rules/gLevelData.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <string>

namespace Rada
{

namespace
{
// Logs one event with a numeric attribute for each name and number pair. LogEvent may return null,
// and then the values are dropped without any effect on the game.
void LogNumbers(GameApp* theApp, const char* theEvent,
                std::initializer_list<std::pair<const char*, int32_t>> theValues)
{
    vpwXMLEntity* xEvent = theApp->LogEvent(theEvent);
    if (xEvent == nullptr)
        return;
    for (const auto& [name, value] : theValues)
        xEvent->SetAttribute(name, value);
}
} // namespace

// The three lists are matched by position: entry 0 of the keys, signals and tooltips together
// describes button 0. Keep them in the same order, since {"menu", "tryagain"} with swapped signals
// would make the menu button restart the game. Entries after the third are ignored, and a shorter
// list leaves the request's defaults for the remaining buttons.
void wGameScreen::OpenBox(int32_t theDialogId, const char* theSection, const char* theBody,
                          std::initializer_list<const char*> theButtonKeys,
                          std::initializer_list<int32_t> theSignals,
                          std::initializer_list<const char*> theTooltips, int32_t theSound,
                          const vpwString& theSecondLine)
{
    cDialogRequest request;
    request.mDialogId = theDialogId;
    request.mHeader = App->GetText(theSection, "label", "header");
    request.mMessage = App->GetText(theSection, "label", theBody);
    if (!theSecondLine.IsEmpty())
        request.mMessage =
            vpwString((std::string(request.mMessage.Text()) + "\n" + theSecondLine.Text()).c_str());
    // The screen is the listener, so the buttons' signals come back to OnSignal below.
    request.mListener = this;
    int32_t index = 0;
    // A null key takes the application's common continue text instead of looking one up in the
    // section; the escape offer uses this.
    for (const char* key : theButtonKeys)
        if (index < 3)
            request.mButtons[index++].mText =
                key != nullptr ? App->GetText(theSection, "button", key) : App->mContinueText;
    index = 0;
    for (int32_t signal : theSignals)
        if (index < 3)
            request.mButtons[index++].mSignal = signal;
    index = 0;
    for (const char* tooltip : theTooltips)
        if (index < 3)
            request.mButtons[index++].mTooltip = tooltip != nullptr ? tooltip : "";
    // A negative sound id opens the box silently.
    if (theSound >= 0)
        PlayResourceSound(theSound);
    App->OpenDialog(DIALOG_MESSAGE_BOX, request);
}

// [SECTION] Update, second half

void wGameScreen::UpdateSecondHalf()
{
    // This runs again while the end dialog is open, so the flag keeps a second level end or game
    // over from being handled. ContinueAfterLevel and TryAgain clear it.
    if (mDisplayingLevelEndDialog)
        return;
    // The decision is only put off: each update asks again, and the level ends on the first one
    // that finds nothing left in flight.
    if (WaitingForFlyers())
    {
        mGame->IdleTrainMovement(false);
        return;
    }
    // A laser bolt still flying finishes its work first (it would be lost with the level).
    if (mGame->mLaserBolt != nullptr)
    {
        mGame->IdleTrainMovement(false);
        return;
    }
    // A bonus level cannot be lost: even when it is stuck it goes to LevelEnd, and no key is
    // offered.
    if (mGame->mStuck && mGame->mGameMode != gGame::GAME_BONUS)
        StuckSequence();
    else
        LevelEnd();
}

// One matching child is enough to wait. The glitter wipers are functions, not children, so they
// are asked separately. The word glitter's wiper may be null, but the sun's must exist whenever
// this is called.
bool wGameScreen::WaitingForFlyers() const
{
    for (const cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
    {
        switch (child->AssetId)
        {
        case ASSET_SCORE_FLYER:
        case KIND_SCREEN_POOF:
        case ASSET_BONUS_FLYER:
        case ASSET_LETTER_FLYER:
        case ASSET_KEY_FLYER:
            return true;
        default:
            break;
        }
    }
    return mSunGlitterWiper->IsPlaying() || (mWordGlitterWiper != nullptr && mWordGlitterWiper->IsPlaying());
}

// mNoEscapes outranks the count: with three keys left and the give-up command run, this is still
// false and StuckSequence goes straight to GameOver.
bool wGameScreen::EscapeAvailable() const
{
    return !mNoEscapes && mEscapeCount > 0;
}

// Null for every mode but the bonus one, so callers fall back to mGame when they want the game
// whose levels are being counted.
gGame* wGameScreen::OuterGame() const
{
    return mGame->mGameMode == gGame::GAME_BONUS ? mGame->mParentGame : nullptr;
}

// Null for a bonus game, which has no record of its own; RecordHighestLevel then does nothing.
const char* wGameScreen::HighestLevelAttribute() const
{
    switch (mGame->mGameMode)
    {
    case gGame::GAME_CLASSIC:
        return "HighestClassicLevel";
    case gGame::GAME_ACTION:
        return "HighestActionLevel";
    case gGame::GAME_PUZZLE:
        return "HighestPuzzleLevel";
    default:
        return nullptr;
    }
}

// [SECTION] Stuck and game over

void wGameScreen::StuckSequence()
{
    // Leaves the stuck board in view first. The delay drops by one per call, so with 300 set, 300
    // calls only count down and the next one goes on to the key offer or the game over.
    if (mStuckViewDelay > 0)
    {
        mGame->IdleTrainMovement(false);
        --mStuckViewDelay;
        return;
    }
    if (EscapeAvailable())
    {
        if (mStuckState == STUCK_IDLE)
        {
            // The state stays idle until the player answers, so this is reached on every update
            // meanwhile; the check keeps a second box from being opened over the first.
            if (App->GetDialog(DIALOG_ID_ESCAPE_OFFER) == nullptr)
            {
                App->LogEvent("StuckEscape");
                OpenBox(DIALOG_ID_ESCAPE_OFFER, "StuckKeyScreen", "body", {nullptr}, {SIGNAL_USE_ESCAPE}, {},
                        -1);
                SetBlocked(false);
            }
        }
        else if (mStuckState == STUCK_ESCAPE_CONFIRMED)
        {
            // The confirmed key is used here, in the update, and not in OnSignal, which only sets
            // the state. The screen and the game each have their own part to do, and going back to
            // idle lets a later stuck board make a new offer.
            UseEscape();
            mGame->UseEscape();
            mStuckState = STUCK_IDLE;
        }
        return;
    }
    GameOver();
}

void wGameScreen::GameOver()
{
    // LevelIndex counts from 0 and the recorded level from 1: index 4 is logged and listed as
    // level 5.
    int32_t level = mGame->LevelIndex() + 1;
    mGame->ClearBoard();
    mDisplayingLevelEndDialog = true;
    // The result is recorded only once. If the game is already marked as over, this skips the
    // highscore and the log and just opens the box again.
    if (!mGame->mGameOver)
    {
        mGame->mGameOver = true;
        // The level was lost, so it counts as reached itself but does not open the next one.
        RecordHighestLevel(false);
        if (mGame->mGameMode != gGame::GAME_PUZZLE)
        {
            // The type is kept in the game because OpenGameOverBox picks its text by it.
            mGame->mHighscoreType = App->AddHighscore(mGame->TotalScore(), level);
            LogNumbers(App, "GameOver",
                       {{"LevelNr", level},
                        {"Score", mGame->TotalScore()},
                        {"GameTime", mGame->TotalTime()},
                        {"HighscoreType", mGame->mHighscoreType},
                        {"GeneratedBonuses", mGame->mBonusesGiven},
                        {"ExecutedBonuses", mGame->mBonusesCollected}});
        }
        // The ended game leaves nothing to continue; the file keeps the result.
        mGame->DeleteSavedState(App->mCurrentPlayer);
        App->SavePlayers();
    }
    OpenGameOverBox();
}

void wGameScreen::OpenGameOverBox()
{
    // A puzzle has no highscore, so its box has neither the highscores button nor a score line.
    if (mGame->mGameMode == gGame::GAME_PUZZLE)
    {
        OpenBox(DIALOG_ID_GAME_OVER, "GameOverScreen", "puzzlestuck", {"menu", "tryagain"},
                {SIGNAL_TO_MENU, SIGNAL_TRY_AGAIN}, {"menu", "tryagain"}, SOUND_GAME_STUCK_ID);
        return;
    }
    static const char* const BODIES[] = {"stuck", "stucktopper", "stuckhighest"};
    // A saved game is outside input: an unknown highscore type shows the plain text.
    int32_t type = mGame->mHighscoreType;
    // Type 2 shows "stuckhighest"; a type such as -1 or 7 falls outside the table and shows
    // "stuck".
    const char* body = type >= 0 && type <= 2 ? BODIES[type] : BODIES[0];
    // The score the game ended with, as the highscores list will show it.
    const vpwString scoreLine =
        App->CountText(App->GetText("GameOverScreen", "label", "finalscore"), mGame->TotalScore());
    OpenBox(DIALOG_ID_GAME_OVER, "GameOverScreen", body, {"menu", "highscores", "tryagain"},
            {SIGNAL_TO_MENU, SIGNAL_SHOW_HIGHSCORES, SIGNAL_TRY_AGAIN}, {"menu", "highscores", "tryagain"},
            SOUND_GAME_STUCK_ID, scoreLine);
}

// [SECTION] Level end

void wGameScreen::LevelEnd()
{
    // The developer command can force completion; otherwise the game is complete only when no
    // level follows.
    bool complete = mCompleteAfterLevel;
    gGame* outer = OuterGame();
    // A bonus level is judged by the level list of the game it interrupts, not by its own.
    gGame* levelGame = outer != nullptr ? outer : mGame;
    // With a bonus level still to come, the last-level check is postponed. If the bonus was earned
    // on the last level, complete stays false now, and the check succeeds when the bonus level
    // ends, because outer is set then.
    bool checkLast = outer != nullptr || !mBonusLevelNext;
    if (checkLast && (levelGame->mCurrentLevel == nullptr ||
                      levelGame->Levels().Next(levelGame->mCurrentLevel) == nullptr))
        complete = true;
    // Must know whether the game is complete: after the last level there is no next one to record
    // as reached.
    RecordHighestLevel(!complete);

    mDisplayingLevelEndDialog = true;
    mGame->ClearBoard();
    if (complete)
    {
        gGame* record = levelGame;
        // Keeps the bonus below from being added twice and the score from being listed twice for
        // the same game.
        if (!record->mGameOver)
        {
            record->mGameOver = true;
            if (record->mGameMode != gGame::GAME_PUZZLE)
            {
                // No statistics dialog follows a completed game, so its bonus is paid here, before
                // the score goes to the highscores. At level index 3 the factor is 2 * 3 + 1 = 7,
                // doubled to 14 in action mode; 4 coins then add 4 * 14 * 25 = 1400.
                int32_t multiplier = 2 * std::max(0, levelGame->LevelIndex()) + 1;
                if (levelGame->mGameMode == gGame::GAME_ACTION)
                    multiplier *= 2;
                // The level and the counts come from the game just played, but the points go to
                // record: what was collected in a bonus level counts for the outer game.
                const gLevelData* level = mGame->mCurrentLevel;
                if (level != nullptr && level->mCoinBonus)
                    record->mGameScore += mGame->mStatsCoinCount * multiplier * 25;
                if (level != nullptr && level->mJewelBonus)
                    record->mGameScore += mGame->mStatsJewelCount * multiplier * 50;
                // Level -1 marks a completed game in the highscore list.
                record->mHighscoreType = App->AddHighscore(record->TotalScore(), -1);
                LogNumbers(App, "GameComplete",
                           {{"Score", record->TotalScore()},
                            {"GameTime", record->TotalTime()},
                            {"HighscoreType", record->mHighscoreType},
                            {"GeneratedBonuses", record->mBonusesGiven},
                            {"ExecutedBonuses", record->mBonusesCollected}});
            }
            // After a bonus level these are two different games and both saved states must go;
            // otherwise record and mGame are the same object.
            record->DeleteSavedState(App->mCurrentPlayer);
            mGame->DeleteSavedState(App->mCurrentPlayer);
        }
        App->SavePlayers();
        OpenGameCompleteBox(record);
        return;
    }

    if (mGame->mGameMode == gGame::GAME_BONUS)
    {
        LogNumbers(App, "BonusLevelComplete",
                   {{"Score", mGame->mLevelScore}, {"GameTime", mGame->mGameTime}});
        App->SavePlayers();
        OpenLevelStatsBox(true);
        return;
    }
    LogNumbers(App, "LevelComplete", {{"Score", mGame->mLevelScore}, {"GameTime", mGame->mGameTime}});
    App->SavePlayers();
    // Puzzles get a plain message box instead of the statistics. Its menu button sends
    // SIGNAL_ASK_MENU, which goes on to the application and does not pass through LeaveToMenu, so
    // the saved game is not deleted here.
    if (mGame->mGameMode == gGame::GAME_PUZZLE)
    {
        OpenBox(DIALOG_ID_LEVEL_COMPLETE, "LevelStatsScreen", "puzzlebody", {"continue", "menu"},
                {SIGNAL_LEVEL_CONTINUE, SIGNAL_ASK_MENU}, {"gamenext", "gamemenu"},
                SOUND_GAME_LEVEL_COMPLETE_ID);
        return;
    }
    OpenLevelStatsBox(false);
}

cLevelStats wGameScreen::LevelStats() const
{
    const gGame* outer = OuterGame();
    const gGame* levelGame = outer != nullptr ? outer : mGame;
    const gLevelData* level = mGame->mCurrentLevel;
    cLevelStats stats;
    stats.BaseScore = mGame->mLevelScore;
    stats.ChainCount = mGame->mStatsChainCount;
    stats.LongestChain = mGame->mStatsLongestChain;
    stats.ComboCount = mGame->mStatsComboCount;
    stats.CoinRow = level != nullptr && level->mCoinBonus;
    stats.JewelRow = level != nullptr && level->mJewelBonus;
    stats.CoinCount = mGame->mStatsCoinCount;
    stats.JewelCount = mGame->mStatsJewelCount;
    // The factor follows the outer game's level and mode, while the counts above belong to the
    // level just played. An index below 0 is treated as 0.
    stats.Multiplier = cLevelStats::LevelMultiplier(std::max(0, levelGame->LevelIndex()),
                                                    levelGame->mGameMode == gGame::GAME_ACTION);
    stats.SunFull = SunFull();
    stats.GotExtraEscape = mGotAnExtraEscape;
    stats.BonusLevelNext = mBonusLevelNext;
    // Continue pays the bonus into the game's score; the heads-up display
    // shows it at its next refresh.
    gGame* game = mGame;
    // Captures the game's pointer and not the screen, so the game must still exist when the dialog
    // calls this.
    stats.AddBonus = [game](int32_t theBonus)
    {
        game->mGameScore += theBonus;
        game->mScoreHasBeenDisplayed = false;
    };
    return stats;
}

void wGameScreen::OpenLevelStatsBox(bool theBonusLevel)
{
    wLevelStatsDialog* dialog = theBonusLevel ? new wBonusLevelStatsDialog(App, LevelStats(), this)
                                              : new wLevelStatsDialog(App, LevelStats(), this);
    // Set before the dialog is shown, so that it has the sound when it appears.
    dialog->AppearSound = ThemedSound(SOUND_GAME_LEVEL_COMPLETE_ID);
    App->ShowDialog(dialog);
}

void wGameScreen::OpenGameCompleteBox(gGame* theRecord)
{
    bool puzzle = theRecord->mGameMode == gGame::GAME_PUZZLE;
    // Puzzles are not entered in the highscores, so their type is fixed at 0.
    int32_t type = puzzle ? 0 : theRecord->mHighscoreType;
    VPW_ASSERT_TEXT(type >= 0 && type <= 2, "false");
    // A classic game ends on the page that offers the other modes, where
    // that dialog is registered; otherwise on the hopping flowers.
    if (theRecord->mGameMode == gGame::GAME_CLASSIC)
    {
        cDialogRequest request;
        request.mHighscoreType = std::clamp(type, 0, 2);
        request.mListener = this;
        if (App->OpenDialog(DIALOG_CLASSIC_GAME_COMPLETE, request) != nullptr)
            return;
    }
    // Reached by the other modes, and by a classic game whose own dialog did not open. A puzzle
    // passes -1 in place of a score.
    App->ShowDialog(new wGameCompleteDialog(App, std::clamp(type, 0, 2), puzzle, this,
                                            puzzle ? -1 : theRecord->TotalScore()));
}

void wGameScreen::RecordHighestLevel(bool theNextLevel)
{
    const char* attribute = HighestLevelAttribute();
    vpwXMLEntity* player = App->mCurrentPlayer;
    if (attribute == nullptr || player == nullptr)
        return;
    // Index 3 is level 4, so the target is 4 after a lost level and 5 after a finished one. The
    // stored value only ever rises: a stored 7 stays when an earlier level is replayed.
    int32_t target = mGame->LevelIndex() + 1 + (theNextLevel ? 1 : 0);
    if (cPlayerData::ReadInt(player, attribute) < target)
        player->SetAttribute(attribute, target);
}

// [SECTION] Signals

int32_t wGameScreen::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_ASK_MENU:
        return App->OnSignal(theSignal, theData);
    case SIGNAL_TO_MENU:
        LeaveToMenu();
        return 0;
    case SIGNAL_ASSET_DESTROYED:
        // theData carries the destroyed asset's address. Only rainbow sparkles are counted, and
        // the count never drops below 0; the base class still gets the signal for every asset.
        if (reinterpret_cast<cAsset*>(theData)->AssetId == KIND_RAINBOW_SPARKLE && mNumberOfGlitters > 0)
            --mNumberOfGlitters;
        return wScreen::OnSignal(theSignal, theData);
    case SIGNAL_LEVEL_CONTINUE:
        ContinueAfterLevel();
        return 0;
    case SIGNAL_LOCK_BAR_GLOW:
        if (mGame->mCurrentLevel != nullptr && mGame->mCurrentLevel->mLockSoundWarning)
            PlayResourceSound(SOUND_GAME_LOCK_WARNING_ID);
        return 0;
    case SIGNAL_SHOW_HIGHSCORES:
        App->OpenDialog(DIALOG_HIGHSCORES, cDialogRequest());
        return 0;
    case SIGNAL_TRY_AGAIN:
        TryAgain();
        return 0;
    case SIGNAL_RESTART:
        Restart();
        return 0;
    case SIGNAL_USE_ESCAPE:
        // Only notes the answer; StuckSequence uses the key at its next run.
        mStuckState = STUCK_ESCAPE_CONFIRMED;
        return 0;
    default:
        return wScreen::OnSignal(theSignal, theData);
    }
}

void wGameScreen::LeaveToMenu()
{
    // The saved game is deleted and the file written before the application is told to leave, so
    // the menu finds no game to continue.
    mGame->DeleteSavedState(App->mCurrentPlayer);
    App->SavePlayers();
    App->OnSignal(SIGNAL_TO_MENU, reinterpret_cast<intptr_t>(this));
}

void wGameScreen::ContinueAfterLevel()
{
    mGotAnExtraEscape = false;
    mDisplayingLevelEndDialog = false;
    if (mGame->mGameMode == gGame::GAME_BONUS)
    {
        // Back to the game the bonus level came from, restored from its save.
        SaveInto(App->mCurrentPlayer);
        if (gGame* outer = OuterGame())
        {
            // The flags are set on the outer game before the screen changes, because the screen
            // opened next works with that game: it is to be restored and then moved on to its next
            // level.
            outer->mRestoreRequested = true;
            outer->mNextLevelAfterRestore = true;
        }
        // mGame is the bonus game here, so the application's mode tells which of the two markers
        // to clear.
        App->mCurrentPlayer->SetAttribute(App->mGameMode == cPlayerData::MODE_CLASSIC ? "InClassicBonusLevel"
                                                                                      : "InActionBonusLevel",
                                          false);
        App->SavePlayers();
        App->ChangeScreen(GameApp::SCREEN_GAME, App->mGameTheme);
        return;
    }
    if (mBonusLevelNext)
    {
        // Cleared before SaveInto because it is one of the screen's saved fields; left set, it
        // would come back with the restored game and call for the same bonus level again.
        mBonusLevelNext = false;
        // Restart sets mSkipRestore on a game begun anew. The first bonus level after that uses
        // the flag up instead of requesting a restore; later ones request it.
        if (mGame->mSkipRestore)
            mGame->mSkipRestore = false;
        else
            mGame->mRestoreRequested = true;
        for (gWordLetter* letter : mWordLetters)
            letter->SetState(gWordLetter::STATE_EMPTY);
        // The game stays on the level just completed while the bonus level
        // runs (its factor scores the bonus level, and the bonus level's end
        // completes the game when that level was the last); it goes on at its
        // next level when it comes back.
        SaveInto(App->mCurrentPlayer);
        App->SavePlayers();
        App->ChangeScreen(GameApp::SCREEN_BONUS_GAME, THEME_BONUS);
        return;
    }
    // Without a bonus level the game goes on in the same screen.
    mGame->NextLevel();
}

void wGameScreen::TryAgain()
{
    // A game completed at the end of a bonus level is tried again in the
    // game the bonus level belongs to.
    const gGame* record = OuterGame() != nullptr ? OuterGame() : mGame;
    VPW_ASSERT_TEXT(record->mGameMode == gGame::GAME_CLASSIC || record->mGameMode == gGame::GAME_ACTION ||
                        record->mGameMode == gGame::GAME_PUZZLE,
                    "false");
    int32_t level = record->LevelIndex() + 1;
    int32_t highest = App->HighestLevel(record->mGameMode, record->Levels().Count());
    mDisplayingLevelEndDialog = false;
    // A choice is offered only when more than level 1 has been reached. If it is not, or the
    // dialog does not open, the game restarts at level 1; either way a restart passes through
    // SIGNAL_RESTART.
    if (highest > 1)
    {
        cDialogRequest request;
        request.mCurrentLevel = std::max(1, level);
        request.mHighestLevel = highest;
        request.mHeaderKey = "againheader";
        request.mBodyKey = "againbody";
        request.mAcceptSignal = SIGNAL_RESTART;
        request.mDiscardSignal = SIGNAL_TO_MENU;
        request.mListener = this;
        if (App->OpenDialog(DIALOG_LEVEL_CHOICE, request) != nullptr)
            return;
    }
    App->mStartLevel = 1;
    OnSignal(SIGNAL_RESTART, 0);
}

void wGameScreen::Restart()
{
    mLevelCompletionStep = 0;
    SetEscapeCount(0);
    mGame->mChosenStartLevel = std::max(1, App->mStartLevel);
    vpwXMLEntity* player = App->mCurrentPlayer;
    // Trying again from a bonus level restarts the outer game. Its saved state is deleted and
    // mSkipRestore set before the screen changes, so that the game screen begins afresh instead of
    // continuing the old game.
    if (mGame->mGameMode == gGame::GAME_BONUS)
    {
        gGame* outer = OuterGame();
        mGame->ClearAndRestart();
        if (outer != nullptr)
        {
            outer->ClearAndReset();
            outer->mSkipRestore = true;
            outer->DeleteSavedState(player);
        }
        App->ChangeScreen(GameApp::SCREEN_GAME, App->mGameTheme);
        return;
    }
    // A puzzle needs none of the steps below, which concern word letters and bonus levels.
    if (mGame->mGameMode == gGame::GAME_PUZZLE)
    {
        mGame->ClearAndRestart();
        return;
    }
    for (gWordLetter* letter : mWordLetters)
        letter->SetState(gWordLetter::STATE_EMPTY);
    mBonusLevelNext = false;
    // A bonus game left from the previous run is reset as well, so nothing of it carries over into
    // the new game.
    if (mGame->mBonusLevelGame != nullptr)
        mGame->mBonusLevelGame->ClearAndReset();
    mGame->DeleteSavedState(player);
    mGame->ClearAndRestart();
    mGame->mSkipRestore = true;
}

// [SECTION] Developer commands

void wGameScreen::RunCheat(int32_t theNumber)
{
    switch (theNumber)
    {
    case 1:
        mGame->MakeAllJokers();
        break;
    case 2:
        AddEscapes(MAX_ESCAPES, true, false);
        mFreeEscapes = true;
        PlayResourceSound(SOUND_GAME_KEY_ID);
        break;
    case 3:
        mGame->AddScoreBonus();
        break;
    case 4:
        // Read by LevelEnd: the next level finished counts as the last one, whatever levels
        // follow.
        mCompleteAfterLevel = true;
        mGame->MakeAllJokers();
        break;
    case 5:
        // Set before giving up, so that the stuck board leads to the game over even when keys are
        // left. The automatic player ends its games with this command.
        mNoEscapes = true;
        if (mGame->mPlaying)
            mGame->GiveUp();
        break;
    case 7:
        // Runs over a copy of the list, so the loop stays valid whatever CollectLetter does to
        // mWordLetters.
        for (gWordLetter* letter : std::vector<gWordLetter*>(mWordLetters))
            CollectLetter(letter);
        break;
    default:
        break;
    }
}

} // namespace Rada
