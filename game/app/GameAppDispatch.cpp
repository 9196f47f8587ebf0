// GameApp, buttons and signals: the tables of button ids and signal ids that
// every screen and dialog reports to, continuing and starting games, and the
// cheat words typed on the game screen.
#include "app/GameApp.h"

#include "app/cDialogAnswers.h"
#include "app/cGameControl.h"
#include "app/wGameScreenControl.h"
#include "app/wScreenInterface.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cTooltipRegistry.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

namespace
{
// The name of each mode's game (its element in players.xml) and its signals.
struct ModeInfo
{
    // This name is the key for HasSavedGame, SavedGameTheme and DeleteSavedGame.
    // CreateGameControls gives the same names to the controllers, so the two tables must agree.
    const char* mGame;
    // The Yes button on the saved-game question sends the continue signal. The No button sends the
    // choose signal, which is also used when there is no saved game. The level choice dialog sends
    // the new signal when it is accepted.
    int32_t mContinueSignal, mChooseSignal, mNewSignal;
    const char* mHighestLevel;
    // Null here means the mode has no bonus levels. mBonusGame is then null too, so test this
    // field before using either of them.
    const char* mInBonusLevel;
    const char* mBonusGame;
    const char* mChoiceHeader;
};

// Only classic, action and puzzle have a row. MODE_BONUS has none, because a bonus level is
// reached through the row of the game it belongs to.
const ModeInfo* InfoOf(int32_t theMode)
{
    static const ModeInfo MODES[] = {
        {"ClassicGame", SIGNAL_CONTINUE_CLASSIC, SIGNAL_CHOOSE_CLASSIC, SIGNAL_NEW_CLASSIC,
         "HighestClassicLevel", "InClassicBonusLevel", "ClassicBonus", "classicheader"},
        {"ActionGame", SIGNAL_CONTINUE_ACTION, SIGNAL_CHOOSE_ACTION, SIGNAL_NEW_ACTION, "HighestActionLevel",
         "InActionBonusLevel", "ActionBonus", "actionheader"},
        {"PuzzleGame", SIGNAL_CONTINUE_PUZZLE, SIGNAL_CHOOSE_PUZZLE, SIGNAL_NEW_PUZZLE, "HighestPuzzleLevel",
         nullptr, nullptr, "puzzleheader"},
    };
    VPW_ASSERT_TEXT(theMode >= cPlayerData::MODE_CLASSIC && theMode <= cPlayerData::MODE_PUZZLE, "false");
    // The rows stand in the order of the mode numbers, and the first row belongs to number 1. A
    // new mode must keep that order, or a button would start another mode's game.
    return &MODES[theMode - 1];
}
} // namespace

// [SECTION] Buttons

void GameApp::OnButtonPressed(int32_t)
{
    if (wGameScreenControl* game = CurrentGameScreen())
        game->ForgetBallUnderCursor();
    if (Tooltip() != nullptr)
        Tooltip()->Hide();
}

