/*
 * Draws a push button from its state flags and turns mouse events into listener calls. The mouse
 * and disable handlers, apart from the plain move report, let Widget act first, then tell the
 * listener or ask for a redraw. Update moves OverAlpha step by step, and Draw uses that value to
 * blend the over picture onto the normal one. A disabled button sends no reports to its listener.
 */
#include "widgets/ButtonWidget.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "widgets/WidgetManager.h"

#include <algorithm>

namespace Rada
{

ButtonWidget::ButtonWidget(int32_t theId, ButtonListener* theListener) : Id(theId), Listener(theListener) {}

bool ButtonWidget::HasOverLook() const
{
    return OverImage != nullptr || HasRect(OverRect);
}

void ButtonWidget::MarkDirtyForOverChange()
{
    // With fewer than two colours, or two equal ones, the label looks the same either way and
    // causes no redraw.
    bool labelChanges = Colors.size() < 2 ? false : !(Colors[0] == Colors[1]);
    if (IsDown || HasOverLook() || labelChanges)
        MarkDirty();
}

// The result lets Draw chain fallbacks: a false return has drawn nothing, so the next state can be
// tried. theOffset shifts the picture right and down alike.
bool ButtonWidget::DrawState(Graphics* g, Image* theImage, const Rect& theRect, int32_t theOffset)
{
    if (theImage != nullptr)
        g->DrawImage(theImage, theOffset, theOffset);
    else if (HasRect(theRect) && NormalImage != nullptr)
        g->DrawImage(NormalImage, theOffset, theOffset, theRect);
    else
        return false;
    return true;
}

void ButtonWidget::DrawLabel(Graphics* g, int32_t theColorIndex, int32_t theOffset)
{
    if (Label.IsEmpty() || LabelFont == nullptr)
        return;
    g->SetFont(LabelFont);
    g->SetColor(GetColor(theColorIndex));
    int32_t ascent = LabelFont->GetAscent();
    g->WriteString(Label, theOffset, LabelBaseline(ascent) + theOffset, Width, LabelJustify);
}

void ButtonWidget::Draw(Graphics* g)
{
    if (NoDraw || g == nullptr)
        return;
    // Inverted swaps the two looks, so an inverted button is drawn pressed while it is up.
    bool down = IsDown != Inverted;
    if (NormalImage == nullptr)
    {
        // No images: a grey bevelled box with a black label, pressed by a pixel when down.
        int32_t offset = down ? 1 : 0;
        if (!FrameNoDraw)
        {
            g->SetColor(Color(212, 212, 212));
            g->FillRect(0, 0, Width, Height);
            // Light falls from the top left: those edges are white when up and dark when down, and
            // the bottom and right edges take the opposite colour.
            g->SetColor(down ? Color(64, 64, 64) : Color(255, 255, 255));
            g->FillRect(0, 0, Width - 1, 1);
            g->FillRect(0, 0, 1, Height - 1);
            g->SetColor(down ? Color(255, 255, 255) : Color(64, 64, 64));
            g->FillRect(0, Height - 1, Width, 1);
            g->FillRect(Width - 1, 0, 1, Height);
        }
        if (!Label.IsEmpty() && LabelFont != nullptr)
        {
            g->SetFont(LabelFont);
            g->SetColor(Color(0, 0, 0));
            g->WriteString(Label, offset, LabelBaseline(LabelFont->GetAscent()) + offset, Width,
                           LabelJustify);
        }
        return;
    }
    if (down)
    {
        // Without a down look, the over look and then the normal image stand in, shifted by one
        // pixel so that the press still shows.
        if (!DrawState(g, DownImage, DownRect, 0) && !DrawState(g, OverImage, OverRect, 1))
            DrawState(g, NormalImage, Rect(), 1);
        DrawLabel(g, 1, 1);
        return;
    }
    // A disabled button without a disabled look falls through and is drawn like an enabled one.
    if (Disabled && DrawState(g, DisabledImage, DisabledRect, 0))
    {
        // the disabled look, then the label as usual
    }
    else if (OverAlpha > 0.0 && (OverImage != nullptr || HasRect(OverRect)))
    {
        // The normal image goes underneath and the over look is laid on it with OverAlpha as its
        // opacity: 0.5 gives an alpha of 127. The colour is set on a separate Graphics made for
        // this one picture.
        DrawState(g, NormalImage, Rect(), 0);
        Graphics faded(*g);
        faded.SetColorizeImages(true);
        faded.SetColor(Color(255, 255, 255, static_cast<int32_t>(OverAlpha * 255)));
        DrawState(&faded, OverImage, OverRect, 0);
    }
    else if (!(IsOver || IsDown) || !DrawState(g, OverImage, OverRect, 0))
        DrawState(g, NormalImage, Rect(), 0);
    DrawLabel(g, IsOver ? 1 : 0, 0);
}

void ButtonWidget::Update()
{
    Widget::Update();
    // Reported on every update while the button is held with the mouse over it, not once per
    // press.
    if (IsDown && IsOver && !Disabled && Listener != nullptr)
        Listener->OnButtonHeld(Id);
    if (!IsOver && OverAlpha > 0.0)
    {
        // A speed is the change per update: from 1.0 at 0.25 the fade takes four updates. A speed
        // of 0 clears it at once.
        OverAlpha = OverAlphaSpeed > 0.0 ? std::max(0.0, OverAlpha - OverAlphaSpeed) : 0.0;
        MarkDirty();
    }
    else if (IsOver && OverAlphaFadeInSpeed > 0.0 && OverAlpha < 1.0)
    {
        OverAlpha = std::min(1.0, OverAlpha + OverAlphaFadeInSpeed);
        MarkDirty();
    }
}

void ButtonWidget::SetDisabled(bool theDisabled)
{
    bool changed = Disabled != theDisabled;
    Widget::SetDisabled(theDisabled);
    if (changed && (DisabledImage != nullptr || HasRect(DisabledRect)))
        MarkDirty();
}

void ButtonWidget::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    // Without a fade-in, a leftover fade-out would keep Draw showing the over look half
    // transparent; at 0 it is drawn in full.
    if (OverAlphaFadeInSpeed == 0.0 && OverAlpha > 0.0)
        OverAlpha = 0.0;
    MarkDirtyForOverChange();
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonEnter(Id);
}

void ButtonWidget::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    // A fade-out starts from full when no fade-in was running. One interrupted at 0.4 goes on from
    // 0.4, so the picture does not jump.
    if (OverAlphaSpeed == 0.0)
        OverAlpha = 0.0;
    else if (OverAlpha == 0.0)
        OverAlpha = 1.0;
    MarkDirtyForOverChange();
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonLeave(Id);
}

void ButtonWidget::HandleMouseMove(int32_t theX, int32_t theY)
{
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonMouseMove(Id, theX, theY);
}

void ButtonWidget::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMousePress(theX, theY, theClickCode);
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonPressedCount(Id, ClickCountOf(theClickCode));
    MarkDirty();
}

void ButtonWidget::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMouseRelease(theX, theY, theClickCode);
    bool appHasFocus = Manager == nullptr || Manager->AppHasFocus();
    // Releasing the mouse away from the button, or while the application lacks focus, cancels the
    // click. A button without a manager counts as having focus.
    if (IsOver && !Disabled && appHasFocus && Listener != nullptr)
        Listener->OnButtonClicked(Id);
    MarkDirty();
}

} // namespace Rada
