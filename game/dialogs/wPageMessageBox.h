// wPageMessageBox: a message box that shows one page of features.xml in its
// content (a feature's introduction, the classic game's end with its flower
// buttons). It reads its own copy of the file, lays the page out to the
// dialog's width, and once the box has appeared updates and draws the page
// and gives it the mouse. Where the page sits is the dialog's: it sets the
// page's X and Y in LayoutChildren.
//
//     wMyDialog(GameApp* a) : wPageMessageBox(a, id, header, message, listener, ...)
//     { LoadPage("doubles", true); LayoutChildren(); }
#pragma once

#include "dialogs/wMessageBox.h"
#include "help/hHelpContainer.h"
#include "vpwXMLDocument.h"

namespace Rada
{

class wPageMessageBox : public wMessageBox, public hHelpContainer
{
public:
    using wMessageBox::wMessageBox;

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
    // Makes the first page of features.xml's element theSection the current
    // page; called by the dialog's own constructor, so that its CreateSpecial
    // makes the page's special elements. A file that cannot be read leaves the
    // dialog without a page and logs "FeaturesUnreadable" with the reason
    // (and with theSection as "Name" when theNamed).
    void LoadPage(const vpwString& theSection, bool theNamed);
    // The page laid out for a dialog theWidth wide; its height (0 without a page).
    int32_t LayOutPage(int32_t theWidth);

private:
    // Whether the page takes part: there is one and the box has appeared.
    bool PageActive() { return AppearanceFinished() && CurrentPage != nullptr; }

    vpwXMLDocument mFeatures;
};

} // namespace Rada