// Menu buttons act at once. The in-game buttons for menu, pause, help and settings go through
// QueueBlockPauseSignal instead, so the game is stopped before their dialog opens. Ids without a
// case are ignored.
void GameApp::OnButtonClicked(int32_t theId)
{
    switch (theId)
    {
    case BUTTON_SETTINGS:
    {
        cDialogRequest request;
        // The menu has its own pair of settings signals: accepting here may also change the theme,
        // and neither answer resumes a game. The pair used by SIGNAL_OPEN_SETTINGS does the
        // reverse.
        request.mAcceptSignal = SIGNAL_MENU_SETTINGS_OK;
        request.mDiscardSignal = SIGNAL_MENU_SETTINGS_DISCARD;
        OpenDialog(DIALOG_SETTINGS, request);
        break;
    }
    case BUTTON_ACTION_GAME:
        OfferSavedGame(MODE_ACTION);
        break;
    case BUTTON_CLASSIC_GAME:
        OfferSavedGame(MODE_CLASSIC);
        break;
    case BUTTON_PUZZLE_GAME:
        OfferSavedGame(MODE_PUZZLE);
        break;
    case BUTTON_HIGHSCORES:
        OpenDialog(DIALOG_HIGHSCORES, cDialogRequest());
        break;
    case BUTTON_CHANGE_PLAYER:
        OpenDialog(DIALOG_CHANGE_PLAYER, cDialogRequest());
        break;
    case BUTTON_HELP:
    {
        cDialogRequest request;
        request.mSection = "general";
        request.mPage = 1;
        OpenDialog(DIALOG_HELP, request);
        break;
    }
    case BUTTON_QUIT:
    case BUTTON_CLOSE:
        // MayClose returns false when it has put the quit question itself, and the answer then
        // brings SIGNAL_SAVE_AND_QUIT later. Only a true result quits straight from here.
        if (MayClose())
            OnSignal(SIGNAL_SAVE_AND_QUIT, 0);
        break;
    case BUTTON_GAME_MENU:
        QueueBlockPauseSignal(SIGNAL_ASK_MENU);
        break;
    case BUTTON_GAME_PAUSE:
        QueueBlockPauseSignal(SIGNAL_SHOW_PAUSE_BOX);
        break;
    case BUTTON_GAME_UNPAUSE:
        Resume();
        break;
    case BUTTON_GAME_HELP:
        QueueBlockPauseSignal(SIGNAL_OPEN_HELP);
        break;
    case BUTTON_GAME_SETTINGS:
        QueueBlockPauseSignal(SIGNAL_OPEN_SETTINGS);
        break;
    case BUTTON_MINIMIZE:
        MinimizeWindow();
        break;
    case BUTTON_WINDOWED:
        // This button only leaves full screen; the present 3D choice is passed on unchanged.
        SetScreenMode(true, mHardware3D);
        break;
    default:
        break;
    }
}

void GameApp::QueueBlockPauseSignal(int32_t theSignal)
{
    if (CurrentGameScreen() == nullptr)
        return;
    // The block and the pause are queued ahead of the signal, so its handler finds the game
    // already paused. SIGNAL_ASK_MENU depends on this: it offers SIGNAL_RESUME for No only if
    // IsGamePaused is true by then.
    QueueBlock(true);
    QueuePause(true);
    QueueSignal(theSignal);
}

void GameApp::Resume()
{
    // Only a game screen pauses; a resume without one has nothing to undo.
    if (CurrentGameScreen() == nullptr)
        return;
    // Undoes QueueBlockPauseSignal in reverse: the pause ends first, then the block. Every dialog
    // opened over a paused game must lead here when it closes without leaving the game, or the
    // game would stay stopped.
    QueuePause(false);
    QueueBlock(false);
}

// [SECTION] Signals

