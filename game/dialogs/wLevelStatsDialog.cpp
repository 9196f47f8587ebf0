/*
 * Shows a level's results as rows of labels and values under the message box's text, then counts
 * coins and jewels up into the total. The constructors pass the texts to wMessageBox and then call
 * Build, which first fills the counted rows with wide sample texts so that the frame is sized for
 * them. Update waits until the frame has appeared, calls StartCounting once, and then lets the
 * timer trigger CountStep. The running counters drive the display, while OnSignal takes the bonus
 * it pays out from mStats.
 */
#include "dialogs/wLevelStatsDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cTimerFunction.h"
#include "graphics/DDImage.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonWidget.h"
#include "widgets/wDialogButton.h"

#include <algorithm>
#include <cstdint>

namespace Rada
{

namespace
{
const char* const SECTION = "LevelStatsScreen";
// The level statistics measure their coin and jewel labels with this count.
constexpr int32_t SAMPLE_COUNT = 900;

// A free function, because the text is needed as a constructor argument before the dialog's base
// exists. SunFull wins over GotExtraEscape when both are set.
vpwString LevelMessage(GameApp* theApp, const cLevelStats& theStats)
{
    vpwString message = theApp->GetText(SECTION, "label",
                                        theStats.SunFull          ? "body"
                                        : theStats.GotExtraEscape ? "keybody"
                                                                  : "keyringfullbody");
    if (theStats.BonusLevelNext)
        message = message + "\n\n" + theApp->GetText(SECTION, "label", "bonuslevel");
    return message;
}

vpwString Digits(int32_t theValue)
{
    vpwString text;
    text.Format(16, "%d", theValue);
    return text;
}

// As many zeros as theText has characters: a value's widest form while it counts.
vpwString Zeros(const vpwString& theText)
{
    // A five-character number gives "00000"; separators are replaced by zeros too, and an empty
    // text stays empty.
    return vpwString(std::string(theText.Length(), '0').c_str());
}
} // namespace

wLevelStatsDialog::wLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats, cSignalListener* theScreen)
    : wLevelStatsDialog(theApp, theStats, theScreen, DIALOG_ID_LEVEL_STATS, SECTION,
                        LevelMessage(theApp, theStats),
                        theStats.BonusLevelNext ? "bonuscontinue" : "continue",
                        theStats.BonusLevelNext ? "bonusgamenext" : "gamenext", "LevelStats", false)
{
}

// Passes itself to wMessageBox as the listener, so both buttons' signals reach OnSignal here
// before they go on to theScreen.
wLevelStatsDialog::wLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats, cSignalListener* theScreen,
                                     int32_t theDialogId, const char* theSection, const vpwString& theMessage,
                                     const char* theContinueKey, const char* theContinueTooltip,
                                     const char* theEvent, bool theBonusLevel)
    : wMessageBox(theApp, theDialogId, theApp->GetText(theSection, "label", "header"), theMessage, this,
                  theApp->GetText(theSection, "button", theContinueKey), SIGNAL_LEVEL_CONTINUE,
                  theApp->GetText(theSection, "button", "menu"), SIGNAL_ASK_MENU),
      mStats(theStats), mScreen(theScreen), mBonusLevel(theBonusLevel)
{
    if (Button(0) != nullptr)
        Button(0)->SetTooltip(theContinueTooltip);
    if (Button(1) != nullptr)
        Button(1)->SetTooltip("gamemenu");
    // Must come last: Build reads mStats and mBonusLevel and adds its rows to a finished message
    // box.
    Build(theSection, theEvent);
}

// Defined here, where cTimerFunction is a complete type; the header only forward-declares it.
wLevelStatsDialog::~wLevelStatsDialog() = default;

wTextBox* wLevelStatsDialog::MakeText(const vpwString& theText, Justify theJustification)
{
    auto* box = new wTextBox(App, FONT_DIALOG_TEXT, FONT_DIALOG_TEXT_SHADOW);
    box->ColorizeColor = PANEL_TEXT_COLOR;
    box->SetJustification(theJustification);
    box->SetText(theText);
    box->FitToText();
    box->BuildCache();
    AddChildAsset(box);
    return box;
}

