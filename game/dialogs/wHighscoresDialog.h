// wHighscoresDialog: the best scores: the classic and the action table, one
// shown at a time under a line that names it. "Classic" and "Action" switch
// tables without closing the dialog; "Back" closes it. It opens on the table
// of the mode played last.
//
//     app->ShowDialog(new wHighscoresDialog(app));
#pragma once

#include "dialogs/wMessageBox.h"

namespace Rada
{

class wHighscoresList;

class wHighscoresDialog : public wMessageBox
{
public:
    // Logs the "Highscores" event.
    explicit wHighscoresDialog(GameApp* theApp);

    // Shows the action table (true) or the classic one, with its line.
    void ShowTable(bool theAction);
    bool ShowsAction() const { return mShowsAction; }

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    wHighscoresList* ClassicList;
    wHighscoresList* ActionList;

protected:
    void LayoutChildren() override;

private:
    int32_t ListHeight() const;

    bool mShowsAction = false;
};

} // namespace Rada
