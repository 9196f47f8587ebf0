// The game's controls: buttons, check box, slider, text-select list and the
// hover glitter, driven through the widget manager as the player drives them.
#include "app/cHighscore.h"
#include "core/SignalIds.h"
#include "core/cSignalListener.h"
#include "input/ButtonListener.h"
#include "input/CheckboxListener.h"
#include "input/SliderListener.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/WidgetTestApp.h"
#include "vpwNamedList.h"
#include "widgets/wButton.h"
#include "widgets/wCheckbox.h"
#include "widgets/wDialogButton.h"
#include "widgets/wGameButton.h"
#include "widgets/wHighscoresList.h"
#include "widgets/wMenuButton.h"
#include "widgets/wSlider.h"
#include "widgets/wSliderButton.h"
#include "widgets/wTextSelectButton.h"
#include "widgets/wTextSelectList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::WidgetTestApp;

namespace
{

// One object plays four listener roles and turns each callback into a line of text in a single
// list, so a test can check what was reported, how often and in which order with one comparison.
struct Recorder : ButtonListener, CheckboxListener, SliderListener, cSignalListener
{
    void OnButtonClicked(int32_t theId) override { mEvents.push_back("clicked " + std::to_string(theId)); }
    void OnCheckboxChanged(int32_t theId, bool theChecked) override
    {
        mEvents.push_back("checkbox " + std::to_string(theId) + " " + (theChecked ? "on" : "off"));
    }
    void OnSliderValue(int32_t theId, double theValue) override
    {
        // The text leaves the value out; it goes to mValues instead, where tests compare it as a
        // number and not as formatted text.
        mEvents.push_back("slider " + std::to_string(theId));
        mValues.push_back(theValue);
    }
    int32_t OnSignal(int32_t theSignal, intptr_t) override
    {
        mEvents.push_back("signal " + std::to_string(theSignal));
        return 0;
    }
    std::vector<std::string> mEvents;
    std::vector<double> mValues;
};

class Widgets : public ::testing::Test
{
protected:
    // Places the widget, hands it to the manager and takes ownership, in that order. The returned
    // pointer stays valid until the test ends, even after Manager().Remove(), so a test must not
    // delete it.
    template <class T> T* Show(T* theWidget, int32_t theX, int32_t theY)
    {
        theWidget->MoveTo(theX, theY);
        mApp.Manager().Add(theWidget);
        mOwned.emplace_back(theWidget);
        return theWidget;
    }
    // The move comes first because a real mouse is over a control before its button goes down;
    // hover and press then reach the widget in the order they do in play.
    void Press(int32_t theX, int32_t theY)
    {
        mApp.Manager().MouseMove(theX, theY);
        mApp.Manager().MouseDown(theX, theY, 1);
    }
    void Release(int32_t theX, int32_t theY) { mApp.Manager().MouseUp(theX, theY, 1); }

