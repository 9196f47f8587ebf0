/*
 * Builds the closing message box of a classic game from the GameCompleteScreen texts and puts a
 * page of content under the message. The constructor picks the message, loads the page and only
 * then lays everything out, because LayoutChildren is what gives the page its position.
 * CreateSpecial turns two of the page's elements into flower buttons, and OnSignal hands their two
 * signals to the application. ContentHeight and LayoutChildren both build on MessageHeight and
 * PAGE_GAP, so they have to change together.
 */
#include "dialogs/wClassicGameCompleteDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "core/ButtonIds.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "graphics/Graphics.h"
#include "help/hMenuButton.h"
#include "help/hPage.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/MenuFlower.h"
#include "widgets/ThemedResources.h"
#include "widgets/wDialogButton.h"

namespace Rada
{

namespace
{
const char* const SECTION = "GameCompleteScreen";

vpwString Message(GameApp* theApp, int32_t theHighscoreType)
{
    const char* keys[] = {"body", "bodytopper", "bodyhighest"};
    // The type indexes keys, so it is checked before the lookup; 2, for example, picks
    // bodyhighest.
    VPW_ASSERT_TEXT(theHighscoreType >= 0 && theHighscoreType <= 2, "false");
    return theApp->GetText(SECTION, "label", keys[theHighscoreType]);
}
} // namespace

wClassicGameCompleteDialog::wClassicGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType,
                                                       cSignalListener* theScreen)
    : wPageMessageBox(theApp, DIALOG_ID_GAME_COMPLETE_CLASSIC, theApp->GetText(SECTION, "label", "header"),
                      Message(theApp, theHighscoreType), theScreen,
                      theApp->GetText(SECTION, "button", "menu"), SIGNAL_TO_MENU,
                      theApp->GetText(SECTION, "button", "highscores"), SIGNAL_SHOW_HIGHSCORES,
                      theApp->GetText(SECTION, "button", "again"), SIGNAL_TRY_AGAIN)
{
    AppearSound = SOUND_GAME_COMPLETE;
    Button(0)->SetTooltip("menu");
    Button(1)->SetTooltip("highscores");
    Button(2)->SetTooltip("tryagain");
    LoadPage("classicGameOver", false);
    LayoutChildren();
}

hObject* wClassicGameCompleteDialog::CreateSpecial(vpwXMLEntity* theElement)
{
    vpwString id;
    theElement->GetAttribute("id", id);
    Image* flower = ThemedImage(App, IMAGE_SUMMER_MENU_FLOWER_ID);
    // The other modes' flowers, as the menu shows them.
    auto menuFlower = [&](int32_t theButtonId, int32_t theSignal)
    {
        // The entry also names the configuration field holding the flower's tint, read below
        // through a pointer to member.
        const MenuFlower& info = MenuFlower::Of(theButtonId);
        return new hMenuButton(App, flower, App->GetText("MenuScreen", "button", info.mKey),
                               App->Config().*info.mTint, info.mFlowerColor, theSignal);
    };
    if (id.Equals("ACTION_BUTTON"))
        return menuFlower(BUTTON_ACTION_GAME, SIGNAL_CHOOSE_ACTION);
    if (id.Equals("PUZZLE_BUTTON"))
        return menuFlower(BUTTON_PUZZLE_GAME, SIGNAL_CHOOSE_PUZZLE);
    return nullptr;
}

// [SECTION] Layout: the page below the message

int32_t wClassicGameCompleteDialog::MessageHeight()
{
    // An empty message takes no room whatever height its box has, so the page then starts PAGE_GAP
    // below the content top.
    return MessageText->Text.IsEmpty() ? 0 : MessageText->Height;
}

int32_t wClassicGameCompleteDialog::ContentPreferredWidth()
{
    // Calls wMessageBox directly, past wPageMessageBox; the page is fitted to the width that
    // ContentHeight receives.
    return wMessageBox::ContentPreferredWidth();
}

int32_t wClassicGameCompleteDialog::ContentHeight(int32_t theWidth)
{
    // A message 40 high over a page 200 high gives 40 + 10 + 200 = 250.
    return MessageHeight() + PAGE_GAP + LayOutPage(theWidth);
}

void wClassicGameCompleteDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (hPage* page = Pages.First())
    {
        page->X = ContentLeft();
        page->Y = ContentTop() + MessageHeight() + PAGE_GAP;
    }
}

// [SECTION] Signals

int32_t wClassicGameCompleteDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_CHOOSE_ACTION || theSignal == SIGNAL_CHOOSE_PUZZLE)
        return App->OnSignal(theSignal, 0);
    return wMessageBox::OnSignal(theSignal, theData);
}

} // namespace Rada
