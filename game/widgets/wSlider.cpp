/*
 * Assembles a slider from a bar and a knob, two child widgets that are placed, shown and stacked
 * along with it. The value is held by the knob alone, and Value reads it there. When the knob
 * reports a change, OnSignal logs the value and passes it to the listener.
 */
#include "widgets/wSlider.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "objects/wSprite.h"
#include "vpwXMLEntity.h"
#include "widgets/ThemedResources.h"
#include "widgets/WidgetManager.h"
#include "widgets/wSliderButton.h"

#include <algorithm>

namespace Rada
{

wSlider::wSlider(GameApp* theApp, int32_t theId, double theValue, bool theContinuous,
                 SliderListener* theListener)
    : wAssetWidget<cContainer>(theApp), Id(theId), Listener(theListener),
      Bar(new wSprite(theApp, ThemedImage(theApp, IMAGE_SUMMER_SLIDER_BAR_ID))),
      Knob(new wSliderButton(theApp, theValue, theContinuous, this))
{
    Bar->ThreeSlices = true;
    AddChildAsset(Bar);
    AddChildAsset(Knob);
    HasAlpha = true;
    MouseVisible = false;
    // This runs the override below, which lays out both parts, so they must exist by now.
    SetBounds(0, 0, Bar->Width, std::max(Bar->Height, Knob->Height));
}

double wSlider::Value() const
{
    return Knob->SliderValue;
}

void wSlider::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    Widget::SetBounds(theX, theY, theWidth, theHeight);
    LayoutParts();
}

void wSlider::LayoutParts()
{
    // The other widget's width, the same left edge, centred vertically.
    constexpr int32_t flags = LAY_SameWidth | LAY_SameLeft | LAY_VCenter;
    Bar->Layout(flags, this, 0, 0, 0, 0);
    Knob->Layout(flags, this, 0, 0, 0, 0);
}

void wSlider::SetVisible(bool theVisible)
{
    Widget::SetVisible(theVisible);
    Bar->SetVisible(theVisible);
    Knob->SetVisible(theVisible);
}

void wSlider::HandleAdded(WidgetManager* theManager)
{
    Widget::HandleAdded(theManager);
    // Each part is added first and then placed, the knob relative to the bar, so the order from
    // back to front is slider, bar, knob.
    theManager->Add(Bar);
    theManager->MoveInFront(Bar, this);
    theManager->Add(Knob);
    theManager->MoveInFront(Knob, Bar);
}

void wSlider::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    DetachWidgets();
}

int32_t wSlider::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal != SIGNAL_SLIDER_CHANGED)
        return cContainer::OnSignal(theSignal, theData);
    // The knob stores its new value before it signals, so reading it here gives the current one;
    // theData is not needed.
    vpwXMLEntity* event = App->LogEvent("Slider");
    event->SetAttribute("Id", Id);
    event->SetAttribute("Value", Knob->SliderValue);
    if (Listener != nullptr)
        Listener->OnSliderValue(Id, Knob->SliderValue);
    return 0;
}

} // namespace Rada