    WidgetTestApp mApp;
    Recorder mRecorder;
    // Declared last and so destroyed first: the widgets are freed while the app and the recorder
    // they were given still exist.
    std::vector<std::unique_ptr<Widget>> mOwned;
};

// [SECTION] Buttons

TEST_F(Widgets, ButtonsClickOnlyWhenReleasedOverThemAndEnabled)
{
    struct Case
    {
        const char* mName;
        bool mDisabled;
        // The button starts at x 10 and is 110 wide, so 20 lies on it and 300 well beside it.
        int32_t mReleaseX;
        bool mClicks;
        // Separate from mClicks because the sound belongs to the press: a press dragged off the
        // button has sounded but does not click.
        bool mSounds;
    } cases[] = {
        {"released inside", false, 20, true, true},
        {"dragged off and released outside", false, 300, false, true},
        {"disabled", true, 20, false, false},
    };
    for (const Case& c : cases)
    {
        // The recorder and the played sounds are shared by the cases; without clearing them the
        // counts below would add up from case to case.
        mRecorder.mEvents.clear();
        mApp.mPlayed.clear();
        wDialogButton* button = Show(new wDialogButton(&mApp, false, 7, &mRecorder), 10, 10);
        button->SetDisabled(c.mDisabled);
        Press(20, 20);
        // The drag tells the button, while it is held, whether the mouse is still over it. In the
        // second case this is where the pointer leaves.
        mApp.Manager().MouseDrag(c.mReleaseX, 20);
        Release(c.mReleaseX, 20);
        EXPECT_EQ(mRecorder.mEvents.size(), c.mClicks ? 1u : 0u) << c.mName;
        EXPECT_EQ(mApp.mPlayed.size(), c.mSounds ? 1u : 0u) << c.mName;
        if (c.mSounds)
        {
            EXPECT_EQ(mApp.mPlayed[0], SOUND_SUMMER_DIALOG_BUTTON) << c.mName;
        }
        EXPECT_FALSE(button->DownSprite->Visible) << c.mName << ": the pressed image goes with the release";
        // The next case puts its button on the same spot, so this one has to leave the manager
        // first. The object itself stays in mOwned.
        mApp.Manager().Remove(button);
    }
}

TEST_F(Widgets, PressShowsThePressedImageAndReleaseLogsTheButton)
{
    wDialogButton* button = Show(new wDialogButton(&mApp, false, 9, &mRecorder), 100, 100);
    Press(110, 110);
    EXPECT_TRUE(button->DownSprite->Visible);
    EXPECT_FALSE(button->NormalSprite->Visible);
    Release(110, 110);
    EXPECT_FALSE(button->DownSprite->Visible);
    EXPECT_TRUE(button->NormalSprite->Visible);
    EXPECT_EQ(mApp.LoggedEvents(), std::vector<std::string>{"Button Id=9"});
}

TEST_F(Widgets, GameButtonClickLogsAndTellsTheListenerDirectly)
{
    // Not passed through Show: the button never joins the manager, which proves that Click() works
    // without mouse events. It still needs an owner, hence mOwned.
    wGameButton* button = new wGameButton(&mApp, 112, &mRecorder, IMAGE_SUMMER_BUTTON_NORMAL, "Pause");
    mOwned.emplace_back(button);
    button->Click();
    EXPECT_EQ(mRecorder.mEvents, std::vector<std::string>{"clicked 112"});
    EXPECT_EQ(mApp.LoggedEvents(), std::vector<std::string>{"Button Id=112"});
    EXPECT_FALSE(button->DownSprite->Visible);
}

TEST_F(Widgets, ACaptionGrowsTheButtonAroundItsCentre)
{
    struct Case
    {
        const char* mCaption;
        // A caption that fits leaves the width at 110. A longer one sets it to the width of the
        // caption box, here 22 glyphs plus 10 pixels.
        int32_t mWidth;
    } cases[] = {
        // The summer button is 110 x 40; the caption box adds 4 + 6 pixels of padding.
        {"OK", 110},
        {"A caption far too long", 22 * WidgetTestApp::GLYPH_WIDTH + 10},
    };
    for (const Case& c : cases)
    {
        wDialogButton* button = Show(new wDialogButton(&mApp, false, 3, &mRecorder), 300, 200);
        // Taken before SetLabel, which may change both X and Width.
        const int32_t centreX = button->X + button->Width / 2;
        button->SetLabel(c.mCaption);
        EXPECT_EQ(button->Width, c.mWidth) << c.mCaption;
        EXPECT_EQ(button->Height, 40) << c.mCaption;
        // Whole-number halving can cost a pixel. Growing from 110 to 115 and moving left by 3
        // gives X - 3 + 57, one less than the X + 55 from before.
        EXPECT_LE(std::abs(button->X + button->Width / 2 - centreX), 1) << c.mCaption;
        // LabelBox->X counts from the button's left edge, not the screen's: the button stands near
        // 300, yet no button->X enters the sum.
        EXPECT_EQ(button->LabelBox->X, (button->Width - button->LabelBox->Width) / 2) << "caption centred";
    }
}

TEST_F(Widgets, MenuButtonsStopWhileTheScreenIsBusy)
{
    // An animated sheet stands in for the menu flower.
    wMenuButton* button = Show(new wMenuButton(&mApp, 106, &mRecorder, IMAGE_SUMMER_GLITTER), 0, 0);
    mApp.Manager().MouseMove(5, 5);
    ASSERT_TRUE(button->Sprite->IsPlaying()) << "plays under the mouse";
    mApp.mBusy = true;
    // Five updates pass while busy and must leave Time at 0. The same five afterwards bring it to
    // exactly 5, so updates missed while busy are not made up later.
    mApp.Tick(5);
    EXPECT_EQ(button->Sprite->Time, 0) << "no animation while busy";
    mApp.mBusy = false;
    mApp.Tick(5);
    EXPECT_EQ(button->Sprite->Time, 5);
    // Leaving does two things, checked separately: the sprite stops, and its time goes back to 0
    // instead of staying at the frame it had reached.
    mApp.Manager().MouseMove(500, 500);
    EXPECT_FALSE(button->Sprite->IsPlaying());
    EXPECT_EQ(button->Sprite->Time, 0) << "back to the flower at rest";
}

// [SECTION] Glitter

TEST_F(Widgets, GlitterAppearsOnlyWhileHoveringEveryFifteenToThirtyUpdates)
{
    wDialogButton* button = Show(new wDialogButton(&mApp, false, 3, &mRecorder), 200, 200);
    // Sixty updates are twice the longest wait, so a glitter that did not depend on the mouse
    // would have shown by now.
    mApp.Tick(60);
    // Three is the number of the button's own children; a glitter joins them as a fourth, which is
    // how this test notices it.
    EXPECT_EQ(button->Children.Count(), 3) << "no glitter without the mouse";
    mApp.Manager().MouseMove(210, 210);
    // Stays -1 when no glitter comes within the 200 updates; the lower bound after the loop then
    // fails, so the test cannot hang or pass by default.
    int32_t first = -1;
    for (int32_t tick = 1; tick <= 200 && first < 0; ++tick)
    {
        mApp.Tick();
        if (button->Children.Count() > 3)
            first = tick;
    }
    // The first glitter may come one update before the minimum wait: with waits of fifteen to
    // thirty, ticks 14 to 30 are accepted.
    EXPECT_GE(first, cGlitter::MIN_WAIT - 1);
    EXPECT_LE(first, cGlitter::MAX_WAIT);
    // A new glitter is appended, so it is the last child. The cast gives null for another kind of
    // child, and the assertion stops the test before the pointer is used.
    wSprite* glitter = dynamic_cast<wSprite*>(button->Children.Last());
    ASSERT_NE(glitter, nullptr);
    EXPECT_EQ(glitter->AssetId, ASSET_GLITTER);
    EXPECT_EQ(mApp.Manager().Widgets().back(), glitter) << "in front of everything";
    mApp.Manager().MouseMove(700, 500);
    // A hundred updates are enough for the running glitter to end and remove itself, and longer
    // than a full wait, so a new one would be noticed too.
    mApp.Tick(100);
    EXPECT_EQ(button->Children.Count(), 3) << "the glitter played once and went; no new one";
}

TEST_F(Widgets, AButtonWithoutCaptionSparklesInItsMiddleHalf)
{
    wDialogButton* button = Show(new wDialogButton(&mApp, false, 3, &mRecorder), 100, 100);
    mApp.Manager().MouseMove(150, 120);
    // The area is relative to the button. For 110 x 40 the quarters round down to x 27 to 82 and y
    // 10 to 30, the limits used in the loop below.
    const Rect area = button->GlitterArea();
    EXPECT_EQ(area.mX, 110 / 4);
    EXPECT_EQ(area.mX + area.mWidth, 3 * 110 / 4);
    EXPECT_EQ(area.mY, 40 / 4);
    EXPECT_EQ(area.mY + area.mHeight, 3 * 40 / 4);
    // Update is called directly and the place of a glitter varies, so many rounds are run to
    // collect a good number of positions.
    for (int32_t tick = 0; tick < 2000; ++tick)
    {
        // Returns null on an update that starts no glitter.
        wSprite* glitter = button->Glitter.Update(button, button, area);
        if (glitter == nullptr)
            continue;
        // The glitter's X is a screen position, so button->X is taken off to compare it with the
        // area. It is the centre that must lie inside; the edges of the sprite may reach beyond.
        const int32_t centreX = glitter->X + glitter->Width / 2 - button->X;
        const int32_t centreY = glitter->Y + glitter->Height / 2 - button->Y;
        EXPECT_GE(centreX, 27);
        EXPECT_LE(centreX, 82);
        EXPECT_GE(centreY, 10);
        EXPECT_LE(centreY, 30);
    }
}

// [SECTION] Check box

TEST_F(Widgets, CheckBoxTogglesOnReleaseOverIt)
{
    struct Case
    {
        const char* mName;
        int32_t mReleaseX;
        bool mChecked;
        std::vector<std::string> mEvents;
        std::vector<std::string> mLog;
    } cases[] = {
        {"released over it", 10, true, {"checkbox 119 on"}, {"Checkbox Id=119 Value=1"}},
        {"released after leaving", 400, false, {}, {}},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own app and recorder, so events, log and sounds start empty.
        WidgetTestApp app;
        Recorder recorder;
        wCheckbox box(&app, 119, false, &recorder);
        box.MoveTo(0, 0);
        app.Manager().Add(&box);
        app.Manager().MouseMove(10, 10);
        app.Manager().MouseDown(10, 10, 1);
        app.Manager().MouseDrag(c.mReleaseX, 10);
        app.Manager().MouseUp(c.mReleaseX, 10, 1);
        EXPECT_EQ(box.Checked, c.mChecked) << c.mName;
        EXPECT_EQ(recorder.mEvents, c.mEvents) << c.mName;
        EXPECT_EQ(app.LoggedEvents(), c.mLog) << c.mName;
        // One sound in both cases: it comes with the press, whether or not the release then
        // toggles the box.
        EXPECT_EQ(app.mPlayed.size(), 1u) << c.mName << ": the press clicks";
        // The box lives on the stack and is destroyed before the app, so the manager must let go
        // of it first.
        app.Manager().Remove(&box);
    }
}

TEST_F(Widgets, CheckBoxSetCheckedDoesNotNotify)
{
    wCheckbox* box = Show(new wCheckbox(&mApp, 118, false, &mRecorder), 0, 0);
    // Setting the state from code changes the box without a report, so a caller does not get its
    // own change back as if the player had clicked.
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked);
    EXPECT_TRUE(mRecorder.mEvents.empty());
    EXPECT_EQ(box->Width, 34);
}

