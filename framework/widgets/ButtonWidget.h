// ButtonWidget: a push button with a label, up to four state images (or four
// source rectangles into the normal image) and an optional cross-fade of the
// over image. It reports enter, leave, move, press, click and hold to its
// ButtonListener by its Id.
//
// Rules: the listener and the images and font must outlive the button.
// Colour 0 is the label colour, colour 1 the label colour while over or down.
// Without a label font the label is not drawn.
#pragma once

#include "graphics/Justify.h"
#include "input/ButtonListener.h"
#include "widgets/Widget.h"

#include "vpwString.h"

namespace Rada
{

class Font;
class Image;

class ButtonWidget : public Widget
{
public:
    ButtonWidget(int32_t theId, ButtonListener* theListener);

    void Draw(Graphics* g) override;
    void Update() override;
    void SetDisabled(bool theDisabled) override;
    void HandleMouseEnter() override;
    void HandleMouseLeave() override;
    void HandleMouseMove(int32_t theX, int32_t theY) override;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;

    // Whether anything other than the label colour changes with the over state.
    bool HasOverLook() const;
    // The vertical position of the label's baseline for a font ascent.
    int32_t LabelBaseline(int32_t theAscent) const { return (theAscent + Height - theAscent / 6 - 1) / 2; }

    int32_t Id;
    vpwString Label;
    Justify LabelJustify = Justify::Centre;
    Font* LabelFont = nullptr;
    Image* NormalImage = nullptr;
    Image* OverImage = nullptr;
    Image* DownImage = nullptr;
    Image* DisabledImage = nullptr;
    Rect NormalRect, OverRect, DownRect, DisabledRect;
    bool Inverted = false;
    bool NoDraw = false;
    bool FrameNoDraw = false;
    ButtonListener* Listener;
    double OverAlpha = 0.0;
    double OverAlphaSpeed = 0.0;
    double OverAlphaFadeInSpeed = 0.0;

private:
    static bool HasRect(const Rect& theRect) { return theRect.mWidth != 0 && theRect.mHeight != 0; }
    // Draws one state: its own image, else its rectangle of the normal image;
    // false when the state has neither.
    bool DrawState(Graphics* g, Image* theImage, const Rect& theRect, int32_t theOffset);
    void DrawLabel(Graphics* g, int32_t theColorIndex, int32_t theOffset);
    void MarkDirtyForOverChange();
};

} // namespace Rada
