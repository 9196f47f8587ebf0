// The statistics after a level and after a bonus level: the rows a level
// has, coins and jewels counted into the total step by step, the whole bonus
// on Continue (even mid-count) and none on Menu, the count texts filled
// without printf, and the level multiplier.
#include "app/cCountText.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wBonusLevelStatsDialog.h"
#include "dialogs/wLevelStatsDialog.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// Hands made-up level results to the two statistics dialogs and reads back their rows, total,
// buttons and log events. Stats() fills the record, and its AddBonus callback writes to mAdded, so
// a test sees how often a bonus was paid as well as how much. Counting advances with mApp.Tick,
// which lets the tests stop at exact updates. The last two tests need no dialog: they call the
// count text and the level multiplier directly.
class LevelStats : public DialogFixture
{
protected:
    LevelStats() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "GameScreen"}) {}

    // With the multiplier of 3, the three coins are worth 3 x 75 = 225 and the two jewels 2 x 150
    // = 300. The counts are set even when a row is switched off, so a test can show that a missing
    // row pays nothing.
    cLevelStats Stats(bool theCoins, bool theJewels)
    {
        cLevelStats stats;
        stats.BaseScore = 12000;
        stats.ChainCount = 4;
        stats.LongestChain = 3;
        stats.ComboCount = 2;
        stats.CoinRow = theCoins;
        stats.JewelRow = theJewels;
        stats.CoinCount = 3;
        stats.JewelCount = 2;
        stats.Multiplier = 3;
        stats.SunFull = true;
        // The callback keeps the fixture's this pointer, so it must not be called after the
        // fixture is gone.
        stats.AddBonus = [this](int32_t theBonus) { mAdded.push_back(theBonus); };
        return stats;
    }
    static std::string Text(const wTextBox* theBox) { return theBox->Text.Text(); }

    // One entry for each AddBonus call. An empty list means no call was made, which differs from a
    // call with 0.
    std::vector<int32_t> mAdded;
};

TEST_F(LevelStats, ALevelWithoutCoinsOrJewelsShowsFiveRowsAndTheTotalAtOnce)
{
    wLevelStatsDialog* dialog = Show(new wLevelStatsDialog(&mApp, Stats(false, false), &mListener));
    EXPECT_EQ(dialog->Label(wLevelStatsDialog::ROW_COINS), nullptr);
    EXPECT_EQ(dialog->Label(wLevelStatsDialog::ROW_JEWELS), nullptr);
    EXPECT_EQ(dialog->CoinSprite, nullptr);
    EXPECT_FALSE(dialog->Counting());
    // The entries follow the row order, and null marks the coin and jewel rows that this level
    // lacks.
    const char* values[] = {"12,000", "4", "3", "2", nullptr, nullptr, "12,000"};
    for (int32_t row = 0; row < wLevelStatsDialog::ROW_COUNT; ++row)
    {
        if (values[row] == nullptr)
            continue;
        EXPECT_EQ(Text(dialog->Value(row)), values[row]) << row;
        EXPECT_FALSE(dialog->Label(row)->Text.IsEmpty()) << row;
    }
    // The rows stand one below the other, each value right of its label.
    for (int32_t row = 1; row < wLevelStatsDialog::ROW_COUNT; ++row)
    {
        // A pair is compared when both of its rows exist. Here that leaves rows 0 to 3; the total
        // has no direct neighbour because the jewel row is missing.
        if (dialog->Label(row) != nullptr && dialog->Label(row - 1) != nullptr)
        {
            EXPECT_EQ(dialog->Label(row)->Y, dialog->Label(row - 1)->Y + dialog->Label(row - 1)->Height)
                << row;
        }
    }
    for (int32_t row = 0; row < wLevelStatsDialog::ROW_COUNT; ++row)
        if (dialog->Label(row) != nullptr)
        {
            EXPECT_FALSE(Overlap(dialog->Label(row), dialog->Value(row))) << row;
            EXPECT_TRUE(Inside(dialog->Value(row), dialog)) << row;
        }
    EXPECT_EQ(mApp.LoggedEvents().back(), "LevelStats BaseScore=12000 ChainCount=4 ComboCount=2");
}

