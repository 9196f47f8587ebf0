// cAutoPlayer: the computer player of "-autoplay=classic|action|puzzle". It
// plays as a person at the mouse would: it looks at what the screen shows
// (the widgets in the widget manager), and its hand (cAutoHand) sends mouse
// events through the application's normal input path.
//
// On the title screen it clicks to go on; on the menu it clicks the mode's
// flower and continues a saved game when asked; on the game screen it drags
// the flower of the move finder's best swap onto its neighbour, rests a
// little, and looks again; it answers the boxes that stop play (escape
// offer, level end, game over, pause) with the button that keeps the game
// going, so a game over starts a new game. Given a number of levels per game
// (-autoplay-levels=N), it lets go of the mouse once it has finished that
// many levels of a game and gives the game up with the cheat word a player
// could type (classic and action; a puzzle is left to be solved), so that the
// game over, the highscore and the next game get played as well.
//
//     cAutoPlayer player(&app, 1);
//     app.SetUpdateHook([&] { player.Update(); });
//
// Rule: Update runs once per update, before the widgets' update, so the
// events it sends are handled in the same update as a player's would be.
#pragma once

#include "screens/cAutoHand.h"

#include <cstdint>

namespace Rada
{

class ButtonWidget;
class GameApp;
class Widget;
class WidgetManager;
class gBall;
class wDialog;
class wGameScreen;

class cAutoPlayer
{
public:
    // Updates to rest after a move (a person looks at the board) and the most
    // a move may take before the hand gives up on it.
    static constexpr int32_t REST_UPDATES = 25;
    static constexpr int32_t MOVE_TIMEOUT_UPDATES = 400;
    // A dialog's buttons are clicked only after it has stood this long.
    static constexpr int32_t READ_UPDATES = 40;
    // Held on the neighbour this long without a swap, the hand lets go.
    static constexpr int32_t REFUSED_UPDATES = 20;
    // After a search that found no move the player looks again this much later
    // (a puzzle's search is costly; the board changes only slowly meanwhile).
    static constexpr int32_t SEARCH_AGAIN_UPDATES = 50;
    // The cheat (numbered from 1, as the game screen runs them) that gives a game up.
    static constexpr int32_t GIVE_UP_CHEAT = 5;

    // theMode: 1 classic, 2 action, 3 puzzle.
    cAutoPlayer(GameApp* theApp, int32_t theMode);

    void Update();

    // Levels to finish in each game before letting it be lost; 0: play on.
    void SetLevelsPerGame(int32_t theLevels) { mLevelsPerGame = theLevels; }

    int32_t MovesMade() const { return mMovesMade; }
    // Levels finished in the game being played (counted at its level-end box).
    int32_t LevelsFinished() const { return mLevelsFinished; }
    // The mode's number from its name ("classic", "action", "puzzle"); 0 for none.
    static int32_t ModeOf(const char* theName);

private:
    enum class MoveState
    {
        Idle,
        Reaching,
        Dragging,
        Resting,
    };

    WidgetManager* Manager() const;
    // The front-most dialog, or null.
    wDialog* FrontDialog() const;
    wGameScreen* GameScreen() const;
    ButtonWidget* FindButton(int32_t theId) const;

    void AnswerDialog(wDialog* theDialog);
    // Follows the games and levels through the signal of the button it clicked.
    void CountLevels(int32_t theSignal);
    // Whether it has finished its levels of this game and lets it be lost.
    bool LettingGo() const;
    // Types the give-up cheat word on the game screen.
    void GiveUp();
    void ClickWidget(Widget* theWidget);
    void PlayOnGameScreen(wGameScreen* theScreen);
    void AbandonMove();
    bool IsUsable(const gBall* theBall, wGameScreen* theScreen) const;
    bool IsOnBoard(const gBall* theBall, wGameScreen* theScreen) const;
    static void Centre(const gBall* theBall, int32_t& theX, int32_t& theY);

    GameApp* mApp;
    int32_t mMode;
    cAutoHand mHand;
    MoveState mState = MoveState::Idle;
    gBall* mFrom = nullptr;
    gBall* mTo = nullptr;
    int32_t mStateUpdates = 0;
    int32_t mOnTargetUpdates = 0;
    int32_t mMovesMade = 0;
    // The dialog being answered and how long it has stood.
    const wDialog* mDialog = nullptr;
    int32_t mDialogUpdates = 0;
    int32_t mIdleUpdates = 0;
    int32_t mSearchWait = 0;
    int32_t mLevelsPerGame = 0;
    int32_t mLevelsFinished = 0;
    bool mGaveUp = false;
};

} // namespace Rada
