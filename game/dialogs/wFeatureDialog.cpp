/*
 * Shows a feature's page in a message box, with a check box and its label in a row beneath it. The
 * page is loaded by the feature's name in the constructor, and ContentHeight and LayoutChildren
 * both assume the same stacking, so a change to one needs the other. The buttons signal the dialog
 * itself, and OnSignal either records the player's choice, opens help over the introduction or
 * passes the signal to the base.
 */
#include "dialogs/wFeatureDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "app/cFeatureInfo.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wHelpDialog.h"
#include "graphics/Graphics.h"
#include "help/hPage.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/wCheckbox.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "FeatureScreen";

vpwString HelpCaption(GameApp* theApp, const cFeatureInfo* theFeature)
{
    // Help pages count from 1, so 0 can stand for a feature without one; its caption is then
    // empty.
    return theFeature->mHelpPage != 0 ? theApp->GetText(SECTION, "button", "help") : vpwString();
}
} // namespace

wFeatureDialog::wFeatureDialog(GameApp* theApp, cFeatureInfo* theFeature)
    : wPageMessageBox(theApp, DIALOG_ID_FEATURE,
                      theApp->GetText(SECTION, "label", theFeature->mHeaderKey.Text()), vpwString(), this,
                      theApp->mOkText, SIGNAL_FEATURE_OK, HelpCaption(theApp, theFeature),
                      SIGNAL_FEATURE_HELP),
      Feature(theFeature), NoShowBox(new wCheckbox(theApp, NO_SHOW_ID, false, this)),
      NoShowLabel(new wTextBox(theApp, FONT_DIALOG_TEXT, FONT_DIALOG_TEXT_SHADOW))
{
    NoShowLabel->ColorizeColor = PANEL_TEXT_COLOR;
    NoShowLabel->SetJustification(Justify::Left);
    NoShowLabel->SetText(theApp->GetText(SECTION, "label", "noshow"));
    NoShowLabel->SetMaximumWidth(MIN_MESSAGE_WIDTH);
    NoShowLabel->FitToText();
    NoShowLabel->BuildCache();
    AddChildAsset(NoShowBox);
    AddChildAsset(NoShowLabel);
    LoadPage(theFeature->mName, true);
    if (vpwXMLEntity* xEvent = App->LogEvent("Feature"))
        xEvent->SetAttribute("Name", theFeature->mName);
    LayoutChildren();
}

// [SECTION] Layout: the page above the check box

int32_t wFeatureDialog::ContentPreferredWidth()
{
    return std::max(NoShowBox->Width + NoShowLabel->Width, MIN_CONTENT_WIDTH);
}

int32_t wFeatureDialog::ContentHeight(int32_t theWidth)
{
    // LayOutPage lays the page out for this width as well as giving its height, so asking for the
    // height is not a mere query.
    return NoShowBox->Height + LayOutPage(theWidth);
}

void wFeatureDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (NoShowBox == nullptr)
        return;
    if (hPage* page = Pages.First())
    {
        // The page is placed relative to the dialog, without X and Y; the widgets below take
        // absolute places.
        page->X = ContentLeft();
        page->Y = ContentTop();
    }
    // With a page 200 high and a box 20 high the content is 220, so the box starts 200 down, right
    // under the page.
    const int32_t bottom = Y + ContentTop() + ContentHeight(Width);
    NoShowBox->MoveTo(X + ContentLeft(), bottom - NoShowBox->Height);
    NoShowLabel->MoveTo(NoShowBox->X + NoShowBox->Width,
                        NoShowBox->Y + (NoShowBox->Height - NoShowLabel->Height) / 2);
}

// [SECTION] Buttons

int32_t wFeatureDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_FEATURE_OK:
        // An unticked box leaves mNoShow as it was and saves nothing.
        if (NoShowBox->Checked)
        {
            Feature->mNoShow = true;
            App->SavePlayers();
        }
        return 0;
    case SIGNAL_FEATURE_HELP:
        App->ShowDialog(
            new wHelpDialog(App, Feature->mHelpSection, Feature->mHelpPage, SIGNAL_HELP_CLOSED, this));
        return 1;
    // 0 tells the help dialog that nobody else handled its closing, so it removes itself.
    case SIGNAL_HELP_CLOSED:
        return 0;
    default:
        wMessageBox::OnSignal(theSignal, theData);
        return 1;
    }
}

} // namespace Rada
