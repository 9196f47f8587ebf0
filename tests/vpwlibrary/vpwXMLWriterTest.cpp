/*
 * Pins down the text the writer produces and checks that the reader gets the content back from it.
 * Documents are built by hand or parsed, then written to a file in the fixture's temporary folder;
 * some tests compare that text literally, others parse it again and compare values or trees. The
 * round trips depend on the writer using references for characters that the reader would skip or
 * take for markup.
 */
#include "XmlTestSupport.h"
#include "fuzz/XmlRoundTrip.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
class XmlWriter : public ::testing::Test
{
protected:
    std::string Written(const vpwXMLDocument& theDocument)
    {
        // The file name is the same for all calls, so a second call within a test writes over the
        // first file.
        return XmlRoundTrip::WriteToText(theDocument, mFolder.File("written.xml"));
    }

    TempFolder mFolder;
};

TEST_F(XmlWriter, WritesTheFixedIndentedForm)
{
    vpwXMLDocument document;
    // A new document already has a root, so naming it is enough to start.
    document.Root()->Name = "Root";
    document.Root()->SetAttribute("Version", static_cast<uint32_t>(13));
    document.Root()->AddChild("Item", "Anna & Bo");
    document.Root()->AddChild("List");
    EXPECT_EQ(Written(document), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                 "<Root Version=\"13\">\n"
                                 "  <Item>Anna &amp; Bo</Item>\n"
                                 "  <List />\n"
                                 "</Root>\n");
}

TEST_F(XmlWriter, MixedContentAndTheParsedEncoding)
{
    vpwXMLDocument document;
    // The element b holds a lone text and stays on one line, its two spaces of indentation
    // following directly after the "x".
    document.Parse("<?xml encoding=\"UTF-8\" standalone=\"yes\"?><a>x<b>y</b></a>");
    EXPECT_EQ(Written(document), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<a>\n"
                                 "x  <b>y</b>\n"
                                 "</a>\n")
        << "only the encoding of the prolog is written back; texts in mixed content are not indented";
}

TEST_F(XmlWriter, EncodesValuesAsAscii)
{
    struct Case
    {
        std::string Value;
        std::string Encoded;
    };
    // Control and high bytes, tab included, become two-digit lower-case hexadecimal references;
    // line feed and carriage return stay as they are.
    const Case cases[] = {
        {"a<b", "a&lt;b"},
        {"\xE9", "&#xe9;"},
        {"tab\there", "tab&#x09;here"},
        {"line\nfeed\r", "line\nfeed\r"},
        {"& > \" '", "&amp; &gt; &quot; &apos;"},
        {std::string("\x7F\x01\x80\xFF", 4), "&#x7f;&#x01;&#x80;&#xff;"},
        {"plain [text] / ?", "plain [text] / ?"},
    };
    vpwXMLDocument document;
    for (const Case& c : cases)
        EXPECT_EQ(document.EncodeValueString(c.Value.c_str()).Text(), c.Encoded) << c.Value;
}

TEST_F(XmlWriter, IndentationStopsAtSixtySpaces)
{
    vpwXMLDocument document;
    EXPECT_EQ(std::string(document.CharSpaces(7)), std::string(7, ' '));
    EXPECT_EQ(std::string(document.CharSpaces(200)), std::string(60, ' '));
    EXPECT_EQ(std::string(document.CharSpaces(-3)), "");

    document.Root()->Name = "r";
    vpwXMLEntity* element = document.Root();
    // The innermost element is 32 levels deep and would need 64 spaces at two per level, so levels
    // 31 and 32 are the ones held at 60.
    for (int depth = 1; depth <= 32; ++depth)
        element = element->AddChild("e");
    std::string text = Written(document);
    EXPECT_NE(text.find("\n" + std::string(60, ' ') + "<e />"), std::string::npos);
    EXPECT_EQ(text.find(std::string(61, ' ')), std::string::npos);
}

TEST_F(XmlWriter, AttributeControlCharactersSurviveTheRoundTrip)
{
    vpwXMLDocument document;
    document.Root()->Name = "a";
    document.Root()->SetAttribute("v", "x\ty\nz");
    std::string text = Written(document);
    EXPECT_NE(text.find("v=\"x&#x09;y\nz\""), std::string::npos);
    vpwXMLDocument again;
    again.Parse(text.c_str());
    vpwString value;
    again.Root()->GetAttribute("v", value);
    EXPECT_STREQ(value.Text(), "x\ty\nz");
}

TEST_F(XmlWriter, TextsReadBackAsTheyWereWritten)
{
    struct Case
    {
        const char* Text;
        const char* ReadBack;
    };
    // A slash or an opening bracket at the start of a text is syntax to the reader, so those rows
    // read back only if the writer encodes that first character.
    const Case cases[] = {
        {"plain", "plain"},
        {"trailing  ", "trailing  "},
        // The reader skips white space before a text: the writer keeps it as a reference.
        {"  leading", "  leading"},
        {"\tTab first", "\tTab first"},
        {"two\nlines\n", "two\nlines\n"},
        {"\nlines\n", "\nlines\n"},
        // The reader drops a text of white space only.
        {" \r\n\t ", ""},
        {"/slash first", "/slash first"},
        {"?query", "?query"},
        {"[bracket] first", "[bracket] first"},
        {"caf\xE9 <&>", "caf\xE9 <&>"},
    };
    for (const Case& c : cases)
    {
        vpwXMLDocument document;
        document.Root()->Name = "a";
        document.Root()->AddText(c.Text);
        vpwXMLDocument again;
        std::string text = Written(document);
        try
        {
            again.Parse(text.c_str());
        }
        catch (const vpwError& error)
        {
            ADD_FAILURE() << text << ": " << error.Describe().Text();
            // Without this, the check below would also run on a half-read tree.
            continue;
        }
        EXPECT_STREQ(ElementValue(again.Root(), nullptr).Text(), c.ReadBack) << text;
    }
}

TEST_F(XmlWriter, WrittenFilesParseToTheSameTree)
{
    // The last two documents contain texts that begin with a slash or a bracket, given as
    // references, so the writer has to encode them again.
    const char* documents[] = {
        "<?xml encoding=\"ISO-8859-1\"?><PlayerData Version=\"13\"><Players><Player Name=\"Anna &amp; Bo\" "
        "Volume=\"80\"><Scores><Score Points=\"10\"/><Score Points=\"20\"/></Scores><Note>caf\xE9</Note>"
        "</Player></Players></PlayerData>",
        "<?xml?><a>x<!-- c -->y<b/>  z  <c>&#x2f;w</c></a>",
        "<?xml?><a b=\"\" c='&lt;&#x0a;'>&#x5b;x]</a>",
    };
    for (const char* text : documents)
    {
        vpwXMLDocument document, again;
        document.Parse(text);
        again.Parse(Written(document).c_str());
        // Trees are compared because the written text differs from the source in layout and
        // prolog.
        EXPECT_EQ(XmlRoundTrip::Canonical(again), XmlRoundTrip::Canonical(document)) << text;
    }
}
} // namespace
