/*
 * Moves one XML document between text and its tree. Parse empties the old content and runs a
 * vpwXMLReader over the text; Write prints the prolog line and lets the root print its subtree,
 * which comes back here for indentation and escaped values.
 */
#include "vpwXMLDocument.h"

#include "vpwError.h"
#include "vpwFile.h"
#include "vpwXMLReader.h"
#include "vpwXMLValue.h"

vpwXMLDocument::vpwXMLDocument()
{
    // These links end the Owner chain that vpwXMLEntity::Document() climbs to find the document.
    Prolog.Owner = this;
    mRoot.Owner = this;
}

vpwXMLDocument::~vpwXMLDocument()
{
    Clear();
}

void vpwXMLDocument::Clear()
{
    Prolog.Clear();
    mRoot.Clear();
}

void vpwXMLDocument::Parse(const char* theText)
{
    Clear();
    vpwXMLReader reader(*this, theText);
    reader.ReadDocument();
}

// The prolog line is built from Encoding alone; attributes held in Prolog do not reach the output.
void vpwXMLDocument::Write(vpwFile& Dst) const
{
    // clang-format off
    VPW_CHECK(Dst.printf("%s%s%s","<?xml version=\"1.0\" encoding=\"",EncodingName(),"\"?>\n"));
    // clang-format on
    mRoot.Write(Dst, 0);
}

const char* vpwXMLDocument::EncodingName() const
{
    return Encoding == ENCODING_UTF8 ? "UTF-8" : "ISO-8859-1";
}

vpwString vpwXMLDocument::EncodeValueString(const vpwString& theValue) const
{
    return vpwXMLValue::Encode(theValue);
}

const char* vpwXMLDocument::CharSpaces(int32_t theCount) const
{
    static const char SPACES[] = "                                                            ";
    const int32_t MOST = static_cast<int32_t>(sizeof(SPACES) - 1);
    int32_t count = theCount < 0 ? 0 : (theCount > MOST ? MOST : theCount);
    // Points into the tail of the constant, so a count of 4 gives its last four spaces up to the
    // NUL without allocating.
    return SPACES + (MOST - count);
}
