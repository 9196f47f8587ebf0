// cFunction: a value driven over ticks. It advances one step per tick while
// playing, maps its step to a value by its curve (x = Step / (NSteps - 1) here;
// subclasses bend it), adds the value of an optional modulator function, and
// raises step signals when given steps are reached. Functions are shared
// through tPtr and saved and loaded with their owners.
//
//     tPtr<cFunction> fade = new cRampFunction(app, false, 50, cRampFunction::RAMP_EASE_IN_OUT);
//     each tick: fade->Advance(); alpha = Round(fade->Value() * 255);
#pragma once

#include "core/cAppHandle.h"
#include "core/cFrameSignal.h"
#include "tList.h"
#include "tPtr.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class cGameServices;
class cSignalListener;
class cArchive;

class cFunction : public tPtrHelper
{
public:
    // An empty function, to be filled by Load.
    explicit cFunction(cAppHandle theApp);
    cFunction(cAppHandle theApp, bool theLooping, int32_t theSteps);
    ~cFunction() override;

    virtual void Reset();
    virtual void Play() { Playing = true; }
    virtual void Stop() { Playing = false; }
    virtual bool IsPlaying() const { return Playing; }
    // At the first step, and so is the modulator.
    virtual bool IsAtStart() const;
    // At the last step, and so is the modulator.
    virtual bool IsAtEnd() const;
    // One tick: step, wrap or stop, then raise the signals of the new step.
    virtual void Advance();
    virtual double CurveValue() const;
    virtual double ModulationValue() const;
    virtual double Value() const { return CurveValue() + ModulationValue(); }
    virtual cFrameSignal* AddStepSignal(int32_t theStep, int32_t theSignal);
    virtual cFrameSignal* AddStepSignal(int32_t theStep, int32_t theSignal, cSignalListener* theListener);
    // Appends an element named theName to theParent holding this function.
    vpwXMLEntity* Save(vpwXMLEntity* theParent, const char* theName) const;
    void Load(vpwXMLEntity* theElement);
    // The saved fields, written or read; a kind adds its own after these.
    virtual void Serialize(cArchive& theArchive);

    void SetModulator(cFunction* theModulator, double theScale);

    // Re-creates a saved function by its "FunctionType"; null for a null element.
    static cFunction* CreateFunction(cAppHandle theApp, vpwXMLEntity* theElement);

    // The application handed on to another core object.
    cAppHandle Handle() const { return cAppHandle(App, Services); }

    // The application for the layers above core; core itself uses Services.
    GameApp* App;
    cGameServices* Services;
    bool Looping = false;
    bool Playing = false;
    int32_t NSteps = 2;
    int32_t Step = 0;
    tPtr<cFunction> Modulator;
    double ModulatorScale = 0.0;
    tList<cFrameSignal> StepSignals;
    cSignalListener* StepSignalListener = nullptr;

protected:
    // Position on the curve: 0 at the first step, 1 at the last.
    double Position() const;
};

} // namespace Rada
