/*
 * Fills a document from NUL-terminated text by recursive descent. The methods share one cursor:
 * NextToken classifies what comes next and steps over punctuation, but leaves names, strings and
 * texts in place for ReadName, ReadQuotedValue and ReadText. ReadDocument reads the prolog,
 * settles the encoding and then reads the root through ReadElement and ReadContent, which call
 * each other once per nesting level. Short names and values come from a pool, so repeated ones
 * share one representation. The first fault ends the reading with an exception.
 */
#include "vpwXMLReader.h"

#include "vpwError.h"
#include "vpwXMLDocument.h"
#include "vpwXMLFault.h"
#include "vpwXMLName.h"
#include "vpwXMLValue.h"

#include <cstddef>
#include <cstring>

namespace
{
// White space as the C locale's isspace sees it.
bool IsSpace(char theCharacter)
{
    // The range from tab to carriage return covers codes 9 to 13, thus also line feed, vertical
    // tab and form feed. NUL is outside it, so skipping white space stops at the end of the text.
    return theCharacter == ' ' || (theCharacter >= '\t' && theCharacter <= '\r');
}

// Longest name or value, in bytes, that goes through the pool of shared texts.
const ptrdiff_t SHARED_TEXT_MOST = 16;

bool IsBlankText(const vpwString& theText)
{
    // An empty text counts as blank; a no-break space (0xA0) does not.
    for (const char* c = theText.Text(); *c != 0; ++c)
        if (!IsSpace(*c))
            return false;
    return true;
}

const char* SkipSpaces(const char* theAt)
{
    while (IsSpace(*theAt))
        ++theAt;
    return theAt;
}
} // namespace

vpwXMLReader::vpwXMLReader(vpwXMLDocument& theDocument, const char* theText)
    : mDocument(theDocument), mText(theText), mCursor(theText)
{
}

vpwString vpwXMLReader::Shared(const char* theBegin, const char* theEnd)
{
    // The lookup key only views the input, so a hit costs no allocation.
    std::string_view key(theBegin, static_cast<size_t>(theEnd - theBegin));
    auto found = mSharedTexts.find(key);
    if (found != mSharedTexts.end())
        return found->second;
    vpwString text(theBegin, static_cast<int32_t>(theEnd - theBegin));
    // The stored key views the characters of the stored string itself. This works because copies
    // share one representation: the map's copy keeps those characters alive after the local one is
    // gone. A key into the input would instead tie the pool to the caller's buffer.
    mSharedTexts.emplace(std::string_view(text.Text(), key.size()), text);
    return text;
}

vpwString vpwXMLReader::Value(const char* theBegin, const char* theEnd)
{
    // The pool is keyed by raw input bytes, so only values that stand for themselves may use it;
    // one that needs decoding bypasses it whatever its length.
    if (theEnd - theBegin > SHARED_TEXT_MOST ||
        vpwXMLValue::NeedsDecoding(theBegin, theEnd, mDocument.Encoding))
        return vpwXMLValue::Decode(theBegin, theEnd, mDocument.Encoding);
    return Shared(theBegin, theEnd);
}

// [SECTION] Tokenizer

void vpwXMLReader::SkipWhiteSpace()
{
    mCursor = SkipSpaces(mCursor);
}

// theMode matters only in the default case. Punctuation is tested first, so even in content a text
// cannot begin with one of those characters unescaped.
vpwXMLReader::Token vpwXMLReader::NextToken(Mode theMode)
{
    for (;;)
    {
        SkipWhiteSpace();
        const char* at = mCursor;
        switch (*at)
        {
        case 0:
            // The cursor stays on the NUL, so further calls give TOKEN_END again.
            return TOKEN_END;
        case '"':
            return TOKEN_STRING_START;
        case '/':
            if (at[1] != '>')
                vpwXMLFault::Rest(ERR_XML_MALFORMED_XML, at);
            mCursor = at + 2;
            return TOKEN_EMPTY_TAG_END;
        case '>':
            mCursor = at + 1;
            return TOKEN_TAG_END;
        case '?':
            if (at[1] != '>')
                vpwXMLFault::Rest(ERR_XML_MALFORMED_XML, at);
            mCursor = at + 2;
            return TOKEN_PROLOG_END;
        case '[':
        {
            // The section ends at the first "]", so brackets do not nest: after "[a[b]c]" the
            // reader continues at "c]".
            const char* close = std::strchr(at + 1, ']');
            if (close == nullptr)
                vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
            mCursor = close + 1;
            continue; // a bracket section is skipped
        }
        case '<':
        {
            // White space between "<" and what follows is accepted.
            const char* next = SkipSpaces(at + 1);
            if (*next == '!')
            {
                if (std::strncmp(next + 1, "DOCTYPE", 7) == 0)
                {
                    // Steps over "!" and the seven letters of DOCTYPE.
                    mCursor = next + 8;
                    return TOKEN_DOCTYPE;
                }
                // If the text ends right after "!", the first comparison already fails and
                // next[2], beyond the NUL, is not read.
                if (next[1] != '-' || next[2] != '-')
                    vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
                // The search starts behind the opening dashes, so these cannot also serve as the
                // closing ones.
                const char* close = std::strstr(next + 3, "-->");
                if (close == nullptr)
                    vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
                mCursor = close + 3;
                continue; // a comment is skipped
            }
            if (*next == '/')
            {
                mCursor = next + 1;
                return TOKEN_END_TAG_START;
            }
            if (vpwXMLName::IsStart(*next))
            {
                // Only the "<" and white space are consumed; the caller must read the name next.
                mCursor = next;
                return TOKEN_ELEMENT_START;
            }
            vpwXMLFault::Rest(ERR_XML_MALFORMED_XML, at);
        }
        default:
            if (theMode == CONTENT_MODE)
                return TOKEN_TEXT;
            if (vpwXMLName::IsStart(*at))
                return TOKEN_NAME;
            vpwXMLFault::Rest(ERR_XML_MALFORMED_XML, at);
        }
    }
}

