// A small object graph of containers, sprites, text boxes and movers, saved
// to XML and loaded into fresh objects, keeps its attributes, its tree and
// the references between its objects.
#include "core/cAssetFactory.h"
#include "core/cContainer.h"
#include "core/cResolver.h"
#include "fuzz/XmlRoundTrip.h"
#include "objects/cMover.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/GameTestApp.h"
#include "vpwXMLDocument.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Rada;

namespace
{
// Saves theMover under a root element and returns the written text.
std::string Written(const cMover& theMover)
{
    vpwXMLDocument document;
    // The mover is saved as a child of this root, which is why the tests look it up with
    // FirstChild("Mover") after parsing.
    document.Root()->Name = "Game";
    theMover.SaveAs(document.Root());
    std::string scratch = (std::filesystem::temp_directory_path() / "tomoma-asset-graph.xml").string();
    return XmlRoundTrip::WriteToText(document, scratch);
}

// The saved text is the measure: the loaded copy is saved again and must give the same string.
// Single members are then checked for what text cannot show, such as pointers to images and
// containers.
TEST(AssetGraph, SaveAndLoadGiveTheSameGraph)
{
    GameTest::GameTestApp app;
    cMover original(&app, nullptr);
    original.ColorizeColor = Color(200, 100, 50, 255);
    original.SetBounds(10, 20, 300, 200);
    wSprite* sprite = new wSprite(&app, app.Image("IMAGE_CELS"));
    sprite->SetCel(2);
    sprite->MoveTo(5, 6);
    sprite->AddFrameSignal(1, 77);
    sprite->Angle = 0.5;
    // The order in which children are added matters: sprite, label, inner mover are expected at
    // places 0, 1 and 2 of the copy.
    original.AddChildAsset(sprite);
    wTextBox* label = new wTextBox(&app, app.FontById("FONT_DEFAULT12"), app.FontById("FONT_SHADOW"));
    // The ampersand has to be escaped on saving and turned back on loading.
    label->SetText("Score & more");
    label->FitToText();
    original.AddChildAsset(label);
    cMover* inner = new cMover(&app, nullptr);
    // A child inside a child, so that saving and loading must go down more than one level.
    inner->AddChildAsset(new wSprite(&app, app.Image("IMAGE_ANIM")));
    original.AddChildAsset(inner);

    std::string text = Written(original);
    vpwXMLDocument document;
    document.Parse(text.c_str());
    std::unique_ptr<cAsset> loaded(cAsset::CreateAsset(&app, nullptr, document.Root()->FirstChild("Mover")));
    cMover* copy = dynamic_cast<cMover*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Written(*copy), text) << "the same attributes and the same tree";
    EXPECT_TRUE(app.mWidgetManager->Contains(copy)) << "a loaded mover joins the widget manager";

    // Places without a child stay null, and dynamic_cast of null is null, so a missing sprite or
    // inner mover stops at its ASSERT. The bound of 3 keeps extra children from running past the
    // array.
    cAsset* children[3] = {};
    int i = 0;
    for (cAsset* child = copy->Children.First(); child != nullptr && i < 3;
         child = copy->Children.Next(child))
        children[i++] = child;
    wSprite* spriteCopy = dynamic_cast<wSprite*>(children[0]);
    ASSERT_NE(spriteCopy, nullptr);
    // The id survives the load, so the original and the copy now share it, and references saved by
    // id keep their meaning.
    EXPECT_EQ(spriteCopy->UniqueId, sprite->UniqueId);
    EXPECT_EQ(spriteCopy->SourceImage, app.Image("IMAGE_CELS"));
    EXPECT_EQ(spriteCopy->CelNumber, 2);
    // The parent must be the loaded mover, not the original one, which is still alive.
    EXPECT_EQ(spriteCopy->Container, copy);
    EXPECT_STREQ(dynamic_cast<wTextBox*>(children[1])->Text.Text(), "Score & more");
    cMover* innerCopy = dynamic_cast<cMover*>(children[2]);
    ASSERT_NE(innerCopy, nullptr);
    EXPECT_EQ(innerCopy->Children.Count(), 1);

    // A reference saved as a unique id finds the loaded sprite again.
    wSprite* reference = nullptr;
    // The resolver holds the address of the pointer, the kind wanted and the id. Resolve searches
    // below the copy and fills the pointer in, so it must yield the copy's sprite although the
    // original has the same id.
    cResolver resolver(&reference, ASSET_SPRITE, sprite->UniqueId);
    EXPECT_TRUE(copy->Resolve(&resolver));
    EXPECT_EQ(reference, spriteCopy);
    wTextBox* textReference = nullptr;
    cResolver nested(&textReference, ASSET_TEXT_BOX, label->UniqueId);
    EXPECT_TRUE(copy->Resolve(&nested));
    EXPECT_EQ(textReference, children[1]);

    // The copy is destroyed before the app, so both movers leave the manager while they still
    // exist. The inner one is taken out separately.
    app.mWidgetManager->Remove(copy);
    app.mWidgetManager->Remove(innerCopy);
}

TEST(AssetGraph, MoverWithAChildOfUnknownTypeFailsCleanly)
{
    GameTest::GameTestApp app;
    vpwXMLDocument document;
    document.Parse("<?xml?><r><Mover AssetId=\"13\"><Children><Mover AssetId=\"13\"/>"
                   "<Asset AssetId=\"8\"/></Children></Mover></r>");
    try
    {
        // When loading throws, delete is not reached; it is there to free the object should the
        // load succeed against expectation.
        delete cAsset::CreateAsset(&app, nullptr, document.Root()->FirstChild("Mover"));
        FAIL() << "an unknown kind was accepted";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_BAD_XML_VALUE_STRING) << "type 8 cannot be re-created";
        EXPECT_STREQ(error.Message.Text(), "AssetId");
    }
    // Loops over a copy of the list, because Remove changes the manager's own list while the loop
    // runs.
    for (Widget* widget : std::vector<Widget*>(app.mWidgetManager->Widgets()))
        app.mWidgetManager->Remove(widget);
}

// A kind that is saveable but no widget: a mover could not draw it. No such
// kind ships, so the test registers one of its own.
constexpr int32_t PLAIN_KIND = 90;

TEST(AssetGraph, MoverWithAChildItCannotDrawRefusesTheSave)
{
    GameTest::GameTestApp app;
    // The kind must be registered before the load. Otherwise the load would already fail on
    // "AssetId", as in the test above, and never get to the check on "Children".
    cAssetFactory::Register(
        PLAIN_KIND, [](GameApp* theApp, gGame*) -> cAsset* { return new cContainer(theApp); }, nullptr);
    vpwXMLDocument document;
    // The sprite comes first and is valid, so the mover is already partly built when the second
    // child is refused.
    document.Parse("<?xml?><r><Mover AssetId=\"13\"><Children><Sprite AssetId=\"7\"/>"
                   "<Asset AssetId=\"90\"/></Children></Mover></r>");
    try
    {
        delete cAsset::CreateAsset(&app, nullptr, document.Root()->FirstChild("Mover"));
        FAIL() << "a child that is no widget was accepted";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_BAD_XML_VALUE_STRING) << "a load error, not a failed assertion";
        EXPECT_STREQ(error.Message.Text(), "Children");
    }
    // Unlike the test above, no clean-up loop follows: the failed load itself must have taken its
    // widgets back.
    EXPECT_TRUE(app.mWidgetManager->Widgets().empty()) << "nothing of the refused mover is left on screen";
}
} // namespace
