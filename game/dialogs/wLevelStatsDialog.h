// wLevelStatsDialog: the statistics after a level: score, chains, longest
// chain, combos, and (where the level pays for them) coins and jewels, which
// are counted up one by one into the total once the frame has grown: the
// first after a second, then one every tenth of a second. Continue adds the
// whole coin and jewel bonus to the game even while counting; Menu adds
// none. Both buttons' signals go on to the game screen's listener, whose
// answer decides whether the dialog closes.
//
//     auto* stats = new wLevelStatsDialog(app, levelStats, screen);
//     stats->AppearSound = SOUND_GAME_LEVEL_COMPLETE;
//     app->ShowDialog(stats);
#pragma once

#include "dialogs/cLevelStats.h"
#include "dialogs/wMessageBox.h"
#include "graphics/Justify.h"
#include "tPtr.h"

namespace Rada
{

class cTimerFunction;
class wSprite;

class wLevelStatsDialog : public wMessageBox
{
public:
    // Updates before the first coin or jewel is counted, and between the next ones.
    static constexpr int32_t FIRST_COUNT = 100;
    static constexpr int32_t NEXT_COUNT = 10;
    static constexpr int32_t COLUMN_GAP = 10;

    enum Row
    {
        ROW_BASE,
        ROW_CHAINS,
        ROW_LONGEST,
        ROW_COMBOS,
        ROW_COINS,
        ROW_JEWELS,
        ROW_TOTAL,
        ROW_COUNT
    };

    // Logs the "LevelStats" event.
    wLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats, cSignalListener* theScreen);
    ~wLevelStatsDialog() override;

    // The label and the value of a row; null for a coin or jewel row the level does not have.
    wTextBox* Label(int32_t theRow) const { return mLabels[theRow]; }
    wTextBox* Value(int32_t theRow) const { return mValues[theRow]; }
    wSprite* CoinSprite = nullptr;
    wSprite* JewelSprite = nullptr;
    int32_t CoinsCounted() const { return mCoinsCounted; }
    int32_t JewelsCounted() const { return mJewelsCounted; }
    int32_t RunningTotal() const { return mRunningTotal; }
    bool Counting() const;
    const cLevelStats& Stats() const { return mStats; }

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    void Update() override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

protected:
    // The bonus-level variant: its own id, texts and event.
    wLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats, cSignalListener* theScreen,
                      int32_t theDialogId, const char* theSection, const vpwString& theMessage,
                      const char* theContinueKey, const char* theContinueTooltip, const char* theEvent,
                      bool theBonusLevel);
    void LayoutChildren() override;

private:
    // The count a coin or jewel label is measured with before counting starts.
    int32_t SampleCount(int32_t theCount) const;
    void Build(const char* theSection, const char* theEvent);
    wTextBox* MakeText(const vpwString& theText, Justify theJustification);
    void SetValue(int32_t theRow, const vpwString& theText);
    void StartCounting();
    void CountStep();
    int32_t SpriteWidth(int32_t theRow) const;
    int32_t LabelColumnWidth() const;
    int32_t ValueColumnWidth() const;
    int32_t RowsHeight() const;

    cLevelStats mStats;
    cSignalListener* mScreen;
    wTextBox* mLabels[ROW_COUNT] = {};
    wTextBox* mValues[ROW_COUNT] = {};
    vpwString mCoinFormat;
    vpwString mJewelFormat;
    int32_t mCoinsCounted = 0;
    int32_t mJewelsCounted = 0;
    int32_t mCoinBonusShown = 0;
    int32_t mJewelBonusShown = 0;
    int32_t mRunningTotal = 0;
    bool mCountingStarted = false;
    // The bonus-level variant: its labels are measured with the next power of
    // ten of the count, and its texts are not replaced by signal.
    bool mBonusLevel;
    tPtr<cTimerFunction> mCountTimer;
};

} // namespace Rada
