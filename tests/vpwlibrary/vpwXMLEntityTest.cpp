/*
 * Exercises the element tree behind vpwXMLDocument: typed attributes, child and path lookups, and
 * the links from a node back to its owners. Tests parse a short literal into a local document,
 * call the tree through its root and often compare it with a Dump string, which shows names,
 * values and order at once. Reading a missing attribute adds it to the tree, so earlier calls in a
 * test decide what later dumps contain.
 */
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Code and message must both match exactly, which pins down the name or assertion that was
// reported. The checks are non-fatal, so the test goes on after a mismatch; an exception of
// another type is not caught here.
void ExpectError(const std::function<void()>& theCall, int32_t theCode, const char* theMessage)
{
    try
    {
        theCall();
        ADD_FAILURE() << "no error, expected " << ErrorName(theCode);
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, theCode) << ErrorName(error.Code);
        EXPECT_STREQ(error.Message.Text(), theMessage);
    }
}

// The root belongs to theDocument, so the document must stay in scope as long as the pointer is
// used.
vpwXMLEntity* Parsed(vpwXMLDocument& theDocument, const char* theText)
{
    theDocument.Parse(theText);
    return theDocument.Root();
}

TEST(XmlAttributes, ReadingAMissingAttributeAddsTheDefault)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><a/>");
    int32_t volume = 80;
    // The variable's value at the call is the default: 80 is stored as a new attribute and handed
    // back unchanged.
    root->GetAttribute("Volume", volume);
    EXPECT_EQ(volume, 80);
    EXPECT_EQ(Dump(root), "<a Volume=[80]></>");

    // Attributes hold numbers as text with five significant digits, so the caller's variable
    // itself changes from 3.14159265 to 3.1416.
    double scale = 3.14159265;
    root->GetAttribute("Scale", scale);
    EXPECT_DOUBLE_EQ(scale, 3.1416) << "the default goes through its written form";
    bool full = true;
    root->GetAttribute("Full", full);
    uint32_t big = 4000000000u;
    root->GetAttribute("Big", big);
    EXPECT_EQ(big, 4000000000u);
    EXPECT_EQ(Dump(root), "<a Volume=[80] Scale=[3.1416] Full=[1] Big=[4000000000]></>");
}

TEST(XmlAttributes, TypedReading)
{
    vpwXMLDocument document;
    vpwXMLEntity* root =
        Parsed(document, "<?xml?><a s=\"-5\" t=\"abc\" d=\"2.5e3\" b1=\"TRUE\" b2=\"1\" b3=\"yes\" "
                         "b4=\"0\" n=\"  12x\" huge=\"99999999999\"/>");
    struct SignedCase
    {
        const char* Name;
        int32_t Expected;
    };
    // "n" shows that leading blanks are skipped and reading stops at the first non-digit, "huge"
    // that overflow ends at the largest int32_t, and "S" that attribute names are found without
    // regard to case.
    const SignedCase signedCases[] = {{"s", -5}, {"t", 0}, {"n", 12}, {"huge", 2147483647}, {"S", -5}};
    for (const SignedCase& c : signedCases)
    {
        // No case expects 77, so a call that left the variable alone would fail.
        int32_t value = 77;
        root->GetAttribute(c.Name, value);
        EXPECT_EQ(value, c.Expected) << c.Name;
    }
    uint32_t wrapped = 0;
    root->GetAttribute("s", wrapped);
    EXPECT_EQ(wrapped, 4294967291u) << "negative text wraps as an unsigned conversion does";
    double number = 1;
    root->GetAttribute("d", number);
    EXPECT_DOUBLE_EQ(number, 2500.0);
    root->GetAttribute("t", number);
    EXPECT_EQ(number, 0.0);

    struct BoolCase
    {
        const char* Name;
        bool Expected;
    };
    const BoolCase boolCases[] = {{"b1", true}, {"b2", true}, {"b3", false}, {"b4", false}};
    for (const BoolCase& c : boolCases)
    {
        bool value = !c.Expected;
        root->GetAttribute(c.Name, value);
        EXPECT_EQ(value, c.Expected) << c.Name;
    }
}

TEST(XmlAttributes, SettingReplacesOrAppends)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><a Name=\"x\" name=\"y\"/>");
    // The first name that matches without regard to case takes the value and keeps its spelling
    // and place; the second one, "name", stays as it was.
    root->SetAttribute("NAME", "z");
    root->SetAttribute("Count", static_cast<int32_t>(-3));
    root->SetAttribute("Id", static_cast<uint32_t>(7));
    root->SetAttribute("Ratio", 0.333333333);
    root->SetAttribute("On", true);
    root->SetAttribute("Off", false);
    EXPECT_EQ(Dump(root), "<a Name=[z] name=[y] Count=[-3] Id=[7] Ratio=[0.33333] On=[1] Off=[0]></>");
}

TEST(XmlAttributes, NamesMustFollowTheNameRule)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><a/>");
    vpwString value;
    // Reading checks the name too, as a missing attribute would be added under it.
    ExpectError([&] { root->GetAttribute("1st", value); }, ERR_XML_INVALID_ID_STRING, "1st");
    ExpectError([&] { root->SetAttribute("a b", "x"); }, ERR_XML_INVALID_ID_STRING, "a b");
    ExpectError([&] { root->SetAttribute("", "x"); }, ERR_XML_INVALID_ID_STRING, "");
    EXPECT_NO_THROW(root->SetAttribute("_ok:name-1.2", "x"));
}

