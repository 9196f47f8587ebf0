/*
 * Offers two score tables in one message box and switches between them in place. Both lists exist
 * from the start and get the same bounds; ShowTable only swaps which is visible and changes the
 * line above. The size is taken from both lists, so the room kept for the table does not depend on
 * the one shown. The buttons signal the dialog itself, which handles the two switches and leaves
 * the rest to the base.
 */
#include "dialogs/wHighscoresDialog.h"

#include "app/GameApp.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "objects/wTextBox.h"
#include "widgets/wDialogButton.h"
#include "widgets/wHighscoresList.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "HighscoresScreen";
} // namespace

wHighscoresDialog::wHighscoresDialog(GameApp* theApp)
    : wMessageBox(theApp, DIALOG_ID_HIGHSCORES, theApp->GetText(SECTION, "label", "header"), vpwString(),
                  this, theApp->GetText(SECTION, "button", "classic"), SIGNAL_HIGHSCORES_CLASSIC,
                  theApp->GetText(SECTION, "button", "action"), SIGNAL_HIGHSCORES_ACTION,
                  theApp->GetText(SECTION, "button", "back"), SIGNAL_HIGHSCORES_BACK),
      ClassicList(new wHighscoresList(theApp, theApp->mClassicHighscores, true)),
      ActionList(new wHighscoresList(theApp, theApp->mActionHighscores, true))
{
    // In the order of the buttons given to the base: classic, action, back.
    const char* tooltips[MAX_BUTTONS] = {"highscoresclassic", "highscoresaction", "back"};
    for (int32_t i = 0; i < MAX_BUTTONS; ++i)
        if (Button(i) != nullptr)
            Button(i)->SetTooltip(tooltips[i]);
    AddChildAsset(ClassicList);
    AddChildAsset(ActionList);
    // Any mode other than action opens the classic table.
    ShowTable(theApp->mGameMode == GameApp::MODE_ACTION);
    App->LogEvent("Highscores");
}

void wHighscoresDialog::ShowTable(bool theAction)
{
    // State and visibility are set before SetMessage, so the layout it triggers already finds the
    // right list showing.
    mShowsAction = theAction;
    ClassicList->SetVisible(!theAction);
    ActionList->SetVisible(theAction);
    // SetMessage measures the line again and lays the dialog out anew.
    SetMessage(App->GetText(SECTION, "label", theAction ? "actionbody" : "classicbody"));
}

int32_t wHighscoresDialog::ListHeight() const
{
    // The taller list counts for both: heights of 200 and 240 reserve 240 whichever is visible.
    return std::max(ClassicList->Height, ActionList->Height);
}

int32_t wHighscoresDialog::ContentPreferredWidth()
{
    return std::max(
        {wMessageBox::ContentPreferredWidth(), ClassicList->PreferredWidth(), ActionList->PreferredWidth()});
}

int32_t wHighscoresDialog::ContentHeight(int32_t theWidth)
{
    return wMessageBox::ContentHeight(theWidth) + ListHeight();
}

void wHighscoresDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (ActionList == nullptr)
        return;
    // The base's height covers the line of text alone; the override would add the list's height
    // and push the tables below their place.
    const int32_t top = Y + ContentTop() + wMessageBox::ContentHeight(Width);
    const int32_t height = ListHeight();
    // A list gets at least its preferred width, even where the content is narrower.
    for (wHighscoresList* list : {ClassicList, ActionList})
        list->SetBounds(X + ContentLeft(), top, std::max(ContentWidth(), list->PreferredWidth()), height);
}

int32_t wHighscoresDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_HIGHSCORES_CLASSIC:
    case SIGNAL_HIGHSCORES_ACTION:
        ShowTable(theSignal == SIGNAL_HIGHSCORES_ACTION);
        return 1;
    // Requests to change the texts end here, since ShowTable decides what the line says.
    case SIGNAL_SET_HEADER:
    case SIGNAL_SET_MESSAGE:
        return 0;
    default:
        // Back, and the children's own signals.
        wMessageBox::OnSignal(theSignal, theData);
        return 0;
    }
}

} // namespace Rada
