#include "dialogs/wBonusLevelStatsDialog.h"

#include "app/GameApp.h"

namespace Rada
{

wBonusLevelStatsDialog::wBonusLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats,
                                               cSignalListener* theScreen)
    : wLevelStatsDialog(theApp, theStats, theScreen, DIALOG_ID, "BonusLevelStatsScreen",
                        theApp->GetText("BonusLevelStatsScreen", "label", "body"), "continue", "gamenext",
                        "BonusLevelStats", true)
{
}

} // namespace Rada
