#include "dialogs/wCreditsDialog.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "graphics/DDImage.h"
#include "objects/wSprite.h"

namespace Rada
{

wCreditsDialog::wCreditsDialog(GameApp* theApp)
    : wMessageBox(theApp, DIALOG_ID, theApp->GetText("CreditsScreen", "label", "header"), vpwString(), this,
                  theApp->mOkText, SIGNAL_CREDITS_OK),
      Picture(new wSprite(theApp, IMAGE_CREDITS))
{
    // The picture fills the content edge to edge.
    ContentInsets = Insets{0, 0, 0, 0};
    DrawInset = false;
    AddChildAsset(Picture);
    App->LogEvent("Credits");
    LayoutChildren();
}

int32_t wCreditsDialog::ContentPreferredWidth() { return Picture != nullptr ? Picture->Width : 0; }

int32_t wCreditsDialog::ContentHeight(int32_t) { return Picture != nullptr ? Picture->Height : 0; }

void wCreditsDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (Picture != nullptr)
        Picture->MoveTo(X + ContentLeft(), Y + ContentTop());
}

int32_t wCreditsDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    if (theSignal == SIGNAL_CREDITS_OK)
        return 0;
    wMessageBox::OnSignal(theSignal, theData);
    return 1;
}

} // namespace Rada
