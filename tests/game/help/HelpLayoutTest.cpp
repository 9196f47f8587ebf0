// The help pages' layout: how a row shares its width (the remainder to the
// last flexible child, minimum widths, fixed widths), the minimum text
// width, justification, placement by "x" and "y", row heights, skipped
// elements, the fallback picture, and the mouse over a menu button.
#include "app/GameApp.h"
#include "help/hColumn.h"
#include "help/hHelpContainer.h"
#include "help/hImage.h"
#include "help/hMenuButton.h"
#include "help/hPage.h"
#include "help/hRow.h"
#include "help/hText.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/DialogTestKit.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"
#include "widgets/Widget.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Rada;
using GameTest::DialogTestApp;
using GameTest::RecordingListener;

namespace
{

// A host for pages: a widget that hears its menu buttons.
class TestHost : public Widget, public hHelpContainer, public RecordingListener
{
};

class HelpLayout : public ::testing::Test
{
protected:
    HelpLayout() : mApp({"Init", "Dialogs", "SummerDialogs", "SummerGameScreen", "HelpScreen", "GameScreen"})
    {
    }

    // Builds a page from theXml (a "page" element) and lays it out theWidth wide.
    hPage* Page(const std::string& theXml, int32_t theWidth)
    {
        mDocument.Parse(("<?xml?>" + theXml).c_str());
        hPage* page = mHost.AddPage(&mApp, mDocument.Root());
        page->Width = theWidth;
        page->PageLayout();
        return page;
    }
    template <class T = hObject> static T* Child(hObject* theParent, int32_t theIndex)
    {
        cAsset* a = theParent->Children.First();
        for (int32_t i = 0; i < theIndex && a != nullptr; ++i)
            a = theParent->Children.Next(a);
        return dynamic_cast<T*>(a);
    }

