/*
 * Turns mouse drags into a value and a position on the track. SetBounds fixes the track and places
 * the knob from SliderValue; HandleDrag goes the other way and derives SliderValue from the
 * position. A press opens the drag, and without one HandleDrag and HandleRelease do nothing.
 */
#include "widgets/wSliderButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "objects/wSprite.h"
#include "vpwMath.h"
#include "widgets/ChildDrawing.h"
#include "widgets/ThemedResources.h"

#include <algorithm>

namespace Rada
{

wSliderButton::wSliderButton(GameApp* theApp, double theValue, bool theContinuous, cSignalListener* theSlider)
    : wAssetWidget<cContainer>(theApp),
      NormalSprite(new wSprite(theApp, ThemedImage(theApp, IMAGE_SUMMER_SLIDER_NORMAL_ID))),
      DownSprite(new wSprite(theApp, ThemedImage(theApp, IMAGE_SUMMER_SLIDER_DOWN_ID))),
      SliderValue(theValue), Continuous(theContinuous), Slider(theSlider), Glitter(theApp)
{
    AddChildAsset(NormalSprite);
    AddChildAsset(DownSprite);
    HasAlpha = true;
    DoFinger = true;
    // The base call sets the knob's own size; the override would read this width as a track.
    Widget::SetBounds(0, 0, NormalSprite->Width, NormalSprite->Height);
}

void wSliderButton::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    TrackLeft = theX;
    // TrackRight is the left edge of a knob touching the right end. A track at 10, 200 wide, with
    // a knob 20 wide gives 10 and 190, and a value of 0.5 puts the knob at 10 + 90 = 100.
    TrackRight = theX + theWidth - NormalSprite->Width;
    const int32_t x = theX + static_cast<int32_t>(Round((theWidth - NormalSprite->Width) * SliderValue));
    Widget::SetBounds(x, theY, NormalSprite->Width, theHeight);
    NormalSprite->MoveTo(0, (Height - NormalSprite->Height) / 2);
    DownSprite->MoveTo(0, (Height - DownSprite->Height) / 2);
}

void wSliderButton::Update()
{
    Widget::Update();
    Glitter.Update(this, this, Rect(0, 0, Width, Height));
}

void wSliderButton::Draw(Graphics* theGraphics)
{
    ChildDrawing::DrawTinted(theGraphics, mDragging ? DownSprite : NormalSprite, Color(255, 255, 255, 255));
}

void wSliderButton::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    App->SetCursorKind(CURSOR_DRAGGING);
    Glitter.MouseEnter();
}

void wSliderButton::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    App->SetCursorKind(CURSOR_POINTER);
    Glitter.MouseLeave();
}

void wSliderButton::HandlePress(int32_t theX, int32_t, MouseButton, int32_t)
{
    // theX counts from the knob, which moves during the drag, so X is added to get positions that
    // stay comparable.
    mDragKnobX = X;
    mDragMouseX = X + theX;
    mDragging = true;
    MarkDirty();
}

void wSliderButton::HandleDrag(int32_t theX, int32_t)
{
    if (!mDragging)
        return;
    const int32_t mouseX = X + theX;
    // The knob keeps its distance to the mouse: pressed at 105 while at 100, it goes to 120 when
    // the mouse is at 125. Stopping at TrackRight - 1 keeps the value below 1, at most 179 / 180
    // on a track from 10 to 190.
    const int32_t x = std::max(TrackLeft, std::min(mouseX + mDragKnobX - mDragMouseX, TrackRight - 1));
    if (x == X)
        return;
    // A track no longer than the knob has no room to move: the value stays 0.
    SliderValue =
        TrackRight > TrackLeft ? static_cast<double>(x - TrackLeft) / (TrackRight - TrackLeft) : 0.0;
    Widget::SetBounds(x, Y, Width, Height);
    if (Continuous)
        Report();
}

void wSliderButton::HandleRelease(int32_t, int32_t, MouseButton, int32_t)
{
    if (!mDragging)
        return;
    mDragging = false;
    // This report comes even when the knob has not moved.
    if (!Continuous)
        Report();
    MarkDirty();
}

void wSliderButton::Report()
{
    if (Slider != nullptr)
        Slider->OnSignal(SIGNAL_SLIDER_CHANGED, reinterpret_cast<intptr_t>(this));
}

void wSliderButton::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    // Removal in mid-drag ends the drag without a report.
    mDragging = false;
    DetachWidgets();
}

} // namespace Rada