void wLevelStatsDialog::SetValue(int32_t theRow, const vpwString& theText)
{
    wTextBox* box = mValues[theRow];
    if (box == nullptr)
        return;
    // Values keep the width measured for their widest form; they grow leftwards.
    const int32_t right = box->X + box->Width;
    // The right edge is read before this point because fitting changes the width. A box at X 200
    // and 50 wide ends at 250; refitted to 20 wide, it moves to X 230.
    box->SetText(theText);
    box->FitToText();
    box->BuildCache();
    box->MoveTo(right - box->Width, box->Y);
}

int32_t wLevelStatsDialog::SampleCount(int32_t theCount) const
{
    if (!mBonusLevel)
        return SAMPLE_COUNT;
    // Finds the smallest power of ten not below the count: 37 gives 100, 100 stays 100, 1 gives 1.
    // The INT32_MAX / 10 test stops the multiplication before it overflows, so the result never
    // exceeds 1,000,000,000. Zero and negative counts give 0.
    int32_t power = 1;
    while (power < theCount && power <= INT32_MAX / 10)
        power *= 10;
    return theCount > 0 ? power : 0;
}

void wLevelStatsDialog::Build(const char* theSection, const char* theEvent)
{
    const Justify left = Justify::Left;
    const Justify right = Justify::Right;
    const int32_t coinBonus = mStats.CoinBonus();
    const int32_t jewelBonus = mStats.JewelBonus();
    // Holds the final total for now, so that the total's placeholder below gets its full width; it
    // drops back to the base score before counting.
    mRunningTotal = mStats.BaseScore + coinBonus + jewelBonus;
    // Kept as members because each counted coin or jewel formats its label again.
    mCoinFormat = App->GetText(theSection, "label", "coincount");
    mJewelFormat = App->GetText(theSection, "label", "jewelcount");

    // Both arrays are indexed by Row and must keep its order. The coin and jewel keys are null
    // because those labels come from the count formats.
    const char* keys[ROW_COUNT] = {"basescore", "chaincount", "longestchain", "combocount",
                                   nullptr,     nullptr,      "totalscore"};
    const vpwString values[ROW_COUNT] = {App->FormatNumber(mStats.BaseScore), Digits(mStats.ChainCount),
                                         Digits(mStats.LongestChain), Digits(mStats.ComboCount),
                                         // Placeholders as wide as the final numbers, for sizing.
                                         Zeros(App->FormatNumber(coinBonus)),
                                         Zeros(App->FormatNumber(jewelBonus)),
                                         Zeros(App->FormatNumber(mRunningTotal))};
    for (int32_t row = 0; row < ROW_COUNT; ++row)
    {
        // Skipped rows keep null pointers in mLabels and mValues, which the measuring and layout
        // code tests for.
        if ((row == ROW_COINS && !mStats.CoinRow) || (row == ROW_JEWELS && !mStats.JewelRow))
            continue;
        vpwString label;
        if (row == ROW_COINS)
            label = App->CountText(mCoinFormat, SampleCount(mStats.CoinCount));
        else if (row == ROW_JEWELS)
            label = App->CountText(mJewelFormat, SampleCount(mStats.JewelCount));
        else
            label = App->GetText(theSection, "label", keys[row]);
        mLabels[row] = MakeText(label, left);
        mValues[row] = MakeText(values[row], right);
    }
    if (mStats.CoinRow)
    {
        CoinSprite = new wSprite(App, IMAGE_GAME_BONUS_COIN);
        AddChildAsset(CoinSprite);
    }
    if (mStats.JewelRow)
    {
        JewelSprite = new wSprite(App, IMAGE_GAME_BONUS_JEWEL);
        AddChildAsset(JewelSprite);
    }
    // Counting starts from the base score. Without a coin or jewel row there is no timer, and this
    // total is shown at once in place of its zeros.
    mRunningTotal = mStats.BaseScore;
    if (mStats.CoinRow || mStats.JewelRow)
    {
        mCountTimer = new cTimerFunction(App, true, FIRST_COUNT, FIRST_COUNT);
        // Held until StartCounting plays it, so the first wait does not run while the frame is
        // still appearing.
        mCountTimer->Stop();
    }
    else
        SetValue(ROW_TOTAL, App->FormatNumber(mRunningTotal));
    // Runs after the sprites exist, since their widths indent the coin and jewel labels.
    LayoutChildren();

    vpwXMLEntity* event = App->LogEvent(theEvent);
    event->SetAttribute("BaseScore", mStats.BaseScore);
    if (mStats.CoinRow)
        event->SetAttribute("CoinBonus", coinBonus);
    if (mStats.JewelRow)
        event->SetAttribute("JewelBonus", jewelBonus);
    event->SetAttribute("ChainCount", mStats.ChainCount);
    event->SetAttribute("ComboCount", mStats.ComboCount);
}

