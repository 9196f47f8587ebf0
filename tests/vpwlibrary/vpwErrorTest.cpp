/*
 * Checks how error codes turn into names, how an error is rendered as one line of text, and what
 * the throwing macros store in a vpwError. Name lookups run over tables of codes, where a question
 * mark means that the code has no name. The macro tests throw real errors and inspect code,
 * message, file and line in the handler.
 */
#include "vpwError.h"

#include <gtest/gtest.h>

namespace
{
TEST(ErrorName, NamesKnownCodesAndFamilies)
{
    struct Case
    {
        int32_t Code;
        const char* Name;
    };
    // Samples named codes, gaps and codes just past a family's end. Application codes carry their
    // low byte in the name, so 0xFF07 becomes ERR_APP_7.
    const Case cases[] = {
        {0x0000, "ERR_OK"},
        {0x8001, "ERR_FAILED"},
        {0x800B, "ERR_OUT_OF_MEMORY"},
        {0x800C, "?"}, // unassigned gap in the general family
        {0x800E, "ERR_ASSERT"},
        {0x8013, "ERR_UNBOUND_SOCKET"},
        {0x8109, "ERR_KF_EOF"},
        {0x8217, "ERR_ID_COMPRESSION_ERROR"},
        {0x8409, "ERR_F_EMPTY_FILE"},
        {0x8501, "ERR_LZ_BUFFEROVERRUN"},
        {0x8801, "ERR_TSVF_EOF"},
        {0x890C, "ERR_VPWDB_CANT_MOVE_LAST"},
        {0x8A06, "ERR_VPWFILE_CANT_TELL"},
        {0x8D01, "ERR_XML_NO_XML_DOCUMENT"},
        {0x8D10, "ERR_XML_UNSUPPORTED_UTF8_CHAR"},
        {0x8D11, "?"},
        {0xFF07, "ERR_APP_7"},
        {0xFF00, "ERR_APP_0"},
        {0x8301, "?"}, // families of external tools are not named
        {0x12345, "?"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ErrorName(c.Code), c.Name) << std::hex << c.Code;
}

TEST(ErrorName, ConsecutiveFamiliesEndWhereTheTableSays)
{
    // Every code of the consecutively numbered families has a name; the next one has none.
    const int32_t families[][2] = {{0x8101, 0x8109}, {0x8201, 0x8217}, {0x8401, 0x8409},
                                   {0x8901, 0x890C}, {0x8A01, 0x8A06}, {0x8D01, 0x8D10}};
    for (const auto& family : families)
    {
        for (int32_t code = family[0]; code <= family[1]; ++code)
            EXPECT_STRNE(ErrorName(code), "?") << std::hex << code;
        // The code after the last one has to be unnamed, for example 0x810A after 0x8109.
        // Extending a family therefore means raising its end in this table too.
        EXPECT_STREQ(ErrorName(family[1] + 1), "?") << std::hex << family[1] + 1;
    }
}

TEST(Describe, FormatsByWhatTheErrorCarries)
{
    struct Case
    {
        vpwError Error;
        const char* Text;
    };
    // Without a text the code's name doubles as the message, an empty text drops the colon and
    // what follows it, and code 0 leaves out the name.
    const Case cases[] = {
        {vpwError("buffer.cpp", 42, ERR_OUT_OF_MEMORY),
         "***** Error ERR_OUT_OF_MEMORY in buffer.cpp#42: ERR_OUT_OF_MEMORY"},
        {vpwError("a.cpp", 7, ERR_ASSERT, "i < ElementsInUse"),
         "***** Error ERR_ASSERT in a.cpp#7: i < ElementsInUse"},
        {vpwError("a.cpp", 7, ERR_FAILED, ""), "***** Error ERR_FAILED in a.cpp#7"},
        {vpwError("a.cpp", 9, 0, "just a note"), "***** Error in a.cpp#9: just a note"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.Error.Describe().Text(), c.Text);
}

TEST(Describe, LongMessagesAreNotCut)
{
    vpwString message = vpwString::Repeat(500, "x");
    vpwError error("file.cpp", 1, ERR_FAILED, message);
    EXPECT_TRUE(error.Describe().EndsWith(message.Text()));
}

// A named function gives VPW_CHECK an expression whose source text, "Fails()", can be compared
// with the message.
int32_t Fails()
{
    return ERR_F_CANT_OPEN;
}
int32_t Succeeds()
{
    return ERR_OK;
}

TEST(Macros, ThrowWithExpressionTextFileAndLine)
{
    int i = 3, ElementsInUse = 2;
    try
    {
        VPW_ASSERT(i < ElementsInUse);
        // Reached only if the macro did not throw; FAIL then leaves the test.
        FAIL() << "no throw";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_ASSERT);
        EXPECT_STREQ(error.Message.Text(), "i < ElementsInUse");
        // Only the end of the path is compared, because the folder part depends on how the
        // compiler was called.
        EXPECT_TRUE(error.SourceFile.EndsWith("vpwErrorTest.cpp"));
        EXPECT_GT(error.Line, 0);
    }
    try
    {
        VPW_CHECK(Fails());
        FAIL() << "no throw";
    }
    catch (const vpwError& error)
    {
        EXPECT_EQ(error.Code, ERR_F_CANT_OPEN);
        EXPECT_STREQ(error.Message.Text(), "Fails()");
    }
    EXPECT_NO_THROW(VPW_CHECK(Succeeds()));
    EXPECT_NO_THROW(VPW_ASSERT(ElementsInUse < i));
}
} // namespace
