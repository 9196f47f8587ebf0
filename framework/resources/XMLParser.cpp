/*
 * Turns a text held in memory into a sequence of elements, one for each NextElement call, with a
 * cursor that only moves forward while parsing. OpenFile or SetString loads the text and resets
 * the state; NextElement then skips comments and declarations, returns text itself and hands tags
 * to ReadTag. The stack of open element names links the calls: start tags push, end tags must
 * match the top, and names left over at the end of the text are an error. A failure lasts until
 * the next SetString.
 */
#include "resources/XMLParser.h"

#include "vpwBuffer.h"
#include "vpwErrorCodes.h"
#include "vpwFile.h"

namespace Rada
{

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c, bool theFirst)
{
    // Where char is signed, bytes from 0x80 up are negative and would fail the test below; the
    // cast lets every byte of a multi-byte UTF-8 character count as a name character.
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80)
        return true;
    return !theFirst && ((u >= '0' && u <= '9') || u == '-' || u == '.');
}

} // namespace

// With duplicate attributes the first one in the tag wins. The pointer refers into mAttributes, so
// it dies when the element is passed to NextElement again.
const std::string* XMLElement::FindAttribute(const std::string& theName) const
{
    for (const auto& [aName, aValue] : mAttributes)
        if (aName == theName)
            return &aValue;
    return nullptr;
}

bool XMLParser::OpenFile(const std::string& theFileName)
{
    vpwFile aFile;
    vpwBuffer aBuffer;
    if (aFile.Load(&aBuffer, theFileName.c_str()) != ERR_OK)
        return false;
    SetString(std::string_view(aBuffer.Data(), size_t(aBuffer.Size() - 1)));
    // SetString clears mFileName, so the name can only be stored after it.
    mFileName = theFileName;
    return true;
}

void XMLParser::SetString(std::string_view theText)
{
    mText.assign(theText.data(), theText.size());
    mPos = 0;
    mLine = 1;
    mFileName.clear();
    mOpenElements.clear();
    mPendingEnd = false;
    mFailed = false;
    mErrorText.clear();
}

// Keeps the first message only, and returns false so that a caller can report the error and leave
// in one return statement.
bool XMLParser::Fail(const std::string& theMessage)
{
    if (!mFailed)
    {
        mFailed = true;
        mErrorText = theMessage;
    }
    return false;
}

// Parsing moves mPos only through here, which keeps mLine in step with the cursor. The caller must
// have checked AtEnd first.
char XMLParser::Next()
{
    const char c = mText[mPos++];
    if (c == '\n')
        mLine++;
    return c;
}

bool XMLParser::SkipPast(std::string_view theEnd)
{
    while (!AtEnd())
    {
        if (mText.compare(mPos, theEnd.size(), theEnd) == 0)
        {
            for (size_t i = 0; i < theEnd.size(); i++)
                Next();
            return true;
        }
        Next();
    }
    return Fail("Unexpected End of File");
}

bool XMLParser::ReadName(std::string& theName)
{
    theName.clear();
    if (AtEnd())
        return Fail("Unexpected End of File");
    if (!IsNameChar(mText[mPos], true))
        return Fail(mText[mPos] == '<' ? "Unexpected '<'" : "Illegal Character");
    // The first character has passed the stricter test, so the looser one accepts it too and the
    // name is never empty.
    while (!AtEnd() && IsNameChar(mText[mPos], false))
        theName += Next();
    return true;
}

std::string XMLParser::Decode(std::string_view theText)
{
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&amp;", '&'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", '\xA0'}};
    std::string aResult;
    // One pass without rescanning: "&amp;lt;" gives "&lt;", because i moves past the whole entity
    // and the decoded '&' is not looked at again. An '&' that starts no known entity is copied as
    // it stands.
    for (size_t i = 0; i < theText.size();)
    {
        bool aDecoded = false;
        if (theText[i] == '&')
            for (const auto& [anEntity, aChar] : kEntities)
                if (theText.substr(i, anEntity.size()) == anEntity)
                {
                    aResult += aChar;
                    i += anEntity.size();
                    aDecoded = true;
                    break;
                }
        if (!aDecoded)
            aResult += theText[i++];
    }
    return aResult;
}

