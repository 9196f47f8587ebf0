// wSlider: a volume slider of the settings dialog: the theme's bar drawn as
// a three-slice image across the slider's width, and a knob (wSliderButton)
// dragged along it. The bar and the knob are widgets of their own, kept
// directly in front of the slider; each value the knob reports is logged as a
// "Slider" event and handed to the SliderListener.
#pragma once

#include "core/cContainer.h"
#include "input/SliderListener.h"
#include "objects/wAssetWidget.h"

namespace Rada
{

class wSliderButton;
class wSprite;

class wSlider : public wAssetWidget<cContainer>
{
public:
    // As wide as the bar image, as high as the taller of bar and knob.
    wSlider(GameApp* theApp, int32_t theId, double theValue, bool theContinuous, SliderListener* theListener);

    double Value() const;

    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void SetVisible(bool theVisible) override;
    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override;

    int32_t Id;
    SliderListener* Listener;
    wSprite* Bar;
    wSliderButton* Knob;

private:
    void LayoutParts();
};

} // namespace Rada
