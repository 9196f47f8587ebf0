#include "screens/cAutoPlayer.h"

#include "app/GameApp.h"
#include "core/ButtonIds.h"
#include "core/SignalIds.h"
#include "dialogs/wDialog.h"
#include "dialogs/wMessageBox.h"
#include "objects/gBall.h"
#include "objects/gGame.h"
#include "objects/gMoveFinder.h"
#include "objects/gTrain.h"
#include "screens/wGameScreen.h"
#include "screens/wTitleScreen.h"
#include "widgets/ButtonWidget.h"
#include "widgets/WidgetManager.h"
#include "widgets/wDialogButton.h"

#include <cmath>
#include <cstring>

namespace Rada
{

namespace
{
// How close the hand must be to a flower's centre to take it.
constexpr int32_t AIM_TOLERANCE = 6;

// The signals that keep a game going, best first: use the escape key,
// continue after a level, accept a level choice, try again after a game
// over, continue a saved game, resume after a pause, leave the level choice.
constexpr int32_t PREFERRED_SIGNALS[] = {
    SIGNAL_USE_ESCAPE,       SIGNAL_LEVEL_CONTINUE,  SIGNAL_RESTART,         SIGNAL_TRY_AGAIN,
    SIGNAL_CONTINUE_CLASSIC, SIGNAL_CONTINUE_ACTION, SIGNAL_CONTINUE_PUZZLE, SIGNAL_RESUME,
    SIGNAL_NEW_CLASSIC,      SIGNAL_NEW_ACTION,      SIGNAL_NEW_PUZZLE};
} // namespace

cAutoPlayer::cAutoPlayer(GameApp* theApp, int32_t theMode)
    : mApp(theApp), mMode(theMode),
      mHand([theApp](const InputEvent& theEvent) { theApp->InjectInput(theEvent); })
{
}

int32_t cAutoPlayer::ModeOf(const char* theName)
{
    if (std::strcmp(theName, "classic") == 0)
        return gGame::GAME_CLASSIC;
    if (std::strcmp(theName, "action") == 0)
        return gGame::GAME_ACTION;
    if (std::strcmp(theName, "puzzle") == 0)
        return gGame::GAME_PUZZLE;
    return 0;
}

WidgetManager* cAutoPlayer::Manager() const
{
    return mApp->mWidgetManager.get();
}

wDialog* cAutoPlayer::FrontDialog() const
{
    const std::vector<Widget*>& widgets = Manager()->Widgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if (wDialog* dialog = dynamic_cast<wDialog*>(*it))
            return dialog;
    return nullptr;
}

wGameScreen* cAutoPlayer::GameScreen() const
{
    for (Widget* widget : Manager()->Widgets())
        if (wGameScreen* screen = dynamic_cast<wGameScreen*>(widget))
            return screen;
    return nullptr;
}

ButtonWidget* cAutoPlayer::FindButton(int32_t theId) const
{
    for (Widget* widget : Manager()->Widgets())
        if (ButtonWidget* button = dynamic_cast<ButtonWidget*>(widget))
            if (button->Id == theId && button->Visible && !button->Disabled)
                return button;
    return nullptr;
}

void cAutoPlayer::ClickWidget(Widget* theWidget)
{
    mHand.Click(theWidget->X + theWidget->Width / 2, theWidget->Y + theWidget->Height / 2);
}

void cAutoPlayer::Update()
{
    mHand.Update();
    if (!mHand.IsIdle())
        return;
    // Nothing to do while the screens change.
    if (!mApp->mActions.IsEmpty())
    {
        AbandonMove();
        return;
    }
    if (wDialog* dialog = FrontDialog())
    {
        AbandonMove();
        AnswerDialog(dialog);
        return;
    }
    mDialog = nullptr;
    if (wGameScreen* screen = GameScreen())
    {
        PlayOnGameScreen(screen);
        return;
    }
    // Title and menu: the buttons appear when they may be clicked.
    int32_t flower = mMode == gGame::GAME_ACTION   ? BUTTON_ACTION_GAME
                     : mMode == gGame::GAME_PUZZLE ? BUTTON_PUZZLE_GAME
                                                   : BUTTON_CLASSIC_GAME;
    ButtonWidget* next = FindButton(wTitleScreen::BUTTON_CONTINUE);
    if (next == nullptr)
        next = FindButton(flower);
    if (next != nullptr && ++mIdleUpdates > READ_UPDATES)
    {
        mIdleUpdates = 0;
        ClickWidget(next);
    }
}

// [SECTION] Dialogs

void cAutoPlayer::AnswerDialog(wDialog* theDialog)
{
    if (theDialog != mDialog)
    {
        mDialog = theDialog;
        mDialogUpdates = 0;
    }
    // Read it first, as a person would (and its buttons arrive with its frame).
    if (++mDialogUpdates < READ_UPDATES || !theDialog->AppearanceFinished())
        return;

    Widget* choice = nullptr;
    int32_t choiceSignal = 0;
    if (wMessageBox* box = dynamic_cast<wMessageBox*>(theDialog))
    {
        for (int32_t signal : PREFERRED_SIGNALS)
            for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS && choice == nullptr; ++i)
                if (box->Button(i) != nullptr && box->ButtonSignal(i) == signal)
                {
                    choice = box->Button(i);
                    choiceSignal = signal;
                }
        for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS && choice == nullptr; ++i)
            choice = box->Button(i);
    }
    // Any other dialog: its first visible button.
    for (cAsset* child = theDialog->Children.First(); child != nullptr && choice == nullptr;
         child = theDialog->Children.Next(child))
        if (ButtonWidget* button = dynamic_cast<ButtonWidget*>(child);
            button != nullptr && button->Manager != nullptr && button->Visible)
            choice = button;
    if (choice != nullptr && choice->Manager != nullptr)
    {
        ClickWidget(choice);
        mDialogUpdates = 0;
        CountLevels(choiceSignal);
    }
}

