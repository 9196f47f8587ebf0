// The level choice (limits, auto-repeat while an arrow is held, OK and
// Cancel) and the highscores dialog (which table it opens on, switching
// tables without closing, Back).
#include "GameRegistration.h"
#include "app/Res.h"
#include "app/cHighscore.h"
#include "core/DialogIds.h"
#include "dialogs/wHighscoresDialog.h"
#include "dialogs/wLevelChoiceDialog.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "support/PictureApp.h"
#include "widgets/wDialogButton.h"
#include "widgets/wHighscoresList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// Opens the dialog on the fixture's app with its recording listener, and splits a click into Press
// and Release, so a test can let updates pass while an arrow is held.
class LevelChoice : public DialogFixture
{
protected:
    // The default signals, 36 to accept and 3 to cancel, are the values the tests expect to find
    // in mListener.
    wLevelChoiceDialog* Open(int32_t theCurrent, int32_t theHighest, int32_t theAccept = 36,
                             int32_t theCancel = 3)
    {
        return Show(new wLevelChoiceDialog(&mApp, theCurrent, theHighest, "classicheader", "body", theAccept,
                                           theCancel, &mListener));
    }
    // Leaves the mouse button down on the widget's centre. Pair it with Release on the same
    // widget, or the hold goes on into the following steps.
    void Press(const Widget* theWidget)
    {
        const int32_t x = theWidget->X + theWidget->Width / 2, y = theWidget->Y + theWidget->Height / 2;
        mApp.Manager().MouseMove(x, y);
        mApp.Manager().MouseDown(x, y, 1);
    }
    void Release(const Widget* theWidget)
    {
        mApp.Manager().MouseUp(theWidget->X + theWidget->Width / 2, theWidget->Y + theWidget->Height / 2, 1);
    }
};

TEST_F(LevelChoice, ArrowsStayWithinOneAndTheHighestLevel)
{
    // mShown is the choice right after opening, mExpected the one after all ups and then all
    // downs. "up then down" opens at 2, climbs to 5 and ends at 4. With current 7 and highest 4
    // the limit becomes 7, so two ups change nothing.
    struct Case
    {
        const char* mName;
        int32_t mCurrent, mHighest;
        int32_t mUps, mDowns;
        int32_t mShown;
        int32_t mExpected;
    } cases[] = {
        {"up at the highest stays", 5, 5, 3, 0, 5, 5},
        {"down at 1 stays 1", 1, 5, 0, 4, 1, 1},
        {"up then down", 2, 9, 3, 1, 2, 4},
        {"a current level above the highest raises the highest", 7, 4, 2, 0, 7, 7},
        {"a current level below 1 starts at 1", 0, 4, 1, 0, 1, 2},
    };
    for (const Case& c : cases)
    {
        wLevelChoiceDialog* dialog = Open(c.mCurrent, c.mHighest);
        EXPECT_EQ(dialog->Choice(), c.mShown) << c.mName;
        // The value and the text drawn for it are checked separately, because a step has to update
        // both.
        EXPECT_STREQ(dialog->Number->Text.Text(), std::to_string(c.mShown).c_str()) << c.mName;
        for (int32_t i = 0; i < c.mUps; ++i)
            ClickOn(dialog->UpButton);
        for (int32_t i = 0; i < c.mDowns; ++i)
            ClickOn(dialog->DownButton);
        EXPECT_EQ(dialog->Choice(), c.mExpected) << c.mName;
        EXPECT_STREQ(dialog->Number->Text.Text(), std::to_string(c.mExpected).c_str()) << c.mName;
        CloseAll();
    }
}

