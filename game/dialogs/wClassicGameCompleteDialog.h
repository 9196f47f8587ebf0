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

#include "dialogs/wMessageBox.h"
#include "help/hHelpContainer.h"
#include "vpwXMLDocument.h"

namespace Rada
{

class wClassicGameCompleteDialog : public wMessageBox, public hHelpContainer
{
public:
    static constexpr int32_t DIALOG_ID = 6;
    static constexpr int32_t SIGNAL_MENU = 15;
    static constexpr int32_t SIGNAL_HIGHSCORES = 41;
    static constexpr int32_t SIGNAL_AGAIN = 42;
    // Sent by the page's flower buttons, on to the application.
    static constexpr int32_t SIGNAL_CHOOSE_ACTION = 59;
    static constexpr int32_t SIGNAL_CHOOSE_PUZZLE = 60;
    // The page keeps this far below the message.
    static constexpr int32_t PAGE_GAP = 10;

    // theHighscoreType: 0 not in the table, 1 in the top ten, 2 the best (any other: assertion "false").
    wClassicGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType, cSignalListener* theScreen);

    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    // ACTION_BUTTON and PUZZLE_BUTTON become the flower buttons; anything else nothing.
    hObject* CreateSpecial(vpwXMLEntity* theElement) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void HandleMouseMove(int32_t theX, int32_t theY) override;
    void HandleDrag(int32_t theX, int32_t theY) override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;

protected:
    void LayoutChildren() override;

private:
    int32_t LayOutPage(int32_t theWidth);
    // The message's height (0 without one).
    int32_t MessageHeight();

    vpwXMLDocument mFeatures;
};

} // namespace Rada