// [SECTION] Layout

int32_t wLevelStatsDialog::SpriteWidth(int32_t theRow) const
{
    const wSprite* sprite = theRow == ROW_COINS ? CoinSprite : theRow == ROW_JEWELS ? JewelSprite : nullptr;
    return sprite != nullptr ? sprite->Width : 0;
}

int32_t wLevelStatsDialog::LabelColumnWidth() const
{
    int32_t width = 0;
    // A sprite counts as part of its row's label: a 120 wide label with a 30 wide sprite needs 150
    // and outweighs a plain label of 140.
    for (int32_t row = 0; row < ROW_COUNT; ++row)
        if (mLabels[row] != nullptr)
            width = std::max(width, mLabels[row]->Width + SpriteWidth(row));
    return width;
}

int32_t wLevelStatsDialog::ValueColumnWidth() const
{
    int32_t width = 0;
    for (wTextBox* value : mValues)
        if (value != nullptr)
            width = std::max(width, value->Width);
    return width;
}

// A row is as high as its label. LayoutChildren advances by the same heights, so the two must
// change together.
int32_t wLevelStatsDialog::RowsHeight() const
{
    int32_t height = 0;
    for (wTextBox* label : mLabels)
        if (label != nullptr)
            height += label->Height;
    return height;
}

int32_t wLevelStatsDialog::ContentPreferredWidth()
{
    return std::max(wMessageBox::ContentPreferredWidth(),
                    LabelColumnWidth() + COLUMN_GAP + ValueColumnWidth());
}

int32_t wLevelStatsDialog::ContentHeight(int32_t theWidth)
{
    return wMessageBox::ContentHeight(theWidth) + RowsHeight();
}

void wLevelStatsDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    // The total row is made last and in each dialog, so a null label here means that Build has not
    // finished the table.
    if (mLabels[ROW_TOTAL] == nullptr)
        return;
    // With 400 of content width and 300 wide rows, the table starts 50 in; a table wider than the
    // content starts at its left edge.
    const int32_t rowWidth = LabelColumnWidth() + COLUMN_GAP + ValueColumnWidth();
    // The table stands in the middle of the panel, under the message.
    const int32_t left = X + ContentLeft() + std::max(0, (ContentWidth() - rowWidth) / 2);
    // The base class's height is named explicitly: the override includes the rows themselves and
    // would push the table down by its own height.
    int32_t y = Y + ContentTop() + wMessageBox::ContentHeight(Width);
    for (int32_t row = 0; row < ROW_COUNT; ++row)
    {
        wTextBox* label = mLabels[row];
        if (label == nullptr)
            continue;
        const int32_t spriteWidth = SpriteWidth(row);
        label->MoveTo(left + spriteWidth, y);
        // Aligns the value to the table's right edge: with left at 50, rows 300 wide and a value
        // 40 wide, it lands at 310.
        mValues[row]->MoveTo(left + rowWidth - mValues[row]->Width, y);
        if (wSprite* sprite = row == ROW_COINS ? CoinSprite : row == ROW_JEWELS ? JewelSprite : nullptr)
            sprite->MoveTo(left, y + (label->Height - sprite->Height) / 2);
        y += label->Height;
    }
}

// [SECTION] Counting

bool wLevelStatsDialog::Counting() const
{
    // The timer is null when the level has neither coin nor jewel row; that counts as not
    // counting.
    return mCountTimer && mCountTimer->IsPlaying();
}