// [SECTION] Slider

TEST_F(Widgets, SliderReportsOncePerDragOrAtEveryChange)
{
    struct Case
    {
        bool mContinuous;
        // Without continuous reports the release gives the one value. With them the drags to 110,
        // 115 and 120 report one each, and the second 115 adds nothing because the knob has not
        // moved.
        size_t mReports;
    } cases[] = {{false, 1}, {true, 3}};
    for (const Case& c : cases)
    {
        WidgetTestApp app;
        Recorder recorder;
        // The bar is 60 wide and the knob 30: the knob's left edge runs 0 .. 29.
        wSlider slider(&app, 116, 0.0, c.mContinuous, &recorder);
        slider.MoveTo(100, 100);
        app.Manager().Add(&slider);
        ASSERT_EQ(slider.Knob->X, 100);
        // The knob is taken 5 pixels from its left edge and keeps that distance: with the mouse at
        // 120 its edge is at 115, 15 pixels from the start.
        app.Manager().MouseMove(105, 110);
        app.Manager().MouseDown(105, 110, 1);
        for (int32_t x : {110, 115, 115, 120})
            app.Manager().MouseDrag(x, 110);
        app.Manager().MouseUp(120, 110, 1);
        EXPECT_EQ(recorder.mValues.size(), c.mReports) << "continuous " << c.mContinuous;
        // Guards the back() below, which must not be called on an empty vector.
        ASSERT_FALSE(recorder.mValues.empty());
        EXPECT_DOUBLE_EQ(recorder.mValues.back(), 15.0 / 30.0);
        EXPECT_EQ(app.LoggedEvents().back(), "Slider Id=116 Value=0.5");
        app.Manager().Remove(&slider);
    }
}

