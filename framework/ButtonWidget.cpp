/*
 * Turns mouse events and updates into calls on a listener, and decides when the button needs
 * redrawing. Enter, leave, press and release go to the base Widget first, then to the listener
 * with the button's id. A disabled button, or one without a listener, makes no calls. Enter and
 * leave set the starting value of OverAlpha, and Update then moves it step by step.
 */
#include "ButtonWidget.h"

#include "WidgetManager.h"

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
    // With fewer than two colours, or two equal ones, the label looks the same under the mouse and
    // asks for no redraw.
    bool labelChanges = Colors.size() < 2 ? false : !(Colors[0] == Colors[1]);
    if (IsDown || HasOverLook() || labelChanges)
        MarkDirty();
}

void ButtonWidget::Update()
{
    Widget::Update();
    if (IsDown && IsOver && !Disabled && Listener != nullptr)
        Listener->OnButtonHeld(Id);
    if (!IsOver && OverAlpha > 0.0)
    {
        // With a speed of 0.25 a full highlight takes four updates to vanish; a speed of zero or
        // less clears it at once.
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
    // Compared before the base call, which is there to change Disabled.
    bool changed = Disabled != theDisabled;
    Widget::SetDisabled(theDisabled);
    if (changed && (DisabledImage != nullptr || HasRect(DisabledRect)))
        MarkDirty();
}

void ButtonWidget::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    if (OverAlphaFadeInSpeed == 0.0 && OverAlpha > 0.0)
        OverAlpha = 0.0;
    MarkDirtyForOverChange();
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonEnter(Id);
}

void ButtonWidget::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    // Without a fade-in OverAlpha is still 0 here, so the fade-out has to start from 1; a fade-in
    // cut short fades from where it got to.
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
    int32_t button, count;
    TranslateClickCode(theClickCode, button, count);
    if (!Disabled && Listener != nullptr)
        Listener->OnButtonPressedCount(Id, count);
    MarkDirty();
}

void ButtonWidget::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMouseRelease(theX, theY, theClickCode);
    // A button without a manager counts as focused, so it can still be clicked.
    bool appHasFocus = Manager == nullptr || Manager->AppHasFocus();
    if (IsOver && !Disabled && appHasFocus && Listener != nullptr)
        Listener->OnButtonClicked(Id);
    MarkDirty();
}

} // namespace Rada