vpwString vpwXMLReader::ReadName()
{
    SkipWhiteSpace();
    const char* start = mCursor;
    if (!vpwXMLName::IsStart(*start))
        vpwXMLFault::Rest(ERR_XML_ID_EXPECTED, start);
    const char* end = start + 1;
    // NUL is not a name character, so the loop ends at the end of the text at the latest.
    while (vpwXMLName::IsPart(*end))
        ++end;
    mCursor = end;
    return end - start <= SHARED_TEXT_MOST ? Shared(start, end)
                                           : vpwString(start, static_cast<int32_t>(end - start));
}

vpwString vpwXMLReader::ReadQuotedValue()
{
    SkipWhiteSpace();
    // Either quote works after "=", where ReadAttribute calls this directly. NextToken reports
    // only the double quote as the start of a string.
    char quote = *mCursor;
    if (quote != '"' && quote != '\'')
        vpwXMLFault::Rest(ERR_XML_STRING_EXPECTED, mCursor);
    const char* begin = mCursor + 1;
    // The value runs to the next quote of the same kind, so it may hold the other quote, "<" or
    // line breaks.
    const char* end = std::strchr(begin, quote);
    if (end == nullptr)
        vpwXMLFault::Named(ERR_XML_PREMATURE_EOF);
    mCursor = end + 1;
    return Value(begin, end);
}

vpwString vpwXMLReader::ReadAttribute(vpwString& theName)
{
    theName = ReadName();
    const char* afterName = SkipSpaces(mCursor);
    // A name without "=" gives an empty value and leaves the cursor right behind the name. This
    // also lets bare words inside a DOCTYPE pass.
    if (*afterName != '=')
        return vpwString();
    mCursor = afterName + 1;
    return ReadQuotedValue();
}

// [SECTION] Document

void vpwXMLReader::ReadDocument()
{
    if (mText == nullptr)
        vpwXMLFault::Near(ERR_XML_NO_XML_DOCUMENT, "");
    // The declaration must be the very first characters; even white space before it is refused.
    vpwString start(mText, 5);
    if (!start.SameAs("<?xml"))
        vpwXMLFault::Near(ERR_XML_NO_XML_DOCUMENT, mText);
    mCursor = mText + 5;
    // Prolog values are plain ASCII in practice; until the prolog names an
    // encoding they are read as UTF-8, the default.
    mDocument.Encoding = vpwXMLDocument::ENCODING_UTF8;
    ReadProlog();

    vpwString encoding("UTF-8");
    // A prolog without an encoding gets the attribute added with "UTF-8", so the document is then
    // read as UTF-8. This must come before the root is read, because Value decodes by
    // mDocument.Encoding.
    mDocument.GetAttribute("encoding", encoding);
    if (encoding.SameAs("ISO-8859-1"))
        mDocument.Encoding = vpwXMLDocument::ENCODING_ISO_8859_1;
    else if (encoding.SameAs("UTF-8"))
        mDocument.Encoding = vpwXMLDocument::ENCODING_UTF8;
    else
        vpwXMLFault::Near(ERR_XML_UNSUPPORTED_ENCODING, mCursor);

    // The ">" that closes a DOCTYPE arrives as an ordinary TOKEN_TAG_END; this flag tells it from
    // a stray one. Names and strings are read and dropped while it is set, and are faults
    // otherwise.
    bool insideDoctype = false;
    for (bool rootRead = false; !rootRead;)
    {
        // Taken before NextToken moves the cursor, so that a fault message quotes the text from
        // where the token search began.
        const char* at = SkipSpaces(mCursor);
        switch (NextToken(TAG_MODE))
        {
        case TOKEN_DOCTYPE:
            insideDoctype = true;
            break;
        case TOKEN_TAG_END:
            if (!insideDoctype)
                vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
            insideDoctype = false;
            break;
        case TOKEN_NAME:
        {
            if (!insideDoctype)
                vpwXMLFault::Near(ERR_XML_MISPLACED_ATTRIBUTE, at);
            vpwString ignoredName;
            ReadAttribute(ignoredName);
            break;
        }
        case TOKEN_STRING_START:
            if (!insideDoctype)
                vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
            ReadQuotedValue();
            break;
        case TOKEN_ELEMENT_START:
            if (insideDoctype)
                vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
            // The root already exists as a member of the document, so only its name is set here.
            // Its depth counts as 1.
            mDocument.Root()->Name = ReadName();
            ReadElement(mDocument.Root(), 1);
            rootRead = true;
            break;
        case TOKEN_END:
            vpwXMLFault::Named(ERR_XML_PREMATURE_EOF);
        default:
            vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
        }
    }

    // Only white space, comments and bracket sections may follow the root. A character that starts
    // no token makes NextToken throw its own error before this comparison.
    const char* at = SkipSpaces(mCursor);
    if (NextToken(TAG_MODE) != TOKEN_END)
        vpwXMLFault::Near(ERR_XML_EOF_EXPECTED, at);
}

