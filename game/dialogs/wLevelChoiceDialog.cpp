/*
 * Lets the player pick a level with two arrows around a number in a circle. After construction the
 * choice changes only through ChangeChoice, which keeps it in range, redraws the number and lays
 * the row out again. Pressing an arrow makes one step and starts a timer, Update makes further
 * steps while the arrow is held, and the click stops it. OK stores the choice in the app before
 * the caller's listener hears of it; Cancel only passes on its signal.
 */
#include "dialogs/wLevelChoiceDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "core/cTimerFunction.h"
#include "graphics/DDImage.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "widgets/ButtonWidget.h"
#include "widgets/ThemedResources.h"
#include "widgets/wDialogButton.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "LevelChoiceScreen";
// The number sits this much below the circle's middle.
constexpr int32_t NUMBER_DROP = 2;

wDialogButton* MakeArrow(GameApp* theApp, int32_t theId, ButtonListener* theListener, int32_t theNormal,
                         int32_t theDown)
{
    return new wDialogButton(theApp, false, theId, theListener, ThemedImage(theApp, theNormal),
                             ThemedImage(theApp, theDown));
}
} // namespace

// A current level below 1 becomes 1, and the highest level is raised to the current one if it is
// lower: 7 with a highest of 5 allows 1 to 7. The second step reads mChoice, so mChoice must be
// declared before mHighestLevel, as members are initialised in the order of declaration.
wLevelChoiceDialog::wLevelChoiceDialog(GameApp* theApp, int32_t theCurrentLevel, int32_t theHighestLevel,
                                       const char* theHeaderKey, const char* theMessageKey,
                                       int32_t theAcceptSignal, int32_t theCancelSignal,
                                       cSignalListener* theListener)
    : wMessageBox(theApp, DIALOG_ID_LEVEL_CHOICE, theApp->GetText(SECTION, "label", theHeaderKey),
                  theApp->GetText(SECTION, "label", theMessageKey), this, theApp->mOkText,
                  SIGNAL_LEVEL_CHOICE_OK, theApp->mCancelText, SIGNAL_LEVEL_CHOICE_CANCEL),
      DownButton(MakeArrow(theApp, DOWN_ID, this, IMAGE_SUMMER_BUTTON_DOWN_NORMAL_ID,
                           IMAGE_SUMMER_BUTTON_DOWN_DOWN_ID)),
      UpButton(
          MakeArrow(theApp, UP_ID, this, IMAGE_SUMMER_BUTTON_UP_NORMAL_ID, IMAGE_SUMMER_BUTTON_UP_DOWN_ID)),
      Circle(new wSprite(theApp, IMAGE_LEVEL_CIRCLE)),
      Number(new wTextBox(theApp, FONT_DEFAULT16, FONT_DEFAULT16_OUTLINE)),
      mChoice(std::max(1, theCurrentLevel)), mHighestLevel(std::max(theHighestLevel, mChoice)),
      mAcceptSignal(theAcceptSignal), mCancelSignal(theCancelSignal), mListener(theListener),
      mRepeat(new cTimerFunction(theApp, true, FIRST_REPEAT, -1))
{
    // The repeat timer must rest until an arrow is pressed, or Update would advance it from the
    // start.
    mRepeat->Stop();
    Number->SetJustification(Justify::Centre);
    AddChildAsset(DownButton);
    AddChildAsset(Circle);
    AddChildAsset(UpButton);
    AddChildAsset(Number);
    // A change of 0 keeps the level but writes the number and lays out the row for the first time.
    ChangeChoice(0);
}

wLevelChoiceDialog::~wLevelChoiceDialog() = default;

void wLevelChoiceDialog::ChangeChoice(int32_t theDelta)
{
    mChoice += theDelta;
    // Stops at both ends without wrapping round: with a highest level of 12, a step up from 12
    // stays 12 and a step down from 1 stays 1.
    mChoice = mChoice > 0 ? std::min(mChoice, mHighestLevel) : 1;
    vpwString text;
    text.Format(16, "%d", mChoice);
    Number->SetText(text);
    Number->FitToText();
    // As wide as the circle, so that the centred number stands in its middle.
    Number->SetBounds(Number->X, Number->Y, Circle->Width, Number->Height);
    // Built last, once the text and the box's final width are set.
    Number->BuildCache();
    LayoutChildren();
}

// [SECTION] Layout

int32_t wLevelChoiceDialog::RowHeight() const
{
    return std::max({DownButton->Height, Circle->Height, UpButton->Height});
}