int32_t GameApp::OnSignal(int32_t theSignal, intptr_t theData)
{
    // theData matters only for the entered name and the two accepted settings signals, where it
    // carries the address of the answer object. The other signals ignore it, so callers pass 0.
    // The result is 0 in every case, even for an unknown signal.
    switch (theSignal)
    {
    case SIGNAL_NAME_ENTERED:
        // The sender must pass a cNameAnswer here, as nothing checks the type behind the cast. A
        // zero becomes a null pointer, which NameEntered ignores.
        NameEntered(reinterpret_cast<cNameAnswer*>(theData));
        break;
    case SIGNAL_SHOW_PAUSE_BOX:
    {
        cDialogRequest request;
        request.mDialogId = DIALOG_ID_PAUSE;
        request.mHeader = GetText("GameScreen", "button", "pause");
        request.mMessage = GetText("Messages", "message", "thegameispaused");
        request.mButtons[0] = {mContinueText, SIGNAL_RESUME, "unpause"};
        request.mListener = this;
        OpenDialog(DIALOG_MESSAGE_BOX, request);
        break;
    }
    case SIGNAL_RESUME:
    case SIGNAL_HELP_CLOSED:
        Resume();
        break;
    case SIGNAL_SAVE_AND_QUIT:
        // The save must come before Shutdown, because it works on the current game screen.
        SaveRunningGame();
        Shutdown();
        break;
    case SIGNAL_MENU_SETTINGS_OK:
        ApplySettings(reinterpret_cast<cSettingsAnswer*>(theData), true);
        break;
    case SIGNAL_MENU_SETTINGS_DISCARD:
        RestoreVolumes();
        break;
    case SIGNAL_ASK_MENU:
        ShowMessageBox(
            DIALOG_ID_ASK_MENU, GetText("GameScreen", "button", "menu"),
            GetText("Messages", "message", "menuareyousure"), mYesText, SIGNAL_SAVE_AND_MENU, mNoText,
            CurrentGameScreen() != nullptr && CurrentGameScreen()->IsGamePaused() ? SIGNAL_RESUME : 0);
        break;
    case SIGNAL_SAVE_AND_MENU:
        SaveRunningGame();
        ChangeScreen(SCREEN_MENU, mPlayerTheme);
        break;
    case SIGNAL_TO_MENU:
        // Goes to the menu without saving, unlike SIGNAL_SAVE_AND_MENU.
        ChangeScreen(SCREEN_MENU, mPlayerTheme);
        break;
    case SIGNAL_OPEN_SETTINGS:
    {
        cDialogRequest request;
        request.mAcceptSignal = SIGNAL_GAME_SETTINGS_OK;
        request.mDiscardSignal = SIGNAL_GAME_SETTINGS_DISCARD;
        OpenDialog(DIALOG_SETTINGS, request);
        break;
    }
    case SIGNAL_GAME_SETTINGS_OK:
        // With false the theme choice is left unread, because a new theme ends in ChangeScreen and
        // would replace the screen of the game in progress.
        ApplySettings(reinterpret_cast<cSettingsAnswer*>(theData), false);
        Resume();
        break;
    case SIGNAL_GAME_SETTINGS_DISCARD:
        RestoreVolumes();
        Resume();
        break;
    case SIGNAL_OPEN_HELP:
    {
        cDialogRequest request;
        request.mSection = "general";
        // Help opened during a puzzle game starts at page 7, and in the other modes at page 1. The
        // menu's help button always starts at page 1.
        request.mPage = mGameMode == MODE_PUZZLE ? 7 : 1;
        // The help dialog opened from the menu sets no such signal. Here the closing must be
        // reported, since it is what ends the pause.
        request.mAcceptSignal = SIGNAL_HELP_CLOSED;
        request.mListener = this;
        OpenDialog(DIALOG_HELP, request);
        break;
    }
    case SIGNAL_CONTINUE_CLASSIC:
        ContinueGame(MODE_CLASSIC);
        break;
    case SIGNAL_CONTINUE_ACTION:
        ContinueGame(MODE_ACTION);
        break;
    case SIGNAL_CONTINUE_PUZZLE:
        ContinueGame(MODE_PUZZLE);
        break;
    case SIGNAL_NEW_CLASSIC:
        NewGame(MODE_CLASSIC);
        break;
    case SIGNAL_NEW_ACTION:
        NewGame(MODE_ACTION);
        break;
    case SIGNAL_NEW_PUZZLE:
        NewGame(MODE_PUZZLE);
        break;
    case SIGNAL_CHOOSE_CLASSIC:
        ChooseLevel(MODE_CLASSIC);
        break;
    case SIGNAL_CHOOSE_ACTION:
        ChooseLevel(MODE_ACTION);
        break;
    case SIGNAL_CHOOSE_PUZZLE:
        ChooseLevel(MODE_PUZZLE);
        break;
    case SIGNAL_ASK_QUIT:
        AskQuit();
        break;
    case SIGNAL_GAME_QUIT:
        GameQuit();
        break;
    default:
        break;
    }
    return 0;
}

