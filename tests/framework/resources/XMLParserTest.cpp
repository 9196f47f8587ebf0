/*
 * Feeds short XML texts to the parser and checks what it hands back. A text is set once, then
 * NextElement is called again and again, filling the same element until it returns false. False
 * alone does not tell the end of the text from an error, so HasFailed is asked afterwards. The
 * error text and the current line complete the picture.
 */
#include "resources/XMLParser.h"

#include <gtest/gtest.h>

using namespace Rada;

// The declaration and the comment produce no event, and an empty tag such as e produces a start
// and an end. Text arrives with its entities decoded and the surrounding blanks trimmed.
TEST(XMLParser, DeliversTagsAttributesAndText)
{
    XMLParser aParser;
    aParser.SetString(
        "<?xml version=\"1.0\"?>\n<!-- note -->\n<r a=\"&lt;&amp;&gt;&quot;&apos;&nbsp;\" b = \"2\">"
        "<e/>\n  some &amp; text \n</r>");
    struct Event
    {
        XMLElement::Type mType;
        std::string mValue;
    } anExpected[] = {{XMLElement::TYPE_START, "r"},
                      {XMLElement::TYPE_START, "e"},
                      {XMLElement::TYPE_END, "e"},
                      {XMLElement::TYPE_TEXT, "some & text"},
                      {XMLElement::TYPE_END, "r"}};
    XMLElement anElement;
    for (const Event& anEvent : anExpected)
    {
        ASSERT_TRUE(aParser.NextElement(anElement)) << aParser.GetErrorText();
        EXPECT_EQ(anElement.mType, anEvent.mType);
        EXPECT_EQ(anElement.mValue, anEvent.mValue);
        if (anEvent.mValue == "r" && anEvent.mType == XMLElement::TYPE_START)
        {
            ASSERT_NE(anElement.FindAttribute("a"), nullptr);
            // The no-break space becomes the single byte 0xA0, not a two-byte UTF-8 sequence.
            EXPECT_EQ(*anElement.FindAttribute("a"), "<&>\"'\xA0");
            EXPECT_EQ(*anElement.FindAttribute("b"), "2");
            EXPECT_EQ(anElement.FindAttribute("c"), nullptr);
        }
    }
    EXPECT_FALSE(aParser.NextElement(anElement));
    EXPECT_FALSE(aParser.HasFailed());
    EXPECT_EQ(aParser.GetCurrentLineNum(), 5);
}

TEST(XMLParser, ErrorsWithTheirLines)
{
    struct Case
    {
        const char* mText;
        const char* mError;
        int32_t mLine;
    } aCases[] = {
        {"<a>", "Unexpected End of File", 1},
        {"<a b=\"1", "Unexpected End of File", 1},
        {"<!-- open", "Unexpected End of File", 1},
        {"<a>\n</b>", "End 'b' Doesn't Match Start 'a'", 2},
        {"</a>", "Unexpected End", 1},
        {"<a b=\"1<\"/>", "Unexpected '<'", 1},
        {"<a\n\n<b>", "Unexpected '<'", 3},
        {"<a>x > y</a>", "Unexpected '>'", 1},
        {"<a b=1/>", "Illegal Character", 1},
        {"<a b/>", "Illegal Character", 1},
        {"<1a/>", "Illegal Character", 1},
        {"<a/ >", "Illegal Character", 1},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mText);
        XMLParser aParser;
        aParser.SetString(aCase.mText);
        XMLElement anElement;
        int32_t aGuard = 0;
        // The guard ends the loop after a few elements should a parser never report an error.
        while (aParser.NextElement(anElement) && aGuard++ < 10)
        {
        }
        EXPECT_TRUE(aParser.HasFailed());
        EXPECT_EQ(aParser.GetErrorText(), aCase.mError);
        EXPECT_EQ(aParser.GetCurrentLineNum(), aCase.mLine);
        EXPECT_FALSE(aParser.NextElement(anElement)) << "stays failed";
    }
}
