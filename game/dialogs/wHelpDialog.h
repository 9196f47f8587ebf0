// wHelpDialog: the help viewer: a dialog as large as the window with the
// section's title at the top, the section's pages of help.xml one at a time
// on the panel (with their live demonstrations), and Back a page, Done and
// Next page at the bottom (prev and next show only where there is a page to
// go to). The pages are built once the frame has grown and kept until the
// dialog goes. A help.xml that cannot be read, or a page that cannot be
// built, leaves the viewer without it, and the session log says why: help
// never takes the game down.
//
//     app->ShowDialog(new wHelpDialog(app, "general", 1, SIGNAL_HELP_CLOSED, app));
#pragma once

#include "dialogs/wDialog.h"
#include "help/hHelpContainer.h"
#include "vpwXMLDocument.h"

namespace Rada
{

class wDialogButton;
class wTextBox;

class wHelpDialog : public wDialog, public hHelpContainer
{
public:
    static constexpr int32_t PREV_ID = 120;
    static constexpr int32_t NEXT_ID = 121;
    static constexpr int32_t BACK_ID = 122;

    // theFirstPage counts from 1. Done raises theCloseSignal (when not 0) to
    // theListener (when given) with the dialog as data. Logs the "Help" event.
    wHelpDialog(GameApp* theApp, const vpwString& theSection, int32_t theFirstPage, int32_t theCloseSignal,
                cSignalListener* theListener);

    // The number of pages of the section, and the current one (from 1; 0 for none).
    int32_t PageCount() const { return Pages.Count(); }
    int32_t CurrentPageNumber() const { return NumberOf(CurrentPage); }
    // Makes page theNumber current and shows prev and next where they lead somewhere.
    void ShowPage(int32_t theNumber);

    int32_t HeaderWidth() override;
    int32_t HeaderHeight() override;
    int32_t ButtonRowWidth() override;
    int32_t ButtonRowHeight() override;
    int32_t ContentPreferredWidth() override;
    int32_t ContentHeight(int32_t theWidth) override;
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void AddChildWidgets() override;
    void OnButtonClicked(int32_t theId) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    // The page's live board (a "special" element).
    hObject* CreateSpecial(vpwXMLEntity* theElement) override;

    wTextBox* HeaderText;
    wDialogButton* PrevButton;
    wDialogButton* BackButton;
    wDialogButton* NextButton;

private:
    void LayoutChildren();
    void ShowArrows();
    void BuildPages();
    void PlacePage(hPage* thePage);
    void LogUnreadable(const char* theWhat, const vpwString& theReason);

    vpwString mSection;
    int32_t mFirstPage;
    int32_t mCloseSignal;
    cSignalListener* mListener;
    vpwXMLDocument mHelp;
    bool mPagesBuilt = false;
};

} // namespace Rada
