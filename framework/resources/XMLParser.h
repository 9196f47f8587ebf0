// XMLParser: the small streaming XML reader of the resource manifest (the
// game's data documents use vpwXMLDocument instead). It hands out start tags
// with their attributes (double-quoted values), end tags and text; an empty
// element <a/> comes as a start followed by its end. Comments, processing
// instructions and declarations are skipped; "&lt;", "&amp;", "&gt;",
// "&quot;", "&apos;" and "&nbsp;" are decoded. Lines are counted for errors.
//
//     XMLParser aParser;
//     if (!aParser.OpenFile("properties\\resources.xml")) ...
//     XMLElement anElement;
//     while (aParser.NextElement(anElement)) ...
//     if (aParser.HasFailed()) report(aParser.GetErrorText(), aParser.GetCurrentLineNum());
//
// After the first error NextElement keeps returning false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Rada
{

struct XMLElement
{
    enum Type
    {
        TYPE_NONE,
        TYPE_START,
        TYPE_END,
        TYPE_TEXT
    };
    Type mType = TYPE_NONE;
    std::string mValue; // the tag name, or the text
    std::vector<std::pair<std::string, std::string>> mAttributes;

    // The attribute's value, or nullptr when the element does not have it.
    const std::string* FindAttribute(const std::string& theName) const;
};

class XMLParser
{
public:
    bool OpenFile(const std::string& theFileName);
    void SetString(std::string_view theText);
    // Names the text given to SetString in error texts.
    void SetFileName(const std::string& theFileName) { mFileName = theFileName; }

    // The next element; false at the end of the document or on an error.
    bool NextElement(XMLElement& theElement);

    bool HasFailed() const { return mFailed; }
    const std::string& GetErrorText() const { return mErrorText; }
    int32_t GetCurrentLineNum() const { return mLine; }
    const std::string& GetFileName() const { return mFileName; }

private:
    bool Fail(const std::string& theMessage);
    bool AtEnd() const { return mPos >= mText.size(); }
    char Next();
    bool SkipPast(std::string_view theEnd);
    // Skips blanks, then takes theChar; anything else is the matching error.
    bool Expect(char theChar);
    bool ReadName(std::string& theName);
    bool ReadTag(XMLElement& theElement);
    static std::string Decode(std::string_view theText);

    std::string mText;
    size_t mPos = 0;
    int32_t mLine = 1;
    std::string mFileName;
    std::vector<std::string> mOpenElements;
    bool mPendingEnd = false;
    bool mFailed = false;
    std::string mErrorText;
};

} // namespace Rada