    DialogTestApp mApp;
    TestHost mHost;
    vpwXMLDocument mDocument;
};

TEST_F(HelpLayout, RowSharesItsWidthAmongFlexibleChildren)
{
    struct Case
    {
        const char* mName;
        const char* mRow;
        int32_t mWidth;
        std::vector<int32_t> mWidths;
        std::vector<int32_t> mLefts;
    } cases[] = {
        {"three empty columns: the last takes the remainder",
         "<column/><column/><column/>",
         100,
         {33, 33, 34},
         {0, 33, 66}},
        {"a fixed width is exact, the rest is shared",
         "<column width=\"40\"/><column/><column/>",
         100,
         {40, 30, 30},
         {0, 40, 70}},
        {"pads count in the share and move the next child",
         "<column pad-l=\"5\" pad-r=\"5\"/><column/>",
         100,
         {40, 50},
         {0, 50}},
        {"a child whose minimum exceeds its share gets the minimum; later ones share the rest",
         "<column/><text>a</text><column/>",
         300,
         {100, 200, 0},
         {}},
        {"a text too wide for the room still gets its minimum",
         "<column width=\"250\"/><text>a</text>",
         300,
         {250, 200},
         {}},
    };
    for (const Case& c : cases)
    {
        hPage* page = Page(std::string("<page><row>") + c.mRow + "</row></page>", c.mWidth);
        hRow* row = Child<hRow>(page, 0);
        ASSERT_NE(row, nullptr) << c.mName;
        // A second layout (the feature dialog lays out whenever asked its height) gives the same.
        for (int32_t layout = 1; layout <= 2; ++layout)
        {
            std::vector<int32_t> widths, lefts;
            for (cAsset* a = row->Children.First(); a != nullptr; a = row->Children.Next(a))
            {
                auto* child = dynamic_cast<hObject*>(a);
                // A laid-out text reports its box; the share it got is its wrap width.
                auto* text = dynamic_cast<hText*>(child);
                widths.push_back(text != nullptr ? text->TextBox->MaximumWidth : child->Width);
                lefts.push_back(child->X);
            }
            EXPECT_EQ(widths, c.mWidths) << c.mName << ", layout " << layout;
            if (!c.mLefts.empty())
            {
                EXPECT_EQ(lefts, c.mLefts) << c.mName << ", layout " << layout;
            }
            page->PageLayout();
        }
    }
}

TEST_F(HelpLayout, TextWrapsInAtLeastTheMinimumUnlessAColumnSetsItsWidth)
{
    struct Case
    {
        const char* mName;
        const char* mPage;
        int32_t mPageWidth;
        int32_t mWrapWidth;
    } cases[] = {
        {"on a narrow page", "<text>some words to wrap</text>", 120, hText::MIN_TEXT_WIDTH},
        {"on a wide page: the page width", "<text>some words to wrap</text>", 500, 500},
        {"less its own pads and x", "<text x=\"20\" pad-l=\"10\" pad-r=\"5\">words</text>", 500, 465},
        {"inside a column of a width: that width less the pads",
         "<column width=\"120\"><text pad-l=\"10\" pad-r=\"10\">words</text></column>", 500, 100},
        {"as a flexible child of a row on a narrow page", "<row><text>words</text></row>", 80,
         hText::MIN_TEXT_WIDTH},
    };
    for (const Case& c : cases)
    {
        hPage* page = Page(std::string("<page>") + c.mPage + "</page>", c.mPageWidth);
        hObject* first = Child(page, 0);
        auto* text = dynamic_cast<hText*>(first);
        if (text == nullptr)
            text = Child<hText>(first, 0);
        ASSERT_NE(text, nullptr) << c.mName;
        EXPECT_EQ(text->TextBox->MaximumWidth, c.mWrapWidth) << c.mName;
        EXPECT_LE(text->Width, c.mWrapWidth) << c.mName;
    }
}

TEST_F(HelpLayout, AlignmentPlacesChildrenAndJustifiesText)
{
    // The page is 400 wide; a 100-wide column lands left, centred or right by
    // its align-h, and a short text's box likewise within its line.
    struct Case
    {
        const char* mAlign;
        int32_t mColumnLeft;
        Justify mJustification;
    } cases[] = {
        {"left", 0, Justify::Left},       {"Right", 300, Justify::Right},   {"right", 300, Justify::Right},
        {"CENTER", 150, Justify::Centre}, {"center", 150, Justify::Centre}, {"middle", 0, Justify::Left},
        {"", 0, Justify::Left},
    };
    for (const Case& c : cases)
    {
        const std::string align = std::string("align-h=\"") + c.mAlign + "\"";
        hPage* page =
            Page("<page><column width=\"100\" " + align + "/><text " + align + ">Hi</text></page>", 400);
        EXPECT_EQ(Child(page, 0)->X, c.mColumnLeft) << c.mAlign;
        auto* text = Child<hText>(page, 1);
        EXPECT_EQ(text->TextBox->Justification, c.mJustification) << c.mAlign;
        const int32_t expected = c.mJustification == Justify::Right    ? 400 - text->Width
                                 : c.mJustification == Justify::Centre ? (400 - text->Width) / 2
                                                                       : 0;
        EXPECT_EQ(text->TextBox->X, expected) << c.mAlign;
    }
}

TEST_F(HelpLayout, PlacementByXAndYAndHeights)
{
    hPage* page = Page("<page x=\"50\" y=\"70\">"
                       "<column height=\"30\" pad-b=\"5\"/>"
                       "<column x=\"40\" height=\"10\"/>"
                       "<column y=\"200\" height=\"20\"/>"
                       "<column height=\"7\"/>"
                       "<row><column height=\"12\" pad-l=\"3\" pad-r=\"4\" pad-t=\"50\" pad-b=\"50\"/></row>"
                       "</page>",
                       300);
    // The page's own x and y do not move its content (the host places the page).
    EXPECT_EQ(Child(page, 0)->X, 0);
    EXPECT_EQ(Child(page, 0)->Y, 0);
    // x shifts a child and takes the same off its width; later children go below it.
    EXPECT_EQ(Child(page, 1)->X, 40);
    EXPECT_EQ(Child(page, 1)->Width, 260);
    EXPECT_EQ(Child(page, 1)->Y, 35);
    // y places a child regardless of what is above; the next continues below it.
    EXPECT_EQ(Child(page, 2)->Y, 200);
    EXPECT_EQ(Child(page, 3)->Y, 220);
    // A row is as tall as a child plus that child's left and right pads.
    EXPECT_EQ(Child(page, 4)->ActualHeight(), 12 + 3 + 4);
    EXPECT_EQ(page->Height, 227 + 19);
}

// A dialog lays its page out more than once while it finds its size; every
// layout starts from what the page asked for, so a centred or right-aligned
// child, and one placed by x and y, land where the first layout put them
// (a centred row used to move right by its own offset at each layout).
TEST_F(HelpLayout, LayingOutAgainPlacesEverythingAsTheFirstTime)
{
    hPage* page =
        Page("<page>"
             "<column width=\"100\" align-h=\"center\"/>"
             "<column width=\"60\" align-h=\"right\" pad-b=\"4\"/>"
             "<column x=\"40\" y=\"90\" height=\"10\"/>"
             "<row align-h=\"center\"><column width=\"50\" pad-r=\"30\"/><column width=\"50\"/></row>"
             "<text align-h=\"center\">Hi</text>"
             "</page>",
             400);
    auto places = [&]
    {
        std::vector<std::array<int32_t, 4>> found;
        for (cAsset* a = page->Children.First(); a != nullptr; a = page->Children.Next(a))
        {
            auto* child = dynamic_cast<hObject*>(a);
            found.push_back({child->X, child->Y, child->ActualWidth(), child->ActualHeight()});
            for (cAsset* b = child->Children.First(); b != nullptr; b = child->Children.Next(b))
            {
                auto* inner = dynamic_cast<hObject*>(b);
                found.push_back({inner->X, inner->Y, inner->ActualWidth(), inner->ActualHeight()});
            }
        }
        return found;
    };
    const auto first = places();
    EXPECT_EQ(Child(page, 0)->X, 150);
    EXPECT_EQ(Child(page, 3)->X, (400 - Child(page, 3)->ActualWidth()) / 2);
    for (int32_t width : {400, 300, 400})
    {
        page->Width = width;
        page->PageLayout();
    }
    EXPECT_EQ(places(), first);
}

TEST_F(HelpLayout, UnknownElementsAreSkippedAndUnknownPicturesShowTheFlower)
{
    hPage* page =
        Page("<page><table><text>hidden</text></table><Text>shown</Text>"
             "<image id=\"IMAGE_NOTHING_SUCH\"/><image id=\"IMAGE_HELP_KEY\" align-h=\"center\"/></page>",
             400);
    ASSERT_EQ(page->Children.Count(), 3);
    EXPECT_STREQ(Child<hText>(page, 0)->TextBox->Text.Text(), "shown");
    EXPECT_EQ(Child<hImage>(page, 1)->Sprite->SourceImage, mApp.GetImageResource(mApp.FlowerImageName()));
    EXPECT_EQ(Child<hImage>(page, 2)->Sprite->SourceImage, mApp.GetImageResource("IMAGE_HELP_KEY"));
    // Centred on the page by its align-h.
    hImage* key = Child<hImage>(page, 2);
    EXPECT_EQ(key->Sprite->X, (400 - key->Width) / 2);
}

TEST_F(HelpLayout, MenuButtonSendsItsValueOncePerRelease)
{
    // A host that makes a menu button for each "special".
    struct ButtonHost : TestHost
    {
        hObject* CreateSpecial(vpwXMLEntity*) override
        {
            return new hMenuButton(mApp, mApp->GetImageResource("IMAGE_HELP_KEY"), "Go",
                                   Color(255, 0, 0, 255), -1, 59);
        }
        GameApp* mApp = nullptr;
    } host;
    host.mApp = &mApp;
    mDocument.Parse("<?xml?><page><text>Pick one</text><special/></page>");
    hPage* page = host.AddPage(&mApp, mDocument.Root());
    page->Width = 400;
    page->PageLayout();
    auto* button = Child<hMenuButton>(page, 1);
    ASSERT_NE(button, nullptr);
    const int32_t x = button->X + button->Width / 2, y = button->Y + button->Height / 2;

    page->MouseMove(x, y);
    EXPECT_TRUE(button->Hovered);
    EXPECT_TRUE(button->Sprite->IsPlaying());
    page->MouseDown(x, y);
    page->MouseUp();
    page->MouseUp();
    EXPECT_EQ(host.mSignals, (std::vector<int32_t>{59, 59}));
    // Away from the button: no hover, the flower rests, a release sends nothing.
    page->MouseMove(x, button->Y + button->Height + 50);
    EXPECT_FALSE(button->Hovered);
    EXPECT_FALSE(button->Sprite->IsPlaying());
    page->MouseUp();
    EXPECT_EQ(host.mSignals.size(), 2u);
}

} // namespace