TEST_F(LevelChoice, AHeldArrowRepeatsAfterThirtyTwoUpdatesThenEveryEight)
{
    wLevelChoiceDialog* dialog = Open(10, 40);
    Press(dialog->UpButton);
    // The first step comes from the press, before any update has run.
    EXPECT_EQ(dialog->Choice(), 11) << "the press itself steps once";
    // Updates after the press -> the choice then.
    struct Step
    {
        // Counted from the press, not from the row before. The rows sit on both sides of a step:
        // still 11 at 30 and 12 at 31, still 12 at 37 and 13 at 38. Further steps come at 46 and
        // 54.
        int32_t mUpdates;
        int32_t mChoice;
    } steps[] = {{30, 11}, {31, 12}, {37, 12}, {38, 13}, {45, 13}, {46, 14}, {54, 15}};
    int32_t done = 0;
    for (const Step& step : steps)
    {
        // Only the difference to the previous row is run: reaching 31 from 30 takes one update,
        // reaching 37 from 31 takes six.
        mApp.Tick(step.mUpdates - done);
        done = step.mUpdates;
        EXPECT_EQ(dialog->Choice(), step.mChoice) << "after " << step.mUpdates << " updates";
    }
    Release(dialog->UpButton);
    // Longer than the wait before the first repeat, so a hold that survived the release would show
    // up as a higher choice.
    mApp.Tick(100);
    EXPECT_EQ(dialog->Choice(), 15) << "released: no more steps";

    // Holding down at the bottom keeps 1.
    Press(dialog->DownButton);
    // From 15 the press gives 14, and 13 repeats are needed to reach 1. At the pace measured above
    // that is update 126, so the remaining updates keep pushing against the lower limit.
    mApp.Tick(200);
    EXPECT_EQ(dialog->Choice(), 1);
    Release(dialog->DownButton);
}

TEST_F(LevelChoice, OkSetsTheStartLevelAndRaisesTheAcceptSignalCancelTheCancelSignal)
{
    // Each case opens at 3 and goes up once. OK must therefore store 4, the number chosen and not
    // the one the dialog opened with, while Cancel must leave the 99 set beforehand. A cancel
    // signal of 0 means that nothing is raised.
    struct Case
    {
        const char* mName;
        bool mOk;
        int32_t mCancelSignal;
        std::vector<int32_t> mHeard;
        int32_t mStartLevel;
    } cases[] = {
        {"OK", true, 3, {36}, 4},
        {"Cancel", false, 3, {3}, 99},
        {"Cancel without a signal", false, 0, {}, 99},
    };
    for (const Case& c : cases)
    {
        // The listener is shared by all cases, so what it heard earlier has to go. Starting mData
        // at -1 makes the 0 expected below prove that a signal arrived with it.
        mListener.mSignals.clear();
        mListener.mData = -1;
        mApp.mStartLevel = 99;
        wLevelChoiceDialog* dialog = Open(3, 8, 36, c.mCancelSignal);
        ClickOn(dialog->UpButton);
        ClickOn(c.mOk ? dialog->Button(0) : dialog->Button(1));
        EXPECT_EQ(mListener.mSignals, c.mHeard) << c.mName;
        // Without a signal mData keeps its -1, so there is nothing to compare.
        if (!c.mHeard.empty())
        {
            EXPECT_EQ(mListener.mData, 0) << c.mName << ": no data";
        }
        EXPECT_EQ(mApp.mStartLevel, c.mStartLevel) << c.mName;
        // From the click on OK or Cancel onwards the dialog counts as closed, so the pointer is
        // not used again in this case.
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_LEVEL_CHOICE), nullptr) << c.mName << ": closed";
        CloseAll();
    }
}