TEST_F(LevelStats, CoinsThenJewelsAreCountedIntoTheTotal)
{
    // Three coins at 3 x 25, then two jewels at 3 x 50: the first after 99
    // updates counted from the one in which the frame is complete, then every
    // 10 (the second 9 after the first).
    wLevelStatsDialog* dialog = new wLevelStatsDialog(&mApp, Stats(true, true), &mListener);
    // The dialog is stepped one update at a time, so the loop ends exactly on the update that
    // completes the frame. The step table below counts from that update.
    mApp.ShowDialog(dialog);
    while (!dialog->AppearanceFinished())
        mApp.Tick();
    // The update that completed the frame was the first.
    EXPECT_EQ(Text(dialog->Value(wLevelStatsDialog::ROW_COINS)), "0");
    EXPECT_EQ(Text(dialog->Label(wLevelStatsDialog::ROW_COINS)), "0 coins");
    EXPECT_EQ(Text(dialog->Value(wLevelStatsDialog::ROW_TOTAL)), "12,000");
    // The update numbers are absolute. The first coin comes at 99 and makes 12,000 + 75 = 12,075;
    // the first jewel at 128 makes 12,225 + 150 = 12,375. The rows for 98 and 107 pin the update
    // just before a change, and 300 shows that nothing is added after the end.
    struct Step
    {
        int32_t mUpdate;
        const char *mCoins, *mCoinLabel, *mJewels, *mTotal;
    } steps[] = {
        {98, "0", "0 coins", "0", "12,000"},      {99, "75", "1 coins", "0", "12,075"},
        {107, "75", "1 coins", "0", "12,075"},    {108, "150", "2 coins", "0", "12,150"},
        {118, "225", "3 coins", "0", "12,225"},   {128, "225", "3 coins", "150", "12,375"},
        {138, "225", "3 coins", "300", "12,525"}, {300, "225", "3 coins", "300", "12,525"},
    };
    // Starts at 1 because the update that completed the frame already counts.
    int32_t update = 1;
    for (const Step& step : steps)
    {
        // Turns absolute numbers into the ticks still to run: 98 - 1 = 97 for the first step, then
        // 1 to reach 99, then 8 to reach 107.
        mApp.Tick(step.mUpdate - update);
        update = step.mUpdate;
        EXPECT_EQ(Text(dialog->Value(wLevelStatsDialog::ROW_COINS)), step.mCoins)
            << "update " << step.mUpdate;
        // The label shows the coins counted so far, not the three the level holds.
        EXPECT_EQ(Text(dialog->Label(wLevelStatsDialog::ROW_COINS)), step.mCoinLabel)
            << "update " << step.mUpdate;
        EXPECT_EQ(Text(dialog->Value(wLevelStatsDialog::ROW_JEWELS)), step.mJewels)
            << "update " << step.mUpdate;
        EXPECT_EQ(Text(dialog->Value(wLevelStatsDialog::ROW_TOTAL)), step.mTotal)
            << "update " << step.mUpdate;
    }
    EXPECT_FALSE(dialog->Counting());
    EXPECT_EQ(dialog->CoinsCounted(), 3);
    EXPECT_EQ(dialog->JewelsCounted(), 2);
}

TEST_F(LevelStats, ContinueAddsTheWholeBonusEvenWhileCountingMenuAddsNone)
{
    // After 100 updates the count is still under way, since the test above needs 138 to finish it.
    // Continue must nevertheless pay 225 + 300 = 525, and in a single call. Menu, and Continue
    // without bonus rows, expect an empty list: no call at all.
    struct Case
    {
        const char* mName;
        bool mCoins, mJewels;
        int32_t mUpdates;
        int32_t mButton;
        std::vector<int32_t> mAdded;
        int32_t mSignal;
    } cases[] = {
        {"continue while counting", true, true, 100, 0, {3 * 75 + 2 * 150}, 27},
        {"continue after counting", true, false, 400, 0, {225}, 27},
        {"continue without bonus rows", false, false, 10, 0, {}, 27},
        {"menu while counting", true, true, 100, 1, {}, 13},
    };
    for (const Case& c : cases)
    {
        mAdded.clear();
        mListener.mSignals.clear();
        wLevelStatsDialog* dialog =
            Show(new wLevelStatsDialog(&mApp, Stats(c.mCoins, c.mJewels), &mListener));
        mApp.Tick(c.mUpdates);
        ClickOn(dialog->Button(c.mButton));
        EXPECT_EQ(mAdded, c.mAdded) << c.mName;
        EXPECT_EQ(mListener.mSignals, std::vector<int32_t>{c.mSignal})
            << c.mName << ": passed on to the screen";
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_LEVEL_STATS), nullptr) << c.mName;
        CloseAll();
    }
}