void GameApp::NameEntered(cNameAnswer* theAnswer)
{
    // A name is taken only while there is no current player, so a second answer to the same
    // question creates nobody.
    if (mCurrentPlayer != nullptr || theAnswer == nullptr)
        return;
    vpwString name = theAnswer->EnteredName();
    name.Trim();
    // A name of blanks alone is empty after Trim. The player is told to enter one, and nothing is
    // created or saved.
    if (name.IsEmpty())
    {
        ShowMessageBox(DIALOG_ID_ENTER_NAME, GetText("NameInputScreen", "label", "enteranametitle"),
                       GetText("NameInputScreen", "label", "enteranamemessage"), mOkText, 0);
        return;
    }
    // Copied before CreatePlayer and SavePlayers run, so the test below sees the state from before
    // this player existed.
    bool firstPlayer = mNoPlayerFile;
    CreatePlayer(name);
    SavePlayers();
    if (firstPlayer)
        ChangeScreen(SCREEN_MENU, mPlayerTheme);
}

void GameApp::ApplySettings(cSettingsAnswer* theAnswer, bool theReadTheme)
{
    if (theAnswer == nullptr)
        return;
    // The dialog answers for full screen while SetScreenMode takes windowed, hence the negation:
    // full screen chosen passes false.
    SetScreenMode(!theAnswer->FullScreenChosen(), theAnswer->Hardware3DChosen());
    // A choice made in the settings is kept at once (and needs no question at the end of the run).
    if (!mRegistryKey.IsEmpty() && !Playback())
    {
        // The member is written, not the answer, so the stored value is the one in force after
        // SetScreenMode. Nothing is stored during playback or without a registry key.
        mSettings.WriteInt("Is3D", mHardware3D ? 1 : 0);
        mSettings.Save();
    }
    // The flowers read the setting as they draw: a game in progress shows the change at once.
    if (theAnswer->SymbolsChosen() != mFlowerSymbols)
    {
        mFlowerSymbols = theAnswer->SymbolsChosen();
        SavePlayers();
        mWidgetManager->MarkAllDirty();
    }
    // The theme is skipped for a call from a running game, and also when the dialog offered no
    // winter choice, as its answer would then mean nothing.
    if (!theReadTheme || !theAnswer->HasWinterChoice())
        return;
    int32_t theme = theAnswer->WinterChosen() ? THEME_WINTER : THEME_SUMMER;
    // The comparison is with the theme now loaded, so accepting the dialog without changing the
    // season does not reload the screen.
    if (theme == mLoadedTheme)
        return;
    mPlayerTheme = theme;
    SavePlayers();
    // Opens the same screen again in the new theme. This comes last, after the choice has been
    // saved.
    ChangeScreen(mCurrentScreen, theme);
}

void GameApp::RestoreVolumes()
{
    // Puts back the volumes held before the settings were discarded.
    SetSfxVolume(mSavedSfxVolume);
    SetMusicVolume(mSavedMusicVolume);
}

void GameApp::SaveRunningGame()
{
    if (wGameScreenControl* game = CurrentGameScreen())
    {
        // SaveGame comes first so that the file SavePlayers writes contains the game as it stands
        // now. Without a game screen neither runs.
        game->SaveGame();
        SavePlayers();
    }
}

void GameApp::AskQuit()
{
    // One quit question at a time: a second close request leaves the open one alone.
    if (GetDialog(DIALOG_ID_QUIT) != nullptr)
        return;
    wGameScreenControl* game = CurrentGameScreen();
    bool running = game != nullptr && !game->IsGameOver();
    // No resumes only a game that is still running with no other dialog open. If the pause box is
    // already up, the count is 1 and No carries 0, so the game stays paused under that box.
    int32_t noSignal = running && DialogCount() == 0 ? SIGNAL_RESUME : 0;
    ShowMessageBox(DIALOG_ID_QUIT, GetText("MenuScreen", "button", "quit"),
                   GetText("Messages", "message", running ? "gamequitareyousure" : "quitareyousure"),
                   mYesText, SIGNAL_SAVE_AND_QUIT, mNoText, noSignal);
}

