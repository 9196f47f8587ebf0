/*
 * Checks what an asset does on its own and inside a container: taking its id, writing and reading
 * its XML attributes, answering a resolver, signalling its destruction and acting as a widget. The
 * tests of the fixture share an application and a document whose root collects the saved elements.
 * Failed assertions of the code under test arrive as vpwError exceptions, which ExpectAssert
 * catches and compares by message. Bad saved data also arrives as vpwError, but with a different
 * code.
 */
#include "core/cAsset.h"
#include "core/SignalIds.h"
#include "core/cArchive.h"
#include "core/cContainer.h"
#include "core/cResolver.h"
#include "objects/wSprite.h"
#include "objects/wTextBox.h"
#include "support/GameTestApp.h"
#include "vpwError.h"
#include "vpwXMLDocument.h"
#include "widgets/ButtonWidget.h"
#include "widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Rada;

namespace
{
// Names come in document order with a space after each one, so an expected list has to end in a
// space too. The order is part of what the tests compare.
std::string AttributeNames(const vpwXMLEntity* theElement)
{
    std::string names;
    for (const vpwXMLAttribute* a = theElement->Attributes.First(); a != nullptr;
         a = theElement->Attributes.Next(a))
        names += std::string(a->Name.Text()) + " ";
    return names;
}

// The message is compared whole and is the text of the condition that failed, such as "w" or
// "theApp", so rewording a condition in the asset code breaks these tests. ADD_FAILURE does not
// throw, so a call that returns normally is reported once and the test goes on.
void ExpectAssert(const std::function<void()>& theCall, const char* theMessage)
{
    try
    {
        theCall();
        ADD_FAILURE() << "no assertion " << theMessage;
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_ASSERT);
        EXPECT_STREQ(error.Message.Text(), theMessage);
    }
}

// Records the signals it gets, and whether the sender was still in its list then.
class RecordingContainer : public cContainer
{
public:
    using cContainer::cContainer;
    int32_t OnSignal(int32_t theSignal, intptr_t theData) override
    {
        // The sender is being destroyed when this arrives, so its address is only compared with
        // the list entries and nothing is read through it.
        cAsset* sender = reinterpret_cast<cAsset*>(theData);
        bool inList = false;
        for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
            inList |= child == sender;
        Signals.push_back({theSignal, inList});
        return 0;
    }
    std::vector<std::pair<int32_t, bool>> Signals;
};

class Assets : public ::testing::Test
{
protected:
    GameTest::GameTestApp mApp;
    vpwXMLDocument mDocument;

    // Repeated calls return the same element, so elements saved one after another become siblings
    // under one root.
    vpwXMLEntity* Root()
    {
        mDocument.Root()->Name = "Root";
        return mDocument.Root();
    }
};

// The seed is the last number used, not the next one: after a seed of 500 the next asset gets 501.
TEST_F(Assets, UniqueIdsAreConsecutiveAndFollowTheSeed)
{
    cAsset first(&mApp), second(&mApp);
    EXPECT_EQ(second.UniqueId, first.UniqueId + 1);
    cAsset::SetUniqueIdSeed(500);
    cAsset third(&mApp);
    EXPECT_EQ(third.UniqueId, 501u);
}

TEST_F(Assets, ElementNamesByType)
{
    struct Case
    {
        int32_t AssetId;
        const char* Name;
    };
    // The numbers 0, 8, 12 and 15 check the fallback: a type without an element name of its own is
    // saved as "Asset".
    const Case cases[] = {{0, "Asset"},    {1, "Glitter"}, {4, "Ball"},   {7, "Sprite"}, {8, "Asset"},
                          {11, "TextBox"}, {12, "Asset"},  {13, "Mover"}, {15, "Asset"}, {16, "KeyFlyer"}};
    for (const Case& c : cases)
    {
        cAsset asset(&mApp);
        asset.AssetId = c.AssetId;
        EXPECT_STREQ(asset.SaveAs(Root())->Name.Text(), c.Name) << c.AssetId;
    }
}

