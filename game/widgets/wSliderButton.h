// wSliderButton: the knob of a wSlider. The slider gives it its track with
// SetBounds (the knob keeps its own size and sits at SliderValue along the
// track); dragging moves it along the track and reports the new value to the
// slider with SIGNAL_SLIDER_CHANGED, at every change when Continuous, else
// once on release.
#pragma once

#include "core/cContainer.h"
#include "objects/wAssetWidget.h"
#include "widgets/cGlitter.h"

namespace Rada
{

class wSprite;

class wSliderButton : public wAssetWidget<cContainer>
{
public:
    wSliderButton(GameApp* theApp, double theValue, bool theContinuous, cSignalListener* theSlider);

    // theX .. theX + theWidth is the track; the knob takes its place on it.
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void Update() override;
    void Draw(Graphics* theGraphics) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandlePress(int32_t theX, int32_t theY, MouseButton theButton, int32_t theCount) override;
    void HandleDrag(int32_t theX, int32_t theY) override;
    void HandleRelease(int32_t theX, int32_t theY, MouseButton theButton, int32_t theCount) override;
    void HandleRemoved(WidgetManager* theManager) override;

    bool IsDragging() const { return mDragging; }

    wSprite* NormalSprite;
    wSprite* DownSprite;
    // 0 at the left end of the track, below 1 at the right.
    double SliderValue;
    // The knob's left edge runs from TrackLeft to TrackRight - 1.
    int32_t TrackLeft = 0;
    int32_t TrackRight = 0;
    bool Continuous;
    cSignalListener* Slider;
    cGlitter Glitter;

private:
    void Report();

    bool mDragging = false;
    int32_t mDragKnobX = 0;
    int32_t mDragMouseX = 0;
};

} // namespace Rada
