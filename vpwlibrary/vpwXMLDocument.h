// vpwXMLDocument: one XML data file in memory: the prolog's attributes and the
// root element. Parse() reads the program's XML dialect (throwing vpwError at
// the first fault); Write() prints the fixed, indented ASCII form.
//
//     vpwFile file; vpwBuffer buffer; vpwXMLDocument document;
//     VPW_CHECK(file.Load(&buffer, name));
//     document.Parse(buffer.Data());
#pragma once

#include "vpwList.h"
#include "vpwString.h"
#include "vpwXMLAttributeList.h"
#include "vpwXMLEntity.h"

#include <cstdint>

class vpwFile;

class vpwXMLDocument : public vpwList
{
public:
    static constexpr int32_t ENCODING_UTF8 = 0;
    static constexpr int32_t ENCODING_ISO_8859_1 = 1;
    // Elements nested deeper than this are refused, so that a hostile file
    // cannot exhaust the stack of the reader, the writer or the destructor.
    static constexpr int32_t MAX_DEPTH = 1000;

    vpwXMLDocument();
    ~vpwXMLDocument() override;

    // Clears the document, then reads theText (NUL-terminated). After a failed
    // parse the document holds what was read up to the fault.
    void Parse(const char* theText);
    void Write(vpwFile& Dst) const;
    // Deletes the prolog and the root's attributes and children; the root keeps its name.
    void Clear();

    vpwXMLEntity* Root() { return &mRoot; }
    const vpwXMLEntity* Root() const { return &mRoot; }
    const char* EncodingName() const;
    // The escaped, pure ASCII form of a value.
    vpwString EncodeValueString(const vpwString& theValue) const;
    // min(theCount, 60) spaces.
    const char* CharSpaces(int32_t theCount) const;

    template <class Value> void GetAttribute(const char* theName, Value& theValue)
    {
        Prolog.GetAttribute(theName, theValue);
    }
    template <class Value> void SetAttribute(const char* theName, Value theValue)
    {
        Prolog.SetAttribute(theName, theValue);
    }

    vpwXMLAttributeList Prolog;
    int32_t Encoding = ENCODING_ISO_8859_1;

private:
    vpwXMLEntity mRoot;
};
