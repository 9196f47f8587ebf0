/*
 * Puts one page from an XML document inside a message box: LoadPage builds it and makes it
 * current, LayOutPage sizes it, and the overrides pass on updates, drawing and mouse events. In
 * these overrides the base class acts first, except in HandleRemoved. CurrentPage's X and Y link
 * the dialog's coordinates to the page's.
 */
#include "dialogs/wPageMessageBox.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "graphics/Graphics.h"
#include "help/hPage.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

namespace Rada
{

void wPageMessageBox::LoadPage(const vpwString& theSection, bool theNamed)
{
    try
    {
        GameApp::LoadDocument(mFeatures, PropertiesFolder + "features.xml");
        // A section or page that is absent raises no error here and logs nothing; the box then
        // gets no page.
        vpwXMLEntity* xSection = mFeatures.Root()->FirstChild(theSection.Text());
        if (vpwXMLEntity* xPage = xSection != nullptr ? xSection->FirstChild("page") : nullptr)
            AddPage(App, xPage);
    }
    catch (const vpwError& theError)
    {
        // A missing page is no reason to stop the game.
        delete Pages.First();
        if (vpwXMLEntity* xNote = App->LogEvent("FeaturesUnreadable"))
        {
            xNote->SetAttribute("Reason", theError.Message);
            if (theNamed)
                xNote->SetAttribute("Name", theSection);
        }
    }
    // Runs after success and failure alike, so that the current page follows what the list holds
    // now.
    SetCurrentPage(Pages.First());
}

int32_t wPageMessageBox::LayOutPage(int32_t theWidth)
{
    hPage* page = Pages.First();
    if (page == nullptr)
        return 0;
    // The page's Width leaves out its own padding. A dialog 400 wide with paddings of 10, borders
    // of 20 and insets of 5 on either side gives 400 - 20 - 40 - 10 = 330. Height is read only
    // after PageLayout has worked with this width.
    page->Width = theWidth - page->PadL - page->PadR - Border.mLeft - Border.mRight - ContentInsets.mLeft -
                  ContentInsets.mRight;
    page->PageLayout();
    return page->Height;
}

// [SECTION] The page after the appearance: drawn, updated, and given the mouse

void wPageMessageBox::Update()
{
    wMessageBox::Update();
    if (PageActive())
        CurrentPage->Update();
}

void wPageMessageBox::Draw(Graphics* theGraphics)
{
    wMessageBox::Draw(theGraphics);
    if (!PageActive())
        return;
    // The page draws from its own origin; the shift is undone afterwards, or later drawing with
    // the same Graphics would be displaced.
    theGraphics->Translate(CurrentPage->X, CurrentPage->Y);
    CurrentPage->Draw(theGraphics);
    theGraphics->Translate(-CurrentPage->X, -CurrentPage->Y);
}

void wPageMessageBox::HandleRemoved(WidgetManager* theManager)
{
    DetachPageWidgets(theManager);
    wMessageBox::HandleRemoved(theManager);
}

void wPageMessageBox::HandleMouseMove(int32_t theX, int32_t theY)
{
    wMessageBox::HandleMouseMove(theX, theY);
    // With the page at (20, 50), a pointer at (120, 90) in the dialog reaches the page as (100,
    // 40).
    if (PageActive())
        CurrentPage->MouseMove(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wPageMessageBox::HandleDrag(int32_t theX, int32_t theY)
{
    wMessageBox::HandleDrag(theX, theY);
    // The page has no drag event of its own: a drag reaches it as a plain move.
    if (PageActive())
        CurrentPage->MouseMove(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wPageMessageBox::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    wMessageBox::HandleMousePress(theX, theY, theClickCode);
    if (PageActive())
        CurrentPage->MouseDown(theX - CurrentPage->X, theY - CurrentPage->Y);
}

void wPageMessageBox::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    wMessageBox::HandleMouseRelease(theX, theY, theClickCode);
    if (PageActive())
        CurrentPage->MouseUp();
}

void wPageMessageBox::HandleMouseEnter()
{
    wMessageBox::HandleMouseEnter();
    // The event carries no position, so (-1, -1) stands in until a move brings the real one.
    if (PageActive())
        CurrentPage->MouseEnter(-1, -1);
}

void wPageMessageBox::HandleMouseLeave()
{
    wMessageBox::HandleMouseLeave();
    if (PageActive())
        CurrentPage->MouseLeave();
}

} // namespace Rada
