/*
 * Builds a dialog from a header, a message and up to three buttons, places them, and turns button
 * clicks into signals. The constructor fills the button slots and then sets the texts, and each
 * change of text fits the text box and runs LayoutChildren again. The size methods report what the
 * parts need, and derived boxes extend them and the layout with content of their own. A click is
 * mapped from button id to slot, its signal goes to the listener, and the answer decides whether
 * the box is removed.
 */
#include "dialogs/wMessageBox.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/SignalIds.h"
#include "objects/wTextBox.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonWidget.h"
#include "widgets/wDialogButton.h"

#include <algorithm>
#include <cstdio>

namespace Rada
{

wMessageBox::wMessageBox(GameApp* theApp, int32_t theDialogId, const vpwString& theHeader,
                         const vpwString& theMessage, cSignalListener* theListener, const vpwString& theText1,
                         int32_t theSignal1, const vpwString& theText2, int32_t theSignal2,
                         const vpwString& theText3, int32_t theSignal3)
    : wDialog(theApp, theDialogId), HeaderText(new wTextBox(theApp, FONT_DEFAULT16, FONT_DEFAULT16_OUTLINE)),
      MessageText(new wTextBox(theApp, FONT_DEFAULT12, FONT_DEFAULT12_SHADOW)), mSignalListener(theListener)
{
    // The header sits on the leaves: white in a dark outline reads on any leaf.
    // The message sits on the light panel, in dark ink.
    HeaderText->SetJustification(Justify::Centre);
    MessageText->SetJustification(Justify::Centre);
    MessageText->ColorizeColor = PANEL_TEXT_COLOR;
    AddChildAsset(HeaderText);
    AddChildAsset(MessageText);
    const vpwString* texts[MAX_BUTTONS] = {&theText1, &theText2, &theText3};
    const int32_t signals[MAX_BUTTONS] = {theSignal1, theSignal2, theSignal3};
    // The slot number fixes both the id and the signal, so an empty caption leaves a null slot
    // without shifting the later buttons. A caption of three characters such as "Yes" gets the
    // narrow button, "Cancel" the wide one.
    for (int32_t i = 0; i < MAX_BUTTONS; ++i)
    {
        mSignals[static_cast<size_t>(i)] = signals[i];
        if (texts[i]->IsEmpty())
            continue;
        wDialogButton* button =
            new wDialogButton(theApp, texts[i]->Length() > NARROW_CAPTION_LENGTH, FIRST_BUTTON_ID + i, this);
        button->SetLabel(*texts[i]);
        mButtons[static_cast<size_t>(i)] = button;
        AddChildAsset(button);
    }
    // The buttons must exist by now, because the message wraps to the width of their row. Virtual
    // calls made from here reach this class's versions, so a derived box has to lay out its own
    // parts after this constructor.
    SetHeader(theHeader);
    SetMessage(theMessage);
    vpwXMLEntity* event = App->LogEvent("Message");
    event->SetAttribute("Header", theHeader);
    event->SetAttribute("Message", theMessage);
}

// A signal stored for a slot without a button does not count, since it can never be raised.
bool wMessageBox::MissingListener() const
{
    if (mSignalListener != nullptr)
        return false;
    for (int32_t i = 0; i < MAX_BUTTONS; ++i)
        if (mButtons[static_cast<size_t>(i)] != nullptr && mSignals[static_cast<size_t>(i)] != 0)
            return true;
    return false;
}

// [SECTION] Texts

void wMessageBox::SetHeader(const vpwString& theText)
{
    HeaderText->SetText(theText);
    HeaderText->FitToText();
    HeaderText->BuildCache();
    // The layout comes after the fitting because it centres the header by its new width. The box's
    // own bounds are not changed here.
    LayoutChildren();
}

void wMessageBox::SetMessage(const vpwString& theText)
{
    MessageText->SetText(theText);
    FitMessage();
    LayoutChildren();
}

int32_t wMessageBox::MessageWrapWidth()
{
    // A button row of 460 makes the message wrap at 460, a row of 300 at the minimum of 400.
    return std::max(MIN_MESSAGE_WIDTH, ButtonRowWidth());
}

void wMessageBox::FitMessage()
{
    // The limit has to be in place before FitToText, which wraps the text to it.
    MessageText->SetMaximumWidth(MessageWrapWidth());
    MessageText->FitToText();
    MessageText->BuildCache();
}

// [SECTION] Layout

int32_t wMessageBox::HeaderWidth()
{
    return HeaderText->Width;
}

int32_t wMessageBox::HeaderHeight()
{
    // An empty header takes no height, whatever its text box measures.
    return HeaderText->Text.IsEmpty() ? 0 : HeaderText->Height;
}

int32_t wMessageBox::ButtonRowWidth()
{
    int32_t width = 0;
    int32_t count = 0;
    for (wDialogButton* button : mButtons)
        if (button != nullptr)
        {
            width += button->Width;
            ++count;
        }
    // Spacing goes between buttons only, so three buttons have two gaps; with no buttons the check
    // avoids a negative width.
    return count > 0 ? width + SPACING * (count - 1) : 0;
}

int32_t wMessageBox::ButtonRowHeight()
{
    int32_t height = 0;
    for (wDialogButton* button : mButtons)
        if (button != nullptr)
            height = std::max(height, button->Height);
    return height;
}

int32_t wMessageBox::ContentPreferredWidth()
{
    return MessageText->Text.IsEmpty() ? 0 : MessageText->Width;
}

// The width is ignored because FitMessage has already wrapped the text and fixed its height.
int32_t wMessageBox::ContentHeight(int32_t)
{
    return MessageText->Text.IsEmpty() ? 0 : MessageText->Height;
}

void wMessageBox::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    // The comparison has to come before the base call, while Width and Height still hold the old
    // size.
    const bool resized = theWidth != Width || theHeight != Height;
    wDialog::SetBounds(theX, theY, theWidth, theHeight);
    if (resized)
        LayoutChildren();
}

