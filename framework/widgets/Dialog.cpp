/*
 * Shows a framed box with header, body and footer text and up to two buttons, and can be dragged
 * by the mouse. The buttons are separate widgets owned by the dialog, so it adds, removes, places
 * and orders them in the manager along with itself. Their events come back here as listener calls;
 * a click sets the result, and the events are then passed on to an outside listener.
 */
#include "widgets/Dialog.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "widgets/WidgetManager.h"

#include <algorithm>

namespace Rada
{

Dialog::Dialog(Image* theFrameImage, Image* theButtonFrameImage, int32_t theId, bool theModal,
               const vpwString& theHeader, const vpwString& theLines, const vpwString& theFooter,
               int32_t theButtonMode, ButtonListener* theListener)
    : DialogId(theId), IsModal(theModal), FrameImage(theFrameImage), ButtonFrameImage(theButtonFrameImage),
      Header(theHeader), Lines(theLines), Footer(theFooter), ButtonMode(theButtonMode), Listener(theListener)
{
    // Draw uses colour 0 for the body, 1 (yellow) for the header and 2 for the footer.
    Colors = {Color{255, 255, 255, 255}, Color{255, 255, 0, 255}, Color{255, 255, 255, 255},
              Color{255, 255, 255, 255}, Color{255, 255, 255, 255}};
    // A label left null means that button is not made, so in the other modes both pointers stay
    // empty and later code must test them.
    const char* labels[2] = {nullptr, nullptr};
    if (theButtonMode == BUTTONS_YES_NO)
    {
        labels[0] = "Yes";
        labels[1] = "No";
    }
    else if (theButtonMode == BUTTONS_OK_CANCEL)
    {
        labels[0] = "OK";
        labels[1] = "Cancel";
    }
    else if (theButtonMode == BUTTONS_FOOTER)
        labels[0] = theFooter.Text();
    if (labels[0] != nullptr)
    {
        // Button ids are offsets from the dialog's own id, which is how IsOwnButton recognises
        // them later.
        mYesButton = std::make_unique<DialogButton>(theButtonFrameImage, theId + ID_YES, this);
        mYesButton->Label = labels[0];
        mYesButton->Height = BUTTON_HEIGHT;
    }
    if (labels[1] != nullptr)
    {
        mNoButton = std::make_unique<DialogButton>(theButtonFrameImage, theId + ID_NO, this);
        mNoButton->Label = labels[1];
        mNoButton->Height = BUTTON_HEIGHT;
    }
}

Dialog::~Dialog()
{
    // This runs before the members are destroyed, so both buttons still exist while the manager
    // lets go of the dialog.
    if (Manager != nullptr)
        Manager->Remove(this);
}

// Stacks Yes directly above the dialog and No above Yes. It is repeated after each order change,
// since otherwise a raised dialog could cover its own buttons.
void Dialog::KeepButtonsInFront()
{
    if (Manager == nullptr)
        return;
    if (mYesButton)
        Manager->MoveInFront(mYesButton.get(), this);
    if (mNoButton)
        Manager->MoveInFront(mNoButton.get(), mYesButton.get());
}

void Dialog::HandleAdded(WidgetManager* theManager)
{
    Widget::HandleAdded(theManager);
    if (mYesButton)
        theManager->Add(mYesButton.get());
    if (mNoButton)
        theManager->Add(mNoButton.get());
    KeepButtonsInFront();
}

// Uses the manager passed in, so removing the buttons does not depend on what the base call leaves
// in Manager.
void Dialog::HandleRemoved(WidgetManager* theManager)
{
    Widget::HandleRemoved(theManager);
    if (mYesButton)
        theManager->Remove(mYesButton.get());
    if (mNoButton)
        theManager->Remove(mNoButton.get());
}

void Dialog::HandleOrderChanged()
{
    KeepButtonsInFront();
}

void Dialog::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    Widget::SetBounds(theX, theY, theWidth, theHeight);
    int32_t inner = theWidth - Borders.mLeft - Borders.mRight;
    int32_t left = theX + Borders.mLeft;
    int32_t bottom = theY + theHeight - Borders.mBottom;
    if (mYesButton && mNoButton)
    {
        // An odd pixel goes into the gap: an inner width of 260 with spacing 11 gives two buttons
        // of 124 and a gap of 12, with both outer edges still on the borders.
        int32_t each = (inner - ButtonSpacing) / 2;
        mYesButton->SetBounds(left, bottom - mYesButton->Height, each, mYesButton->Height);
        mNoButton->SetBounds(left + inner - each, bottom - mNoButton->Height, each, mNoButton->Height);
    }
    else if (mYesButton)
        mYesButton->SetBounds(left, bottom - mYesButton->Height, inner, mYesButton->Height);
}

