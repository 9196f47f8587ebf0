/*
 * Runs a state machine that moves one step per Update and drives the game screen through its
 * interface. Pausing goes through states 0, 1, 2 and ends in 3; resuming goes through 4, 5, 6 and
 * ends in 7. The timed states share one ramp, which is replaced when the next timed state begins.
 * The update that finds a ramp at its end only sets up the next state.
 */
#include "app/cPauseAction.h"

#include "app/GameApp.h"
#include "app/wGameScreenControl.h"
#include "vpwError.h"
#include "vpwMath.h"

namespace Rada
{

namespace
{
int32_t RoundInt(double theValue)
{
    return static_cast<int32_t>(Round(theValue));
}
} // namespace

cPauseAction::cPauseAction(GameApp* theApp, bool thePause) : cAction(theApp), mPause(thePause), mState(0)
{
    if (mPause)
        NewRamp(App->Config().mPauseRainbowFadeTime, cRampFunction::RAMP_DOWN);
    else
    {
        // Resuming has no ramp yet; state 4 makes one once the "ZZZ" has run back.
        Screen()->PlaySunZZZ(false);
        mState = 4;
    }
}

wGameScreenControl* cPauseAction::Screen()
{
    wGameScreenControl* theGameScreen = App->CurrentGameScreen();
    VPW_ASSERT(theGameScreen);
    return theGameScreen;
}

void cPauseAction::NewRamp(int32_t theSteps, int32_t theKind)
{
    // Fewer than 2 steps are raised to 2, so a configured time of 0 still works.
    mRamp = new cRampFunction(App, false, theSteps < 2 ? 2 : theSteps, theKind);
    mRamp->Play();
}

void cPauseAction::Update(tList<cAction>*)
{
    wGameScreenControl* screen = Screen();
    int32_t sunX = 0, sunY = 0, sunHeight = 0;
    screen->GetSun(sunX, sunY, sunHeight);
    switch (mState)
    {
    case 0:
        if (!mRamp->IsAtEnd())
        {
            mRamp->Advance();
            screen->SetPlayfieldAlpha(RoundInt(mRamp->Value() * 255.0));
            break;
        }
        NewRamp(App->Config().mSunDownTime, cRampFunction::RAMP_EASE_DOWN);
        mStartY = sunY;
        // A sun 100 high goes down to 600 - 60 = 540.
        mEndY = RoundInt(600 - sunHeight * 0.6);
        // Resuming is a separate action object, so the screen has to remember the height the sun
        // came from; state 4 reads it back.
        screen->SetSunUnpausedY(mStartY);
        mState = 1;
        break;
    case 1:
        if (!mRamp->IsAtEnd())
        {
            mRamp->Advance();
            double value = mRamp->Value();
            // A value of 1 gives mStartY and 0 gives mEndY: from 100 to 540, a value of 0.5 gives
            // 0.5 * -440 + 540 = 320.
            screen->MoveSun(sunX, RoundInt(value * (mStartY - mEndY) + mEndY));
            screen->SetPauseTint(value);
            break;
        }
        screen->PlaySunZZZ(true);
        mState = 2;
        break;
    case 2:
        if (!screen->StepSunZZZ())
        {
            // The game is paused only now, when the whole animation is over.
            screen->SetGamePaused(true);
            mState = 3;
        }
        break;
    case 4:
        // StepSunZZZ returns true while the "ZZZ" is still running, so the sun starts to rise only
        // afterwards.
        if (screen->StepSunZZZ())
            break;
        screen->HideSunZZZ();
        NewRamp(App->Config().mSunUpTime, cRampFunction::RAMP_EASE_UP);
        mStartY = sunY;
        mEndY = screen->SunUnpausedY();
        mState = 5;
        break;
    case 5:
        if (!mRamp->IsAtEnd())
        {
            mRamp->Advance();
            double value = mRamp->Value();
            // Here the ramp rises, so start and end have changed places against state 1: 0 gives
            // mStartY and 1 gives mEndY.
            screen->MoveSun(sunX, RoundInt(value * (mEndY - mStartY) + mStartY));
            screen->SetPauseTint(value);
            break;
        }
        NewRamp(App->Config().mPauseRainbowFadeTime, cRampFunction::RAMP_UP);
        mState = 6;
        break;
    case 6:
        if (!mRamp->IsAtEnd())
        {
            mRamp->Advance();
            screen->SetPlayfieldAlpha(RoundInt(mRamp->Value() * 255.0));
            break;
        }
        screen->SetGamePaused(false);
        mState = 7;
        break;
    default:
        break;
    }
}

} // namespace Rada
