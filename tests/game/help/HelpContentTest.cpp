// The shipped help pages (help.xml) and feature pages (features.xml): every
// page is built and laid out in the dialog that shows it, and nothing on it
// reaches past the panel; the help screen has the pages the game opens.
#include "app/ProgramFolders.h"
#include "dialogs/wHelpDialog.h"
#include "help/hHelpContainer.h"
#include "help/hImage.h"
#include "help/hPage.h"
#include "help/hText.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"
#include "widgets/Widget.h"
#include "widgets/wDialogButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

const std::initializer_list<const char*> GROUPS = {"Init",       "Dialogs",          "SummerDialogs",
                                                   "HelpScreen", "SummerGameScreen", "GameScreen"};

// Every rectangle drawn on thePage, in page coordinates, with what it is.
struct Box
{
    std::string mWhat;
    int32_t mLeft, mTop, mRight, mBottom;
};

void CollectBoxes(hObject* theObject, std::vector<Box>& theBoxes)
{
    if (auto* text = dynamic_cast<hText*>(theObject))
    {
        const wTextBox* box = text->TextBox.get();
        theBoxes.push_back({std::string("text \"") + box->Text.Text() + "\"", box->X, box->Y,
                            box->X + box->Width, box->Y + box->Height});
    }
    else if (auto* image = dynamic_cast<hImage*>(theObject))
    {
        const wSprite* sprite = image->Sprite.get();
        theBoxes.push_back(
            {"image", sprite->X, sprite->Y, sprite->X + sprite->Width, sprite->Y + sprite->Height});
    }
    else if (theObject->Children.IsEmpty() && dynamic_cast<hPage*>(theObject) == nullptr)
        theBoxes.push_back({"object", theObject->X, theObject->Y, theObject->X + theObject->ActualWidth(),
                            theObject->Y + theObject->ActualHeight()});
    for (cAsset* a = theObject->Children.First(); a != nullptr; a = theObject->Children.Next(a))
        CollectBoxes(dynamic_cast<hObject*>(a), theBoxes);
}

// The boxes of thePage that reach outside theWidth x theHeight.
std::vector<std::string> Overflows(hPage* thePage, int32_t theWidth, int32_t theHeight)
{
    std::vector<Box> boxes;
    CollectBoxes(thePage, boxes);
    std::vector<std::string> faults;
    for (const Box& box : boxes)
        if (box.mLeft < 0 || box.mTop < 0 || box.mRight > theWidth || box.mBottom > theHeight)
            faults.push_back(box.mWhat + " at " + std::to_string(box.mLeft) + "," + std::to_string(box.mTop) +
                             "-" + std::to_string(box.mRight) + "," + std::to_string(box.mBottom));
    return faults;
}

class HelpContent : public DialogFixture
{
protected:
    HelpContent() : DialogFixture(GROUPS) {}
};

TEST_F(HelpContent, EveryHelpPageFitsOnThePanel)
{
    wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
    // Eight pages: the menu opens page 1, the puzzle game page 7, the features up to 7.
    ASSERT_GE(dialog->PageCount(), 8);
    const int32_t width = dialog->ContentWidth();
    const int32_t height = dialog->ContentHeight(width);
    for (int32_t number = 1; number <= dialog->PageCount(); ++number)
    {
        hPage* page = dialog->PageAt(number);
        EXPECT_EQ(page->X, dialog->ContentLeft());
        EXPECT_EQ(page->Y, dialog->ContentTop());
        EXPECT_GT(page->Children.Count(), 1) << "page " << number;
        EXPECT_LE(page->Height, height) << "page " << number;
        for (const std::string& fault : Overflows(page, width, height))
            ADD_FAILURE() << "page " << number << ": " << fault;
    }
    // Turning through them all reaches the last page and back.
    for (int32_t i = 1; i < dialog->PageCount(); ++i)
        ClickOn(dialog->NextButton);
    EXPECT_EQ(dialog->CurrentPageNumber(), dialog->PageCount());
    EXPECT_FALSE(dialog->NextButton->Visible);
    EXPECT_TRUE(dialog->PrevButton->Visible);
}

TEST_F(HelpContent, EveryFeaturePageFitsInTheFeatureDialogsWidth)
{
    vpwXMLDocument features;
    GameApp::LoadDocument(features, PropertiesFolder + "features.xml");
    struct Host : Widget, hHelpContainer
    {
    } host;
    // The thirteen features the player is introduced to, and the game-over page.
    const char* const names[] = {"doubles",
                                 "jokers",
                                 "bombs",
                                 "locks",
                                 "coinBonus",
                                 "jewelBonus",
                                 "colorCrackerBonus",
                                 "keyBonus",
                                 "laserBonus",
                                 "letterBonus",
                                 "bonusLevel",
                                 "puzzleLevel",
                                 "forces",
                                 "classicGameOver"};
    // The narrowest content a message box gives, and a height that leaves the dialog on screen.
    constexpr int32_t WIDTH = 400, HEIGHT = 300;
    for (const char* name : names)
    {
        vpwXMLEntity* xFeature = features.Root()->FirstChild(name);
        ASSERT_NE(xFeature, nullptr) << name;
        vpwXMLEntity* xPage = xFeature->FirstChild("page");
        ASSERT_NE(xPage, nullptr) << name;
        hPage* page = host.AddPage(&mApp, xPage);
        page->Width = WIDTH;
        page->PageLayout();
        EXPECT_GT(page->Height, 0) << name;
        for (const std::string& fault : Overflows(page, WIDTH, HEIGHT))
            ADD_FAILURE() << name << ": " << fault;
    }
}

} // namespace
