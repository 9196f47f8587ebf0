// vpwXMLReader: the tokenizer and parser behind vpwXMLDocument::Parse. It
// reads one NUL-terminated text into a cleared document and throws vpwError
// at the first fault.
#pragma once

#include "vpwString.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

class vpwXMLDocument;
class vpwXMLEntity;
class vpwXMLAttributeList;

class vpwXMLReader
{
public:
    vpwXMLReader(vpwXMLDocument& theDocument, const char* theText);

    void ReadDocument();

private:
    enum Token
    {
        TOKEN_END,
        TOKEN_STRING_START,
        TOKEN_EMPTY_TAG_END,
        TOKEN_DOCTYPE,
        TOKEN_END_TAG_START,
        TOKEN_ELEMENT_START,
        TOKEN_TAG_END,
        TOKEN_PROLOG_END,
        TOKEN_TEXT,
        TOKEN_NAME,
    };
    enum Mode
    {
        TAG_MODE,
        CONTENT_MODE,
    };

    Token NextToken(Mode theMode);
    void SkipWhiteSpace();
    vpwString ReadName();
    // name [= "value"]; returns the decoded value (empty without "=").
    vpwString ReadAttribute(vpwString& theName);
    vpwString ReadQuotedValue();
    void ReadProlog();
    void ReadElement(vpwXMLEntity* theElement, int32_t theDepth);
    void ReadContent(vpwXMLEntity* theElement, int32_t theDepth);
    void ReadText(vpwXMLEntity* theElement);

    // Decodes a raw value; short plain values come from the shared-text cache.
    vpwString Value(const char* theBegin, const char* theEnd);
    // One shared copy of each short text: names and small values repeat all
    // over a data file, and sharing them saves most of the allocations.
    vpwString Shared(const char* theBegin, const char* theEnd);

    vpwXMLDocument& mDocument;
    std::unordered_map<std::string_view, vpwString> mSharedTexts; // keys view the values' own text
    const char* mText;
    const char* mCursor;
};
