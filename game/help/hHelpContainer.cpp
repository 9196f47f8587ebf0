/*
 * Keeps a list of help pages and switches between them, passing activation on to the page that
 * enters or leaves. Pages are numbered from 1 in list order, with 0 or null for no match.
 */
#include "help/hHelpContainer.h"

#include "help/hPage.h"
#include "vpwXMLEntity.h"

namespace Rada
{

hHelpContainer::~hHelpContainer()
{
    CurrentPage = nullptr;
    // The loop ends because a deleted page drops out of Pages, which makes First return the next
    // one.
    while (hPage* page = Pages.First())
        delete page;
}

void hHelpContainer::DetachPageWidgets(WidgetManager* theManager)
{
    for (hPage* page = Pages.First(); page != nullptr; page = Pages.Next(page))
        page->DetachPageWidgets(theManager);
}

hObject* hHelpContainer::CreateSpecial(vpwXMLEntity* theElement)
{
    vpwString id;
    theElement->GetAttribute("id", id);
    return nullptr;
}

void hHelpContainer::SetCurrentPage(hPage* thePage)
{
    // The old page is shut down before the new one starts; setting the same page again therefore
    // restarts it.
    if (CurrentPage != nullptr)
        CurrentPage->SetActive(false);
    CurrentPage = thePage;
    if (CurrentPage != nullptr)
        CurrentPage->SetActive(true);
}

hPage* hHelpContainer::AddPage(GameApp* theApp, vpwXMLEntity* thePage)
{
    auto* page = new hPage(theApp, this);
    // Adding the page before loading means the list already owns it if loading throws.
    Pages.AddTail(page);
    page->LoadContent(thePage);
    return page;
}

hPage* hHelpContainer::PageAt(int32_t theNumber) const
{
    if (theNumber < 1)
        return nullptr;
    // With two pages, asking for number 3 steps past the second and returns null.
    hPage* page = Pages.First();
    for (int32_t i = 1; i < theNumber && page != nullptr; ++i)
        page = Pages.Next(page);
    return page;
}

int32_t hHelpContainer::NumberOf(const hPage* thePage) const
{
    int32_t number = 1;
    for (hPage* page = Pages.First(); page != nullptr; page = Pages.Next(page), ++number)
        if (page == thePage)
            return number;
    return 0;
}

} // namespace Rada