TEST(XmlElements, ChildLookups)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><r><a/>hello<b/><a x=\"2\"/></r>");
    EXPECT_EQ(root->FirstChild("A"), nullptr) << "child names compare case-sensitively";
    vpwXMLEntity* first = root->FirstChild("a");
    ASSERT_NE(first, nullptr);
    vpwXMLEntity* second = root->NextChild(first, "a");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Dump(second), "<a x=[2]></>");
    EXPECT_EQ(root->NextChild(second, "a"), nullptr);
    EXPECT_TRUE(root->NextChild(first)->IsText()) << "without a name any child is next";
    EXPECT_EQ(root->FirstChild("hello"), nullptr) << "a text node is not an element of that name";
    EXPECT_EQ(root->ChildCount(), 4);

    vpwXMLEntity* leaf = root->FirstChild("b");
    ExpectError([&] { leaf->NextChild(first); }, ERR_ASSERT, "Children");
    ExpectError([&] { root->NextChild(nullptr); }, ERR_ASSERT, "Child");
}

TEST(XmlElements, ReplaceChildMovesItToTheEnd)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><r><Name>old</Name><Other/></r>");
    // The old element goes and a new one is appended, which puts Name behind Other. Without such a
    // child, as with "Missing" below, it just appends.
    root->ReplaceChild("Name", "new");
    EXPECT_EQ(Dump(root), "<r><Other></><Name>{new}</></>");
    root->ReplaceChild("Missing", "v");
    EXPECT_EQ(Dump(root), "<r><Other></><Name>{new}</><Missing>{v}</></>");
}

TEST(XmlElements, FindOrAddPath)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><r><Options>text</Options></r>");
    // Options is reused with its text, the two missing levels are created, and the last one is
    // returned.
    vpwXMLEntity* added = root->FindOrAddPath("Options/Sound/Volume");
    EXPECT_EQ(Dump(root), "<r><Options>{text}<Sound><Volume></></></></>");
    EXPECT_EQ(root->FindOrAddPath("options/SOUND/volume"), added) << "paths compare case-insensitively";
    ExpectError([&] { root->FindOrAddPath("Options/9lives"); }, ERR_XML_INVALID_ID_STRING, "9lives");
    ExpectError([&] { root->FindOrAddPath(""); }, ERR_XML_INVALID_ID_STRING, "");
}

TEST(XmlElements, FindElementAndElementValue)
{
    vpwXMLDocument document;
    vpwXMLEntity* root =
        Parsed(document, "<?xml?><r><Section><First>one</First><Second>two</Second></Section>"
                         "<Section><Third/></Section></r>");
    struct Case
    {
        const char* Path;
        const char* Value; // null: FindElement finds nothing
    };
    // "@" stands for the first child of whatever kind. Blanks around a step are ignored, and a
    // step takes the first element of that name: Third sits in the second Section, which is not
    // tried, so that lookup finds nothing.
    const Case cases[] = {
        {"Section/@", "one"},         {"Section/Second", "two"},
        {" Section / First ", "one"}, {"Section/Third", nullptr},
        {"Missing", nullptr},         {"Section/First/@", ""}, // a text node has no children
    };
    for (const Case& c : cases)
    {
        vpwXMLEntity* found = FindElement(root, c.Path);
        EXPECT_EQ(found == nullptr, c.Value == nullptr) << c.Path;
        EXPECT_STREQ(ElementValue(root, c.Path).Text(), c.Value != nullptr ? c.Value : "") << c.Path;
    }
    EXPECT_TRUE(FindElement(root, "Section/@/@")->IsText());
    EXPECT_EQ(FindElement(nullptr, "Section"), nullptr);
    // A null path reads the value of the entity itself, and a null entity gives an empty string
    // instead of an error.
    EXPECT_STREQ(ElementValue(FindElement(root, "Section/First"), nullptr).Text(), "one");
    EXPECT_TRUE(ElementValue(nullptr, nullptr).IsEmpty());
}

TEST(XmlElements, DocumentAndOwners)
{
    vpwXMLDocument document;
    vpwXMLEntity* root = Parsed(document, "<?xml?><r a=\"1\"><c><d/></c></r>");
    vpwXMLEntity* deep = FindElement(root, "c/d");
    EXPECT_EQ(deep->Document(), &document);
    EXPECT_EQ(root->Attributes.First()->Element(), root);

    vpwXMLEntity detached;
    ExpectError([&] { detached.Document(); }, ERR_ASSERT, "xParent");
    vpwXMLAttribute loose("x", "y");
    ExpectError([&] { loose.Element(); }, ERR_ASSERT, "Entity");

    // The root entity survives the clear, so the pointer can still be dumped; it loses its
    // attributes and children.
    document.Clear();
    EXPECT_EQ(Dump(root), "<r></>") << "clearing keeps the root's name";
    EXPECT_EQ(document.Prolog.Count(), 0);
}
} // namespace
