/*
 * Runs the reader over tables of short documents: what is accepted and into which tree, how
 * references and bytes are decoded, and which code and message a fault gives. The table tests make
 * a fresh document for a row, so nothing carries over; reusing one document is tested apart, at
 * the end. In the expected Dump strings, braces enclose a text and square brackets an attribute's
 * value.
 */
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct ParseCase
{
    const char* Text;
    // Null marks a row without a tree to compare, which DecodesValues skips.
    const char* Tree;
};

// [SECTION] What parses, and into which tree

TEST(XmlReader, ParsesTheDialect)
{
    // Keywords and end tags match without regard to case, yet attributes with equal names are all
    // kept. White space before a text is dropped and after it kept, so "  x &amp; y  " gives "x &
    // y  ". A text that decodes to nothing but white space disappears, even when written as
    // references. A comment or a child splits a text in two, and a bracketed part is skipped.
    const ParseCase cases[] = {
        {"<?xml?><a/>", "<a></>"},
        {"<?XML version=\"1.0\"?><a/>", "<a></>"},
        {"<?xml version='1.0'?><a b='x' c=\"y\" d/>", "<a b=[x] c=[y] d=[]></>"},
        {"<?xml?><a x=\"1\" X=\"2\" x=\"3\"/>", "<a x=[1] X=[2] x=[3]></>"},
        {"<?xml?><a></A>", "<a></>"},
        {"<?xml?>< a >< b/></ a >", "<a><b></></>"},
        {"<?xml?><a>  x &amp; y  </a>", "<a>{x & y  }</>"},
        {"<?xml?><a>   </a>", "<a></>"},
        {"<?xml?><a>&#32;&#x09;</a>", "<a></>"},
        {"<?xml?><a>x<!-- c -->y</a>", "<a>{x}{y}</>"},
        {"<?xml?><a>x<b/>y</a>", "<a>{x}<b></>{y}</>"},
        {"<?xml?><a>[skipped] kept</a>", "<a>{kept}</>"},
        {"<?xml?><a [ignored] b=\"1\"/>", "<a b=[1]></>"},
        {"<?xml?><a/><!-- trailing comment -->  ", "<a></>"},
        {"<?xml?><!-- before --><a/>", "<a></>"},
        {"<?xml?><!DOCTYPE a SYSTEM \"a.dtd\" [ <!ENTITY e \"x\"> ]><a/>", "<a></>"},
        {"<?xml?><!DOCTYPE a><a/>", "<a></>"},
        {"<?xml?><a>1 > 0 ' \" = /</a>", "<a>{1 > 0 ' \" = /}</>"},
    };
    for (const ParseCase& c : cases)
    {
        vpwXMLDocument document;
        // Catching inside the loop reports a refused row and lets the remaining rows run.
        try
        {
            document.Parse(c.Text);
            EXPECT_EQ(Dump(document.Root()), c.Tree) << c.Text;
        }
        catch (const vpwError& error)
        {
            ADD_FAILURE() << c.Text << ": " << error.Describe().Text();
        }
    }
}

TEST(XmlReader, DecodesValues)
{
    // Values are decoded once, so "&amp;amp;" stops at "&amp;". Unknown and empty names stay as
    // written, semicolon included. A hexadecimal reference without digits ends the value, leaving
    // "ab" of "ab&#x;cd".
    const ParseCase cases[] = {
        {"<?xml?><a v=\"&#65;&#x41;&#x4a;&#x4A;\"/>", "<a v=[AAJJ]></>"},
        {"<?xml?><a v=\"&foo; &amp\"/>", nullptr}, // no ";" after the last "&": an error, below
        {"<?xml?><a v=\"&foo;\"/>", "<a v=[&foo;]></>"},
        {"<?xml?><a v=\"&apos;&squot;&quot;&lt;&gt;&sp;&excl;\"/>", "<a v=[''\"<> !]></>"},
        {"<?xml?><a v=\"&lbrack;&backslash;&tilde;&at;\"/>", "<a v=[[\\~@]></>"},
        {"<?xml?><a v=\"ab&#x;cd\"/>", "<a v=[ab]></>"},
        {"<?xml?><a v=\"&amp;amp;\"/>", "<a v=[&amp;]></>"},
        {"<?xml?><a v=\"&;\"/>", "<a v=[&;]></>"},
    };
    for (const ParseCase& c : cases)
    {
        if (c.Tree == nullptr)
            continue;
        vpwXMLDocument document;
        document.Parse(c.Text);
        EXPECT_EQ(Dump(document.Root()), c.Tree) << c.Text;
    }
}