void Dialog::HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMousePress(theX, theY, theClickCode);
    if (theClickCode != 1)
        return;
    // Remembers where inside the dialog it was taken hold of; HandleDrag moves it to keep that
    // point under the mouse.
    mDragging = true;
    mGrabX = theX;
    mGrabY = theY;
    if (Manager != nullptr && Manager->Host() != nullptr)
        Manager->Host()->SetCursorKind(CURSOR_DRAGGING);
}

void Dialog::HandleDrag(int32_t theX, int32_t theY)
{
    if (!mDragging)
        return;
    int32_t screenWidth = Manager != nullptr ? Manager->ScreenWidth() : 800;
    int32_t screenHeight = Manager != nullptr ? Manager->ScreenHeight() : 600;
    // theX, theY are relative to the current edges.
    int32_t left = std::clamp(X + (theX - mGrabX), -8, std::max(-8, screenWidth - Width + 8));
    // The dialog may pass a screen edge by 8 pixels: 200 high on a 600 high screen, top runs from
    // -8 to 408. The inner max keeps the limits in order for a dialog larger than the screen, as
    // std::clamp requires.
    int32_t top = std::clamp(Y + (theY - mGrabY), -8, std::max(-8, screenHeight - Height + 8));
    int32_t mouseX = X + theX, mouseY = Y + theY;
    // In a free move this gives the same grab point again. Once a limit holds the dialog back, the
    // point slides along with the mouse, so turning round moves the dialog at once. It stays at
    // least 8 pixels inside the edges: 8 to 291 for a width of 300.
    mGrabX = std::clamp(mouseX - left, 8, std::max(8, Width - 9));
    mGrabY = std::clamp(mouseY - top, 8, std::max(8, Height - 9));
    MoveTo(left, top);
}

void Dialog::HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode)
{
    Widget::HandleMouseRelease(theX, theY, theClickCode);
    // The cursor is reset only if this dialog had started a drag.
    if (!mDragging)
        return;
    mDragging = false;
    if (Manager != nullptr && Manager->Host() != nullptr)
        Manager->Host()->SetCursorKind(CURSOR_POINTER);
}

void Dialog::Draw(Graphics* g)
{
    // The buttons draw after the dialog; they take its button font when one is set.
    for (DialogButton* button : {mYesButton.get(), mNoButton.get()})
        if (button != nullptr && ButtonFont != nullptr)
            button->LabelFont = ButtonFont;
    if (g == nullptr)
        return;
    if (FrameImage != nullptr)
        g->DrawImage(FrameImage, Rect(0, 0, Width, Height));
    const int32_t innerWidth = Width - Borders.mLeft - Borders.mRight;
    int32_t top = Borders.mTop;
    // One word-wrapped block; the next one starts a text gap below it.
    auto block = [&](const vpwString& theText, Font* theFont, int32_t theColor, Justify theJustification)
    {
        // An empty text or missing font takes no room, not even the gap, so the next block moves
        // up.
        if (theText.IsEmpty() || theFont == nullptr)
            return;
        g->SetFont(theFont);
        g->SetColor(GetColor(theColor));
        top += g->WriteWordWrapped(Rect(Borders.mLeft, top, innerWidth, 0), theText, -1, theJustification) +
               TextSpacing;
    };
    block(Header, HeaderFont, 1, Justify::Centre);
    block(Lines, LinesFont, 0, Justify::Left);
    // In footer mode this text is already the label of the single button.
    if (ButtonMode != BUTTONS_FOOTER)
        block(Footer, LinesFont, 2, Justify::Centre);
}

bool Dialog::IsOwnButton(int32_t theId) const
{
    return theId == DialogId + ID_YES || theId == DialogId + ID_NO;
}

// The dialog's own listener comes first, then the host's. With neither the result is null and the
// callers drop the event.
ButtonListener* Dialog::PassOnListener() const
{
    if (Listener != nullptr)
        return Listener;
    return Manager != nullptr && Manager->Host() != nullptr ? Manager->Host()->HostButtonListener() : nullptr;
}

void Dialog::OnButtonPressedCount(int32_t theId, int32_t theCount)
{
    if (ButtonListener* listener = IsOwnButton(theId) ? PassOnListener() : nullptr)
        listener->OnButtonPressedCount(theId, theCount);
}

void Dialog::OnButtonClicked(int32_t theId)
{
    // The result is stored before the listener is told, so it is already set when the listener
    // runs. Nothing here uses the dialog after that call.
    if (theId == DialogId + ID_YES)
        mResult = 1;
    else if (theId == DialogId + ID_NO)
        mResult = 0;
    if (ButtonListener* listener = IsOwnButton(theId) ? PassOnListener() : nullptr)
        listener->OnButtonClicked(theId);
}

void Dialog::OnButtonHeld(int32_t theId)
{
    if (ButtonListener* listener = IsOwnButton(theId) ? PassOnListener() : nullptr)
        listener->OnButtonHeld(theId);
}

} // namespace Rada
