// wBonusLevelStatsDialog: the statistics after a bonus level: the same rows
// and counting as after a level (wLevelStatsDialog), with the bonus level's
// own texts, one message, and Continue back to the game.
#pragma once

#include "dialogs/wLevelStatsDialog.h"

namespace Rada
{

class wBonusLevelStatsDialog : public wLevelStatsDialog
{
public:
    // Logs the "BonusLevelStats" event.
    wBonusLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats, cSignalListener* theScreen);
};

} // namespace Rada
