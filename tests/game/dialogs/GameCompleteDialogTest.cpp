// The game-complete dialog: its message by how the score placed with the
// final score under it, its buttons by mode (heard by the game screen), and
// the ten hopping flowers that stay on the panel and start spread over it.
#include "dialogs/wGameCompleteDialog.h"
#include "objects/cMover.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "vpwError.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// Builds the game-complete dialog for chosen modes, places and scores and compares its text,
// buttons and flowers with expected values. The button test records what the shared mListener
// hears, so each table row clears that record and closes the dialogs before the next one starts.
// The flower tests read no pixels: they work out a flower's position from its mover's base, scale
// and current function value, and let time pass with mApp.Tick between readings.
class GameComplete : public DialogFixture
{
protected:
    GameComplete() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "GameScreen", "SummerGameScreen"}) {}
};

TEST_F(GameComplete, MessageAndButtonsFollowTheModeAndThePlace)
{
    // A score of -1 stands for no score and leaves the score line out, whereas 0 is a real score
    // and still gets its line. The puzzle row has the same mType as the first row but expects its
    // own message and one button fewer.
    struct Case
    {
        int32_t mType;
        bool mPuzzle;
        int32_t mScore;
        const char* mMessage;
        const char* mScoreLine; // below the message; "" for none
        std::vector<int32_t> mSignals;
    } cases[] = {
        {0, false, -1, "body", "", {15, 41, 42}},
        {0, false, 0, "body", "\nYour final score: 0", {15, 41, 42}},
        {1, false, 1234567, "bodytopper", "\nYour final score: 1,234,567", {15, 41, 42}},
        {2, false, 999, "bodyhighest", "\nYour final score: 999", {15, 41, 42}},
        {0, true, -1, "puzzlebody", "", {15, 42}},
    };
    for (const Case& c : cases)
    {
        wGameCompleteDialog* dialog =
            Show(new wGameCompleteDialog(&mApp, c.mType, c.mPuzzle, &mListener, c.mScore));
        // The message is looked up by the same key the dialog should use, so rewording it does not
        // break the test. The score line is spelled out here, which pins its wording and the
        // grouping of thousands, as in 1,234,567.
        EXPECT_EQ(std::string(dialog->MessageText->Text.Text()),
                  std::string(mApp.GetText("GameCompleteScreen", "label", c.mMessage).Text()) + c.mScoreLine);
        EXPECT_EQ(dialog->AppearSound, SOUND_GAME_COMPLETE);
        std::vector<int32_t> signals;
        // Every slot is scanned and empty ones are skipped, so an extra button fails the
        // comparison just as a missing one does. The signals are collected in slot order.
        for (int32_t i = 0; i < wMessageBox::MAX_BUTTONS; ++i)
            if (dialog->Button(i) != nullptr)
                signals.push_back(dialog->ButtonSignal(i));
        EXPECT_EQ(signals, c.mSignals) << c.mMessage;
        if (c.mPuzzle)
        {
            // Two buttons: Menu at the left, Play again at the right.
            EXPECT_EQ(dialog->Button(0)->X, dialog->X + dialog->Border.mLeft);
            EXPECT_EQ(dialog->Button(1)->X + dialog->Button(1)->Width,
                      dialog->X + dialog->Width - dialog->Border.mRight);
        }
        // The listener is shared by all rows, so signals heard earlier must go before the click.
        // Button 0 carries signal 15 in every row, in puzzle mode too.
        mListener.mSignals.clear();
        mListener.mAnswer = 1;
        ClickOn(dialog->Button(0));
        EXPECT_EQ(mListener.mSignals, std::vector<int32_t>{15}) << "the screen hears the buttons";
        mListener.mAnswer = 0;
        CloseAll();
    }
}

TEST_F(GameComplete, AnUnknownPlaceIsAProgrammingError)
{
    // Places run from 0 to 2, so 3 is the first unknown one. The constructor throws, and CloseAll
    // must still work after the half-built dialog is gone.
    EXPECT_THROW(wGameCompleteDialog(&mApp, 3, false, &mListener), vpwError);
    EXPECT_NO_THROW(CloseAll());
}

