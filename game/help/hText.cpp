/*
 * Shows one paragraph through a text box that this object owns and drives itself. LoadContent
 * makes the box, LayoutAt wraps the text and takes over the resulting size, and Draw and Update
 * forward to the box. Before LoadContent there is no box, and those methods do without it.
 */
#include "help/hText.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <algorithm>

namespace Rada
{

hText::hText(GameApp* theApp) : hObject(theApp) {}

// Defined here, where wTextBox is a complete type, as the unique_ptr needs that to delete it.
hText::~hText() = default;

void hText::LoadContent(vpwXMLEntity* theElement)
{
    hObject::LoadContent(theElement);
    TextBox = std::make_unique<wTextBox>(App, FONT_DEFAULT12, FONT_DEFAULT12_SHADOW);
    TextBox->ColorizeColor = INK;
    TextBox->SetJustification(Alignment());
    vpwXMLEntity* xFirst = theElement->FirstChild();
    if (xFirst != nullptr && xFirst->IsText())
        TextBox->SetText(xFirst->Name);
}

int32_t hText::MinWidth()
{
    return std::max(hObject::MinWidth(), MIN_TEXT_WIDTH);
}

void hText::LayoutAt(int32_t theX, int32_t theY, int32_t theWidth)
{
    hObject::LayoutAt(theX, theY, theWidth);
    if (TextBox == nullptr)
        return;
    // The order matters: the width limit guides the fit, and the cache is built from the fitted
    // text.
    TextBox->SetMaximumWidth(theWidth);
    TextBox->FitToText();
    TextBox->BuildCache();
    Width = TextBox->Width;
    Height = TextBox->Height;
    // With theX 20, theWidth 300 and a fitted width of 200, right puts the box at 120 and centre
    // at 70.
    switch (Alignment())
    {
    case Justify::Right:
        TextBox->MoveTo(theX + theWidth - Width, theY);
        break;
    case Justify::Centre:
        TextBox->MoveTo(theX + (theWidth - Width) / 2, theY);
        break;
    default:
        TextBox->MoveTo(theX, theY);
        break;
    }
}

void hText::Draw(Graphics* theGraphics)
{
    if (TextBox != nullptr)
        TextBox->DrawAsWidget(theGraphics);
    hObject::Draw(theGraphics);
}

void hText::Update()
{
    if (TextBox != nullptr)
    {
        TextBox->Update();
        if (TextBox->Dirty)
        {
            // Cleared here so that one change is reported to the page once.
            TextBox->Dirty = false;
            ContentChanged();
        }
    }
    hObject::Update();
}

void hText::DetachPageWidgets(WidgetManager* theManager)
{
    if (TextBox != nullptr && TextBox->Manager == theManager && theManager != nullptr)
        theManager->Remove(TextBox.get());
    hObject::DetachPageWidgets(theManager);
}

} // namespace Rada