void GameApp::GameQuit()
{
    if (GetDialog(DIALOG_ID_QUIT) != nullptr)
        return;
    // MayClose sends SIGNAL_GAME_QUIT only from the game screen, and the assertion holds other
    // senders to the same rule.
    wGameScreenControl* theGameScreen = CurrentGameScreen();
    VPW_ASSERT(theGameScreen);
    // A finished game needs no pause, and an open dialog already has the player's attention, so
    // the question is put at once. Otherwise the pause is queued first and SIGNAL_ASK_QUIT leads
    // to AskQuit afterwards.
    if (theGameScreen->IsGameOver() || DialogCount() > 0)
    {
        AskQuit();
        return;
    }
    // A pause (or the question after it) already on its way: one is enough.
    if (!mActions.IsEmpty())
        return;
    QueueBlockPauseSignal(SIGNAL_ASK_QUIT);
}

// [SECTION] Games

void GameApp::OfferSavedGame(int32_t theMode)
{
    const ModeInfo* info = InfoOf(theMode);
    int32_t theme = 0;
    // SavedGameTheme serves here as a test that the saved game can be read; the theme itself is
    // not used. A game that fails is dropped before the next test, which then goes on to the level
    // choice as if nothing had been saved.
    if (HasSavedGame(info->mGame) && !SavedGameTheme(info->mGame, theme))
        DropSavedGame(info->mGame);
    if (!HasSavedGame(info->mGame))
    {
        OnSignal(info->mChooseSignal, 0);
        return;
    }
    ShowMessageBox(DIALOG_ID_CONTINUE_GAME, GetText("ContinueGameScreen", "label", "header"),
                   GetText("ContinueGameScreen", "label", "message"), mYesText, info->mContinueSignal,
                   mNoText, info->mChooseSignal);
}

void GameApp::DropSavedGame(const char* theGame)
{
    // A saved game we cannot use is noted and dropped, never trusted.
    if (vpwXMLEntity* xNote = LogEvent("SavedGameDropped"))
        xNote->SetAttribute("Name", theGame);
    DeleteSavedGame(theGame);
    // Written at once, so the dropped game does not come back from the file at the next start.
    SavePlayers();
}

void GameApp::ContinueGame(int32_t theMode)
{
    const ModeInfo* info = InfoOf(theMode);
    cGameControl* game = mGames[theMode];
    int32_t theme = THEME_SUMMER;
    // The saved game is tested again here because this signal can arrive without OfferSavedGame
    // having run. When it can't be continued, the player gets the level choice instead of an
    // error.
    if (game == nullptr || mCurrentPlayer == nullptr || !SavedGameTheme(info->mGame, theme))
    {
        if (mCurrentPlayer != nullptr && HasSavedGame(info->mGame))
            DropSavedGame(info->mGame);
        ChooseLevel(theMode);
        return;
    }
    game->ClearRestoreRequest();
    mGameMode = theMode;
    mContinued = true;
    mCurrentPlayer->SetAttribute("GameMode", theMode);
    // The normal play of a game is summer or winter; bonus belongs to bonus levels only.
    mGameTheme = theme == THEME_WINTER ? THEME_WINTER : THEME_SUMMER;
    // The two themes differ only inside a bonus level. For a winter game saved in one, mGameTheme
    // is THEME_WINTER for the play afterwards, while the screen opens in the bonus game's saved
    // theme.
    int32_t screenTheme = mGameTheme;
    if (info->mInBonusLevel != nullptr && ReadBool(mCurrentPlayer, info->mInBonusLevel))
    {
        int32_t bonusTheme = THEME_BONUS;
        cGameControl* bonus = mGames[MODE_BONUS];
        if (bonus != nullptr && SavedGameTheme(info->mBonusGame, bonusTheme))
        {
            // Classic and action share one bonus controller, so it must be given the right name
            // and parent before the screen opens.
            bonus->SetGameName(info->mBonusGame);
            bonus->SetParentGame(game);
            screenTheme = bonusTheme;
        }
        else
        {
            // The bonus level it stood in is gone: play on in the game itself.
            mCurrentPlayer->SetAttribute(info->mInBonusLevel, false);
            if (HasSavedGame(info->mBonusGame))
                DropSavedGame(info->mBonusGame);
        }
    }
    ChangeScreen(SCREEN_GAME, screenTheme);
}

