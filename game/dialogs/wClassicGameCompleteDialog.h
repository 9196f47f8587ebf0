// wClassicGameCompleteDialog: the end of a whole classic game: a message that
// says how the score placed, and below it the "classicGameOver" page of
// features.xml, whose two flower buttons start the action game and the
// puzzle game. Menu, Scores and Play again go straight to the game screen.
//
//     app->ShowDialog(new wClassicGameCompleteDialog(app, highscoreType, screen));
//
// A features.xml that cannot be read leaves the dialog without the page (the
// session log says why).
#pragma once

#include "dialogs/wPageMessageBox.h"

namespace Rada
{

class wClassicGameCompleteDialog : public wPageMessageBox
{
public:
    // The page keeps this far below the message.
    static constexpr int32_t PAGE_GAP = 10;

    // theHighscoreType: 0 not in the table, 1 in the top ten, 2 the best (any other: assertion "false").
    wClassicGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType, cSignalListener* theScreen);

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    // ACTION_BUTTON and PUZZLE_BUTTON become the flower buttons; anything else nothing.
    hObject* CreateSpecial(vpwXMLEntity* theElement) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

protected:
    void LayoutChildren() override;

private:
    // The message's height (0 without one).
    int32_t MessageHeight();
};

} // namespace Rada
