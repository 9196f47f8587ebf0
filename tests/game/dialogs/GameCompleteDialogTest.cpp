// The game-complete dialog: its message by how the score placed, its buttons
// by mode (heard by the game screen), and the ten hopping flowers that stay
// on the panel.
#include "dialogs/wGameCompleteDialog.h"
#include "objects/cMover.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "vpwError.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

class GameComplete : public DialogFixture
{
protected:
    GameComplete() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "GameScreen", "SummerGameScreen"}) {}
};

TEST_F(GameComplete, MessageAndButtonsFollowTheModeAndThePlace)
{
    struct Case
    {
        int32_t mType;
        bool mPuzzle;
        const char* mMessage;
        std::vector<int32_t> mSignals;
    } cases[] = {
        {0, false, "body", {15, 41, 42}},
        {1, false, "bodytopper", {15, 41, 42}},
        {2, false, "bodyhighest", {15, 41, 42}},
        {0, true, "puzzlebody", {15, 42}},
    };
    for (const Case& c : cases)
    {
        wGameCompleteDialog* dialog = Show(new wGameCompleteDialog(&mApp, c.mType, c.mPuzzle, &mListener));
        EXPECT_STREQ(dialog->MessageText->Text.Text(),
                     mApp.GetText("GameCompleteScreen", "label", c.mMessage).Text());
        EXPECT_EQ(dialog->AppearSound, SOUND_GAME_COMPLETE);
        std::vector<int32_t> signals;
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
    EXPECT_THROW(wGameCompleteDialog(&mApp, 3, false, &mListener), vpwError);
    EXPECT_NO_THROW(CloseAll());
}

TEST_F(GameComplete, TenFlowersHopAndSwayWithinThePanel)
{
    wGameCompleteDialog* dialog = Show(new wGameCompleteDialog(&mApp, 0, false, &mListener));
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
            const double y =
                4.0 * dialog->FlowerHeight() + mover->BaseY + mover->YFunction->Value() * mover->YScale;
            EXPECT_GE(x, -0.5) << i;
            EXPECT_LE(x + dialog->FlowerWidth(), dialog->ContentWidth() + 0.5) << i;
            EXPECT_GE(y, -0.5) << i;
            EXPECT_LE(y + dialog->FlowerHeight(), mover->Height + 0.5) << i;
            offsets.insert({static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))});
        }
        mApp.Tick(7);
    }
    EXPECT_GT(offsets.size(), 100u) << "the flowers move";
}

} // namespace
