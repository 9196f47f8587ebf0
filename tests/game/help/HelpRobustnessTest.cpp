// help.xml and features.xml are files a player can edit: whatever they hold,
// building and laying out their pages must not crash, overflow or hang (this
// test also runs under the address and undefined-behaviour sanitizers), and a
// file the help screen cannot read leaves it without pages and says why in
// the session log.
#include "app/ProgramFolders.h"
#include "core/DialogIds.h"
#include "dialogs/wHelpDialog.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "help/hHelpContainer.h"
#include "help/hPage.h"
#include "support/DialogTestKit.h"
#include "support/TempFolder.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"
#include "vpwXMLEntity.h"
#include "widgets/Widget.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

using namespace Rada;
using GameTest::DialogFixture;

namespace
{

// A file that cannot be opened gives an empty string, not an error, so a caller that needs the
// content has to test for that itself.
std::string ReadFile(const std::string& thePath)
{
    // Binary mode keeps the bytes as they are on disk, so the damage done later works on the real
    // file content.
    std::ifstream in(thePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HelpRobustness : public DialogFixture
{
protected:
    HelpRobustness() : DialogFixture({"Init", "Dialogs", "SummerDialogs", "HelpScreen", "GameScreen"}) {}

    // Builds every page of every section of theText (when it parses), lays each
    // out at a few widths, moves the mouse over it, updates and draws it.
    // False when theText is no document at all.
    bool Exercise(const std::string& theText)
    {
        // Declared before the host, so it is destroyed after it: the elements handed to AddPage
        // stay valid for as long as the host exists.
        vpwXMLDocument document;
        try
        {
            // Only vpwError counts as a refusal. Any other exception leaves this method and fails
            // the test.
            document.Parse(theText.c_str());
        }
        catch (const vpwError&)
        {
            return false;
        }
        // A bare widget that is also a help container, so pages can be built without opening a
        // dialog.
        struct Host : Widget, hHelpContainer
        {
        } host;
        MemoryImage canvas(200, 200);
        Graphics graphics(&canvas);
        // Sections are taken whatever their name, but inside them only elements named "page" are
        // built, which is why the hand-made texts can call their section "s".
        for (vpwXMLEntity* xSection = document.Root()->FirstChild(); xSection != nullptr;
             xSection = document.Root()->NextChild(xSection))
            for (vpwXMLEntity* xPage = xSection->FirstChild("page"); xPage != nullptr;
                 xPage = xSection->NextChild(xPage, "page"))
            {
                hPage* page = nullptr;
                try
                {
                    page = host.AddPage(&mApp, xPage);
                }
                catch (const vpwError&)
                {
                    continue; // a refused page is left out by the dialogs
                }
                // A negative width, none at all, a narrow one and a wide one. Setting Width here
                // replaces what the page had before, and the last value, 760, is the layout that
                // the mouse and drawing steps below work on.
                for (int32_t width : {-50, 0, 120, 760})
                {
                    page->Width = width;
                    page->PageLayout();
                    // A sum of heights or pads that wraps around would show up as a negative
                    // height.
                    EXPECT_GE(page->Height, 0);
                }
                host.SetCurrentPage(page);
                // The mouse visits (0, 0), (97, 31), (194, 62) and (291, 93); the last point lies
                // outside the 200 x 200 canvas.
                for (int32_t step = 0; step < 4; ++step)
                {
                    page->MouseMove(step * 97, step * 31);
                    page->MouseDown(step * 97, step * 31);
                    page->MouseUp();
                    page->Update();
                }
                page->MouseLeave();
                // The page is laid out 760 wide but the canvas is 200 x 200, so drawing must cope
                // with content beyond the edge.
                page->Draw(&graphics);
            }
        // True says only that the text parsed; it holds even when each page was refused.
        return true;
    }
};

TEST_F(HelpRobustness, DamagedPageFilesBuildAndLayOutSafely)
{
    // Both files must have content, because the edit loop below stops at once on an empty text and
    // would then test nothing.
    const std::string help = ReadFile(PropertiesFolder + "help.xml");
    const std::string features = ReadFile(PropertiesFolder + "features.xml");
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(features.empty());
    // Hand-made hostile pages: extreme and broken numbers, deep nesting, odd names.
    std::string deep = "<?xml?><h><s><page>";
    // The left pads add up to 400 x 900 = 360000, far more than the widest layout of 760.
    for (int32_t i = 0; i < 400; ++i)
        deep += "<row><column pad-l=\"900\">";
    deep += "<text>deep</text>";
    for (int32_t i = 0; i < 400; ++i)
        deep += "</column></row>";
    deep += "</page></s></h>";
    std::string wide = "<?xml?><h><s><page><row>";
    // Two of these widths already exceed a 32-bit sum, the left pad is the lowest 32-bit value,
    // and the right pad does not fit into 32 bits at all.
    for (int32_t i = 0; i < 2000; ++i)
        wide += "<column width=\"2147483647\" pad-l=\"-2147483648\" pad-r=\"99999999999\"/>";
    wide += "</row></page></s></h>";
    const std::string cases[] = {
        deep,
        wide,
        "<?xml?><h><s><page x=\"-9\" y=\"2147483647\" width=\"-7\" height=\"x\" align-h=\"\"><text "
        "y=\"2147483647\" "
        "pad-t=\"2147483647\" pad-b=\"2147483647\">a</text><text>b</text></page></s></h>",
        "<?xml?><h><s><page><image/><image id=\"\"/><image id=\"IMAGE_HELP_KEY\" "
        "width=\"-2\"/><TEXT/><text><b>x</b></text>"
        "<special/><special id=\"ACTION_BUTTON\"/></page></s></h>",
        "<?xml?><h><s><page><row/><row><row/></row><column><column/></column></page></s></h>",
    };
    // These texts are odd but well formed, so parsing must succeed. The message shows 80
    // characters because the built texts run to many thousands.
    for (const std::string& text : cases)
        EXPECT_TRUE(Exercise(text)) << text.substr(0, 80);
    // The shipped files with bytes changed, dropped and repeated.
    std::mt19937 random(20261214);
    // The generator has a fixed seed, so the same 2 x 150 damaged texts come up on each run and a
    // failure can be repeated.
    for (const std::string* original : {&help, &features})
        for (int32_t round = 0; round < 150; ++round)
        {
            std::string text = *original;
            const int32_t edits = 1 + static_cast<int32_t>(random() % 6);
            // An erase can leave nothing, and the position below is taken modulo the size, so the
            // loop has to end before it divides by zero.
            for (int32_t e = 0; e < edits && !text.empty(); ++e)
            {
                const size_t at = random() % text.size();
                switch (random() % 4)
                {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // Removes 1 to 40 bytes; erase stops at the end of the text when fewer are
                    // left.
                    text.erase(at, 1 + random() % 40);
                    break;
                case 2:
                    // Repeats up to 60 bytes in place, which can double a tag or an attribute.
                    // substr makes a copy first, so the text is not inserted from itself.
                    text.insert(at, text.substr(at, std::min<size_t>(60, text.size() - at)));
                    break;
                default:
                    // Ten digits that, landing in a number, push it past the 32-bit range.
                    text.insert(at, "9999999999");
                    break;
                }
            }
            // The result is ignored because a damaged text may or may not still parse; what counts
            // is that the call returns.
            Exercise(text);
        }
}

TEST_F(HelpRobustness, AHelpScreenOnADamagedFileOpensAndSaysWhy)
{
    TempFolder folder;
    const std::string saved = PropertiesFolder;
    // Read before PropertiesFolder is redirected, since the temporary folder holds no help file
    // yet. The slash added below is needed because file names are appended directly.
    std::string help = ReadFile(PropertiesFolder + "help.xml");
    PropertiesFolder = folder.Path().string() + "/";
    struct Case
    {
        const char* mName;
        std::string mText;
        bool mLogged;
        int32_t mPages;
    } cases[] = {
        {"cut short", help.substr(0, help.size() / 2), true, 0},
        {"not XML", "this is not a help file", true, 0},
        {"a page that names a board of no known kind (the page is left out)",
         "<?xml?><h><general><page><text>one</text></page><page><special "
         "function=\"juggle\"><cursor/></special></page>"
         "</general></h>",
         true, 1},
        {"a board without its script",
         "<?xml?><h><general><page><special function=\"drag\"/></page></general></h>", true, 0},
        {"a script step of no known kind",
         "<?xml?><h><general><page><special function=\"drag\"><cursor><jump/></cursor></special></page>"
         "</general></h>",
         true, 0},
    };
    auto notes = [this]
    {
        // The log keeps growing over the cases, so callers compare counts taken before and after.
        // rfind with position 0 matches only at the start of an event.
        int32_t count = 0;
        for (const std::string& event : mApp.LoggedEvents())
            count += event.rfind("HelpUnreadable", 0) == 0 ? 1 : 0;
        return count;
    };
    for (const Case& c : cases)
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the dialog reads it. Opening it also empties the previous case's file.
        std::ofstream(folder.File("help.xml"), std::ios::binary) << c.mText;
        const int32_t before = notes();
        wHelpDialog* dialog = Show(new wHelpDialog(&mApp, "general", 1, 0, nullptr));
        EXPECT_EQ(notes() > before, c.mLogged) << c.mName;
        EXPECT_EQ(dialog->PageCount(), c.mPages) << c.mName;
        // Even with no pages the dialog must be open, and the ticks below must run on it.
        EXPECT_NE(mApp.GetDialog(DIALOG_ID_HELP), nullptr) << c.mName;
        for (int32_t i = 0; i < 20; ++i)
            mApp.Tick();
        // Closed before the next case, so that GetDialog cannot find this dialog again.
        CloseAll();
    }
    // The folder is shared beyond this test. The checks above are all EXPECT, which do not return
    // early, so a failed one still reaches this line.
    PropertiesFolder = saved;
}

} // namespace