TEST_F(Widgets, SliderKnobStopsShortOfTheRightEnd)
{
    wSlider* slider = Show(new wSlider(&mApp, 117, 0.0, true, &mRecorder), 0, 0);
    Press(5, 10);
    mApp.Manager().MouseDrag(500, 10);
    Release(500, 10);
    // The knob's edge stops at 29 while the value divides by 30, so the largest value is 29/30,
    // about 0.967. Code that uses the slider cannot wait for a full 1.0.
    EXPECT_EQ(slider->Knob->X, 29);
    EXPECT_DOUBLE_EQ(slider->Value(), 29.0 / 30.0);
    EXPECT_LT(slider->Value(), 1.0);
}

TEST_F(Widgets, SliderNoWiderThanItsKnobKeepsItsValueAtZero)
{
    struct Case
    {
        // With a knob of 30 these widths leave a travel of 0 and of -10. Dividing by them could
        // give NaN or a negative value, which the checks below rule out.
        int32_t mWidth;
        double mStart;
    } cases[] = {{30, 0.0}, {20, 0.5}};
    for (const Case& c : cases)
    {
        wSlider* slider = Show(new wSlider(&mApp, 117, c.mStart, true, &mRecorder), 0, 0);
        // The slider is built at its normal width with the start value and narrowed afterwards, so
        // the second case enters with a value of 0.5 that no longer fits.
        slider->SetBounds(0, 0, c.mWidth, slider->Height);
        // Aims at wherever the knob now stands, since narrowing may have moved it.
        Press(slider->Knob->X + 5, 10);
        mApp.Manager().MouseDrag(50, 10);
        mApp.Manager().MouseDrag(-50, 10);
        Release(-50, 10);
        EXPECT_FALSE(std::isnan(slider->Value())) << c.mWidth;
        EXPECT_GE(slider->Value(), 0.0) << c.mWidth;
        EXPECT_LE(slider->Value(), 1.0) << c.mWidth;
        // Value() may be anything from 0 to 1, but a report must be exactly 0. The list also still
        // holds the reports of the case before.
        for (double value : mRecorder.mValues)
            EXPECT_EQ(value, 0.0) << c.mWidth << ": only 0 is ever reported";
        mApp.Manager().Remove(slider);
    }
}

