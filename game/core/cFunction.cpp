/*
 * Drives a step counter and turns it into a value, with an optional modulator that moves in step
 * with its holder. Advance moves Step, Value adds the curve and the scaled modulator, and the step
 * signals go to one listener. Saving and loading share the virtual Serialize, so a subclass adds
 * its fields in one place. CreateFunction picks the subclass from the saved type before Load fills
 * it.
 */
#include "core/cFunction.h"

#include "core/cArchive.h"
#include "core/cRampFunction.h"
#include "core/cSignalListener.h"
#include "core/cSineFunction.h"
#include "core/cThrobFunction.h"
#include "core/cTimerFunction.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <memory>

namespace Rada
{

cFunction::cFunction(cAppHandle theApp) : App(theApp.App), Services(theApp.Services) {}

// At least 2 steps keep NSteps - 1 above zero, because Position divides by it.
cFunction::cFunction(cAppHandle theApp, bool theLooping, int32_t theSteps)
    : App(theApp.App), Services(theApp.Services), Looping(theLooping), Playing(true),
      NSteps(std::max(theSteps, 2))
{
}

cFunction::~cFunction() = default;

void cFunction::Reset()
{
    Step = 0;
    if (Modulator)
        Modulator->Reset();
}

bool cFunction::IsAtStart() const
{
    return Step == 0 && (!Modulator || Modulator->IsAtStart());
}

bool cFunction::IsAtEnd() const
{
    return Step == NSteps - 1 && (!Modulator || Modulator->IsAtEnd());
}

void cFunction::Advance()
{
    if (!Playing)
        return;
    if (!Looping && IsAtEnd())
        return;
    ++Step;
    if (Modulator)
        Modulator->Advance();
    // With 3 steps a looping function runs 0, 1, 2, 0: the last step is shown for a whole tick
    // before the wrap. If Step passes the end while the modulator is not at its own end, Reset
    // restarts both, even without looping.
    if (IsAtEnd())
    {
        if (!Looping)
            Playing = false;
    }
    else if (Step >= NSteps)
        Reset();
    // Signals are matched after the wrap or stop, so the last step still raises its signals, and
    // step 0 raises them on a wrap but not at the first start.
    if (StepSignalListener == nullptr)
        return;
    for (cFrameSignal* signal = StepSignals.First(); signal != nullptr; signal = StepSignals.Next(signal))
        if (signal->FrameNumber == Step)
            StepSignalListener->OnSignal(signal->Signal, 0);
}

double cFunction::Position() const
{
    return static_cast<double>(Step) / static_cast<double>(NSteps - 1);
}

double cFunction::CurveValue() const
{
    return Position();
}

double cFunction::ModulationValue() const
{
    // A modulator value of 0.5 with scale 0.2 adds 0.1. Value also includes the modulator's own
    // modulator.
    return Modulator ? Modulator->Value() * ModulatorScale : 0.0;
}

cFrameSignal* cFunction::AddStepSignal(int32_t theStep, int32_t theSignal)
{
    cFrameSignal* signal = new cFrameSignal(theStep, theSignal);
    StepSignals.AddTail(signal);
    return signal;
}

cFrameSignal* cFunction::AddStepSignal(int32_t theStep, int32_t theSignal, cSignalListener* theListener)
{
    // The function has one listener for all its step signals, so this also redirects those added
    // earlier.
    StepSignalListener = theListener;
    return AddStepSignal(theStep, theSignal);
}

void cFunction::SetModulator(cFunction* theModulator, double theScale)
{
    // Each holder advances its modulator, so one shared by two functions moves two steps per tick.
    Modulator = theModulator;
    ModulatorScale = theScale;
}

vpwXMLEntity* cFunction::Save(vpwXMLEntity* theParent, const char* theName) const
{
    vpwXMLEntity* element = theParent->AddChild(theName);
    cArchive archive(element, cArchive::Direction::WRITE, Handle());
    // Writing leaves the function as it is; one Serialize serves both directions.
    const_cast<cFunction*>(this)->Serialize(archive);
    return element;
}

void cFunction::Load(vpwXMLEntity* theElement)
{
    cArchive archive(theElement, cArchive::Direction::READ, Handle());
    Serialize(archive);
}

void cFunction::Serialize(cArchive& theArchive)
{
    theArchive.Signals("StepSignals", "StepSignal", StepSignals);
    theArchive.Value("Looping", Looping);
    theArchive.Value("Playing", Playing);
    theArchive.Value("NSteps", NSteps);
    theArchive.Value("Step", Step);
    if (theArchive.Reading())
    {
        // A saved game is outside input: keep the step counter where the curves are defined.
        NSteps = std::max(NSteps, 2);
        Step = std::clamp(Step, 0, NSteps - 1);
    }
    // The scale is stored only along with a modulator, so Modulator has to be read first.
    theArchive.Function("Modulator", Modulator);
    if (Modulator)
        theArchive.Value("ModulatorScale", ModulatorScale);
}

cFunction* cFunction::CreateFunction(cAppHandle theApp, vpwXMLEntity* theElement)
{
    if (theElement == nullptr)
        return nullptr;
    vpwString type;
    theElement->GetAttribute("FunctionType", type);
    cFunction* function = nullptr;
    if (type.SameAs("Ramp"))
        function = new cRampFunction(theApp);
    else if (type.SameAs("Sine"))
        function = new cSineFunction(theApp);
    else if (type.SameAs("Throb"))
        function = new cThrobFunction(theApp);
    else if (type.SameAs("Timer"))
        function = new cTimerFunction(theApp);
    // A saved form is outside input: a type of no known kind refuses it.
    if (function == nullptr)
        throw vpwError(__FILE__, __LINE__, ERR_XML_BAD_XML_VALUE_STRING, "FunctionType");
    std::unique_ptr<cFunction> loading(function); // deleted if Load throws
    function->Load(theElement);
    return loading.release();
}

} // namespace Rada
