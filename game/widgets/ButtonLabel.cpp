/*
 * Makes and changes button captions, with SetText as the common step behind Make and Relabel.
 */
#include "widgets/ButtonLabel.h"

#include "objects/wTextBox.h"
#include "widgets/Widget.h"

#include <algorithm>

namespace Rada
{

wTextBox* ButtonLabel::Make(GameApp* theApp, Font* theFont, Font* theShadowFont, const vpwString& theText)
{
    wTextBox* label = new wTextBox(theApp, theFont, theShadowFont);
    SetText(label, theText);
    return label;
}

void ButtonLabel::SetText(wTextBox* theLabel, const vpwString& theText)
{
    // The order matters: the box is fitted to the new text, and the cache is built at the fitted
    // size.
    theLabel->SetText(theText);
    theLabel->FitToText();
    theLabel->BuildCache();
}

void ButtonLabel::Relabel(Widget* theButton, wTextBox* theLabel, const vpwString& theText,
                          int32_t theImageWidth, int32_t theImageHeight)
{
    SetText(theLabel, theText);
    const int32_t width = std::max(theImageWidth, theLabel->Width);
    const int32_t height = std::max(theImageHeight, theLabel->Height);
    // Half the change in size is taken off the position: X 100 and width 80 growing to 120 gives X
    // 80, so the centre stays at 140.
    theButton->SetBounds(theButton->X + (theButton->Width - width) / 2,
                         theButton->Y + (theButton->Height - height) / 2, width, height);
}

void ButtonLabel::Centre(const Widget* theButton, Widget* theChild)
{
    theChild->MoveTo((theButton->Width - theChild->Width) / 2, (theButton->Height - theChild->Height) / 2);
}

} // namespace Rada
