// hObject: one node of a help page's layout tree (page, column, row, text,
// image, menu button). A page is described in XML (help.xml, features.xml)
// and built by LoadContent; the tree then answers width queries, lays itself
// out top to bottom (rows left to right), draws, updates and follows the
// mouse. The objects are not widgets: the dialog that hosts a page draws,
// updates and feeds the mouse to it, in page coordinates. Children are
// hObjects, owned, in document order.
//
//     hPage* page = new hPage(app, host);
//     page->LoadContent(xPage);       // builds the tree
//     page->Width = 500; page->PageLayout();
//
// Sizes: -1 means "none" (no request, no constraint). Values read from the
// file are kept within sane bounds, so that a broken file lays out without
// overflowing arithmetic. Layout writes Width and Height; PageLayout starts
// from the requested sizes each time, so laying a page out again (as the
// feature dialog does whenever its height is asked for) changes nothing.
#pragma once

#include "core/cContainer.h"
#include "graphics/Justify.h"
#include "vpwString.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class Graphics;
class WidgetManager;
class hPage;

class hObject : public cContainer
{
public:
    // No size from a file reaches beyond this (pixels); padding stays within +-PAD_LIMIT.
    static constexpr int32_t SIZE_LIMIT = 10000;
    static constexpr int32_t PAD_LIMIT = 1000;
    // Deeper nesting than this is skipped: no page needs it, and it keeps a
    // hostile file from exhausting the stack.
    static constexpr int32_t MAX_DEPTH = 24;

    explicit hObject(GameApp* theApp);

    virtual void DetachPageWidgets(WidgetManager* theManager);
    // Reads the attributes and builds the children from theElement.
    virtual void LoadContent(vpwXMLEntity* theElement);
    virtual void Draw(Graphics* theGraphics);
    virtual int32_t MinWidth();
    virtual int32_t MaxWidth();
    virtual int32_t ActualWidth();
    virtual int32_t FixedWidth();
    virtual int32_t ActualHeight();
    // The column rule: children stacked top to bottom from (x, y), theWidth wide.
    virtual void LayoutAt(int32_t theX, int32_t theY, int32_t theWidth);
    virtual void Update();
    // Something drawn changed: the page's host redraws.
    virtual void ContentChanged();
    // A "special" element: the page's host decides what it becomes (may be null).
    virtual hObject* CreateSpecial(vpwXMLEntity* theElement);
    virtual hPage* GetPage();
    virtual void SetActive(bool theActive);
    virtual void MouseMove(int32_t theX, int32_t theY);
    virtual void MouseEnter(int32_t theX, int32_t theY);
    virtual void MouseLeave();
    virtual void MouseDown(int32_t theX, int32_t theY);
    virtual void MouseUp();
    virtual void OnClick() {}
    virtual bool Contains(int32_t theX, int32_t theY);
    // Back to the place and size the page asked for (the file's, or a
    // picture's own), here and below, so that laying a page out again gives
    // the same result.
    virtual void ResetSize();

    // Horizontal padding on both sides.
    int32_t PadsH() const { return PadL + PadR; }
    // 1 right, 0 centre, -1 left (any other word), as text justification counts.
    Justify Alignment() const;

    int32_t X = -1;
    int32_t Y = -1;
    int32_t Width = -1;
    int32_t Height = -1;
    vpwString AlignH{"left"};
    int32_t PadL = 0;
    int32_t PadR = 0;
    int32_t PadT = 0;
    int32_t PadB = 0;
    bool Hovered = false;
    bool Clickable = false;
    hObject* HoverChild = nullptr;
    // The place and size asked for before any layout ("x", "y", "width",
    // "height"; a picture's own size): a layout overwrites X, Y, Width and
    // Height, and the next one starts again from these.
    int32_t RequestedX = -1;
    int32_t RequestedY = -1;
    int32_t RequestedWidth = -1;
    int32_t RequestedHeight = -1;

protected:
    // The child as an hObject (assertion "theChild" otherwise).
    static hObject* AsObject(cAsset* theChild);
    // The container as an hObject (assertion "o" otherwise).
    hObject* Parent() const;
    // How deep this object sits below its page (the page is 0).
    int32_t Depth() const;
};

} // namespace Rada
