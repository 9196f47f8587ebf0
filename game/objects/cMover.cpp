/*
 * Draws a group of widgets displaced together, while their own coordinates stay as they are.
 * Update advances the functions and asks for a redraw; Draw reads their current values and shifts
 * the graphics around the children. Either function may be unset, which leaves that axis at its
 * base.
 */
#include "objects/cMover.h"

#include "app/GameApp.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "graphics/Graphics.h"
#include "objects/ColorizeScope.h"
#include "vpwError.h"
#include "vpwMath.h"
#include "vpwXMLEntity.h"
#include "widgets/WidgetManager.h"

#include <memory>

namespace Rada
{

namespace
{
// Multiplies two channels on the 0 to 255 scale, where 255 changes nothing: 200 with 128 gives
// 100.
int32_t Product(int32_t theChild, int32_t theMover)
{
    return static_cast<int32_t>(Round(theChild * theMover / 255.0));
}
} // namespace

cMover::cMover(GameApp* theApp, gGame* theGame) : wAssetWidget<cContainer>(theApp), Game(theGame)
{
    AssetId = ASSET_MOVER;
    HasAlpha = true;
    MouseVisible = false;
}

void cMover::SetXFunction(cFunction* theFunction, double theScale)
{
    XFunction = theFunction;
    XScale = theScale;
}

void cMover::SetYFunction(cFunction* theFunction, double theScale)
{
    YFunction = theFunction;
    YScale = theScale;
}

void cMover::Update()
{
    Widget::Update();
    for (tPtr<cFunction>* function : {&XFunction, &YFunction})
        if (*function)
        {
            (*function)->Advance();
            // Asked for on each update while a function is set, whether or not its value has
            // changed.
            MarkDirty();
        }
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* widget = dynamic_cast<Widget*>(child))
            widget->Update();
}

void cMover::Draw(Graphics* theGraphics)
{
    ColorizeScope colorize(theGraphics, *this);
    const double x = BaseX + (XFunction ? XFunction->Value() * XScale : 0.0);
    const double y = BaseY + (YFunction ? YFunction->Value() * YScale : 0.0);
    // Kept so that the end of Draw takes back exactly the same rounded shift; the colorize scope
    // restores the colour state but not the translation.
    const double dx = Round(x), dy = Round(y);
    theGraphics->Translate(dx, dy);
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
    {
        if (dynamic_cast<Widget*>(child) == nullptr)
            continue;
        // The child's colour is replaced just for this draw. Without putting it back, the factor
        // would build up from frame to frame: a channel of 255 under 128 would become 128, then
        // 64.
        const Color own = child->ColorizeColor;
        child->ColorizeColor =
            Color(Product(own.mRed, ColorizeColor.mRed), Product(own.mGreen, ColorizeColor.mGreen),
                  Product(own.mBlue, ColorizeColor.mBlue), Product(own.mAlpha, ColorizeColor.mAlpha));
        child->DrawAsWidget(theGraphics);
        child->ColorizeColor = own;
    }
    theGraphics->Translate(-dx, -dy);
}

int32_t cMover::OnSignal(int32_t theSignal, intptr_t)
{
    if (theSignal == SIGNAL_ASSET_CHANGED || theSignal == SIGNAL_ASSET_MOVED)
        MarkDirty();
    return 0;
}

void cMover::Serialize(cArchive& theArchive)
{
    // The children are read before the mover joins the widget manager.
    cContainer::Serialize(theArchive);
    if (theArchive.Reading())
        App->mWidgetManager->Add(this);
}

cAsset* cMover::LoadChild(vpwXMLEntity* theElement)
{
    // Held by a unique_ptr so that a refused child is freed when the exception leaves. A null
    // result fails the cast and is refused as well; otherwise ownership passes to the caller.
    std::unique_ptr<cAsset> child(CreateAsset(App, Game, theElement));
    // A saved form is outside input: a child the mover cannot draw refuses it.
    if (dynamic_cast<Widget*>(child.get()) == nullptr)
        throw vpwError(__FILE__, __LINE__, ERR_XML_BAD_XML_VALUE_STRING, "Children");
    return child.release();
}

} // namespace Rada
