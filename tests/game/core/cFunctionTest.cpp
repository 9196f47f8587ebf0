/*
 * Checks the stepped functions that drive values over time. Advance moves Step by one, Value
 * computes the result from the current Step, and signals attached to a step are sent when it is
 * reached. The tests cover the curve shapes, looping and stopping, a modulator added on top,
 * timers with a variable length, and the XML form. Saving and loading are compared through Saved,
 * which turns a function's element tree into one line of text.
 */
#include "app/GameApp.h"
#include "core/cRampFunction.h"
#include "core/cSignalListener.h"
#include "core/cSineFunction.h"
#include "core/cThrobFunction.h"
#include "core/cTimerFunction.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Rada;

namespace
{
// Signals and Data are filled together, so equal indexes belong to the same signal.
struct RecordingListener : cSignalListener
{
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override
    {
        Signals.push_back(theSignal);
        Data.push_back(theData);
        return 0;
    }
    std::vector<int32_t> Signals;
    std::vector<intptr_t> Data;
};

// The value before any Advance, then after each of theCalls more.
std::vector<double> Values(cFunction& theFunction, int theCalls)
{
    std::vector<double> values{theFunction.Value()};
    for (int i = 0; i < theCalls; ++i)
    {
        theFunction.Advance();
        values.push_back(theFunction.Value());
    }
    return values;
}

// ASSERT_EQ leaves only this helper, not the calling test. It has to come first, because the loop
// indexes both lists by the size of the actual one.
void ExpectValues(const std::vector<double>& theActual, const std::vector<double>& theExpected)
{
    ASSERT_EQ(theActual.size(), theExpected.size());
    for (size_t i = 0; i < theActual.size(); ++i)
        EXPECT_NEAR(theActual[i], theExpected[i], 1e-9) << "at value " << i;
}

class Functions : public ::testing::Test
{
protected:
    GameApp mApp;
};

// Five steps are numbered 0 to 4, so step i stands at i / 4 of the curve: step 1 is at 0.25 and
// step 4 at exactly 1. That is why four calls of Advance cover the whole curve.
TEST_F(Functions, CurvesOverFiveSteps)
{
    struct Case
    {
        const char* Name;
        std::function<cFunction*(GameApp*)> Make;
        std::vector<double> Expected;
    };
    // Eased value at a quarter of the way: sin(-45 degrees) is about -0.7071, which gives about
    // 0.1464. The three-quarter point is one minus that, since the curve is symmetric about its
    // middle.
    const double easeQuarter = (std::sin(-0.25 * 3.1415926536) + 1) * 0.5;
    // "Square down" is one minus the rising square, not its mirror image: at step 1 it is 1 -
    // 0.0625 = 0.9375, where the mirror would give 0.5625. For the throb, the last argument is an
    // exponent, so the 0.5 at step 1 becomes 0.25 with power 2.
    const Case cases[] = {
        {"ramp up", [](GameApp* a) { return new cRampFunction(a, false, 5, 1); }, {0, 0.25, 0.5, 0.75, 1}},
        {"ramp down", [](GameApp* a) { return new cRampFunction(a, false, 5, 2); }, {1, 0.75, 0.5, 0.25, 0}},
        {"ease up",
         [](GameApp* a) { return new cRampFunction(a, false, 5, 3); },
         {0, easeQuarter, 0.5, 1 - easeQuarter, 1}},
        {"ease down",
         [](GameApp* a) { return new cRampFunction(a, false, 5, 4); },
         {1, 1 - easeQuarter, 0.5, easeQuarter, 0}},
        {"square up",
         [](GameApp* a) { return new cRampFunction(a, false, 5, 5); },
         {0, 0.0625, 0.25, 0.5625, 1}},
        {"square down",
         [](GameApp* a) { return new cRampFunction(a, false, 5, 6); },
         {1, 0.9375, 0.75, 0.4375, 0}},
        {"sine", [](GameApp* a) { return new cSineFunction(a, false, 5, 1); }, {0, 1, 0, -1, 0}},
        {"cosine", [](GameApp* a) { return new cSineFunction(a, false, 5, 2); }, {1, 0, -1, 0, 1}},
        {"throb 1", [](GameApp* a) { return new cThrobFunction(a, false, 5, 1.0); }, {0, 0.5, 1, 0.5, 0}},
        {"throb 2", [](GameApp* a) { return new cThrobFunction(a, false, 5, 2.0); }, {0, 0.25, 1, 0.25, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        tPtr<cFunction> function(c.Make(&mApp));
        std::vector<double> values = Values(*function, 4);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.Expected[i], 1e-9) << "step " << i;
    }
}

// The constructors accept an unknown curve type, and the assertion comes only when Value is asked
// for. Both numbers lie just outside the types used above, 1 to 6 for ramps and 1 to 2 for sines.
TEST_F(Functions, UnknownCurveTypesAssert)
{
    tPtr<cFunction> ramp(new cRampFunction(&mApp, false, 5, 7));
    tPtr<cFunction> sine(new cSineFunction(&mApp, false, 5, 0));
    for (cFunction* function : {ramp.Get(), sine.Get()})
    {
        try
        {
            function->Value();
            ADD_FAILURE() << "no assertion";
        }
        catch (const vpwError& error)
        {
            EXPECT_STREQ(error.Message.Text(), "false");
        }
    }
}

// The six calls visit steps 1, 2, 3, 4, 0 and 1. Step 0 is not signalled at the start, only when a
// wrap returns to it, so 78 arrives before 77.
TEST_F(Functions, LoopingWrapsAndSignalsStepZeroAtEachWrap)
{
    // The listener is declared before the ramp, so it is destroyed after it and the ramp's pointer
    // to it stays valid throughout.
    RecordingListener listener;
    tPtr<cFunction> ramp(new cRampFunction(&mApp, true, 5, 1));
    ramp->AddStepSignal(0, 77, &listener);
    // No listener is given here, yet 78 is expected at the one above: the listener belongs to the
    // whole function, and adding a signal without one keeps it.
    ramp->AddStepSignal(2, 78);
    std::vector<double> values;
    std::vector<size_t> signalsAfterCall;
    for (int call = 1; call <= 6; ++call)
    {
        ramp->Advance();
        values.push_back(ramp->Value());
        signalsAfterCall.push_back(listener.Signals.size());
    }
    ExpectValues(values, {0.25, 0.5, 0.75, 1, 0, 0.25});
    EXPECT_EQ(listener.Signals, (std::vector<int32_t>{78, 77}));
    EXPECT_EQ(signalsAfterCall, (std::vector<size_t>{0, 1, 1, 1, 2, 2}))
        << "step 0 comes with the fifth call";
    EXPECT_EQ(listener.Data, (std::vector<intptr_t>{0, 0}));
    EXPECT_TRUE(ramp->IsPlaying());
}

// Reaching the last step stops the function. Calling Play again does not rewind it: the value
// stays at 1, and the signal of step 4 is not sent a second time.
TEST_F(Functions, NonLoopingStopsOnItsLastStep)
{
    RecordingListener listener;
    tPtr<cFunction> ramp(new cRampFunction(&mApp, false, 5, 1));
    ramp->AddStepSignal(4, 9, &listener);
    ExpectValues(Values(*ramp, 4), {0, 0.25, 0.5, 0.75, 1});
    EXPECT_FALSE(ramp->IsPlaying());
    EXPECT_TRUE(ramp->IsAtEnd());
    ramp->Play();
    ExpectValues(Values(*ramp, 3), {1, 1, 1, 1});
    EXPECT_EQ(listener.Signals, (std::vector<int32_t>{9})) << "the last step is signalled once";
}

// A ramp plays from the moment it is made, so without Stop this one Advance would take it to step
// 1.
TEST_F(Functions, StoppedFunctionsStandStill)
{
    tPtr<cFunction> ramp(new cRampFunction(&mApp, true, 3, 1));
    ramp->Stop();
    ramp->Advance();
    EXPECT_EQ(ramp->Step, 0);
    EXPECT_TRUE(ramp->IsAtStart());
}

// The modulator's value times its scale is added to the main value, and one Advance moves both.
// After one call the ramp is at 1/4 and the seven-step modulator at 1/6, so the sum is 0.25 + 2 *
// 1/6, about 0.583.
TEST_F(Functions, ModulatorAddsItsScaledValueAndHoldsTheEnd)
{
    tPtr<cFunction> main(new cRampFunction(&mApp, false, 5, 1));
    main->SetModulator(new cRampFunction(&mApp, false, 7, 1), 2.0);
    EXPECT_NEAR(main->Value(), 0.0, 1e-12);
    main->Advance();
    EXPECT_NEAR(main->Value(), 0.25 + 2.0 / 6, 1e-12);
    for (int i = 0; i < 3; ++i)
        main->Advance();
    // The main ramp is on its last step, but the modulator is only at step 4 of 0 to 6. The pair
    // counts as ended when both are, so it goes on playing, and the next call wraps the main ramp
    // although it does not loop.
    EXPECT_EQ(main->Step, 4);
    EXPECT_FALSE(main->IsAtEnd()) << "the modulator is not at its end yet";
    EXPECT_TRUE(main->IsPlaying());
    main->Advance(); // one more step wraps to 0 and resets the modulator too
    EXPECT_EQ(main->Step, 0);
    EXPECT_EQ(main->Modulator->Step, 0);
    EXPECT_TRUE(main->IsAtStart());
}

// The two lengths may come in either order and are raised to at least 2, so 3 and 1 give 2 to 3. A
// negative second value means a fixed length, so 5 and -7 give 5 to 5.
TEST_F(Functions, TimerBoundsAndLengths)
{
    struct Case
    {
        int32_t First, Second, Min, Max;
    };
    const Case cases[] = {{3, 1, 2, 3}, {1, -1, 2, 2}, {10, 20, 10, 20}, {20, 10, 10, 20}, {5, -7, 5, 5}};
    for (const Case& c : cases)
    {
        tPtr<cTimerFunction> timer(new cTimerFunction(&mApp, false, c.First, c.Second));
        EXPECT_EQ(timer->MinNSteps, c.Min) << c.First << "," << c.Second;
        EXPECT_EQ(timer->MaxNSteps, c.Max) << c.First << "," << c.Second;
        EXPECT_FALSE(timer->IsPlaying());
        // Reset picks the length anew within the bounds, so it is repeated to try more than one
        // pick.
        for (int i = 0; i < 20; ++i)
        {
            timer->Reset();
            EXPECT_GE(timer->NSteps, c.Min);
            EXPECT_LE(timer->NSteps, c.Max);
        }
    }
}

TEST_F(Functions, TimerRunsDownAndSetRangeResetsWhenPast)
{
    tPtr<cTimerFunction> timer(new cTimerFunction(&mApp, false, 4, -1));
    // Unlike the ramps, a timer does not play until told to; without this call Advance would leave
    // it at step 0.
    timer->Play();
    int ticks = 0;
    // The limit of 100 ends the loop if the timer never reaches its end. A length of 4 ends on
    // step 3, hence three ticks.
    while (!timer->IsAtEnd() && ticks < 100)
    {
        timer->Advance();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    timer->SetRange(10, 12); // step 3 is below every new length: kept
    EXPECT_EQ(timer->Step, 3);
    EXPECT_GE(timer->NSteps, 10);
    timer->SetRange(2, -1); // bounds are taken as given, and step 3 is past the end
    EXPECT_EQ(timer->MinNSteps, 2);
    EXPECT_EQ(timer->Step, 0);
    EXPECT_EQ(timer->NSteps, 2);
}

// [SECTION] Saving and loading

std::string Saved(const cFunction& theFunction)
{
    vpwXMLDocument document;
    document.Root()->Name = "Root";
    theFunction.Save(document.Root(), "F");
    std::string out;
    // The lambda calls itself by name, which needs a declared type; with auto it could not refer
    // to itself in its own initializer.
    std::function<void(const vpwXMLEntity*)> dump = [&](const vpwXMLEntity* e)
    {
        out += "<" + std::string(e->Name.Text());
        for (const vpwXMLAttribute* a = e->Attributes.First(); a; a = e->Attributes.Next(a))
            out += " " + std::string(a->Name.Text()) + "=" + a->Value.Text();
        out += ">";
        for (const vpwXMLEntity* c = e->FirstChild(); c; c = e->NextChild(c))
            dump(c);
        out += "</>";
    };
    dump(document.Root()->FirstChild());
    return out;
}

// Fields common to all functions come first, then FunctionType and the attributes of that type.
// The scale 0.333333 is written as 0.33333, so a saved number can lose its last digits.
TEST_F(Functions, SavedForms)
{
    tPtr<cFunction> plain(new cRampFunction(&mApp, true, 5, 3));
    plain->Advance();
    EXPECT_EQ(Saved(*plain),
              "<F Looping=1 Playing=1 NSteps=5 Step=1 FunctionType=Ramp RampType=3><StepSignals></></>")
        << "no Modulator child and no ModulatorScale without a modulator";

    tPtr<cFunction> throb(new cThrobFunction(&mApp, false, 8, 1.5));
    throb->AddStepSignal(3, -4);
    throb->SetModulator(new cSineFunction(&mApp, true, 4, 2), 0.333333);
    EXPECT_EQ(
        Saved(*throb),
        "<F Looping=0 Playing=1 NSteps=8 Step=0 ModulatorScale=0.33333 FunctionType=Throb Power=1.5>"
        "<StepSignals><StepSignal FrameNumber=3 Signal=-4></></>"
        "<Modulator Looping=1 Playing=1 NSteps=4 Step=0 FunctionType=Sine SineType=2><StepSignals></></>"
        "</>");
}

// Comparing the saved texts covers each field that is written, and comparing Value shows that the
// loaded function also computes the same result.
TEST_F(Functions, SaveAndLoadGiveTheSameFunction)
{
    tPtr<cFunction> originals[] = {
        new cRampFunction(&mApp, true, 9, 4), new cSineFunction(&mApp, false, 6, 2),
        new cThrobFunction(&mApp, true, 12, 2.5), new cTimerFunction(&mApp, true, 30, 40)};
    originals[0]->SetModulator(new cThrobFunction(&mApp, true, 5, 1.0), -3.0);
    // Three calls of Advance pass step 2, so signal 5 falls due with no listener set and must do
    // no harm.
    originals[1]->AddStepSignal(2, 5);
    originals[3]->Play();
    for (tPtr<cFunction>& original : originals)
    {
        for (int i = 0; i < 3; ++i)
            original->Advance();
        vpwXMLDocument document;
        document.Root()->Name = "Root";
        original->Save(document.Root(), "F");
        tPtr<cFunction> loaded(cFunction::CreateFunction(&mApp, document.Root()->FirstChild("F")));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Saved(*loaded), Saved(*original));
        // The tolerance is wider than elsewhere because saved numbers are rounded.
        EXPECT_NEAR(loaded->Value(), original->Value(), 1e-4);
    }
}

// A missing element gives a null result, while an unknown type name throws an error that names the
// attribute. Attributes other than the type may be missing: "a" has no NSteps and no modulator,
// and still loads.
TEST_F(Functions, CreateFunctionByType)
{
    EXPECT_EQ(cFunction::CreateFunction(&mApp, nullptr), nullptr);
    vpwXMLDocument document;
    document.Parse("<?xml?><r><a FunctionType=\"THROB\" Power=\"3\"/><b FunctionType=\"Wobble\"/></r>");
    tPtr<cFunction> throb(cFunction::CreateFunction(&mApp, document.Root()->FirstChild("a")));
    ASSERT_NE(dynamic_cast<cThrobFunction*>(throb.Get()), nullptr) << "type names compare case-insensitively";
    EXPECT_EQ(static_cast<cThrobFunction*>(throb.Get())->Power, 3.0);
    EXPECT_FALSE(throb->Modulator);
    try
    {
        cFunction::CreateFunction(&mApp, document.Root()->FirstChild("b"));
        FAIL() << "an unknown type was accepted";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_BAD_XML_VALUE_STRING);
        EXPECT_STREQ(error.Message.Text(), "FunctionType");
    }
}

// A length of 0 is raised to 2 and step 99 is cut to the last step, 1, where the ramp has the
// value 1. The timer's step -3 becomes 0. Its bounds are stored the wrong way round, 9 and 4, and
// Reset still has to pick a length from 4 to 9.
TEST_F(Functions, CorruptSavedCountersAreKeptInRange)
{
    vpwXMLDocument document;
    document.Parse(
        "<?xml?><r><a FunctionType=\"Ramp\" NSteps=\"0\" Step=\"99\"/>"
        "<b FunctionType=\"Timer\" NSteps=\"5\" Step=\"-3\" MinNSteps=\"9\" MaxNSteps=\"4\"/></r>");
    tPtr<cFunction> ramp(cFunction::CreateFunction(&mApp, document.Root()->FirstChild("a")));
    EXPECT_EQ(ramp->NSteps, 2);
    EXPECT_EQ(ramp->Step, 1);
    EXPECT_EQ(ramp->Value(), 1.0);
    tPtr<cFunction> timer(cFunction::CreateFunction(&mApp, document.Root()->FirstChild("b")));
    EXPECT_EQ(timer->Step, 0);
    EXPECT_NO_THROW(timer->Reset());
    EXPECT_GE(timer->NSteps, 4);
    EXPECT_LE(timer->NSteps, 9);
}
} // namespace
