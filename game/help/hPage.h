// hPage: the root of one help page. Its host sets its place and size, then
// PageLayout lays its children out top to bottom: each gets the page's width
// (less its padding and "x", within its own minimum and maximum), aligned by
// its "align-h", at its "y" or below the one before. A page redraws its host
// when something on it changes, and hands "special" elements to the host.
#pragma once

#include "help/hObject.h"

namespace Rada
{

class hHelpContainer;

class hPage : public hObject
{
public:
    hPage(GameApp* theApp, hHelpContainer* theHost);

    void PageLayout();
    // The page's place on screen: its own plus its host widget's position.
    int32_t ScreenX() const;
    int32_t ScreenY() const;

    void ContentChanged() override;
    hObject* CreateSpecial(vpwXMLEntity* theElement) override;
    hPage* GetPage() override { return this; }

    hHelpContainer* Host;
};

} // namespace Rada