bool XMLParser::ReadTag(XMLElement& theElement)
{
    // mPos is just after "<".
    if (AtEnd())
        return Fail("Unexpected End of File");
    if (mText[mPos] == '/')
    {
        Next();
        std::string aName;
        if (!ReadName(aName) || !Expect('>'))
            return false;
        if (mOpenElements.empty())
            return Fail("Unexpected End");
        if (mOpenElements.back() != aName)
            return Fail("End '" + aName + "' Doesn't Match Start '" + mOpenElements.back() + "'");
        mOpenElements.pop_back();
        theElement.mType = XMLElement::TYPE_END;
        theElement.mValue = aName;
        return true;
    }

    if (!ReadName(theElement.mValue))
        return false;
    theElement.mType = XMLElement::TYPE_START;
    for (;;)
    {
        while (!AtEnd() && IsBlank(mText[mPos]))
            Next();
        if (AtEnd())
            return Fail("Unexpected End of File");
        const char c = mText[mPos];
        if (c == '>' || c == '/')
        {
            Next();
            if (c == '/')
            {
                if (AtEnd())
                    return Fail("Unexpected End of File");
                if (mText[mPos] != '>')
                    return Fail(mText[mPos] == '<' ? "Unexpected '<'" : "Illegal Character");
                Next();
                // For "<a/>" the name is pushed below just as for "<a>"; this flag makes the next
                // NextElement call pop it and report the end without reading more text.
                mPendingEnd = true;
            }
            mOpenElements.push_back(theElement.mValue);
            return true;
        }
        std::string aName;
        if (!ReadName(aName) || !Expect('='))
            return false;
        while (!AtEnd() && IsBlank(mText[mPos]))
            Next();
        if (AtEnd())
            return Fail("Unexpected End of File");
        if (mText[mPos] != '"')
            return Fail(mText[mPos] == '<' ? "Unexpected '<'" : "Illegal Character");
        Next();
        const size_t aStart = mPos;
        while (!AtEnd() && mText[mPos] != '"')
        {
            if (mText[mPos] == '<')
                return Fail("Unexpected '<'");
            Next();
        }
        if (AtEnd())
            return Fail("Unexpected End of File");
        // Decoding waits until the closing quote is found, so a "&quot;" inside the value does not
        // end it.
        theElement.mAttributes.emplace_back(aName,
                                            Decode(std::string_view(mText).substr(aStart, mPos - aStart)));
        Next();
    }
}

bool XMLParser::NextElement(XMLElement& theElement)
{
    theElement = XMLElement();
    if (mFailed)
        return false;
    if (mPendingEnd)
    {
        mPendingEnd = false;
        theElement.mType = XMLElement::TYPE_END;
        theElement.mValue = mOpenElements.back();
        mOpenElements.pop_back();
        return true;
    }
    for (;;)
    {
        // Text up to the next tag; blanks alone are not reported.
        const size_t aStart = mPos;
        while (!AtEnd() && mText[mPos] != '<')
        {
            if (mText[mPos] == '>')
                return Fail("Unexpected '>'");
            Next();
        }
        const std::string_view aText = std::string_view(mText).substr(aStart, mPos - aStart);
        const size_t aFirst = aText.find_first_not_of(" \t\r\n");
        if (aFirst != std::string_view::npos)
        {
            const size_t aLast = aText.find_last_not_of(" \t\r\n");
            theElement.mType = XMLElement::TYPE_TEXT;
            theElement.mValue = Decode(aText.substr(aFirst, aLast - aFirst + 1));
            // The cursor stays on the '<' that ended the text, so the next call finds no text and
            // goes straight to the tag.
            return true;
        }
        // Both ways out return false, but only the one with elements still open sets mFailed; that
        // is how the caller tells a broken document from a finished one.
        if (AtEnd())
        {
            if (!mOpenElements.empty())
                return Fail("Unexpected End of File");
            return false;
        }
        Next(); // "<"
        // Comments are tested before the other "<!" forms because a comment may contain a '>',
        // which would end the plain skip to ">" too early.
        if (mText.compare(mPos, 3, "!--") == 0)
        {
            if (!SkipPast("-->"))
                return false;
            continue;
        }
        if (!AtEnd() && (mText[mPos] == '?' || mText[mPos] == '!'))
        {
            if (!SkipPast(">"))
                return false;
            continue;
        }
        return ReadTag(theElement);
    }
}

bool XMLParser::Expect(char theChar)
{
    while (!AtEnd() && IsBlank(mText[mPos]))
        Next();
    if (AtEnd())
        return Fail("Unexpected End of File");
    if (mText[mPos] != theChar)
        return Fail(mText[mPos] == '<' ? "Unexpected '<'" : "Illegal Character");
    Next();
    return true;
}

} // namespace Rada
