// The dialog base (size, place, the growing leaf frame) and the message box
// (layout, buttons, signals), shown through the application as the game shows them.
#include "core/SignalIds.h"
#include "core/cSignalListener.h"
#include "dialogs/wDialog.h"
#include "dialogs/wMessageBox.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "support/WidgetTestApp.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::WidgetTestApp;

namespace
{

// The summer leaf sheet is 4 x 2 cels of 101 x 101: the border is (101 - 61) / 2.
constexpr int32_t CEL = 101;
constexpr int32_t BORDER = 20;
// A signal the message boxes under test raise.
constexpr int32_t SIGNAL_TEST = 50;

// A dialog with a content area of a chosen size.
class SizedDialog : public wDialog
{
public:
    // The id 30 given to the base is the one the centring test adds and removes the dialog under,
    // and it lies within the 0 to 99 that the fixture clears.
    SizedDialog(GameApp* theApp, int32_t theContentWidth, int32_t theContentHeight)
        : wDialog(theApp, 30), mContentWidth(theContentWidth), mContentHeight(theContentHeight)
    {
    }
    int32_t ContentPreferredWidth() override { return mContentWidth; }
    // The width passed in is ignored, so the height never depends on wrapping and the expected
    // sizes stay plain sums.
    int32_t ContentHeight(int32_t) override { return mContentHeight; }

private:
    int32_t mContentWidth;
    int32_t mContentHeight;
};

using Listener = GameTest::RecordingListener;

class Dialogs : public ::testing::Test
{
protected:
    // The application leaves open dialogs to their owners: close them here.
    ~Dialogs() override
    {
        // Sweeping the ids spares each test from noting what it left open. This has to happen in
        // the destructor's body: members are destroyed in reverse order, so mListener goes before
        // mApp, and a box still open then would hold the address of a dead listener.
        for (int32_t id = 0; id < 100; ++id)
            mApp.RemoveDialog(id);
        mApp.Tick();
    }
    // Shows theDialog under its id and lets the frame grow to the end.
    template <class T> T* Show(T* theDialog)
    {
        // The dialog goes in under its own DialogId, so a test can find it again with GetDialog.
        // The same pointer comes back, which lets a test build, show and keep a box in one
        // expression.
        mApp.AddDialog(theDialog->DialogId, theDialog);
        Grow(theDialog);
        return theDialog;
    }
    void Grow(wDialog* theDialog)
    {
        // The cap of 1000 ticks ends the loop for a frame that never completes, so such a fault
        // shows as a failed expectation and not as a hang. A finished frame costs no tick.
        for (int32_t i = 0; i < 1000 && !theDialog->AppearanceFinished(); ++i)
            mApp.Tick();
    }
    void ClickOn(const Widget* theWidget)
    {
        // X and Y are used as application coordinates, so this suits the dialogs and the controls
        // they place in the widget manager, not assets positioned relative to a parent.
        mApp.Click(theWidget->X + theWidget->Width / 2, theWidget->Y + theWidget->Height / 2);
    }