TEST_F(LevelChoice, TheRowIsCentredBelowTheMessageWithTheNumberOnTheCircle)
{
    wLevelChoiceDialog* dialog = Open(3, 8);
    EXPECT_FALSE(dialog->HeaderText->Text.IsEmpty());
    EXPECT_FALSE(dialog->MessageText->Text.IsEmpty());
    // Centres are compared instead of top edges, which lets the circle and the arrows differ in
    // height.
    EXPECT_EQ(dialog->Circle->Y + dialog->Circle->Height / 2,
              dialog->DownButton->Y + dialog->DownButton->Height / 2);
    // From left to right the row is down arrow, circle, up arrow, with one SPACING between
    // neighbours.
    EXPECT_EQ(dialog->UpButton->X, dialog->Circle->X + dialog->Circle->Width + wDialog::SPACING);
    EXPECT_EQ(dialog->Circle->X, dialog->DownButton->X + dialog->DownButton->Width + wDialog::SPACING);
    const int32_t rowCentre = (dialog->DownButton->X + dialog->UpButton->X + dialog->UpButton->Width) / 2;
    // Halving odd widths in integers drops half a pixel, so the two centres may differ by one.
    EXPECT_LE(std::abs(rowCentre - (dialog->X + dialog->Width / 2)), 1);
    EXPECT_GE(dialog->Circle->Y, dialog->MessageText->Y + dialog->MessageText->Height + wDialog::SPACING);
    EXPECT_EQ(dialog->Number->X, dialog->Circle->X);
    EXPECT_EQ(dialog->Number->Width, dialog->Circle->Width);
    for (const Widget* button : {dialog->Button(0), dialog->Button(1)})
        EXPECT_FALSE(Overlap(button, dialog->Circle));
}

class Highscores : public DialogFixture
{
protected:
    // The mode selects the table a score goes to, so it is set before each AddHighscore. One
    // classic and two action scores give tables of different length, which the layout test relies
    // on. The mode is left at action.
    Highscores()
    {
        mApp.CreatePlayer("Ann");
        mApp.mGameMode = GameApp::MODE_CLASSIC;
        mApp.AddHighscore(12000, 4);
        mApp.mGameMode = GameApp::MODE_ACTION;
        mApp.AddHighscore(3000, 2);
        mApp.AddHighscore(5000, 3);
    }
};

TEST_F(Highscores, OpensOnTheTableOfTheModePlayedLastAndSwitchesWithoutClosing)
{
    // Puzzle mode stands for a mode without a table of its own: the dialog then opens on the
    // classic one.
    struct Case
    {
        int32_t mMode;
        bool mAction;
    } cases[] = {{GameApp::MODE_CLASSIC, false}, {GameApp::MODE_ACTION, true}, {GameApp::MODE_PUZZLE, false}};
    for (const Case& c : cases)
    {
        // Has to be set before the dialog is built, because the opening table depends on it.
        mApp.mGameMode = c.mMode;
        wHighscoresDialog* dialog = Show(new wHighscoresDialog(&mApp));
        // Checks that the flag, the visibility of both lists and the body text agree on one table.
        // Comparing the registered dialog with the original pointer shows that switching neither
        // closed nor replaced it.
        auto check = [&](bool theAction, const char* theStep)
        {
            EXPECT_EQ(dialog->ShowsAction(), theAction) << c.mMode << " " << theStep;
            EXPECT_EQ(dialog->ActionList->Visible, theAction) << c.mMode << " " << theStep;
            EXPECT_EQ(dialog->ClassicList->Visible, !theAction) << c.mMode << " " << theStep;
            EXPECT_STREQ(
                dialog->MessageText->Text.Text(),
                mApp.GetText("HighscoresScreen", "label", theAction ? "actionbody" : "classicbody").Text())
                << c.mMode << " " << theStep;
            EXPECT_EQ(mApp.GetDialog(DIALOG_ID_HIGHSCORES), dialog) << c.mMode << " " << theStep;
        };
        check(c.mAction, "opened");
        // In the action case this clicks the table already shown, which must simply stay.
        ClickOn(dialog->Button(1));
        check(true, "action");
        ClickOn(dialog->Button(0));
        check(false, "classic");
        ClickOn(dialog->Button(2));
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_HIGHSCORES), nullptr) << "back closes";
        CloseAll();
    }
    // Looked up once after all cases, so a single logged entry is enough.
    EXPECT_NE(std::find(mApp.LoggedEvents().begin(), mApp.LoggedEvents().end(), "Highscores"),
              mApp.LoggedEvents().end());
}