void vpwXMLReader::ReadProlog()
{
    for (;;)
    {
        const char* at = SkipSpaces(mCursor);
        switch (NextToken(TAG_MODE))
        {
        case TOKEN_NAME:
        {
            vpwString name;
            vpwString value = ReadAttribute(name);
            // Append keeps a repeated name as a second attribute; nothing is looked up here.
            mDocument.Prolog.Append(name.Text(), value);
            break;
        }
        case TOKEN_PROLOG_END:
            return;
        case TOKEN_ELEMENT_START:
            vpwXMLFault::Near(ERR_XML_ENTITY_IN_PROLOG, at);
        case TOKEN_END:
            vpwXMLFault::Named(ERR_XML_PREMATURE_EOF);
        default:
            vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
        }
    }
}

// [SECTION] Elements

void vpwXMLReader::ReadElement(vpwXMLEntity* theElement, int32_t theDepth)
{
    // Depth 1000 is still read and 1001 is refused, before the recursion can go any deeper.
    if (theDepth > vpwXMLDocument::MAX_DEPTH)
        vpwXMLFault::Near(ERR_XML_MALFORMED_XML, mCursor);
    for (;;)
    {
        const char* at = SkipSpaces(mCursor);
        switch (NextToken(TAG_MODE))
        {
        case TOKEN_NAME:
        {
            vpwString name;
            vpwString value = ReadAttribute(name);
            theElement->Attributes.Append(name.Text(), value);
            break;
        }
        case TOKEN_EMPTY_TAG_END:
            return;
        case TOKEN_TAG_END:
            // ReadContent consumes the matching end tag as well, so the element is complete when
            // it returns.
            ReadContent(theElement, theDepth);
            return;
        case TOKEN_ELEMENT_START:
            vpwXMLFault::Near(ERR_XML_MISPLACED_ENTITY, at);
        case TOKEN_END:
            vpwXMLFault::Named(ERR_XML_PREMATURE_EOF);
        default:
            vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
        }
    }
}

void vpwXMLReader::ReadContent(vpwXMLEntity* theElement, int32_t theDepth)
{
    for (;;)
    {
        const char* at = SkipSpaces(mCursor);
        switch (NextToken(CONTENT_MODE))
        {
        case TOKEN_ELEMENT_START:
        {
            // The child joins the tree before its name and content are read. If a fault throws in
            // between, the tree already owns it, so it is not lost and the document keeps what was
            // read so far.
            vpwXMLEntity* child = theElement->AddChild(nullptr);
            child->Name = ReadName();
            ReadElement(child, theDepth + 1);
            break;
        }
        case TOKEN_TEXT:
            ReadText(theElement);
            break;
        case TOKEN_END_TAG_START:
        {
            // Kept because ReadName moves the cursor past the name before a mismatch can be
            // reported.
            const char* nameAt = SkipSpaces(mCursor);
            if (!ReadName().SameAs(theElement->Name))
                vpwXMLFault::Near(ERR_XML_ENTITY_END_MISMATCH, nameAt);
            const char* closeAt = SkipSpaces(mCursor);
            // Only ">" may follow the name, so an end tag with attributes is refused.
            if (NextToken(TAG_MODE) != TOKEN_TAG_END)
                vpwXMLFault::Near(ERR_XML_MALFORMED_XML, closeAt);
            return;
        }
        case TOKEN_END:
            vpwXMLFault::Named(ERR_XML_PREMATURE_EOF);
        default:
            vpwXMLFault::Near(ERR_XML_MALFORMED_XML, at);
        }
    }
}

void vpwXMLReader::ReadText(vpwXMLEntity* theElement)
{
    // NextToken has already skipped leading white space, while white space before the next "<" is
    // kept: "  a b  " gives "a b  ". A comment inside a text splits it into two nodes, since the
    // text stops at any "<".
    const char* begin = mCursor;
    const char* end = std::strchr(begin, '<');
    // Without a further "<" the text runs to the NUL, and the next token in ReadContent then
    // reports the premature end.
    if (end == nullptr)
        end = begin + std::strlen(begin);
    mCursor = end;
    vpwString text = Value(begin, end);
    // The test sees the decoded text, so one whose references decode to nothing but white space
    // adds no node either.
    if (!IsBlankText(text))
        theElement->AddText(text);
}