// [SECTION] Text-select list

class SelectList : public Widgets
{
protected:
    // Names with "*" selected; "" is an empty slot.
    wTextSelectList* Make(std::vector<const char*> theNames)
    {
        vpwNamedList names;
        for (const char* name : theNames)
        {
            // The star is a mark for the test and is cut off: "*Ben" becomes a selected Ben. For
            // "" the first character is the terminating zero, so an empty slot comes out
            // unselected with an empty name.
            vpwNamedList* member = new vpwNamedList(name[0] == '*' ? name + 1 : name);
            member->Selected = name[0] == '*';
            names.AddTail(member);
        }
        // 132 is the id of the first row; the rows below count up from it.
        wTextSelectList* list = new wTextSelectList(&mApp, 300, 132, names, &mRecorder, "setplayer");
        names.Clear();
        return Show(list, 50, 50);
    }
    // Writes a row as id, colon and text, then "*" if selected and "-" if disabled, then a space.
    // A disabled row with no text reads "134:- "; one whose text is a single space reads "135: -
    // ".
    static std::string Rows(const wTextSelectList* theList)
    {
        std::string rows;
        for (cAsset* child = theList->Children.First(); child != nullptr;
             child = theList->Children.Next(child))
        {
            // Relies on the list having no children but its rows; a child of another type would
            // make this cast invalid.
            const wTextSelectButton* button = static_cast<wTextSelectButton*>(child);
            rows += std::to_string(button->Id) + ":" + button->Text().Text() + (button->Selected ? "*" : "") +
                    (button->Disabled ? "-" : "") + " ";
        }
        return rows;
    }
};