void wMessageBox::LayoutChildren()
{
    HeaderText->MoveTo(X + (Width - HeaderText->Width) / 2, Y + Border.mTop + ContentInsets.mTop);
    MessageText->MoveTo(X + (Width - MessageText->Width) / 2, Y + ContentTop());
    // The existing buttons are packed together first, so captions in slots 0 and 2 alone are laid
    // out as a pair.
    std::array<wDialogButton*, MAX_BUTTONS> shown{};
    size_t count = 0;
    for (wDialogButton* button : mButtons)
        if (button != nullptr)
            shown[count++] = button;
    const int32_t bottom = Y + Height - Border.mBottom;
    const int32_t left = X + Border.mLeft;
    const int32_t right = X + Width - Border.mRight;
    auto place = [bottom](wDialogButton* theButton, int32_t theX)
    { theButton->MoveTo(theX, bottom - theButton->Height); };
    if (count == 1)
        place(shown[0], X + (Width - shown[0]->Width) / 2);
    if (count >= 2)
    {
        wDialogButton* last = shown[count - 1];
        place(shown[0], left);
        place(last, right - last->Width);
        if (count == 3)
        {
            // The middle button is centred in the gap between its neighbours, not in the box. With
            // a gap from 120 to 520 and a button 80 wide, it starts at 120 + (400 - 80) / 2 = 280.
            const int32_t gapLeft = left + shown[0]->Width;
            const int32_t gapRight = right - last->Width;
            place(shown[1], gapLeft + (gapRight - gapLeft - shown[1]->Width) / 2);
        }
    }
}

// [SECTION] Buttons and signals

void wMessageBox::OnButtonClicked(int32_t theId)
{
    wDialog::OnButtonClicked(theId);
    // Ids 2 to 4 map to slots 0 to 2. Other ids, such as those of buttons a derived box adds, end
    // here without closing the box.
    const int32_t index = theId - FIRST_BUTTON_ID;
    if (index < 0 || index >= MAX_BUTTONS)
        return;
    const int32_t signal = mSignals[static_cast<size_t>(index)];
    if (signal != 0)
    {
        if (mSignalListener == nullptr)
            std::fprintf(stderr, "tomoma: message box %d has no listener for signal %d\n", DialogId, signal);
        else if (mSignalListener->OnSignal(signal, SignalData()) != 0)
            return;
    }
    App->RemoveDialog(DialogId);
}

int32_t wMessageBox::OnSignal(int32_t theSignal, intptr_t theData)
{
    // For both text signals the data must point to a valid vpwString; it is dereferenced without a
    // null check.
    if (theSignal == SIGNAL_SET_HEADER)
        SetHeader(*reinterpret_cast<const vpwString*>(theData));
    else if (theSignal == SIGNAL_SET_MESSAGE)
        SetMessage(*reinterpret_cast<const vpwString*>(theData));
    else
        return wDialog::OnSignal(theSignal, theData);
    return 0;
}

} // namespace Rada
