// hHelpContainer: what a dialog that shows help pages mixes in: it owns the
// pages (in document order), knows the current one, and makes the page
// elements only it understands ("special": the help screen's live board, the
// game-complete dialog's menu buttons). Only the current page is active.
//
// The host must be a Widget (pages ask it to redraw) and a cSignalListener
// (menu buttons send it their signal).
#pragma once

#include "tList.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class WidgetManager;
class hObject;
class hPage;

class hHelpContainer
{
public:
    hHelpContainer() = default;
    hHelpContainer(const hHelpContainer&) = delete;
    hHelpContainer& operator=(const hHelpContainer&) = delete;
    // Deletes every page.
    virtual ~hHelpContainer();

    // Takes the pages' widgets out of theManager (the host leaves it).
    virtual void DetachPageWidgets(WidgetManager* theManager);
    // The default makes nothing.
    virtual hObject* CreateSpecial(vpwXMLEntity* theElement);
    // Deactivates the old current page and activates thePage (may be null).
    virtual void SetCurrentPage(hPage* thePage);

    // Builds a page from theElement, owned by Pages and hosted here.
    hPage* AddPage(GameApp* theApp, vpwXMLEntity* thePage);
    // The page at theNumber counted from 1, or null.
    hPage* PageAt(int32_t theNumber) const;
    // theNumber of thePage counted from 1, 0 for none.
    int32_t NumberOf(const hPage* thePage) const;

    tList<hPage> Pages;
    hPage* CurrentPage = nullptr;
};

} // namespace Rada