    WidgetTestApp mApp;
    Listener mListener;
};

// [SECTION] The dialog base

TEST_F(Dialogs, TheFrameGrowsByFourPercentOfItsTilesPerUpdate)
{
    // Tiles overlap, one per started 61 pixels beyond the first cel. 650 x 650 gives 10 x 10 = 100
    // tiles, and 4 percent of that is 4 an update, so 25 updates. Ten tiles would give 0.4 an
    // update, yet they finish in 10, so at least one tile is added each time. In the last case a
    // single pixel over nine columns already asks for a tenth.
    struct Case
    {
        int32_t mWidth, mHeight;
        int32_t mTiles;
        int32_t mUpdates;
    } cases[] = {
        {CEL + 9 * 61, CEL + 9 * 61, 100, 25},
        {CEL + 4 * 61, CEL + 61, 10, 10},
        {CEL + 8 * 61 + 1, CEL, 10, 10},
    };
    for (const Case& c : cases)
    {
        // This dialog is never added to the application, so no tick updates it behind the test's
        // back and the count of Update calls is exact.
        SizedDialog dialog(&mApp, 0, 0);
        dialog.SetBounds(0, 0, c.mWidth, c.mHeight);
        EXPECT_EQ(dialog.TileCount(), c.mTiles) << c.mWidth << " x " << c.mHeight;
        int32_t updates = 0;
        while (!dialog.AppearanceFinished() && updates < 1000)
        {
            dialog.Update();
            ++updates;
        }
        EXPECT_EQ(updates, c.mUpdates) << c.mWidth << " x " << c.mHeight;
        // The count must stop on the number of tiles and not run past it.
        EXPECT_EQ(dialog.TilesDrawn(), c.mTiles);
    }
}

TEST_F(Dialogs, TilesSpreadEvenlyAndAFrameOneCelHighHasNoStep)
{
    SizedDialog dialog(&mApp, 0, 0);
    // The width is 101 + 122 + 10 = 233. Three columns reach only 223, so a fourth is needed, and
    // the step shrinks from 61 to 132 / 3 = 44 to share out the overlap.
    dialog.SetBounds(0, 0, CEL + 2 * 61 + 10, CEL);
    EXPECT_EQ(dialog.TileColumns(), 4);
    EXPECT_DOUBLE_EQ(dialog.TileStepX(), (2 * 61 + 10) / 3.0);
    // With a single row there are no gaps to divide the spare height by, so the step has to be a
    // plain 0 and not the result of a division by zero.
    EXPECT_EQ(dialog.TileStepY(), 0.0);
    for (int32_t tile = 0; tile < dialog.TileCount(); ++tile)
        EXPECT_EQ(dialog.TileY(tile), 0);
    // Three steps of 44 put the last tile at 132, and 132 + 101 is the full width of 233.
    EXPECT_EQ(dialog.TileX(3), 2 * 61 + 10) << "the last column ends on the right edge";
}

TEST_F(Dialogs, ShownCentredAtItsPreferredSizeButNeverLowerThanACel)
{
    // The first case comes to 360 x 260, placed at 220, 170 on the 800 x 600 screen. In the second
    // the sum of the height is only 70, so it is raised to 101 and Y becomes 499 / 2 = 249,
    // rounded down.
    struct Case
    {
        int32_t mContentWidth, mContentHeight;
        int32_t mWidth, mHeight;
    } cases[] = {
        // Width: content + the panel's 2 x 10 + the borders; height: content + 2 x (10 + border).
        {300, 200, 300 + 20 + 2 * BORDER, 200 + 2 * (10 + BORDER)},
        {300, 10, 300 + 20 + 2 * BORDER, CEL},
    };
    for (const Case& c : cases)
    {
        SizedDialog* dialog = new SizedDialog(&mApp, c.mContentWidth, c.mContentHeight);
        // No growing here: size, place and sound must be settled as soon as the dialog is added.
        mApp.AddDialog(30, dialog);
        EXPECT_EQ(dialog->Width, c.mWidth);
        EXPECT_EQ(dialog->Height, c.mHeight);
        EXPECT_EQ(dialog->X, (800 - c.mWidth) / 2);
        EXPECT_EQ(dialog->Y, (600 - c.mHeight) / 2);
        EXPECT_EQ(mApp.mPlayed, std::vector<int32_t>{SOUND_DIALOG_APPEAR});
        // The played sounds pile up in the application, so they are emptied to let the next case
        // again expect exactly one.
        mApp.mPlayed.clear();
        mApp.RemoveDialog(30);
        mApp.Tick();
    }
}

TEST_F(Dialogs, ChildrenJoinWhenTheFrameIsCompleteAndAResizeStartsAgain)
{
    wMessageBox* box = new wMessageBox(&mApp, 12, "Quit", "Really?", &mListener, "Yes", 10, "No", 0);
    // Added by hand and not through Show, because the buttons have to be looked at while the frame
    // is still growing.
    mApp.AddDialog(12, box);
    mApp.Tick();
    EXPECT_EQ(box->Button(0)->Manager, nullptr) << "not while the leaves grow";
    Grow(box);
    const auto& widgets = mApp.Manager().Widgets();
    ASSERT_NE(box->Button(0)->Manager, nullptr);
    // A higher index in the manager means further in front. If the dialog came later than its
    // button, it would cover it.
    EXPECT_GT(mApp.Manager().IndexOf(box->Button(0)), mApp.Manager().IndexOf(box))
        << "in front of the dialog";
    EXPECT_GT(mApp.Manager().IndexOf(box->HeaderText), mApp.Manager().IndexOf(box));
    EXPECT_FALSE(widgets.empty());
    // One more tile step of width changes the tiling, so the growth has to begin again from
    // nothing. No tick follows, which is why exactly 0 tiles are expected.
    box->SetBounds(box->X, box->Y, box->Width + 61, box->Height);
    EXPECT_FALSE(box->AppearanceFinished());
    EXPECT_EQ(box->TilesDrawn(), 0);
}

TEST_F(Dialogs, ChildrenMoveWithTheDialog)
{
    wMessageBox* box = Show(new wMessageBox(&mApp, 12, "Quit", "Really?", &mListener, "OK", 0));
    const int32_t buttonX = box->Button(0)->X, headerY = box->HeaderText->Y;
    // The two axes move by different amounts in opposite directions, so a mix-up of X and Y would
    // show.
    box->MoveTo(box->X + 7, box->Y - 5);
    EXPECT_EQ(box->Button(0)->X, buttonX + 7);
    EXPECT_EQ(box->HeaderText->Y, headerY - 5);
}

// [SECTION] The message box

TEST_F(Dialogs, ButtonsSitOnTheBottomBorderByTheirNumber)
{
    // The normal button is 110 wide, the wide one 170.
    struct Case
    {
        const char* mName;
        const char* mTexts[3];
        // Left edges relative to the dialog; -1 for no button.
        int32_t mLeft[3];
    } cases[] = {
        {"one", {"OK", "", ""}, {-2, -1, -1}},
        {"only the third", {"", "", "OK"}, {-1, -1, -2}},
        {"two", {"Yes", "No", ""}, {BORDER, -3, -1}},
        {"three", {"Yes", "Later", "No"}, {BORDER, -4, -3}},
    };
    for (const Case& c : cases)
    {
        wMessageBox* box = Show(new wMessageBox(&mApp, 15, "Header", "A message", &mListener, c.mTexts[0], 1,
                                                c.mTexts[1], 2, c.mTexts[2], 3));
        for (int32_t i = 0; i < 3; ++i)
        {
            wDialogButton* button = box->Button(i);
            if (c.mLeft[i] == -1)
            {
                EXPECT_EQ(button, nullptr) << c.mName << " " << i;
                continue;
            }
            ASSERT_NE(button, nullptr) << c.mName << " " << i;
            EXPECT_EQ(button->Y + button->Height, box->Y + box->Height - BORDER) << c.mName << " " << i;
            // The light panel behind the message ends one spacing above the buttons.
            const int32_t panelBottom =
                box->Y + box->ContentTop() + box->ContentHeight(box->Width) + wDialog::SPACING;
            EXPECT_EQ(button->Y, panelBottom + wDialog::SPACING)
                << c.mName << " " << i << ": clear of the panel";
            // The limit is strict: "Yes" with exactly 3 letters keeps the 110 button, while
            // "Later" with 5 gets the 170 one.
            EXPECT_EQ(button->Width, std::strlen(c.mTexts[i]) > 3 ? 170 : 110)
                << c.mName << ": wide only past 3 letters";
            // The other negative numbers stand for places that depend on the box's width: -2 is
            // centred in the box, -3 flush with the right border, and -4 centred in the gap
            // between the outer buttons. That last sum takes both outer buttons as 110 wide, which
            // holds for "Yes" and "No".
            int32_t expected = c.mLeft[i];
            if (expected == -2)
                expected = (box->Width - button->Width) / 2;
            else if (expected == -3)
                expected = box->Width - BORDER - button->Width;
            else if (expected == -4)
                expected = BORDER + 110 + (box->Width - 2 * BORDER - 110 - 110 - button->Width) / 2;
            EXPECT_EQ(button->X - box->X, expected) << c.mName << " " << i;
        }
        // All cases use id 15, so the box has to go before the next one is shown.
        mApp.RemoveDialog(15);
        mApp.Tick();
    }
}

TEST_F(Dialogs, TextsArePlacedAndTheMessageWrapsAtFourHundred)
{
    // The single space is the only place to break, so the message must come out as one word on
    // each of two lines.
    const std::string words(60, 'w');
    wMessageBox* box =
        Show(new wMessageBox(&mApp, 14, "Enter a name", (words + " " + words).c_str(), &mListener, "OK", 0));
    EXPECT_EQ(box->HeaderText->Y, box->Y + BORDER);
    EXPECT_EQ(box->HeaderText->X + box->HeaderText->Width / 2, box->X + box->Width / 2);
    EXPECT_EQ(box->MessageText->Y, box->HeaderText->Y + box->HeaderText->Height + wDialog::SPACING);
    EXPECT_LE(box->MessageText->Width, wMessageBox::MIN_MESSAGE_WIDTH);
    EXPECT_GT(box->MessageText->Height, 2 * WidgetTestApp::FONT_HEIGHT - 1) << "two lines";
    // The box takes its width from the wrapped message here, not from the header or the button.
    EXPECT_EQ(box->Width, box->MessageText->Width + 2 * wDialog::SPACING + 2 * BORDER);
}

TEST_F(Dialogs, ButtonsRaiseTheirSignalsAndTheBoxClosesUnlessKept)
{
    // The answer matters only if the signal is sent: 0 lets the box close, 1 keeps it open. The
    // third case answers 1 and still closes, because signal 0 never reaches the listener.
    struct Case
    {
        const char* mName;
        int32_t mSignal;
        bool mListener;
        int32_t mAnswer;
        bool mSent;
        bool mOpen;
    } cases[] = {
        {"answered 0", SIGNAL_TEST, true, 0, true, false},
        {"kept open by the listener", SIGNAL_TEST, true, 1, true, true},
        {"signal 0 only closes", 0, true, 1, false, false},
        {"no listener: closes without a crash", SIGNAL_TEST, false, 0, false, false},
    };
    for (const Case& c : cases)
    {
        mListener.mSignals.clear();
        mListener.mAnswer = c.mAnswer;
        wMessageBox* box = Show(
            new wMessageBox(&mApp, 16, "Paused", "", c.mListener ? &mListener : nullptr, "Go", c.mSignal));
        // A listener counts as missing only when there is a signal to send, so a button with
        // signal 0 may do without one.
        EXPECT_EQ(box->MissingListener(), !c.mListener && c.mSignal != 0) << c.mName;
        ClickOn(box->Button(0));
        EXPECT_EQ(mListener.mSignals.size(), c.mSent ? 1u : 0u) << c.mName;
        if (c.mSent)
        {
            EXPECT_EQ(mListener.mSignals[0], c.mSignal) << c.mName;
            // The signal's data is the address of the box that raised it, so a listener can tell
            // several boxes apart.
            EXPECT_EQ(mListener.mData, reinterpret_cast<intptr_t>(box)) << c.mName;
        }
        EXPECT_EQ(mApp.GetDialog(16) != nullptr, c.mOpen) << c.mName;
        mApp.RemoveDialog(16);
        mApp.Tick();
    }
}

TEST_F(Dialogs, SignalsReplaceHeaderAndMessage)
{
    wMessageBox* box = Show(new wMessageBox(&mApp, 18, "Old", "Old text", &mListener, "OK", 0));
    // The strings travel as addresses inside an integer, so they have to stay alive for the whole
    // call.
    const vpwString header("A much longer header"), message("New");
    EXPECT_EQ(box->OnSignal(SIGNAL_SET_HEADER, reinterpret_cast<intptr_t>(&header)), 0);
    EXPECT_EQ(box->OnSignal(SIGNAL_SET_MESSAGE, reinterpret_cast<intptr_t>(&message)), 0);
    EXPECT_STREQ(box->HeaderText->Text.Text(), "A much longer header");
    EXPECT_STREQ(box->MessageText->Text.Text(), "New");
    EXPECT_EQ(box->HeaderText->Width, 20 * WidgetTestApp::GLYPH_WIDTH + 10) << "re-measured";
    EXPECT_EQ(box->HeaderText->X + box->HeaderText->Width / 2, box->X + box->Width / 2) << "re-centred";
    // Here the data is not the address of a string, so the box must not read it as one.
    EXPECT_EQ(box->OnSignal(SIGNAL_SLIDER_CHANGED, 0), 0);
}

TEST_F(Dialogs, ShowingLogsTheDialogAndTheMessage)
{
    Show(new wMessageBox(&mApp, 12, "Quit", "Really?", &mListener, "Yes", 10));
    // The whole list is compared, so the order counts and an extra event would fail too.
    EXPECT_EQ(mApp.LoggedEvents(),
              (std::vector<std::string>{"Dialog Id=12", "Message Header=Quit Message=Really?"}));
}

} // namespace