void GameApp::NewGame(int32_t theMode)
{
    const ModeInfo* info = InfoOf(theMode);
    cGameControl* game = mGames[theMode];
    if (game == nullptr || mCurrentPlayer == nullptr)
        return;
    game->ClearRestoreRequest();
    // Puzzle games have no bonus levels, so the shared bonus controller is left alone for them.
    if (theMode != MODE_PUZZLE)
    {
        game->SetFirstBonusLevel();
        if (cGameControl* bonus = mGames[MODE_BONUS])
        {
            // The bonus controller may still hold the board and flags of an earlier game, perhaps
            // of the other mode.
            bonus->ClearBoard();
            bonus->ResetStateFlags();
        }
    }
    mGameMode = theMode;
    mContinued = false;
    // A new game takes the player's chosen theme, while a continued one keeps the theme it was
    // saved with.
    mGameTheme = mPlayerTheme;
    mCurrentPlayer->SetAttribute("GameMode", theMode);
    if (info->mInBonusLevel != nullptr)
        mCurrentPlayer->SetAttribute(info->mInBonusLevel, false);
    SavePlayers();
    ChangeScreen(SCREEN_GAME, mPlayerTheme);
}

void GameApp::ChooseLevel(int32_t theMode)
{
    const ModeInfo* info = InfoOf(theMode);
    cGameControl* game = mGames[theMode];
    int32_t highest = HighestLevel(theMode, game != nullptr ? game->LevelCount() : 0);
    // With nothing beyond level 1 reached there is nothing to choose, so the game starts at once.
    // A highest level of 7 opens the dialog instead, with 7 both preselected and the upper limit.
    if (highest <= 1)
    {
        mStartLevel = 1;
        NewGame(theMode);
        return;
    }
    cDialogRequest request;
    request.mCurrentLevel = highest;
    request.mHighestLevel = highest;
    request.mHeaderKey = info->mChoiceHeader;
    request.mBodyKey = "body";
    // Accepting the dialog comes back through OnSignal to NewGame for the same mode.
    request.mAcceptSignal = info->mNewSignal;
    request.mListener = this;
    OpenDialog(DIALOG_LEVEL_CHOICE, request);
}

// [SECTION] Cheat words

void GameApp::TypedChar(char theChar)
{
    // Enter ends a word. The typed text must equal a whole cheat word, as a mere beginning does
    // nothing, and it is cleared whether or not it matched.
    if (theChar == '\r' || theChar == '\n')
    {
        for (int32_t i = 0; i < CHEAT_WORD_COUNT; ++i)
            if (mTypedWord.SameAs(mCheatWords[i]))
            {
                if (wGameScreenControl* game = CurrentGameScreen())
                    game->RunCheat(i + 1);
                break;
            }
        mTypedWord = vpwString();
        return;
    }
    mTypedWord.Append(theChar);
    // The text is kept only while some cheat word begins with it. The letter that breaks the match
    // is dropped as well: if "abc" were the only word, typing "aabc" would clear at the second "a"
    // and again at "b" and "c", so nothing would be found.
    for (const vpwString& word : mCheatWords)
        if (word.Left(mTypedWord.Length()).SameAs(mTypedWord))
            return;
    mTypedWord = vpwString();
}

} // namespace Rada
