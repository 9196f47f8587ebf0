/*
 * Shows one section of help.xml, page by page, in a dialog sized from the window. The constructor
 * reads the document and settles the title, but the pages wait for AddChildWidgets, because
 * PlacePage needs the dialog's size. ShowPage then makes one page current and fits the arrows to
 * it, and Update and Draw serve that page alone. Read errors are caught at two levels, the file
 * and the single page, so one bad page does not cost the others.
 */
#include "dialogs/wHelpDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "graphics/Graphics.h"
#include "help/hGameScreen.h"
#include "help/hPage.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonWidget.h"
#include "widgets/wDialogButton.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "HelpScreen";
// The length is measured on the text that GetText returns, so another wording can change the
// button's kind: three characters still count as narrow, four do not.
constexpr int32_t NARROW_CAPTION_LENGTH = 3;

wDialogButton* MakeButton(GameApp* theApp, int32_t theId, const char* theKey, ButtonListener* theListener)
{
    const vpwString caption = theApp->GetText(SECTION, "button", theKey);
    auto* button = new wDialogButton(theApp, caption.Length() > NARROW_CAPTION_LENGTH, theId, theListener);
    button->SetLabel(caption);
    return button;
}
} // namespace

wHelpDialog::wHelpDialog(GameApp* theApp, const vpwString& theSection, int32_t theFirstPage,
                         int32_t theCloseSignal, cSignalListener* theListener)
    : wDialog(theApp, DIALOG_ID_HELP),
      HeaderText(new wTextBox(theApp, FONT_DEFAULT16, FONT_DEFAULT16_SHADOW)),
      PrevButton(MakeButton(theApp, PREV_ID, "prev", this)),
      BackButton(MakeButton(theApp, BACK_ID, "back", this)),
      NextButton(MakeButton(theApp, NEXT_ID, "next", this)), mSection(theSection), mFirstPage(theFirstPage),
      mCloseSignal(theCloseSignal), mListener(theListener)
{
    // The general header is the fallback; it stays when the file, the section or its title is
    // missing or the title is empty.
    vpwString title = theApp->GetText(SECTION, "label", "header");
    try
    {
        // The document is kept in a member since BuildPages reads the section from it again later.
        GameApp::LoadDocument(mHelp, PropertiesFolder + "help.xml");
        if (vpwXMLEntity* xSection =
                mHelp.Root() != nullptr ? mHelp.Root()->FirstChild(theSection.Text()) : nullptr)
        {
            vpwString sectionTitle;
            xSection->GetAttribute("title", sectionTitle);
            if (!sectionTitle.IsEmpty())
                title = sectionTitle;
        }
    }
    catch (const vpwError& theError)
    {
        // Help that cannot be read is missing help, not a reason to stop the game.
        mHelp.Clear();
        LogUnreadable("file", theError.Message);
    }
    HeaderText->SetJustification(Justify::Centre);
    HeaderText->SetText(title);
    HeaderText->FitToText();
    HeaderText->BuildCache();
    AddChildAsset(HeaderText);
    AddChildAsset(PrevButton);
    AddChildAsset(BackButton);
    AddChildAsset(NextButton);
    // Both arrows stay hidden until ShowArrows can tell whether the current page has neighbours.
    PrevButton->SetVisible(false);
    NextButton->SetVisible(false);
    vpwXMLEntity* event = App->LogEvent("Help");
    event->SetAttribute("Section", theSection);
    event->SetAttribute("Page", theFirstPage);
}

// [SECTION] Pages

void wHelpDialog::LogUnreadable(const char* theWhat, const vpwString& theReason)
{
    // The "What" attribute tells the two callers apart: "file" for the whole document, "page 2"
    // and the like for a single page.
    if (vpwXMLEntity* xNote = App->LogEvent("HelpUnreadable"))
    {
        xNote->SetAttribute("Reason", theReason);
        xNote->SetAttribute("Section", mSection);
        xNote->SetAttribute("What", theWhat);
    }
}

void wHelpDialog::BuildPages()
{
    if (mPagesBuilt)
        return;
    // Set before the work, so that a missing section is not searched for again and a second
    // AddChildWidgets does not add the pages twice.
    mPagesBuilt = true;
    vpwXMLEntity* xSection = mHelp.Root() != nullptr ? mHelp.Root()->FirstChild(mSection.Text()) : nullptr;
    if (xSection == nullptr)
        return;
    int32_t number = 0;
    for (vpwXMLEntity* xPage = xSection->FirstChild("page"); xPage != nullptr;
         xPage = xSection->NextChild(xPage, "page"))
    {
        // Counts the page elements in the file, failed ones included, so the log names the place
        // in help.xml. The viewer's own numbers count only the pages it holds: if the second of
        // three fails, the log says "page 2" and the third is shown as page 2.
        ++number;
        try
        {
            PlacePage(AddPage(App, xPage));
        }
        catch (const vpwError& theError)
        {
            // The page is left out; the others still show.
            delete Pages.Last();
            vpwString what;
            what.Format(32, "page %d", number);
            LogUnreadable(what.Text(), theError.Message);
        }
    }
}

// Gives the page its place and size inside the dialog. The page's own padding comes off as well as
// the frame: a dialog 800 wide with borders of 20, insets of 10 and padding of 5 on each side
// leaves 800 - 10 - 60 = 730. PageLayout comes last because it works with the size set here.
void wHelpDialog::PlacePage(hPage* thePage)
{
    thePage->X = ContentLeft();
    thePage->Y = ContentTop();
    const int32_t insetsH = Border.mLeft + Border.mRight + ContentInsets.mLeft + ContentInsets.mRight;
    const int32_t insetsV = Border.mTop + Border.mBottom + ContentInsets.mTop + ContentInsets.mBottom;
    thePage->Width = Width - thePage->PadR - thePage->PadL - insetsH;
    thePage->Height = Height - thePage->PadB - thePage->PadT - insetsV;
    thePage->PageLayout();
}

