/*
 * Keeps one Checked flag and draws it with three sprites that are centred once, in the
 * constructor. Mouse enter and leave start and stop the glitter timer, which Update then advances.
 * A press only plays the sound; the flag changes on release, and the log and the listener both
 * receive the new value.
 */
#include "widgets/wCheckbox.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "objects/wSprite.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ChildDrawing.h"
#include "widgets/ThemedResources.h"

#include <algorithm>

namespace Rada
{

wCheckbox::wCheckbox(GameApp* theApp, int32_t theId, bool theChecked, CheckboxListener* theListener)
    : wAssetWidget<cContainer>(theApp), Id(theId), Checked(theChecked), Listener(theListener),
      NormalSprite(new wSprite(theApp, ThemedImage(theApp, IMAGE_SUMMER_CHECKBOX_NORMAL_ID))),
      DownSprite(new wSprite(theApp, ThemedImage(theApp, IMAGE_SUMMER_CHECKBOX_DOWN_ID))),
      CheckSprite(new wSprite(theApp, IMAGE_CHECKBOX_CHECKED)), Glitter(theApp),
      ClickSound(ThemedSound(theApp, SOUND_SUMMER_DIALOG_BUTTON_ID))
{
    AddChildAsset(NormalSprite);
    AddChildAsset(DownSprite);
    AddChildAsset(CheckSprite);
    HasAlpha = true;
    DoFinger = true;
    // The size is set before the loop because centring depends on it. Width and height are chosen
    // separately: a 30 by 30 box with a 36 by 28 mark gives 36 by 30.
    SetBounds(0, 0, std::max(NormalSprite->Width, CheckSprite->Width),
              std::max(NormalSprite->Height, CheckSprite->Height));
    for (wSprite* sprite : {NormalSprite, DownSprite, CheckSprite})
        ButtonLabel::Centre(this, sprite);
}

void wCheckbox::SetChecked(bool theChecked)
{
    Checked = theChecked;
    MarkDirty();
}

void wCheckbox::Update()
{
    Widget::Update();
    Glitter.Update(this, this, CheckSprite->GetRect());
}

void wCheckbox::Draw(Graphics* theGraphics)
{
    const Color white(255, 255, 255, 255);
    // Both flags are needed: dragging off while still holding shows the normal box again, matching
    // the release, which then changes nothing.
    ChildDrawing::DrawTinted(theGraphics, IsDown && IsOver ? DownSprite : NormalSprite, white);
    if (Checked)
        ChildDrawing::DrawTinted(theGraphics, CheckSprite, white);
}

void wCheckbox::HandleMouseEnter()
{
    Widget::HandleMouseEnter();
    Glitter.MouseEnter();
    MarkDirty();
}

void wCheckbox::HandleMouseLeave()
{
    Widget::HandleMouseLeave();
    Glitter.MouseLeave();
    MarkDirty();
}

void wCheckbox::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMousePress(theX, theY, theClickCode);
    if (ClickSound != -1)
        App->PlaySample(ClickSound);
    MarkDirty();
}

void wCheckbox::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMouseRelease(theX, theY, theClickCode);
    if (IsOver)
    {
        // Flipped before logging and notifying, so a listener that reads Checked sees the same
        // value as its argument. The checkbox is used again after the callback and must survive
        // it.
        Checked = !Checked;
        vpwXMLEntity* event = App->LogEvent("Checkbox");
        event->SetAttribute("Id", Id);
        event->SetAttribute("Value", Checked);
        if (Listener != nullptr)
            Listener->OnCheckboxChanged(Id, Checked);
    }
    MarkDirty();
}

void wCheckbox::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    DetachWidgets();
}

} // namespace Rada
