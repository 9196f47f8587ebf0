#include "dialogs/wClassicGameCompleteDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "graphics/Graphics.h"
#include "help/hMenuButton.h"
#include "help/hPage.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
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
    VPW_ASSERT_TEXT(theHighscoreType >= 0 && theHighscoreType <= 2, "false");
    return theApp->GetText(SECTION, "label", keys[theHighscoreType]);
}
} // namespace

wClassicGameCompleteDialog::wClassicGameCompleteDialog(GameApp* theApp, int32_t theHighscoreType,
                                                       cSignalListener* theScreen)
    : wMessageBox(theApp, DIALOG_ID, theApp->GetText(SECTION, "label", "header"),
                  Message(theApp, theHighscoreType), theScreen, theApp->GetText(SECTION, "button", "menu"),
                  SIGNAL_MENU, theApp->GetText(SECTION, "button", "highscores"), SIGNAL_HIGHSCORES,
                  theApp->GetText(SECTION, "button", "again"), SIGNAL_AGAIN)
{
    AppearSound = SOUND_GAME_COMPLETE;
    Button(0)->SetTooltip("menu");
    Button(1)->SetTooltip("highscores");
    Button(2)->SetTooltip("tryagain");
    try
    {
        GameApp::LoadDocument(mFeatures, PropertiesFolder + "features.xml");
        vpwXMLEntity* xOver = mFeatures.Root()->FirstChild("classicGameOver");
        if (vpwXMLEntity* xPage = xOver != nullptr ? xOver->FirstChild("page") : nullptr)
            AddPage(theApp, xPage);
    }
    catch (const vpwError& theError)
    {
        delete Pages.First();
        if (vpwXMLEntity* xNote = App->LogEvent("FeaturesUnreadable"))
            xNote->SetAttribute("Reason", theError.Message);
    }
    SetCurrentPage(Pages.First());
    LayoutChildren();
}

hObject* wClassicGameCompleteDialog::CreateSpecial(vpwXMLEntity* theElement)
{
    vpwString id;
    theElement->GetAttribute("id", id);
    const cConfiguration& config = App->Config();
    Image* flower = ThemedImage(App, IMAGE_SUMMER_MENU_FLOWER_ID);
    if (id.Equals("ACTION_BUTTON"))
        return new hMenuButton(App, flower, App->GetText("MenuScreen", "button", "actiongame"),
                               config.mActionGameButtonColor, SIGNAL_CHOOSE_ACTION);
    if (id.Equals("PUZZLE_BUTTON"))
        return new hMenuButton(App, flower, App->GetText("MenuScreen", "button", "puzzlegame"),
                               config.mPuzzleGameButtonColor, SIGNAL_CHOOSE_PUZZLE);
    return nullptr;
}

// [SECTION] Layout: the page below the message

int32_t wClassicGameCompleteDialog::MessageHeight()
{
    return MessageText->Text.IsEmpty() ? 0 : MessageText->Height;
}

int32_t wClassicGameCompleteDialog::LayOutPage(int32_t theWidth)
{
    hPage* page = Pages.First();
    if (page == nullptr)
        return 0;
    page->Width = theWidth - page->PadL - page->PadR - Border.mLeft - Border.mRight - ContentInsets.mLeft -
                  ContentInsets.mRight;
    page->PageLayout();
    return page->Height;
}

int32_t wClassicGameCompleteDialog::ContentPreferredWidth()
{
    return wMessageBox::ContentPreferredWidth();
}

int32_t wClassicGameCompleteDialog::ContentHeight(int32_t theWidth)
{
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

// [SECTION] The page after the appearance: drawn, updated, and given the mouse

void wClassicGameCompleteDialog::Update()
{
    wMessageBox::Update();
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->Update();
}

void wClassicGameCompleteDialog::Draw(Graphics* theGraphics)
{
    wMessageBox::Draw(theGraphics);
    if (!AppearanceFinished() || CurrentPage == nullptr)
        return;
    theGraphics->Translate(CurrentPage->X, CurrentPage->Y);
    CurrentPage->Draw(theGraphics);
    theGraphics->Translate(-CurrentPage->X, -CurrentPage->Y);
}

void wClassicGameCompleteDialog::HandleRemoved(WidgetManager* theManager)
{
    DetachPageWidgets(theManager);
    wMessageBox::HandleRemoved(theManager);
}

void wClassicGameCompleteDialog::HandleMouseMove(int32_t theX, int32_t theY)
{
    wMessageBox::HandleMouseMove(theX, theY);
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseMove(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wClassicGameCompleteDialog::HandleDrag(int32_t theX, int32_t theY)
{
    wMessageBox::HandleDrag(theX, theY);
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseMove(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wClassicGameCompleteDialog::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    wMessageBox::HandleMousePress(theX, theY, theClickCode);
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseDown(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wClassicGameCompleteDialog::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    wMessageBox::HandleMouseRelease(theX, theY, theClickCode);
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseUp();
}

void wClassicGameCompleteDialog::HandleMouseEnter()
{
    wMessageBox::HandleMouseEnter();
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseEnter(-1, -1);
}

void wClassicGameCompleteDialog::HandleMouseLeave()
{
    wMessageBox::HandleMouseLeave();
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->MouseLeave();
}

// [SECTION] Signals

int32_t wClassicGameCompleteDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_CHOOSE_ACTION || theSignal == SIGNAL_CHOOSE_PUZZLE)
        return App->OnSignal(theSignal, 0);
    return wMessageBox::OnSignal(theSignal, theData);
}

} // namespace Rada
