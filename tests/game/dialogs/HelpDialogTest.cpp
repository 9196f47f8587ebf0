// The help viewer's frame: the section's title, prev and next only where
// they lead to a page, Done with the close signal, the whole window, and a
// help.xml that cannot be read.
#include "app/ProgramFolders.h"
#include "core/DialogIds.h"
#include "core/SignalIds.h"
#include "dialogs/wHelpDialog.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "support/TempFolder.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// Runs the help viewer on a small help.xml written to a temporary folder, so the sections, titles
// and page counts are known: three pages in general, one untitled page in puzzle. The constructor
// points the global PropertiesFolder at that folder before a test builds a dialog, and the
// destructor points it back for the tests that follow. The tests then click through the pages and
// read the page number, the visible buttons and the layout; the last one replaces the good file
// with none or a broken one.
class HelpDialog : public DialogFixture
{
protected:
    HelpDialog()
    {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before a dialog can read it.
        std::ofstream(mFolder.File("help.xml"))
            << "<?xml version=\"1.0\"?><Help>"
               "<general title=\"How to play\"><page/><page/><page/></general>"
               "<puzzle><page/></puzzle></Help>";
        PropertiesFolder = mFolder.Path().string() + "/";
    }
    // This body runs before mFolder is destroyed, so the global stops naming the temporary folder
    // while that object still exists.
    ~HelpDialog() override { PropertiesFolder = std::string(TOMOMA_SOURCE_DIR) + "/properties/"; }

    TempFolder mFolder;
};

TEST_F(HelpDialog, PrevAndNextShowOnlyWhereTheyLead)
{
    // A null mTitle means the general header text is expected. That covers a section without a
    // title attribute as well as a section the file does not have.
    struct Case
    {
        const char* mSection;
        int32_t mFirstPage;
        const char* mTitle;
        bool mPrev, mNext;
    } cases[] = {
        {"general", 1, "How to play", false, true}, {"general", 2, "How to play", true, true},
        {"general", 3, "How to play", true, false}, {"puzzle", 1, nullptr, false, false},
        {"missing", 1, nullptr, false, false},
    };
    for (const Case& c : cases)
    {
        wHelpDialog* dialog = Show(new wHelpDialog(&mApp, c.mSection, c.mFirstPage, 0, nullptr));
        const std::string title =
            c.mTitle != nullptr ? c.mTitle : mApp.GetText("HelpScreen", "label", "header").Text();
        EXPECT_EQ(std::string(dialog->HeaderText->Text.Text()), title) << c.mSection;
        EXPECT_EQ(dialog->PrevButton->Visible, c.mPrev) << c.mSection << " " << c.mFirstPage;
        EXPECT_EQ(dialog->NextButton->Visible, c.mNext) << c.mSection << " " << c.mFirstPage;
        CloseAll();
    }
}

TEST_F(HelpDialog, PagesTurnAndDoneRaisesTheCloseSignal)
{
    // A listener's answer of 0 lets the dialog close and 1 keeps it open. Without a listener, Done
    // closes it directly.
    struct Case
    {
        const char* mName;
        cSignalListener* mListener;
        int32_t mAnswer;
        bool mOpen;
    } cases[] = {
        {"heard and closed", &mListener, 0, false},
        {"kept open by the listener", &mListener, 1, true},
        {"nobody to hear: closes", nullptr, 0, false},
    };
    for (const Case& c : cases)
    {
        mListener.mSignals.clear();
        mListener.mAnswer = c.mAnswer;
        wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, SIGNAL_HELP_CLOSED, c.mListener));
        // Two clicks lead from page 1 to page 3, the last one, where Next must vanish; Prev then
        // leads back to 2.
        ClickOn(dialog->NextButton);
        ClickOn(dialog->NextButton);
        EXPECT_EQ(dialog->CurrentPageNumber(), 3) << c.mName;
        EXPECT_FALSE(dialog->NextButton->Visible) << c.mName;
        ClickOn(dialog->PrevButton);
        EXPECT_EQ(dialog->CurrentPageNumber(), 2) << c.mName;
        ClickOn(dialog->BackButton);
        if (c.mListener != nullptr)
        {
            EXPECT_EQ(mListener.mSignals, std::vector<int32_t>{SIGNAL_HELP_CLOSED}) << c.mName;
            // The signal's data is the dialog's address. It is compared as a number and not
            // dereferenced, because the dialog may be closed by now.
            EXPECT_EQ(mListener.mData, reinterpret_cast<intptr_t>(dialog)) << c.mName;
        }
        EXPECT_EQ(mApp.GetDialog(DIALOG_ID_HELP) != nullptr, c.mOpen) << c.mName;
        CloseAll();
    }
}

TEST_F(HelpDialog, FillsTheWindowWithTheButtonsOnTheBottomBorder)
{
    // Page 2 of 3 is opened because Prev and Next are both visible there.
    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 2, 0, nullptr));
    EXPECT_EQ(dialog->X, 0);
    EXPECT_EQ(dialog->Width, 800);
    EXPECT_EQ(dialog->Height, 600);
    const int32_t bottom = dialog->Y + dialog->Height - dialog->Border.mBottom;
    for (wDialogButton* button : {dialog->PrevButton, dialog->BackButton, dialog->NextButton})
        EXPECT_EQ(button->Y + button->Height, bottom);
    EXPECT_EQ(dialog->PrevButton->X, dialog->Border.mLeft);
    EXPECT_EQ(dialog->NextButton->X + dialog->NextButton->Width, 800 - dialog->Border.mRight);
    EXPECT_FALSE(Overlap(dialog->PrevButton, dialog->BackButton));
    EXPECT_FALSE(Overlap(dialog->BackButton, dialog->NextButton));
}

TEST_F(HelpDialog, AnUnreadableHelpFileLeavesTheViewerWithoutPagesAndIsLogged)
{
    // The null entry stands for no file at all, the other for a file that breaks off inside a tag.
    // Without the cast the list would mix two types and its element type could not be deduced.
    for (const char* content : {static_cast<const char*>(nullptr), "<?xml version=\"1.0\"?><Help><general"})
    {
        // Removes the fixture's good file in the first round, so that the null case really finds
        // nothing.
        std::filesystem::remove(mFolder.File("help.xml"));
        if (content != nullptr)
            std::ofstream(mFolder.File("help.xml")) << content;
        wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
        EXPECT_EQ(dialog->PageCount(), 0);
        EXPECT_FALSE(dialog->NextButton->Visible);
        EXPECT_STREQ(dialog->HeaderText->Text.Text(), mApp.GetText("HelpScreen", "label", "header").Text());
        bool logged = false;
        // Finding the text at position 0 makes this a prefix test, so the reason after the equals
        // sign may vary.
        for (const std::string& event : mApp.LoggedEvents())
            logged |= event.rfind("HelpUnreadable Reason=", 0) == 0;
        EXPECT_TRUE(logged) << (content != nullptr ? "broken file" : "no file");
        CloseAll();
    }
}

} // namespace
