// cPauseAction: the game screen's pause (or resume) animation, over several
// updates. Pausing fades the playfield out, lowers the sun while the
// scenery takes the pause tint, lets the sun fall asleep ("ZZZ") and then
// pauses the game. Resuming plays the same backwards: the "ZZZ" in reverse,
// the sun rising back to its place, the playfield fading in, the game
// playing again. It works on the current screen, which must be a game
// screen (assertion "theGameScreen").
#pragma once

#include "core/cAction.h"
#include "core/cRampFunction.h"
#include "tPtr.h"

#include <cstdint>

namespace Rada
{

class wGameScreenControl;

class cPauseAction : public cAction
{
public:
    cPauseAction(GameApp* theApp, bool thePause);

    // Pausing is done in state 3, resuming in state 7.
    bool IsDone() override { return mState == (mPause ? 3 : 7); }
    void Update(tList<cAction>* theQueue) override;

    bool mPause;
    int32_t mState;
    tPtr<cRampFunction> mRamp;
    int32_t mStartY = 0;
    int32_t mEndY = 0;

private:
    wGameScreenControl* Screen();
    void NewRamp(int32_t theSteps, int32_t theKind);
};

} // namespace Rada
