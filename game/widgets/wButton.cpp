/*
 * Wraps the framework button's mouse handling with a click sound and log entries, and ties the
 * container's child widgets to the button's own stay in the manager.
 */
#include "widgets/wButton.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cArchive.h"
#include "vpwXMLEntity.h"
#include "widgets/ThemedResources.h"

namespace Rada
{

wButton::wButton(GameApp* theApp, int32_t theId, ButtonListener* theListener)
    : ButtonWidget(theId, theListener), cContainer(theApp),
      ClickSound(ThemedSound(theApp, SOUND_SUMMER_DIALOG_BUTTON_ID))
{
    HasAlpha = true;
    DoFinger = true;
}

void wButton::Click()
{
    // Goes straight to the listener, which may be null: no sound is played and Disabled is not
    // consulted.
    App->LogEvent("Button")->SetAttribute("Id", Id);
    if (Listener != nullptr)
        Listener->OnButtonClicked(Id);
}

void wButton::SetDisabled(bool theDisabled)
{
    ButtonWidget::SetDisabled(theDisabled);
    MarkDirty();
}

void wButton::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    ButtonWidget::HandleMousePress(theX, theY, theClickCode);
    if (ClickSound != -1)
        App->PlaySample(ClickSound);
}

void wButton::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    // Logged ahead of the base class so that the entry precedes whatever the release sets off.
    // There is no IsOver test here, so the entry does not prove a completed click.
    App->LogEvent("Button")->SetAttribute("Id", Id);
    ButtonWidget::HandleMouseRelease(theX, theY, theClickCode);
}

void wButton::HandleRemoved(WidgetManager* theManager)
{
    ButtonWidget::HandleRemoved(theManager);
    DetachWidgets();
}

void wButton::Serialize(cArchive& theArchive)
{
    cContainer::Serialize(theArchive);
    theArchive.Value("ClickSound", ClickSound);
}

} // namespace Rada