TEST_F(SelectList, BuildsOneRowPerNameWithEmptySlotsDisabled)
{
    wTextSelectList* list = Make({"Anna", "*Ben", "", " "});
    EXPECT_EQ(Rows(list), "132:Anna 133:Ben* 134:- 135: - ");
    EXPECT_EQ(list->SelectedId, 133);
    const wTextSelectButton* first = list->Button(132);
    // The list stands at 50 and its rows are inset by 2 on each side: they start at 52 and are 300
    // - 4 = 296 wide. The same 2 above and below give the extra 4 in the height.
    EXPECT_EQ(first->X, 52);
    EXPECT_EQ(first->Y, 52);
    EXPECT_EQ(first->Width, 296);
    EXPECT_EQ(list->Button(133)->Y, 52 + first->Height);
    EXPECT_EQ(list->Height, 4 * first->Height + 4);
    vpwString tip;
    list->Button(134)->GetTooltipText(tip);
    EXPECT_TRUE(tip.IsEmpty()) << "an empty slot has no tooltip";
    EXPECT_EQ(Make({"Anna", "Ben"})->SelectedId, 132) << "the first row when none is selected";
}

TEST_F(SelectList, ClickSelectsTheRowAndTellsTheListener)
{
    wTextSelectList* list = Make({"*Anna", "Ben", ""});
    const wTextSelectButton* ben = list->Button(133);
    mApp.Click(ben->X + 5, ben->Y + 5);
    EXPECT_EQ(Rows(list), "132:Anna 133:Ben* 134:- ");
    // Exactly one signal: Anna losing the selection is not reported separately.
    EXPECT_EQ(mRecorder.mEvents, std::vector<std::string>{"signal 39"});
    mRecorder.mEvents.clear();
    const wTextSelectButton* empty = list->Button(134);
    mApp.Click(empty->X + 5, empty->Y + 5);
    EXPECT_TRUE(mRecorder.mEvents.empty()) << "an empty slot cannot be chosen";
}

TEST_F(SelectList, RemovingRenumbersAndMovesTheSelection)
{
    struct Case
    {
        const char* mName;
        std::vector<const char*> mNames;
        // An id, not a position. Ids are given out anew after the removal: without Anna, Ben
        // becomes 132 and Cleo moves from 134 to 133, and the selected id follows her.
        int32_t mRemove;
        // The number of rows stays the same: later rows move up and a disabled row with a single
        // space as its text fills the end. A removed selection passes to the row that moves up, or
        // to the one before when that has no name or does not exist.
        const char* mRows;
        int32_t mSelected;
    } cases[] = {
        {"selected, next has a name",
         {"Anna", "*Ben", "Cleo", ""},
         133,
         "132:Anna 133:Cleo* 134:- 135: - ",
         133},
        {"selected, next is empty", {"Anna", "*Ben", "", ""}, 133, "132:Anna* 133:- 134:- 135: - ", 132},
        {"selected and last", {"Anna", "*Ben"}, 133, "132:Anna* 133: - ", 132},
        {"before the selection", {"Anna", "Ben", "*Cleo"}, 132, "132:Ben 133:Cleo* 134: - ", 133},
        {"after the selection", {"*Anna", "Ben", "Cleo"}, 133, "132:Anna* 133:Cleo 134: - ", 132},
    };
    for (const Case& c : cases)
    {
        wTextSelectList* list = Make(c.mNames);
        list->RemoveEntry(c.mRemove);
        EXPECT_EQ(Rows(list), c.mRows) << c.mName;
        EXPECT_EQ(list->SelectedId, c.mSelected) << c.mName;
        // Walks down from the top inset; each row must start where the previous one ends, so the
        // removal leaves no gap.
        int32_t y = list->Y + wTextSelectList::INSET;
        for (cAsset* child = list->Children.First(); child != nullptr; child = list->Children.Next(child))
        {
            const wTextSelectButton* row = static_cast<wTextSelectButton*>(child);
            EXPECT_EQ(row->Y, y) << c.mName << ": laid out again";
            y += row->Height;
        }
    }
}

