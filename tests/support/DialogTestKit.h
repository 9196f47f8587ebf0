// DialogTestKit: what the tests of the game's dialogs share: an application
// whose display answers the acceleration questions as the test says, a
// signal listener that records what it hears, and a fixture that shows a
// dialog through the application, lets its frame grow, clicks, drags and
// closes every dialog left open at the end.
#pragma once

#include "app/ProgramFolders.h"
#include "core/cSignalListener.h"
#include "dialogs/wDialog.h"
#include "support/WidgetTestApp.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace GameTest
{

// The game's own texts (properties/strings.xml of the source tree), so that
// every caption and label a dialog asks for is checked to exist.
class DialogTestApp : public WidgetTestApp
{
public:
    explicit DialogTestApp(std::initializer_list<const char*> theGroups) : WidgetTestApp(theGroups)
    {
        Rada::PropertiesFolder = std::string(TOMOMA_SOURCE_DIR) + "/properties/";
        EXPECT_TRUE(LoadStrings());
        // Every test starts without players, in summer, whatever an earlier
        // test of the program left in the (shared) player folder.
        ResetPlayers();
        mPlayerTheme = mLoadedTheme = Rada::THEME_SUMMER;
    }
    // Without players nothing is written when the application goes.
    ~DialogTestApp() override { ResetPlayers(); }
    // Where players.xml is written (the player folder unless set).
    void SetPlayerFile(const std::string& theFile) { mPlayerFileName = theFile; }
    // With a spy set, the signals meant for the application go to the spy.
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override
    {
        return mSpy != nullptr ? mSpy->OnSignal(theSignal, theData)
                               : WidgetTestApp::OnSignal(theSignal, theData);
    }

    Rada::cSignalListener* mSpy = nullptr;
};

struct RecordingListener : Rada::cSignalListener
{
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override
    {
        mSignals.push_back(theSignal);
        mData = theData;
        return mAnswer;
    }
    std::vector<int32_t> mSignals;
    intptr_t mData = 0;
    int32_t mAnswer = 0;
};

class DialogFixture : public ::testing::Test
{
protected:
    explicit DialogFixture(std::initializer_list<const char*> theGroups = {"Init", "Dialogs",
                                                                           "SummerDialogs"})
        : mApp(theGroups)
    {
    }
    // The application leaves open dialogs to their owners: close them here.
    ~DialogFixture() override { CloseAll(); }

    void CloseAll()
    {
        for (int32_t id = 0; id < 100; ++id)
            mApp.RemoveDialog(id);
        mApp.Tick();
    }
    // Shows theDialog through the application and lets the frame grow to the end.
    template <class T> T* Show(T* theDialog)
    {
        mApp.ShowDialog(theDialog);
        Grow(theDialog);
        return theDialog;
    }
    void Grow(Rada::wDialog* theDialog)
    {
        for (int32_t i = 0; i < 1000 && !theDialog->AppearanceFinished(); ++i)
            mApp.Tick();
    }
    void ClickOn(const Rada::Widget* theWidget)
    {
        mApp.Click(theWidget->X + theWidget->Width / 2, theWidget->Y + theWidget->Height / 2);
    }
    // Presses at the middle of theWidget, drags by theDx and releases there.
    void DragBy(const Rada::Widget* theWidget, int32_t theDx)
    {
        const int32_t x = theWidget->X + theWidget->Width / 2, y = theWidget->Y + theWidget->Height / 2;
        mApp.Manager().MouseMove(x, y);
        mApp.Manager().MouseDown(x, y, 1);
        mApp.Manager().MouseDrag(x + theDx, y);
        mApp.Manager().MouseUp(x + theDx, y, 1);
    }
    // Whether two widgets' rectangles share a pixel.
    static bool Overlap(const Rada::Widget* theA, const Rada::Widget* theB)
    {
        return theA->X < theB->X + theB->Width && theB->X < theA->X + theA->Width &&
               theA->Y < theB->Y + theB->Height && theB->Y < theA->Y + theA->Height;
    }
    // Whether theInner lies wholly inside theOuter.
    static bool Inside(const Rada::Widget* theInner, const Rada::Widget* theOuter)
    {
        return theInner->X >= theOuter->X && theInner->Y >= theOuter->Y &&
               theInner->X + theInner->Width <= theOuter->X + theOuter->Width &&
               theInner->Y + theInner->Height <= theOuter->Y + theOuter->Height;
    }

    DialogTestApp mApp;
    RecordingListener mListener;
};

} // namespace GameTest