void cAutoPlayer::CountLevels(int32_t theSignal)
{
    if (theSignal == SIGNAL_LEVEL_CONTINUE)
        ++mLevelsFinished;
    // A new game (after a game over, or from the menu) starts the count again.
    for (int32_t newGame : {SIGNAL_TRY_AGAIN, SIGNAL_NEW_CLASSIC, SIGNAL_NEW_ACTION, SIGNAL_NEW_PUZZLE})
        if (theSignal == newGame)
        {
            mLevelsFinished = 0;
            mGaveUp = false;
        }
}

bool cAutoPlayer::LettingGo() const
{
    return mLevelsPerGame > 0 && mLevelsFinished >= mLevelsPerGame && mMode != gGame::GAME_PUZZLE;
}

void cAutoPlayer::GiveUp()
{
    // A board only ends stuck with no escape key left, which a good player
    // hardly ever meets; the give-up cheat word takes the keys and ends it.
    const vpwString& word = mApp->mCheatWords[GIVE_UP_CHEAT - 1];
    for (int32_t i = 0; i < word.Length(); ++i)
        mHand.Type(word.Text()[i]);
    mHand.Type('\r');
    mGaveUp = true;
}

// [SECTION] Playing

bool cAutoPlayer::IsOnBoard(const gBall* theBall, wGameScreen* theScreen) const
{
    // Found by its address before anything of it is read: a flower that has
    // left the board may already be deleted.
    gGame* game = theScreen->GetGame();
    for (gTrain* train = game->mTrains.First(); train != nullptr; train = game->mTrains.Next(train))
        for (gBall* ball = train->Balls.First(); ball != nullptr; ball = train->Balls.Next(ball))
            if (ball == theBall)
                return true;
    return false;
}

bool cAutoPlayer::IsUsable(const gBall* theBall, wGameScreen* theScreen) const
{
    return theBall != nullptr && IsOnBoard(theBall, theScreen) && !theBall->IsBusy();
}