TEST_F(SelectList, FreeSlotIsChosenAndAFullListSaysSo)
{
    wTextSelectList* list = Make({"*Anna", "", ""});
    // Takes the first empty row, selects it and enables it: 133 loses its "-" and gains the "*"
    // that Anna had. On a full list the call returns false and leaves the selection alone.
    EXPECT_TRUE(list->SelectFreeSlot());
    EXPECT_EQ(Rows(list), "132:Anna 133:* 134:- ");
    wTextSelectList* full = Make({"*Anna", "Ben"});
    EXPECT_FALSE(full->SelectFreeSlot());
    EXPECT_EQ(Rows(full), "132:Anna* 133:Ben ");
}

TEST_F(SelectList, EntryTextChangesTheRow)
{
    wTextSelectList* list = Make({"*Anna", ""});
    list->SelectFreeSlot();
    list->SetEntryText(133, "Ben");
    EXPECT_EQ(Rows(list), "132:Anna 133:Ben* ");
}

// [SECTION] Highscores list

class Highscores : public Widgets
{
protected:
    // The labels must be there before a table is built, because its headers and the text for a
    // completed game come from them.
    Highscores()
    {
        mApp.mThousandsChar = ',';
        mApp.mStrings.Parse(
            "<?xml?><Strings><HighscoresScreen>"
            "<label name=\"player\">Player</label><label name=\"score\">Score</label>"
            "<label name=\"levelnr\">Level</label><label name=\"gamecomplete\">All done</label>"
            "</HighscoresScreen></Strings>");
    }
    // Add creates the entries with new and the list holds plain pointers, so they are deleted
    // here.
    ~Highscores() override { mList.DeleteAll(); }
    void Add(const char* theName, int32_t theScore, int32_t theLevel, bool theLatest = false)
    {
        mList.AddTail(new cHighscore(theName, theScore, theLevel, theLatest));
    }
    // Joins the cells of a row with "|"; row -1 is the header, and entries count from 0.
    static std::string Texts(const wHighscoresList* theTable, int32_t theRow)
    {
        std::string texts;
        for (int32_t column = 0; column < theTable->ColumnCount(); ++column)
            texts += std::string(column > 0 ? "|" : "") + theTable->Cell(theRow, column)->Text.Text();
        return texts;
    }
    tList<cHighscore> mList;
};

TEST_F(Highscores, ColumnsShowNamesScoresAndLevels)
{
    Add("Anna", 1234567, 12, true);
    Add("Bo", 999, -1);
    wHighscoresList table(&mApp, mList, true);
    EXPECT_EQ(Texts(&table, -1), "Player|Score|Level");
    EXPECT_EQ(Texts(&table, 0), "Anna|1,234,567|12");
    EXPECT_EQ(Texts(&table, 1), "Bo|999|All done");
    EXPECT_EQ(table.Cell(0, 0)->ColorizeColor, mApp.Config().mLatestHighscoreColor)
        << "the newest entry stands out";
    EXPECT_EQ(table.Cell(1, 2)->ColorizeColor, Color(255, 255, 255, 255));
    EXPECT_EQ(table.Cell(0, 0)->Justification, Justify::Left);
    EXPECT_EQ(table.Cell(0, 1)->Justification, Justify::Right);
    // Each column is as wide as its widest cell ("1,234,567" and "All done" beat their headers).
    EXPECT_EQ(table.ColumnWidth(1), 9 * WidgetTestApp::GLYPH_WIDTH + 10);
    // "All done" stands in for level -1 and sets this width: 8 glyphs plus 10.
    EXPECT_EQ(table.ColumnWidth(2), 8 * WidgetTestApp::GLYPH_WIDTH + 10);
    wHighscoresList noLevels(&mApp, mList, false);
    EXPECT_EQ(noLevels.ColumnCount(), 2);
    EXPECT_EQ(Texts(&noLevels, 1), "Bo|999");
}