TEST_F(LevelStats, TheMessageAndContinueFollowTheLevelsEnd)
{
    // A full sun gives the plain body. Without it, an extra escape selects the key message, and
    // neither of the two selects the full key ring message.
    struct Case
    {
        bool mSunFull, mExtraEscape, mBonusNext;
        const char *mMessage, *mContinue;
    } cases[] = {
        {true, false, false, "body", "continue"},
        {false, true, false, "keybody", "continue"},
        {false, false, false, "keyringfullbody", "continue"},
        {true, false, true, "body", "bonuscontinue"},
    };
    for (const Case& c : cases)
    {
        cLevelStats stats = Stats(false, false);
        stats.SunFull = c.mSunFull;
        stats.GotExtraEscape = c.mExtraEscape;
        stats.BonusLevelNext = c.mBonusNext;
        wLevelStatsDialog* dialog = Show(new wLevelStatsDialog(&mApp, stats, &mListener));
        std::string message = mApp.GetText("LevelStatsScreen", "label", c.mMessage).Text();
        // A bonus level to come adds a paragraph to the message as well as changing the label of
        // Continue.
        if (c.mBonusNext)
            message += std::string("\n\n") + mApp.GetText("LevelStatsScreen", "label", "bonuslevel").Text();
        EXPECT_EQ(Text(dialog->MessageText), message) << c.mMessage;
        EXPECT_EQ(Text(dialog->Button(0)->LabelBox),
                  mApp.GetText("LevelStatsScreen", "button", c.mContinue).Text());
        CloseAll();
    }
}

TEST_F(LevelStats, TheBonusLevelVariantHasItsOwnTextsAndLogsItsEvent)
{
    // 1234 coins at 25 x 3 make the 92550 expected in the log. SunFull is false, yet the message
    // stays the body text of the bonus screen's own section.
    cLevelStats stats = Stats(true, false);
    stats.CoinCount = 1234;
    stats.SunFull = false;
    wBonusLevelStatsDialog* dialog = Show(new wBonusLevelStatsDialog(&mApp, stats, &mListener));
    EXPECT_EQ(dialog->DialogId, DIALOG_ID_BONUS_LEVEL_STATS);
    EXPECT_EQ(Text(dialog->MessageText), mApp.GetText("BonusLevelStatsScreen", "label", "body").Text());
    // No coin has been counted yet at this point, although the logged event already carries the
    // whole bonus.
    EXPECT_EQ(Text(dialog->Label(wLevelStatsDialog::ROW_COINS)), "0 coins");
    const vpwString header("Another");
    // The signal passes the address of the local string, which lives until the test ends.
    dialog->OnSignal(SIGNAL_SET_HEADER, reinterpret_cast<intptr_t>(&header));
    EXPECT_NE(Text(dialog->HeaderText), "Another") << "the bonus variant keeps its header";
    bool logged = false;
    for (const std::string& event : mApp.LoggedEvents())
        logged |= event == "BonusLevelStats BaseScore=12000 CoinBonus=92550 ChainCount=4 ComboCount=2";
    EXPECT_TRUE(logged);
}

TEST(CountText, FillsTheFirstCountWithoutReadingTheTextAsAFormat)
{
    // The first %d takes the plain digits or the first %s the grouped ones; a later count stays as
    // written. A double percent sign becomes one, while unknown pairs such as %n and a lone % at
    // the end pass through unchanged.
    struct Case
    {
        const char *mFormat, *mExpected;
    } cases[] = {
        {"%d coins", "1234 coins"},
        {"%s coins", "1,234 coins"},
        {"coins: %d, %d", "coins: 1234, %d"},
        {"100%% %s", "100% 1,234"},
        {"%n %x %s%", "%n %x 1,234%"},
        {"no count", "no count"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(cCountText::Fill(c.mFormat, "1234", "1,234").Text(), c.mExpected) << c.mFormat;
}

// The expected values fit 2 x level + 1, doubled when the flag is true: level 2 gives 5 and so 10,
// level 4 without the flag gives 9.
TEST(LevelMultiplier, GrowsWithTheLevelAndDoublesInActionGames)
{
    EXPECT_EQ(cLevelStats::LevelMultiplier(0, true), 2);
    EXPECT_EQ(cLevelStats::LevelMultiplier(2, true), 10);
    EXPECT_EQ(cLevelStats::LevelMultiplier(0, false), 1);
    EXPECT_EQ(cLevelStats::LevelMultiplier(4, false), 9);
}

} // namespace