void wLevelStatsDialog::StartCounting()
{
    // Set before the timer test, so that Update does not come back here when there is nothing to
    // count.
    mCountingStarted = true;
    if (!mCountTimer)
        return;
    const vpwString zero = Digits(0);
    if (mStats.CoinRow)
    {
        SetValue(ROW_COINS, zero);
        // Unlike the values, the label is not refitted, so it is not shrunk to the shorter text
        // and the columns stay put.
        mLabels[ROW_COINS]->SetText(App->CountText(mCoinFormat, 0));
        mLabels[ROW_COINS]->BuildCache();
    }
    if (mStats.JewelRow)
    {
        SetValue(ROW_JEWELS, zero);
        mLabels[ROW_JEWELS]->SetText(App->CountText(mJewelFormat, 0));
        mLabels[ROW_JEWELS]->BuildCache();
    }
    SetValue(ROW_TOTAL, App->FormatNumber(mRunningTotal));
    mCountTimer->Play();
}

// Counts one item per call, the coins first and the jewels once the coins are done. With a base of
// 1000, two coins at 50 and one jewel at 100, the total goes 1050, 1100, 1200, and the fourth call
// stops the timer.
void wLevelStatsDialog::CountStep()
{
    // Replaces the longer first wait with the short interval between items.
    mCountTimer->SetRange(NEXT_COUNT, NEXT_COUNT);
    const int32_t coinStep = mStats.Multiplier * cLevelStats::COIN_VALUE;
    const int32_t jewelStep = mStats.Multiplier * cLevelStats::JEWEL_VALUE;
    if (mStats.CoinRow && mCoinsCounted < mStats.CoinCount)
    {
        ++mCoinsCounted;
        mLabels[ROW_COINS]->SetText(App->CountText(mCoinFormat, mCoinsCounted));
        mLabels[ROW_COINS]->BuildCache();
        mCoinBonusShown += coinStep;
        mRunningTotal += coinStep;
        SetValue(ROW_COINS, App->FormatNumber(mCoinBonusShown));
    }
    else if (mStats.JewelRow && mJewelsCounted < mStats.JewelCount)
    {
        ++mJewelsCounted;
        mLabels[ROW_JEWELS]->SetText(App->CountText(mJewelFormat, mJewelsCounted));
        mLabels[ROW_JEWELS]->BuildCache();
        mJewelBonusShown += jewelStep;
        mRunningTotal += jewelStep;
        SetValue(ROW_JEWELS, App->FormatNumber(mJewelBonusShown));
    }
    else
        mCountTimer->Stop();
    SetValue(ROW_TOTAL, App->FormatNumber(mRunningTotal));
}

void wLevelStatsDialog::Update()
{
    wMessageBox::Update();
    if (!AppearanceFinished())
        return;
    if (!mCountingStarted)
        StartCounting();
    // Also guards the timer's use below, since Counting is false when there is no timer.
    if (!Counting())
        return;
    mCountTimer->Advance();
    if (mCountTimer->IsAtEnd())
        CountStep();
}

// [SECTION] Signals

int32_t wLevelStatsDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    // The bonus is paid before the screen hears the signal, so the game's score already includes
    // it when the screen reacts. AddBonus may be unset, and then nothing is paid.
    case SIGNAL_LEVEL_CONTINUE:
        // The whole bonus, counted to the end or not.
        if (mStats.AddBonus && (mStats.CoinRow || mStats.JewelRow))
            mStats.AddBonus(mStats.CoinBonus() + mStats.JewelBonus());
        return mScreen != nullptr ? mScreen->OnSignal(theSignal, theData) : 0;
    case SIGNAL_ASK_MENU:
        // Without a screen the answer is 0, which lets the message box close.
        return mScreen != nullptr ? mScreen->OnSignal(theSignal, theData) : 0;
    case SIGNAL_SET_HEADER:
    case SIGNAL_SET_MESSAGE:
        return mBonusLevel ? 0 : wMessageBox::OnSignal(theSignal, theData);
    default:
        return wMessageBox::OnSignal(theSignal, theData);
    }
}

} // namespace Rada