TEST_F(Highscores, TwelveEntriesShowTenRows)
{
    for (int32_t i = 0; i < 12; ++i)
        Add("P", 1000 - i, 1);
    wHighscoresList table(&mApp, mList, false);
    EXPECT_EQ(table.RowCount(), wHighscoresList::MAX_ROWS);
    // Row 9 is the tenth and last: 1000 - 9 = 991. The entries with 990 and 989 get no row.
    EXPECT_EQ(Texts(&table, 9), "P|991");
}

TEST_F(Highscores, ExtraWidthIsSharedAndRowsStepDown)
{
    Add("Anna", 500, 3);
    Add("Bo", 400, 2);
    struct Case
    {
        bool mLevels;
        int32_t mExtra;
        // The extra width is divided in whole pixels and the last column takes the rest: 100 over
        // three gives 33, 33 and 34, and 101 over two gives 50 and 51. With two columns the third
        // number is not read.
        int32_t mShares[3];
    } cases[] = {
        {true, 100, {33, 33, 34}},
        {false, 101, {50, 51, 0}},
        {true, 0, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        wHighscoresList table(&mApp, mList, c.mLevels);
        // The widths have to be read before SetBounds, which widens the columns.
        std::array<int32_t, 3> needed{};
        for (int32_t column = 0; column < table.ColumnCount(); ++column)
            needed[static_cast<size_t>(column)] = table.ColumnWidth(column);
        table.SetBounds(100, 50, table.PreferredWidth() + c.mExtra, 300);
        int32_t x = 100 + wHighscoresList::EDGE;
        for (int32_t column = 0; column < table.ColumnCount(); ++column)
        {
            EXPECT_EQ(table.ColumnWidth(column), needed[static_cast<size_t>(column)] + c.mShares[column])
                << column;
            EXPECT_EQ(table.Cell(-1, column)->X, x);
            EXPECT_EQ(table.Cell(1, column)->X, x);
            x += table.ColumnWidth(column) + wHighscoresList::COLUMN_GAP;
        }
        EXPECT_EQ(table.Cell(-1, 0)->Y, 50 + wHighscoresList::HEADER_Y);
        EXPECT_EQ(table.Cell(0, 0)->Y, 50 + wHighscoresList::FIRST_ROW_Y);
        // Rows step down by less than their height, so neighbouring rows overlap by ROW_OVERLAP
        // pixels.
        EXPECT_EQ(table.Cell(1, 0)->Y,
                  table.Cell(0, 0)->Y + table.Cell(0, 0)->Height - wHighscoresList::ROW_OVERLAP);
    }
}

TEST_F(Highscores, CellsJoinAndLeaveTheManagerInFrontOfTheList)
{
    Add("Anna", 500, 3);
    wHighscoresList* table = Show(new wHighscoresList(&mApp, mList, true), 10, 10);
    const int32_t listIndex = mApp.Manager().IndexOf(table);
    EXPECT_EQ(mApp.Manager().IndexOf(table->Cell(-1, 0)), listIndex + 1);
    // The cells follow the list row by row: three headers at +1 to +3, then the first entry at +4
    // to +6, so its third cell is at +6.
    EXPECT_EQ(mApp.Manager().IndexOf(table->Cell(0, 2)), listIndex + 6);
    table->SetVisible(false);
    EXPECT_FALSE(table->Cell(0, 1)->Visible);
    mApp.Manager().Remove(table);
    // Removing the table must take its cells along, or the manager would keep them without their
    // list. The table itself is still owned by the fixture, so its cells can be asked here.
    EXPECT_EQ(table->Cell(0, 1)->Manager, nullptr);
}

} // namespace