TEST_F(GameComplete, TenFlowersHopAndSwayWithinThePanel)
{
    wGameCompleteDialog* dialog = Show(new wGameCompleteDialog(&mApp, 0, false, &mListener));
    // Swing is half the room a flower has to move in. With a content width of 400 and a flower 40
    // wide it is 180: function values from -1 to 1 move the left edge from 0 to 360, and the right
    // edge ends at 400.
    const int32_t swing = (dialog->ContentWidth() - dialog->FlowerWidth()) / 2;
    const int32_t messageBottom = dialog->MessageText->Y + dialog->MessageText->Height;
    std::set<std::pair<int32_t, int32_t>> offsets;
    for (int32_t update = 0; update < 600; update += 7)
    {
        for (int32_t i = 0; i < wGameCompleteDialog::FLOWER_COUNT; ++i)
        {
            cMover* mover = dialog->Flower(i);
            ASSERT_NE(mover->Manager, nullptr) << "shown with the dialog's children";
            EXPECT_EQ(mover->X, dialog->X + dialog->ContentLeft());
            EXPECT_EQ(mover->Y, messageBottom);
            EXPECT_EQ(mover->BaseX, swing);
            EXPECT_EQ(mover->XScale, swing);
            // Where the flower stands now, inside the mover.
            const double x = mover->BaseX + mover->XFunction->Value() * mover->XScale;
            // The hop is measured from a line four flower heights below the mover's top, so a
            // flower can rise by that much before y becomes negative.
            const double y =
                4.0 * dialog->FlowerHeight() + mover->BaseY + mover->YFunction->Value() * mover->YScale;
            EXPECT_GE(x, -0.5) << i;
            EXPECT_LE(x + dialog->FlowerWidth(), dialog->ContentWidth() + 0.5) << i;
            EXPECT_GE(y, -0.5) << i;
            EXPECT_LE(y + dialog->FlowerHeight(), mover->Height + 0.5) << i;
            // Positions are rounded to whole pixels, so tiny differences do not count as movement.
            offsets.insert({static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))});
        }
        mApp.Tick(7);
    }
    // Ten flowers standing still would give at most ten positions, so more than 100 proves motion.
    EXPECT_GT(offsets.size(), 100u) << "the flowers move";
}

// Ten flowers that all start in the middle stand as one for seconds: they
// start spread over the panel's width instead, half of them heading each way.
TEST_F(GameComplete, TheFlowersStartSpreadAcrossThePanel)
{
    wGameCompleteDialog* dialog = Show(new wGameCompleteDialog(&mApp, 0, false, &mListener, 100));
    const int32_t swing = (dialog->ContentWidth() - dialog->FlowerWidth()) / 2;
    auto across = [&](int32_t theIndex)
    {
        cMover* mover = dialog->Flower(theIndex);
        return mover->BaseX + mover->XFunction->Value() * mover->XScale;
    };
    std::vector<double> start;
    for (int32_t i = 0; i < wGameCompleteDialog::FLOWER_COUNT; ++i)
        start.push_back(across(i));
    std::vector<double> sorted = start;
    std::sort(sorted.begin(), sorted.end());
    // With a swing of 180 the leftmost flower must start below 36 and the rightmost above 324.
    EXPECT_LT(sorted.front(), 0.2 * swing) << "one near the left edge";
    EXPECT_GT(sorted.back(), 1.8 * swing) << "one near the right edge";
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GT(sorted[i] - sorted[i - 1], dialog->FlowerWidth() / 2)
            << "flowers " << i - 1 << " and " << i;
    std::set<int32_t> heights;
    // Scaling by 100 before rounding treats hop values that differ by much less than 0.01 as
    // equal.
    for (int32_t i = 0; i < wGameCompleteDialog::FLOWER_COUNT; ++i)
        heights.insert(static_cast<int32_t>(std::lround(dialog->Flower(i)->YFunction->Value() * 100)));
    EXPECT_GT(heights.size(), 5u) << "they do not hop in step";
    mApp.Tick(5);
    int32_t rightwards = 0;
    // The start positions were taken before the ticks, so a larger value now means the flower is
    // heading right.
    for (int32_t i = 0; i < wGameCompleteDialog::FLOWER_COUNT; ++i)
        rightwards += across(i) > start[static_cast<size_t>(i)] ? 1 : 0;
    EXPECT_EQ(rightwards, wGameCompleteDialog::FLOWER_COUNT / 2);
}

} // namespace