TEST_F(Assets, SavedAttributesInWritingOrder)
{
    // The fields cAsset itself lists, for an asset that is a widget.
    wSprite sprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    vpwXMLEntity* saved = Root()->AddChild("S");
    cArchive archive(saved, cArchive::Direction::WRITE, &mApp);
    // The qualified call runs cAsset's own Serialize even if wSprite overrides it, so attributes
    // added by the sprite stay out of the list.
    sprite.cAsset::Serialize(archive);
    EXPECT_EQ(AttributeNames(saved),
              "UniqueId AssetId ColorizeColor Raw TooltipId wX wY wWidth wHeight wVisible "
              "wMouseVisible wDisabled wHasTransparencies wHasAlpha wMouseInsets wDoFinger ")
        << "a widget that is not a button writes no bId";

    cAsset plain(&mApp);
    plain.ColorizeColor = Color(1, 2, 3, 4);
    saved = plain.Save(Root(), "A");
    EXPECT_EQ(AttributeNames(saved), "UniqueId AssetId ColorizeColor Raw TooltipId ");
    vpwString color;
    saved->GetAttribute("ColorizeColor", color);
    EXPECT_STREQ(color.Text(), "1,2,3,4");
}

// A component that is absent or unreadable stays at 255, and reading ends at the first bad one.
// "7,x,9" therefore gives 7,255,255,255; the 9 is not taken as blue.
TEST_F(Assets, ColorizeColorKeepsWhiteForMissingComponents)
{
    struct Case
    {
        const char* Text;
        Color Expected;
    };
    const Case cases[] = {{"10,20", Color(10, 20, 255, 255)},
                          {"1,2,3,4", Color(1, 2, 3, 4)},
                          {"", Color(255, 255, 255, 255)},
                          {"7,x,9", Color(7, 255, 255, 255)}};
    for (const Case& c : cases)
    {
        vpwXMLDocument document;
        std::string text = std::string("<?xml?><A AssetId=\"8\" ColorizeColor=\"") + c.Text + "\"/>";
        document.Parse(text.c_str());
        cAsset asset(&mApp);
        asset.Load(document.Root());
        EXPECT_EQ(asset.ColorizeColor, c.Expected) << c.Text;
    }
}

// The signal has to go out before the child is unlinked, so that a container can still find it in
// its list while handling the signal. Unlinking must follow all the same, or the list would keep a
// pointer to a deleted asset.
TEST_F(Assets, DestroyedChildTellsItsContainerBeforeLeavingTheList)
{
    RecordingContainer container(&mApp);
    cAsset* child = new cAsset(&mApp);
    container.AddChildAsset(child);
    EXPECT_EQ(child->Container, &container);
    delete child;
    ASSERT_EQ(container.Signals.size(), 1u);
    EXPECT_EQ(container.Signals[0].first, SIGNAL_ASSET_DESTROYED);
    EXPECT_TRUE(container.Signals[0].second) << "the child was still in the list";
    EXPECT_TRUE(container.Children.IsEmpty());

    cAsset* other = new cAsset(&mApp);
    container.AddChildAsset(other);
    // Removal hands the asset back without deleting it: Container is cleared and the test has to
    // delete it itself.
    container.RemoveChildAsset(other);
    EXPECT_EQ(other->Container, nullptr);
    delete other; // no longer tells the container
    EXPECT_EQ(container.Signals.size(), 1u);
}

// A foreign id is an ordinary miss and returns false, so a search can go on. A matching id with
// the wrong class is an error and asserts, as does a type number that the resolver does not know.
// ASSET_NONE accepts an asset of any class.
TEST_F(Assets, ResolverChecksTheClass)
{
    wTextBox box(&mApp);
    wSprite* sprite = nullptr;
    cResolver wrongClass(&sprite, ASSET_SPRITE, box.UniqueId);
    ExpectAssert([&] { box.Resolve(&wrongClass); }, "*theResolver->mPtr");

    cResolver otherId(&sprite, ASSET_SPRITE, box.UniqueId + 1000);
    EXPECT_FALSE(box.Resolve(&otherId));

    cAsset* any = nullptr;
    cResolver anyAsset(&any, ASSET_NONE, box.UniqueId);
    EXPECT_TRUE(box.Resolve(&anyAsset));
    EXPECT_EQ(any, static_cast<cAsset*>(&box));

    cResolver unknownType(&any, 99, box.UniqueId);
    ExpectAssert([&] { box.Resolve(&unknownType); }, "false");
}