void wHelpDialog::ShowPage(int32_t theNumber)
{
    // The current page must change first, since ShowArrows looks for neighbours of CurrentPage.
    SetCurrentPage(PageAt(theNumber));
    ShowArrows();
    MarkDirty();
}

void wHelpDialog::ShowArrows()
{
    // Without a current page, as when the section has none, both arrows are hidden.
    PrevButton->SetVisible(CurrentPage != nullptr && Pages.Prev(CurrentPage) != nullptr);
    NextButton->SetVisible(CurrentPage != nullptr && Pages.Next(CurrentPage) != nullptr);
}

void wHelpDialog::AddChildWidgets()
{
    // The order counts: ShowPage can find a page only after BuildPages has made it. Adding the
    // dialog again returns to the first page asked for, not the one last seen.
    wDialog::AddChildWidgets();
    BuildPages();
    ShowPage(mFirstPage);
}

// The element's kind is not examined; whatever special element a page holds becomes a game screen,
// handed over to the caller.
hObject* wHelpDialog::CreateSpecial(vpwXMLEntity* theElement)
{
    return new hGameScreen(App, theElement);
}

void wHelpDialog::HandleRemoved(WidgetManager* theManager)
{
    // The pages' widgets leave the manager before the base handles the dialog's own removal.
    DetachPageWidgets(theManager);
    wDialog::HandleRemoved(theManager);
}

void wHelpDialog::Update()
{
    wDialog::Update();
    // The demonstrations stand still until the dialog has fully appeared, so the player misses
    // none of their start.
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->Update();
}

void wHelpDialog::Draw(Graphics* theGraphics)
{
    wDialog::Draw(theGraphics);
    if (!AppearanceFinished() || CurrentPage == nullptr)
        return;
    // Pages draw from their own origin. The second Translate undoes the first, or whatever is
    // drawn next with this Graphics would be shifted.
    theGraphics->Translate(CurrentPage->X, CurrentPage->Y);
    CurrentPage->Draw(theGraphics);
    theGraphics->Translate(-CurrentPage->X, -CurrentPage->Y);
}

// [SECTION] Layout: the whole window

int32_t wHelpDialog::HeaderWidth()
{
    return HeaderText->Width;
}

int32_t wHelpDialog::HeaderHeight()
{
    return HeaderText->Height;
}

int32_t wHelpDialog::ButtonRowWidth()
{
    // Three buttons have two gaps: widths of 80, 100 and 80 with a spacing of 10 make 280.
    return PrevButton->Width + BackButton->Width + NextButton->Width + 2 * SPACING;
}

int32_t wHelpDialog::ButtonRowHeight()
{
    return std::max({PrevButton->Height, BackButton->Height, NextButton->Height});
}

int32_t wHelpDialog::ContentPreferredWidth()
{
    return App->mClientWidth - 2 * SPACING - Border.mLeft - Border.mRight;
}

// The width is ignored because the height follows from the window, not from wrapped text. A window
// 600 high with borders of 20, a spacing of 10, a header of 30 and buttons of 40 leaves 600 - 40 -
// 30 - 30 - 40 = 460.
int32_t wHelpDialog::ContentHeight(int32_t)
{
    // The whole window less what the dialog base adds around the content:
    // borders, header, the spacings above and below, and the button row with
    // the spacing that keeps it clear of the panel.
    return App->mClientHeight - Border.mTop - Border.mBottom - 3 * SPACING - HeaderHeight() -
           ButtonRowHeight();
}

void wHelpDialog::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // Compared before the base call, which takes over the new size; afterwards there would be no
    // difference to see.
    const bool resized = theWidth != Width || theHeight != Height;
    wDialog::SetBounds(theX, theY, theWidth, theHeight);
    if (resized)
        LayoutChildren();
}

void wHelpDialog::LayoutChildren()
{
    HeaderText->MoveTo(X + (Width - HeaderText->Width) / 2, Y + Border.mTop + ContentInsets.mTop);
    // The buttons hang from this common bottom line, so buttons of different heights still end
    // level.
    const int32_t bottom = Y + Height - Border.mBottom;
    PrevButton->MoveTo(X + Border.mLeft, bottom - PrevButton->Height);
    BackButton->MoveTo(X + (Width - BackButton->Width) / 2, bottom - BackButton->Height);
    NextButton->MoveTo(X + Width - Border.mRight - NextButton->Width, bottom - NextButton->Height);
}

// [SECTION] Buttons

void wHelpDialog::OnButtonClicked(int32_t theId)
{
    wDialog::OnButtonClicked(theId);
    switch (theId)
    {
    case PREV_ID:
        // The neighbour is checked here too, so a click at either end of the section leaves the
        // page as it is.
        if (CurrentPage != nullptr && Pages.Prev(CurrentPage) != nullptr)
            ShowPage(CurrentPageNumber() - 1);
        break;
    case NEXT_ID:
        if (CurrentPage != nullptr && Pages.Next(CurrentPage) != nullptr)
            ShowPage(CurrentPageNumber() + 1);
        break;
    case BACK_ID:
        // The listener is asked first, and a result other than 0 keeps the dialog from removing
        // itself. With no signal or no listener it closes at once.
        if (mCloseSignal != 0 && mListener != nullptr &&
            mListener->OnSignal(mCloseSignal, reinterpret_cast<intptr_t>(this)) != 0)
            return;
        App->RemoveDialog(DialogId);
        break;
    default:
        break;
    }
}

} // namespace Rada
