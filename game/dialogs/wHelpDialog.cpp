#include "dialogs/wHelpDialog.h"

#include "app/GameApp.h"
#include "app/ProgramFolders.h"
#include "app/Res.h"
#include "objects/wTextBox.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/ButtonWidget.h"
#include "widgets/wDialogButton.h"

#include <algorithm>

namespace Rada
{

namespace
{
const char* const SECTION = "HelpScreen";
constexpr int32_t NARROW_CAPTION_LENGTH = 3;

wDialogButton* MakeButton(GameApp* theApp, int32_t theId, const char* theKey, ButtonListener* theListener)
{
    const vpwString caption = theApp->GetText(SECTION, "button", theKey);
    auto* button = new wDialogButton(theApp, caption.Length() > NARROW_CAPTION_LENGTH, theId, theListener);
    button->SetLabel(caption);
    return button;
}
} // namespace

wHelpDialog::wHelpDialog(GameApp* theApp, const vpwString& theSection, int32_t theFirstPage, int32_t theCloseSignal,
                         cSignalListener* theListener)
    : wDialog(theApp, DIALOG_ID), HeaderText(new wTextBox(theApp, FONT_DEFAULT16, FONT_DEFAULT16_SHADOW)),
      PrevButton(MakeButton(theApp, PREV_ID, "prev", this)),
      BackButton(MakeButton(theApp, BACK_ID, "back", this)),
      NextButton(MakeButton(theApp, NEXT_ID, "next", this)), mSection(theSection),
      mFirstPage(theFirstPage), mCloseSignal(theCloseSignal), mListener(theListener)
{
    vpwString title = theApp->GetText(SECTION, "label", "header");
    try
    {
        GameApp::LoadDocument(mHelp, PropertiesFolder + "help.xml");
        if (vpwXMLEntity* xSection = mHelp.Root() != nullptr ? mHelp.Root()->FirstChild(theSection.Text()) : nullptr)
        {
            vpwString sectionTitle;
            xSection->GetAttribute("title", sectionTitle);
            if (!sectionTitle.IsEmpty())
                title = sectionTitle;
            for (vpwXMLEntity* xPage = xSection->FirstChild("page"); xPage != nullptr;
                 xPage = xSection->NextChild(xPage, "page"))
                ++mPageCount;
        }
    }
    catch (const vpwError& theError)
    {
        // Help that cannot be read is missing help, not a reason to stop the game.
        mHelp.Clear();
        mPageCount = 0;
        if (vpwXMLEntity* xNote = App->LogEvent("HelpUnreadable"))
            xNote->SetAttribute("Reason", theError.Message);
    }
    HeaderText->SetJustification(ButtonWidget::JUSTIFY_CENTER);
    HeaderText->SetText(title);
    HeaderText->FitToText();
    HeaderText->BuildCache();
    AddChildAsset(HeaderText);
    AddChildAsset(PrevButton);
    AddChildAsset(BackButton);
    AddChildAsset(NextButton);
    PrevButton->SetVisible(false);
    NextButton->SetVisible(false);
    vpwXMLEntity* event = App->LogEvent("Help");
    event->SetAttribute("Section", theSection);
    event->SetAttribute("Page", theFirstPage);
}

// [SECTION] Pages

void wHelpDialog::ShowPage(int32_t theNumber)
{
    mCurrentPage = theNumber >= 1 && theNumber <= mPageCount ? theNumber : 0;
    ShowArrows();
    MarkDirty();
}

void wHelpDialog::ShowArrows()
{
    PrevButton->SetVisible(mCurrentPage > 1);
    NextButton->SetVisible(mCurrentPage != 0 && mCurrentPage < mPageCount);
}

void wHelpDialog::AddChildWidgets()
{
    wDialog::AddChildWidgets();
    ShowPage(mFirstPage);
}

// [SECTION] Layout: the whole window

int32_t wHelpDialog::HeaderWidth() { return HeaderText->Width; }

int32_t wHelpDialog::HeaderHeight() { return HeaderText->Height; }

int32_t wHelpDialog::ButtonRowWidth() { return PrevButton->Width + BackButton->Width + NextButton->Width + 2 * SPACING; }

int32_t wHelpDialog::ButtonRowHeight()
{
    return std::max({PrevButton->Height, BackButton->Height, NextButton->Height});
}

int32_t wHelpDialog::ContentPreferredWidth() { return App->mClientWidth - 2 * SPACING - Border.mLeft - Border.mRight; }

int32_t wHelpDialog::ContentHeight(int32_t)
{
    // The whole window less what the dialog base adds around the content:
    // borders, header, the spacings above and below, and the button row with
    // the spacing that keeps it clear of the panel.
    return App->mClientHeight - Border.mTop - Border.mBottom - 3 * SPACING - HeaderHeight() - ButtonRowHeight();
}

void wHelpDialog::SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight)
{
    const bool resized = theWidth != Width || theHeight != Height;
    wDialog::SetBounds(theX, theY, theWidth, theHeight);
    if (resized)
        LayoutChildren();
}

void wHelpDialog::LayoutChildren()
{
    HeaderText->MoveTo(X + (Width - HeaderText->Width) / 2, Y + Border.mTop + ContentInsets.mTop);
    const int32_t bottom = Y + Height - Border.mBottom;
    PrevButton->MoveTo(X + Border.mLeft, bottom - PrevButton->Height);
    BackButton->MoveTo(X + (Width - BackButton->Width) / 2, bottom - BackButton->Height);
    NextButton->MoveTo(X + Width - Border.mRight - NextButton->Width, bottom - NextButton->Height);
}

// [SECTION] Buttons

void wHelpDialog::OnButtonClicked(int32_t theId)
{
    wDialog::OnButtonClicked(theId);
    switch (theId)
    {
    case PREV_ID:
        ShowPage(mCurrentPage - 1);
        break;
    case NEXT_ID:
        ShowPage(mCurrentPage + 1);
        break;
    case BACK_ID:
        if (mCloseSignal != 0 && mListener != nullptr &&
            mListener->OnSignal(mCloseSignal, reinterpret_cast<intptr_t>(this)) != 0)
            return;
        App->RemoveDialog(DialogId);
        break;
    default:
        break;
    }
}

} // namespace Rada