TEST_F(Highscores, TablesFillTheContentBelowTheLine)
{
    wHighscoresDialog* dialog = Show(new wHighscoresDialog(&mApp));
    // Counts the stored scores but stops at what a list can show, so the comparison also holds for
    // a table longer than MAX_ROWS.
    auto rows = [](const tList<cHighscore>& theList)
    {
        int32_t count = 0;
        for (const cHighscore* entry = theList.First(); entry != nullptr; entry = theList.Next(entry))
            ++count;
        return std::min(count, wHighscoresList::MAX_ROWS);
    };
    EXPECT_EQ(dialog->ClassicList->RowCount(), rows(mApp.mClassicHighscores));
    EXPECT_EQ(dialog->ActionList->RowCount(), rows(mApp.mActionHighscores));
    EXPECT_GT(dialog->ActionList->RowCount(), dialog->ClassicList->RowCount());
    // The hidden list is measured too. Both must have the same position, width and height, the
    // height being that of the taller one, so either fills the same area when shown.
    for (wHighscoresList* list : {dialog->ClassicList, dialog->ActionList})
    {
        EXPECT_EQ(list->X, dialog->X + dialog->ContentLeft());
        EXPECT_EQ(list->Y, dialog->MessageText->Y + dialog->MessageText->Height);
        EXPECT_EQ(list->Width, dialog->ContentWidth());
        EXPECT_EQ(list->Height, std::max(dialog->ClassicList->Height, dialog->ActionList->Height));
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_FALSE(Overlap(list, dialog->Button(i))) << i;
        EXPECT_TRUE(Inside(list, dialog));
    }
}

} // namespace

namespace
{

// A bonus level is played in its own look: the summer look is unloaded
// first. Its level choice ("Try again" after giving up) must show the bonus
// arrows, not images of the unloaded look.
TEST(LevelChoiceLook, ArrowsInABonusLevelAfterASummerGame)
{
    if (!std::filesystem::exists(GameTest::BuiltProperties() + "resources.xml"))
        GTEST_SKIP() << "no generated art in this build";
    RegisterGameClasses();
    GameTest::PictureApp app(THEME_SUMMER);
    // Makes sure the image was there to begin with. Otherwise the null check after unloading would
    // pass without showing anything.
    ASSERT_NE(IMAGE_SUMMER_BUTTON_DOWN_NORMAL, nullptr);
    // What the change of look does.
    for (const std::string& group : GameApp::ThemeGroups(THEME_SUMMER))
        app.UnloadGroup(group.c_str());
    // Each group is loaded before it is bound. Failure ends the test, since the arrows below need
    // these images.
    for (const std::string& group : GameApp::ThemeGroups(THEME_BONUS))
    {
        ASSERT_TRUE(app.mResourceManager->LoadResources(group.c_str())) << group;
        ASSERT_TRUE(app.BindGroup(group.c_str())) << group;
    }
    // The groups were exchanged by hand here, so the app's record of the loaded theme has to be
    // set by hand as well, before the dialog is built.
    app.mLoadedTheme = THEME_BONUS;
    EXPECT_EQ(IMAGE_SUMMER_BUTTON_DOWN_NORMAL, nullptr) << "an unloaded image is let go of";

    auto* dialog = new wLevelChoiceDialog(&app, 3, 5, "classicheader", "body", 36, 3, &app);
    app.ShowDialog(dialog);
    // The table copies the image pointers as they are now, so it must come after the binding of
    // the bonus groups.
    const struct
    {
        const wDialogButton* Button;
        const Image* Normal;
        const Image* Down;
    } arrows[] = {{dialog->DownButton, IMAGE_BONUS_BUTTON_DOWN_NORMAL, IMAGE_BONUS_BUTTON_DOWN_DOWN},
                  {dialog->UpButton, IMAGE_BONUS_BUTTON_UP_NORMAL, IMAGE_BONUS_BUTTON_UP_DOWN}};
    for (const auto& arrow : arrows)
    {
        // Two null pointers would compare equal, so a missing bonus image has to stop the test
        // before the comparison.
        ASSERT_NE(arrow.Normal, nullptr);
        EXPECT_EQ(arrow.Button->NormalSprite->SourceImage, arrow.Normal);
        EXPECT_EQ(arrow.Button->DownSprite->SourceImage, arrow.Down);
    }
}

} // namespace
