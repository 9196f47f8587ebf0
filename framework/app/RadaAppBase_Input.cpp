// RadaAppBase, input: events from the window, in order: screen-saver mode,
// the idle clock, window events, playback control, debug keys, recording, and
// finally the widgets through DispatchInput, the one road that demo playback
// and the program's own input take too; focus and minimising decide whether
// the application is active (and muted).
#include "app/RadaAppBase.h"

#include "widgets/WidgetManager.h"

namespace Rada
{

namespace
{

// Tells the player's own actions, which restart the idle clock, from window events such as focus
// changes or moves, which do not.
bool IsUserInput(InputKind theKind)
{
    switch (theKind)
    {
    case InputKind::MouseMove:
    case InputKind::MouseDown:
    case InputKind::MouseUp:
    case InputKind::MouseWheel:
    case InputKind::KeyDown:
    case InputKind::KeyUp:
    case InputKind::Char:
        return true;
    default:
        return false;
    }
}

} // namespace

// Enters below HandleEvent, so this input skips the screen-saver, debug-key and recording steps.
// It restarts the idle clock, but an idle pause already in force lasts until the next IdleCheck.
void RadaAppBase::InjectInput(const InputEvent& theEvent)
{
    mLastInputTime = Now();
    DispatchInput(theEvent);
}

void RadaAppBase::HandleEvent(const InputEvent& theEvent)
{
    if (mScreenSaverMode)
    {
        ScreenSaverEvent(theEvent);
        // The event may just have started the shutdown, and then nothing further may act on it.
        // Otherwise it carries on through the normal path below.
        if (mShuttingDown)
            return;
    }
    if (IsUserInput(theEvent.Kind))
    {
        mLastInputTime = Now();
        // Passing the input time itself makes the elapsed time 0, which is below any threshold, so
        // the pause ends now and not at the next check from Draw.
        if (mIdlePaused)
            IdleCheck(mLastInputTime);
    }
    switch (theEvent.Kind)
    {
    case InputKind::Close:
        // The window's close request is recorded and dispatched like input,
        // so that playback asks the same question at the same update.
        if (!mPlayback)
            break;
        // Reached only in playback, where the check further down would drop the real window's
        // close request. A close held in the demo does not pass here but goes through
        // DispatchInput.
        if (MayClose())
            Shutdown();
        return;
    case InputKind::Exposed:
        mWidgetManager->MarkAllDirty();
        mFullRedraw = true;
        return;
    case InputKind::Moved:
        // The preferred position is saved with the settings, so a full-screen position or a move
        // during playback must not replace it.
        if (mWindowed && !mPlayback)
        {
            mPreferredX = theEvent.X;
            mPreferredY = theEvent.Y;
        }
        return;
    case InputKind::ToggleScreenMode:
        if (!mWindowedImpossible && !mFullScreenImpossible && !mPlayback)
            SetScreenMode(!mWindowed);
        return;
    default:
        break;
    }
    if (mPlayback)
    {
        // The demo drives the game; the real input only steers playback.
        if (theEvent.Kind == InputKind::Char)
            PlaybackKey(static_cast<char>(theEvent.Code));
        return;
    }
    // A key that DebugKey takes is neither recorded nor passed to the widgets, so it leaves no
    // trace in a demo.
    if (theEvent.Kind == InputKind::KeyDown && DebugKey(theEvent.Code))
        return;
    // Written before dispatch, so the event carries the update count at which it arrived and is
    // already recorded if handling it shuts the program down.
    if (Recording())
        mRecorder.WriteEvent(mUpdateCount, theEvent);
    DispatchInput(theEvent);
}

void RadaAppBase::DispatchInput(const InputEvent& theEvent)
{
    BeforeDispatch(theEvent);
    WidgetManager& manager = *mWidgetManager;
    switch (theEvent.Kind)
    {
    case InputKind::MouseMove:
        // The window reports one kind of move; whether it is a drag depends on the buttons the
        // widget manager holds as down at that moment.
        if (manager.ButtonsDown() != 0)
            manager.MouseDrag(theEvent.X, theEvent.Y);
        else
            manager.MouseMove(theEvent.X, theEvent.Y);
        break;
    case InputKind::MouseDown:
        manager.MouseDown(theEvent.X, theEvent.Y, theEvent.Code);
        break;
    case InputKind::MouseUp:
        manager.MouseUp(theEvent.X, theEvent.Y, theEvent.Code);
        break;
    case InputKind::MouseWheel:
        manager.MouseWheel(theEvent.Code);
        break;
    case InputKind::MouseExit:
        manager.MouseExit();
        break;
    case InputKind::KeyDown:
        manager.KeyDown(theEvent.Code);
        break;
    case InputKind::KeyUp:
        manager.KeyUp(theEvent.Code);
        break;
    case InputKind::Char:
        manager.KeyChar(static_cast<char>(theEvent.Code));
        break;
    case InputKind::FocusGained:
        // The flag has to be stored before UpdateActiveState, which works out the active state
        // from it and mMinimised.
        mWindowFocus = true;
        UpdateActiveState();
        break;
    case InputKind::FocusLost:
        mWindowFocus = false;
        UpdateActiveState();
        break;
    case InputKind::Minimised:
        // One event kind covers both directions: a nonzero code means minimised, zero means
        // restored.
        SetMinimised(theEvent.Code != 0);
        UpdateActiveState();
        break;
    case InputKind::Close:
        if (MayClose())
            Shutdown();
        break;
    default:
        break;
    }
}

// Acts only when the combined state changes. Minimising a focused window mutes once; the focus
// loss that follows finds the state still inactive and returns, so no second automatic mute is
// made.
void RadaAppBase::UpdateActiveState()
{
    bool active = mWindowFocus && !mMinimised;
    if (active == mActive)
        return;
    // Stored before the callbacks, so a nested call made from one of them sees the new state and
    // returns.
    mActive = active;
    if (active)
    {
        if (mMuteWhenInactive)
            Unmute(true);
        mWidgetManager->FocusGained();
        GotFocus();
    }
    else
    {
        if (mMuteWhenInactive)
            Mute(true);
        mWidgetManager->FocusLost();
        LostFocus();
    }
}

void RadaAppBase::ScreenSaverEvent(const InputEvent& theEvent)
{
    bool close = false;
    switch (theEvent.Kind)
    {
    case InputKind::KeyDown:
    case InputKind::MouseDown:
    case InputKind::FocusLost:
    case InputKind::Close:
        close = true;
        break;
    case InputKind::MouseMove:
        // Moves reported at an unchanged position are ignored. Counting from zero, the first three
        // real moves give 1, 2 and 3 and are tolerated; the fourth gives 4 and asks to close.
        if (theEvent.X != mScreenSaverLastX || theEvent.Y != mScreenSaverLastY)
        {
            mScreenSaverLastX = theEvent.X;
            mScreenSaverLastY = theEvent.Y;
            close = ++mScreenSaverMoves > 3;
        }
        break;
    default:
        break;
    }
    // If MayClose refuses, the move count is kept, so the next real move asks again.
    if (close && MayClose())
        Shutdown();
}

} // namespace Rada
