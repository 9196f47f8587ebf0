#include "dialogs/wFeatureDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "app/cFeatureInfo.h"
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
    return theFeature->mHelpPage != 0 ? theApp->GetText(SECTION, "button", "help") : vpwString();
}
} // namespace

wFeatureDialog::wFeatureDialog(GameApp* theApp, cFeatureInfo* theFeature)
    : wMessageBox(theApp, DIALOG_ID, theApp->GetText(SECTION, "label", theFeature->mHeaderKey.Text()),
                  vpwString(), this, theApp->mOkText, SIGNAL_OK, HelpCaption(theApp, theFeature),
                  SIGNAL_HELP),
      Feature(theFeature), NoShowBox(new wCheckbox(theApp, NO_SHOW_ID, false, this)),
      NoShowLabel(new wTextBox(theApp, FONT_DIALOG_TEXT, FONT_DIALOG_TEXT_SHADOW))
{
    NoShowLabel->ColorizeColor = PANEL_TEXT_COLOR;
    NoShowLabel->SetJustification(-1);
    NoShowLabel->SetText(theApp->GetText(SECTION, "label", "noshow"));
    NoShowLabel->SetMaximumWidth(MIN_MESSAGE_WIDTH);
    NoShowLabel->FitToText();
    NoShowLabel->BuildCache();
    AddChildAsset(NoShowBox);
    AddChildAsset(NoShowLabel);
    try
    {
        GameApp::LoadDocument(mFeatures, PropertiesFolder + "features.xml");
        vpwXMLEntity* xFeature = mFeatures.Root()->FirstChild(theFeature->mName.Text());
        if (vpwXMLEntity* xPage = xFeature != nullptr ? xFeature->FirstChild("page") : nullptr)
            AddPage(theApp, xPage);
    }
    catch (const vpwError& theError)
    {
        // A missing introduction is no reason to stop the game.
        delete Pages.First();
        if (vpwXMLEntity* xNote = App->LogEvent("FeaturesUnreadable"))
        {
            xNote->SetAttribute("Reason", theError.Message);
            xNote->SetAttribute("Name", theFeature->mName);
        }
    }
    SetCurrentPage(Pages.First());
    if (vpwXMLEntity* xEvent = App->LogEvent("Feature"))
        xEvent->SetAttribute("Name", theFeature->mName);
    LayoutChildren();
}

// [SECTION] Layout: the page above the check box

int32_t wFeatureDialog::LayOutPage(int32_t theWidth)
{
    hPage* page = Pages.First();
    if (page == nullptr)
        return 0;
    page->Width = theWidth - page->PadL - page->PadR - Border.mLeft - Border.mRight - ContentInsets.mLeft -
                  ContentInsets.mRight;
    page->PageLayout();
    return page->Height;
}

int32_t wFeatureDialog::ContentPreferredWidth()
{
    return std::max(NoShowBox->Width + NoShowLabel->Width, MIN_CONTENT_WIDTH);
}

int32_t wFeatureDialog::ContentHeight(int32_t theWidth)
{
    return NoShowBox->Height + LayOutPage(theWidth);
}

void wFeatureDialog::LayoutChildren()
{
    wMessageBox::LayoutChildren();
    if (NoShowBox == nullptr)
        return;
    if (hPage* page = Pages.First())
    {
        page->X = ContentLeft();
        page->Y = ContentTop();
    }
    const int32_t bottom = Y + ContentTop() + ContentHeight(Width);
    NoShowBox->MoveTo(X + ContentLeft(), bottom - NoShowBox->Height);
    NoShowLabel->MoveTo(NoShowBox->X + NoShowBox->Width,
                        NoShowBox->Y + (NoShowBox->Height - NoShowLabel->Height) / 2);
}

// [SECTION] The page after the appearance

void wFeatureDialog::Update()
{
    wMessageBox::Update();
    if (AppearanceFinished() && CurrentPage != nullptr)
        CurrentPage->Update();
}

void wFeatureDialog::Draw(Graphics* theGraphics)
{
    wMessageBox::Draw(theGraphics);
    if (!AppearanceFinished() || CurrentPage == nullptr)
        return;
    theGraphics->Translate(CurrentPage->X, CurrentPage->Y);
    CurrentPage->Draw(theGraphics);
    theGraphics->Translate(-CurrentPage->X, -CurrentPage->Y);
}

void wFeatureDialog::HandleRemoved(WidgetManager* theManager)
{
    DetachPageWidgets(theManager);
    wMessageBox::HandleRemoved(theManager);
}

// [SECTION] Buttons

int32_t wFeatureDialog::OnSignal(int32_t theSignal, intptr_t theData)
{
    switch (theSignal)
    {
    case SIGNAL_OK:
        if (NoShowBox->Checked)
        {
            Feature->mNoShow = true;
            App->SavePlayers();
        }
        return 0;
    case SIGNAL_HELP:
        App->ShowDialog(
            new wHelpDialog(App, Feature->mHelpSection, Feature->mHelpPage, SIGNAL_HELP_DONE, this));
        return 1;
    case SIGNAL_HELP_DONE:
        return 0;
    default:
        wMessageBox::OnSignal(theSignal, theData);
        return 1;
    }
}

} // namespace Rada