int32_t wLevelChoiceDialog::ContentPreferredWidth()
{
    return std::max(wMessageBox::ContentPreferredWidth(),
                    DownButton->Width + Circle->Width + UpButton->Width + 2 * SPACING);
}

int32_t wLevelChoiceDialog::ContentHeight(int32_t theWidth)
{
    // One spacing parts the message from the row; LayoutChildren leaves the same gap.
    return wMessageBox::ContentHeight(theWidth) + SPACING + RowHeight();
}

void wLevelChoiceDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (Number == nullptr)
        return;
    // The same sum as in ContentPreferredWidth, so the row fits the width asked for there. Parts
    // of 30, 50 and 30 with a spacing of 10 make 130, which in a content of 200 starts 35 from its
    // left edge.
    const int32_t rowWidth = DownButton->Width + Circle->Width + UpButton->Width + 2 * SPACING;
    const int32_t rowTop = Y + ContentTop() + wMessageBox::ContentHeight(Width) + SPACING;
    const int32_t rowHeight = RowHeight();
    int32_t x = X + ContentLeft() + (ContentWidth() - rowWidth) / 2;
    // The order in the list is the order from left to right. The casts give the three different
    // classes the one type that such a list needs.
    for (Widget* part :
         {static_cast<Widget*>(DownButton), static_cast<Widget*>(Circle), static_cast<Widget*>(UpButton)})
    {
        part->MoveTo(x, rowTop + (rowHeight - part->Height) / 2);
        x += part->Width + SPACING;
    }
    // Placed after the loop because it follows the circle's new position: a number 20 high in a
    // circle of 50 sits 15 + 2 = 17 below the circle's top.
    Number->MoveTo(Circle->X, Circle->Y + (Circle->Height - Number->Height) / 2 + NUMBER_DROP);
}

// [SECTION] Arrows and auto-repeat

void wLevelChoiceDialog::OnButtonPressedCount(int32_t theId, int32_t theCount)
{
    wMessageBox::OnButtonPressedCount(theId, theCount);
    if (theId != DOWN_ID && theId != UP_ID)
        return;
    // The first step comes with the press itself, so a short tap moves exactly one level.
    ChangeChoice(theId == DOWN_ID ? -1 : 1);
    mRepeat->Reset();
    // An earlier hold may have left the shorter or longer NEXT_REPEAT in place, so each press sets
    // the first delay anew.
    mRepeat->SetRange(FIRST_REPEAT, -1);
    mRepeat->Play();
}

void wLevelChoiceDialog::Update()
{
    wMessageBox::Update();
    if (!mRepeat->IsPlaying())
        return;
    mRepeat->Advance();
    if (!mRepeat->IsAtEnd())
        return;
    // After the first delay has run out, the following repeats use NEXT_REPEAT.
    mRepeat->SetRange(NEXT_REPEAT, -1);
    // The buttons are asked directly, so a timer that ends with neither arrow down changes
    // nothing. If both are down, the down arrow wins.
    if (DownButton->IsDown)
        ChangeChoice(-1);
    else if (UpButton->IsDown)
        ChangeChoice(1);
}

void wLevelChoiceDialog::OnButtonClicked(int32_t theId)
{
    wMessageBox::OnButtonClicked(theId);
    // The other buttons' clicks leave the timer alone.
    if (theId == DOWN_ID || theId == UP_ID)
        mRepeat->Stop();
}

int32_t wLevelChoiceDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal != SIGNAL_LEVEL_CHOICE_OK && theSignal != SIGNAL_LEVEL_CHOICE_CANCEL)
    {
        // The texts stay as they are; the children's signals go to the base.
        if (theSignal != SIGNAL_SET_HEADER && theSignal != SIGNAL_SET_MESSAGE)
            wMessageBox::OnSignal(theSignal, theData);
        return 0;
    }
    // Cancel is the starting assumption, and it leaves mStartLevel untouched.
    int32_t signal = mCancelSignal;
    if (theSignal == SIGNAL_LEVEL_CHOICE_OK)
    {
        // Stored before the listener is called, so that it can already read the chosen level.
        App->mStartLevel = mChoice;
        signal = mAcceptSignal;
    }
    // A signal of 0 or a missing listener means that nobody is told; the level chosen with OK is
    // stored all the same.
    if (signal != 0 && mListener != nullptr)
        mListener->OnSignal(signal, 0);
    return 0;
}

} // namespace Rada