TEST(XmlReader, NamedReferencesCoverLatin1)
{
    struct Case
    {
        const char* Name;
        unsigned char Byte;
    };
    // Reference names are case-sensitive: Agrave is 0xC0 and agrave 0xE0. The expected byte equals
    // the character's Latin-1 code.
    const Case cases[] = {{"nbsp", 0xA0},  {"iquest", 0xBF}, {"Agrave", 0xC0}, {"times", 0xD7},
                          {"szlig", 0xDF}, {"agrave", 0xE0}, {"divide", 0xF7}, {"yuml", 0xFF},
                          {"copy", 0xA9},  {"eacute", 0xE9}, {"ETH", 0xD0},    {"eth", 0xF0},
                          {"Thorn", 0xDE}, {"thorn", 0xFE},  {"lowline", 0x5F}};
    for (const Case& c : cases)
    {
        std::string text = std::string("<?xml encoding=\"ISO-8859-1\"?><a v=\"&") + c.Name + ";\"/>";
        vpwXMLDocument document;
        document.Parse(text.c_str());
        vpwString value;
        document.Root()->GetAttribute("v", value);
        // Fatal, so that the index below is not applied to an empty value.
        ASSERT_EQ(value.Length(), 1) << c.Name;
        EXPECT_EQ(static_cast<unsigned char>(value.Text()[0]), c.Byte) << c.Name;
    }
}

TEST(XmlReader, Utf8BecomesWindows1252)
{
    struct Case
    {
        const char* Encoding;
        std::string Value;
        std::string Expected;
    };
    // A decoded character takes one byte: E2 82 AC is U+20AC, which Windows-1252 keeps at 0x80. A
    // character with no place there becomes a single "?", however many bytes it took. Under
    // ISO-8859-1 nothing is converted, so C3 A9 stays two bytes.
    const Case cases[] = {
        {"UTF-8", "\xC3\xA9", "\xE9"},
        {"UTF-8", "\xE2\x82\xAC", "\x80"}, // euro sign
        {"UTF-8",
         "\xE2\x80\x9C"
         "x"
         "\xE2\x80\x9D",
         "\x93x\x94"},                  // typographic quotes
        {"UTF-8", "\xC5\xB8", "\x9F"},  // Y with diaeresis
        {"UTF-8", "\xE4\xB8\xAD", "?"}, // no place in the code page
        {"UTF-8", "\xF0\x9F\x98\x80", "?"},
        {"UTF-8", "\xC2\x80", "\x80"}, // the control code point keeps its byte
        {"ISO-8859-1", "\xC3\xA9\xFF", "\xC3\xA9\xFF"},
    };
    for (const Case& c : cases)
    {
        std::string text = std::string("<?xml encoding=\"") + c.Encoding + "\"?><a>" + c.Value + "</a>";
        vpwXMLDocument document;
        document.Parse(text.c_str());
        EXPECT_EQ(ElementValue(document.Root(), nullptr).Text(), c.Expected) << c.Value;
    }
}

TEST(XmlReader, PrologAndEncoding)
{
    vpwXMLDocument document;
    document.Parse("<?XML version=\"1.0\"?><a/>");
    EXPECT_EQ(document.Encoding, vpwXMLDocument::ENCODING_UTF8);
    vpwString encoding;
    document.GetAttribute("encoding", encoding);
    EXPECT_STREQ(encoding.Text(), "UTF-8") << "an undeclared encoding is added as UTF-8";
    vpwString version;
    document.GetAttribute("version", version);
    EXPECT_STREQ(version.Text(), "1.0");

    // The second parse replaces the prolog and root of the first, and the encoding's name is
    // matched without regard to case.
    document.Parse("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><b/>");
    EXPECT_EQ(document.Encoding, vpwXMLDocument::ENCODING_ISO_8859_1);
    EXPECT_STREQ(document.Root()->Name.Text(), "b");
}