// The wanted sprite is added last, so the two children before it have to answer with a miss before
// the search reaches it.
TEST_F(Assets, ContainerOffersTheResolverToItsChildrenInOrder)
{
    cContainer container(&mApp);
    container.AddChildAsset(new wTextBox(&mApp));
    container.AddChildAsset(new cAsset(&mApp));
    wSprite* wanted = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    container.AddChildAsset(wanted);
    wSprite* found = nullptr;
    cResolver resolver(&found, ASSET_SPRITE, wanted->UniqueId);
    EXPECT_TRUE(container.Resolve(&resolver));
    EXPECT_EQ(found, wanted);
}

TEST_F(Assets, CreateAssetByType)
{
    // No element means no asset: the result is null and nothing is thrown.
    EXPECT_EQ(cAsset::CreateAsset(&mApp, nullptr, nullptr), nullptr);
    mDocument.Parse(
        "<?xml?><r><Asset AssetId=\"0\"/><Sprite AssetId=\"7\" ImageId=\"IMAGE_CELS\" CelNumber=\"2\"/></r>");
    // An unknown kind is bad saved data, refused with an error that names the attribute.
    try
    {
        // SaveAs writes type 0 under the name "Asset", but CreateAsset has no class to build for
        // that number, so such an element cannot be read back this way.
        cAsset::CreateAsset(&mApp, nullptr, mDocument.Root()->FirstChild("Asset"));
        ADD_FAILURE() << "an unknown kind was accepted";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_BAD_XML_VALUE_STRING);
        EXPECT_STREQ(error.Message.Text(), "AssetId");
    }
    std::unique_ptr<cAsset> sprite(
        cAsset::CreateAsset(&mApp, nullptr, mDocument.Root()->FirstChild("Sprite")));
    wSprite* asSprite = dynamic_cast<wSprite*>(sprite.get());
    ASSERT_NE(asSprite, nullptr);
    EXPECT_EQ(asSprite->SourceImage, mApp.Image("IMAGE_CELS"));
    EXPECT_EQ(asSprite->CelNumber, 2);
}

TEST_F(Assets, ButtonsSaveTheirId)
{
    // Save is called through the cAsset base, which has no button members, so it has to find the
    // button part of the whole object to write bId. The order matters as well: bId comes right
    // after the widget attribute wDoFinger.
    class SavedButton : public ButtonWidget, public cAsset
    {
    public:
        explicit SavedButton(GameApp* theApp) : ButtonWidget(42, nullptr), cAsset(theApp) {}
    };
    SavedButton button(&mApp);
    vpwXMLEntity* saved = button.Save(Root(), "B");
    int32_t id = 0;
    saved->GetAttribute("bId", id);
    EXPECT_EQ(id, 42);
    EXPECT_NE(AttributeNames(saved).find("wDoFinger bId"), std::string::npos);
}

TEST_F(Assets, DrawAsWidgetNeedsAWidget)
{
    MemoryImage target(10, 10);
    Graphics graphics(&target);
    cAsset plain(&mApp);
    ExpectAssert([&] { plain.DrawAsWidget(&graphics); }, "w");
}

// The plain asset among the children is not a widget and has to be passed over without an
// assertion.
TEST_F(Assets, DetachWidgetsTakesChildrenOutOfTheManager)
{
    cContainer container(&mApp);
    wSprite* sprite = new wSprite(&mApp, mApp.Image("IMAGE_PLAIN"));
    container.AddChildAsset(sprite);
    container.AddChildAsset(new cAsset(&mApp));
    mApp.mWidgetManager->Add(sprite);
    container.DetachWidgets();
    EXPECT_FALSE(mApp.mWidgetManager->Contains(sprite));
    // App stays null until the container is destroyed at the end of the test, so its destruction
    // has to work without an application.
    container.App = nullptr;
    ExpectAssert([&] { container.DetachWidgets(); }, "theApp");
}
} // namespace