void cAutoPlayer::Centre(const gBall* theBall, int32_t& theX, int32_t& theY)
{
    const Widget* body = theBall;
    theX = body->X + body->Width / 2;
    theY = body->Y + body->Height / 2;
}

void cAutoPlayer::AbandonMove()
{
    if (mState == MoveState::Reaching || mState == MoveState::Dragging)
        mHand.Cancel();
    mState = MoveState::Idle;
    mFrom = mTo = nullptr;
}

void cAutoPlayer::PlayOnGameScreen(wGameScreen* theScreen)
{
    gGame* game = theScreen->GetGame();
    bool playable = game != nullptr && game->mPlaying && !game->mPaused && !mApp->IsBusy(nullptr) &&
                    !theScreen->IsBlocked();
    if (playable && LettingGo())
    {
        AbandonMove();
        if (!mGaveUp)
            GiveUp();
        return;
    }
    if (!playable)
    {
        AbandonMove();
        return;
    }
    ++mStateUpdates;
    switch (mState)
    {
    case MoveState::Idle:
    {
        gBall* from = nullptr;
        gBall* to = nullptr;
        if (mSearchWait > 0)
        {
            --mSearchWait;
            return;
        }
        if (game->AnyBusy())
            return;
        if (!gMoveFinder::FindMove(*game, from, to))
        {
            mSearchWait = SEARCH_AGAIN_UPDATES;
            return;
        }
        mFrom = from;
        mTo = to;
        mState = MoveState::Reaching;
        mStateUpdates = 0;
        [[fallthrough]];
    }
    case MoveState::Reaching:
    {
        if (!IsUsable(mFrom, theScreen) || !IsUsable(mTo, theScreen) || mStateUpdates > MOVE_TIMEOUT_UPDATES)
        {
            AbandonMove();
            return;
        }
        int32_t x = 0;
        int32_t y = 0;
        Centre(mFrom, x, y);
        if (std::abs(x - mHand.X()) > AIM_TOLERANCE || std::abs(y - mHand.Y()) > AIM_TOLERANCE)
        {
            // The flowers drift: aim again where the flower is now.
            mHand.MoveTo(x, y);
            return;
        }
        // Arrived: the board may have changed on the way; take the move only if it still stands.
        gBall* from = nullptr;
        gBall* to = nullptr;
        if (!gMoveFinder::FindMove(*game, from, to) || from != mFrom || to != mTo)
        {
            mState = MoveState::Idle;
            return;
        }
        mHand.Wait(4);
        mHand.Press();
        mHand.Wait(4);
        mState = MoveState::Dragging;
        mOnTargetUpdates = 0;
        return;
    }
    case MoveState::Dragging:
    {
        if (!IsOnBoard(mFrom, theScreen) || !IsUsable(mTo, theScreen) ||
            mStateUpdates > MOVE_TIMEOUT_UPDATES || mFrom->Swapping || mTo->Swapping)
        {
            // The swap has begun (or cannot happen): let go.
            mHand.Release();
            ++mMovesMade;
            mState = MoveState::Resting;
            mStateUpdates = 0;
            return;
        }
        int32_t x = 0;
        int32_t y = 0;
        Centre(mTo, x, y);
        if (std::abs(x - mHand.X()) > AIM_TOLERANCE || std::abs(y - mHand.Y()) > AIM_TOLERANCE)
        {
            mHand.MoveTo(x, y);
            mOnTargetUpdates = 0;
        }
        else if (++mOnTargetUpdates > REFUSED_UPDATES)
        {
            // On the neighbour and still no swap: the board refused it.
            mHand.Release();
            mState = MoveState::Resting;
            mStateUpdates = 0;
        }
        return;
    }
    case MoveState::Resting:
        if (mStateUpdates >= REST_UPDATES)
        {
            mState = MoveState::Idle;
            mFrom = mTo = nullptr;
        }
        return;
    }
}

} // namespace Rada
