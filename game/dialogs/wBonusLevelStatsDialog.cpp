/*
 * Hands all that differs from the ordinary statistics dialog to the base constructor and adds no
 * behaviour. The body text is fetched through theApp, which must not be null.
 */
#include "dialogs/wBonusLevelStatsDialog.h"

#include "app/GameApp.h"
#include "core/DialogIds.h"

namespace Rada
{

wBonusLevelStatsDialog::wBonusLevelStatsDialog(GameApp* theApp, const cLevelStats& theStats,
                                               cSignalListener* theScreen)
    : wLevelStatsDialog(theApp, theStats, theScreen, DIALOG_ID_BONUS_LEVEL_STATS, "BonusLevelStatsScreen",
                        theApp->GetText("BonusLevelStatsScreen", "label", "body"), "continue", "gamenext",
                        "BonusLevelStats", true)
{
}

} // namespace Rada