// [SECTION] Errors, with their codes and messages

struct ErrorCase
{
    std::string Text;
    int32_t Code;
    // Takes one of three shapes: up to 30 characters of the source inside "Near '...'", the bare
    // rest of the text being read, or, when the document ends too early, the name of the code
    // itself.
    std::string Message;
};

TEST(XmlReader, ReportsEveryFaultWithItsContext)
{
    // For bad UTF-8 the message starts at the byte that breaks the sequence: after E0 the next
    // byte must be at least A0, so E0 80 80 is reported from the first 80. ED A0 would start a
    // surrogate and F4 90 a code point above 10FFFF, which UTF-8 excludes. A sequence cut short by
    // the end of the value is reported from its lead byte. Numeric references above 255 are
    // refused, however long the number.
    const ErrorCase cases[] = {
        {"", ERR_XML_NO_XML_DOCUMENT, "Near '...'"},
        {"<xml/>", ERR_XML_NO_XML_DOCUMENT, "Near '<xml/>...'"},
        {"<?xml version=\"1.0\"", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml <a/>", ERR_XML_ENTITY_IN_PROLOG, "Near '<a/>...'"},
        {"<?xml >", ERR_XML_MALFORMED_XML, "Near '>...'"},
        {"<?xml encoding=\"UTF-16\"?><a/>", ERR_XML_UNSUPPORTED_ENCODING, "Near '<a/>...'"},
        {"<?xml?>", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml?>x", ERR_XML_MISPLACED_ATTRIBUTE, "Near 'x...'"},
        {"<?xml?>>", ERR_XML_MALFORMED_XML, "Near '>...'"},
        {"<?xml?>\"s\"<a/>", ERR_XML_MALFORMED_XML, "Near '\"s\"<a/>...'"},
        {"<?xml?><!DOCTYPE a <b/>>", ERR_XML_MALFORMED_XML, "Near '<b/>>...'"},
        {"<?xml?></a>", ERR_XML_MALFORMED_XML, "Near '</a>...'"},
        {"<?xml?><a><b/></a><c/>", ERR_XML_EOF_EXPECTED, "Near '<c/>...'"},
        {"<?xml?><a/>x", ERR_XML_EOF_EXPECTED, "Near 'x...'"},
        {"<?xml?><a", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml?><a <b/>", ERR_XML_MISPLACED_ENTITY, "Near '<b/>...'"},
        {"<?xml?><a ?x>", ERR_XML_MALFORMED_XML, "?x>"},
        {"<?xml?><a = >", ERR_XML_MALFORMED_XML, "= >"},
        {"<?xml?><a/ >", ERR_XML_MALFORMED_XML, "/ >"},
        {"<?xml?><a x=1/>", ERR_XML_STRING_EXPECTED, "1/>"},
        {"<?xml?><a x=\"1/>", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml?><a>text", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml?><a>", ERR_XML_PREMATURE_EOF, "ERR_XML_PREMATURE_EOF"},
        {"<?xml?><a></b>", ERR_XML_ENTITY_END_MISMATCH, "Near 'b>...'"},
        {"<?xml?><a></b23456789012345678901234567890xyz>", ERR_XML_ENTITY_END_MISMATCH,
         "Near 'b23456789012345678901234567890...'"},
        {"<?xml?><a></ >", ERR_XML_ID_EXPECTED, ">"},
        {"<?xml?><a></a x>", ERR_XML_MALFORMED_XML, "Near 'x>...'"},
        {"<?xml?><1a/>", ERR_XML_MALFORMED_XML, "<1a/>"},
        {"<?xml?><a><!- x --></a>", ERR_XML_MALFORMED_XML, "Near '<!- x --></a>...'"},
        {"<?xml?><a><!-- x </a>", ERR_XML_MALFORMED_XML, "Near '<!-- x </a>...'"},
        {"<?xml?><a>[x</a>", ERR_XML_MALFORMED_XML, "Near '[x</a>...'"},
        {"<?xml?><a>/x</a>", ERR_XML_MALFORMED_XML, "/x</a>"},
        {"<?xml?><a>\"x</a>", ERR_XML_MALFORMED_XML, "Near '\"x</a>...'"},
        {"<?xml?><a>></a>", ERR_XML_MALFORMED_XML, "Near '></a>...'"},
        {"<?xml?><a><!DOCTYPE b></a>", ERR_XML_MALFORMED_XML, "Near '<!DOCTYPE b></a>...'"},
        {"<?xml?><a>&#256;</a>", ERR_XML_BAD_XML_VALUE_STRING, "Near '#256;...'"},
        {"<?xml?><a>&#99999999999999999999;</a>", ERR_XML_BAD_XML_VALUE_STRING,
         "Near '#99999999999999999999;...'"},
        {"<?xml?><a>&#x4G;</a>", ERR_XML_BAD_XML_VALUE_STRING, "Near '#x4G;...'"},
        {"<?xml?><a>&#1a;</a>", ERR_XML_BAD_XML_VALUE_STRING, "Near '#1a;...'"},
        {"<?xml?><a>x &amp</a>", ERR_XML_BAD_XML_VALUE_STRING, "Near 'amp...'"},
        {"<?xml?><a v=\"&foo; &amp\"/>", ERR_XML_BAD_XML_VALUE_STRING, "Near 'amp...'"},
        {"<?xml?><a>\xC0x</a>", ERR_XML_INVALID_UTF8, "\xC0x"},
        {"<?xml?><a>ab\xE0\x80\x80</a>", ERR_XML_INVALID_UTF8, "\x80\x80"},
        {"<?xml?><a>\xED\xA0\x80</a>", ERR_XML_INVALID_UTF8, "\xA0\x80"}, // a surrogate half
        {"<?xml?><a>\xF4\x90\x80\x80</a>", ERR_XML_INVALID_UTF8, "\x90\x80\x80"},
        {"<?xml?><a>\xC3</a>", ERR_XML_INVALID_UTF8, "\xC3"},
        {"<?xml?><a v=\"\xE2\x82\"/>", ERR_XML_INVALID_UTF8, "\xE2\x82"},
    };
    for (const ErrorCase& c : cases)
    {
        vpwXMLDocument document;
        try
        {
            document.Parse(c.Text.c_str());
            ADD_FAILURE() << "parsed: " << c.Text;
        }
        catch (const vpwError& error)
        {
            EXPECT_EQ(error.Code, c.Code) << c.Text << ": " << ErrorName(error.Code);
            EXPECT_EQ(std::string(error.Message.Text()), c.Message) << c.Text;
        }
    }
}

TEST(XmlReader, NullTextIsNoDocument)
{
    vpwXMLDocument document;
    try
    {
        // A null pointer gets the same code as the empty text above.
        document.Parse(nullptr);
        FAIL() << "parsed";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_NO_XML_DOCUMENT);
    }
}

TEST(XmlReader, RefusesNestingDeeperThanTheLimit)
{
    // Builds theDepth open tags and as many end tags, so that depth is the only thing that varies.
    auto nested = [](int theDepth)
    {
        std::string text = "<?xml?>";
        for (int i = 0; i < theDepth; ++i)
            text += "<a>";
        for (int i = 0; i < theDepth; ++i)
            text += "</a>";
        return text;
    };
    vpwXMLDocument document;
    // Exactly MAX_DEPTH levels must still parse. The temporary string lives until the end of the
    // statement, which keeps c_str() valid during the parse.
    EXPECT_NO_THROW(document.Parse(nested(vpwXMLDocument::MAX_DEPTH).c_str()));
    try
    {
        // This many levels must end in an error and not in an exhausted stack.
        document.Parse(nested(200000).c_str());
        FAIL() << "parsed";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_XML_MALFORMED_XML);
    }
}

TEST(XmlReader, ReusedDocumentStartsAfresh)
{
    vpwXMLDocument document;
    document.Parse("<?xml?><a x=\"1\"><b/></a>");
    // The element c is not closed, so the parse fails at the end of the text, with c and d already
    // in the tree.
    EXPECT_THROW(document.Parse("<?xml?><c y=\"2\"><d/>"), vpwError);
    EXPECT_EQ(Dump(document.Root()), "<c y=[2]><d></></>") << "a failed parse keeps what it read";
    // A new parse also drops what a failed one left behind.
    document.Parse("<?xml?><e/>");
    EXPECT_EQ(Dump(document.Root()), "<e></>");
}
} // namespace
