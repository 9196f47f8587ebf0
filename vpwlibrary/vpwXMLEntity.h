// vpwXMLEntity: an element (Kind 0) or a text node (Kind 1) of a document. An
// element's Name is its tag; a text node keeps its text in Name and has no
// attributes or children. An element owns its attributes and children; the
// children list is created with the first child. Named child lookups see
// elements only and compare names case-sensitively; paths compare them
// case-insensitively.
#pragma once

#include "vpwNamedList.h"
#include "vpwXMLAttributeList.h"

#include <cstdint>

class vpwFile;
class vpwXMLDocument;

class vpwXMLEntity : public vpwNamedList
{
public:
    static constexpr int32_t KIND_ELEMENT = 0;
    static constexpr int32_t KIND_TEXT = 1;

    vpwXMLEntity();
    ~vpwXMLEntity() override;

    // Appends a new element (unnamed for a null name).
    vpwXMLEntity* AddChild(const char* theName);
    // Appends a new element holding one text child with theValue.
    vpwXMLEntity* AddChild(const char* theName, const char* theValue);
    // Appends a text node.
    vpwXMLEntity* AddText(const vpwString& theText);
    // Deletes the first child named theName, then appends it anew with theValue.
    vpwXMLEntity* ReplaceChild(const char* theName, const char* theValue);
    // First child of that name, or of any kind for a null name.
    vpwXMLEntity* FirstChild(const char* theName = nullptr) const;
    vpwXMLEntity* NextChild(const vpwXMLEntity* Child, const char* theName = nullptr) const;
    // Follows "a/b/c" from here, adding the elements that are missing.
    vpwXMLEntity* FindOrAddPath(const char* thePath);

    void GetAttribute(const char* theName, vpwString& theValue)
    {
        Attributes.GetAttribute(theName, theValue);
    }
    void GetAttribute(const char* theName, uint32_t& theValue) { Attributes.GetAttribute(theName, theValue); }
    void GetAttribute(const char* theName, int32_t& theValue) { Attributes.GetAttribute(theName, theValue); }
    void GetAttribute(const char* theName, double& theValue) { Attributes.GetAttribute(theName, theValue); }
    void GetAttribute(const char* theName, bool& theValue) { Attributes.GetAttribute(theName, theValue); }
    template <class Value> void SetAttribute(const char* theName, Value theValue)
    {
        Attributes.SetAttribute(theName, theValue);
    }

    bool IsText() const { return Kind == KIND_TEXT; }
    bool IsElement() const { return Kind == KIND_ELEMENT; }
    int32_t ChildCount() const { return Children != nullptr ? Children->Count() : 0; }
    void Clear();
    // The document this element belongs to (assertion "xParent" when detached).
    vpwXMLDocument* Document() const;

    // Writes this element and its subtree in the fixed indented form.
    void Write(vpwFile& Dst, int32_t Indent) const;

    vpwXMLAttributeList Attributes;
    vpwNamedList* Children = nullptr;
    int32_t Kind = KIND_ELEMENT;

private:
    vpwXMLEntity* Member(vpwList* theLink) const;
    vpwXMLEntity* FindChild(vpwList* theAfter, const char* theName) const;
    void AppendChild(vpwXMLEntity* theChild);
    static void WriteText(vpwFile& Dst, const vpwXMLDocument* xDoc, vpwString Name);
};

// Steps from theElement through the first child of each "/"-separated part of
// thePath ("@" steps to the first child of any name); null when a step fails.
vpwXMLEntity* FindElement(const vpwXMLEntity* theElement, const char* thePath);
// The text of the first child of the element FindElement reaches (of the
// element itself for a null path); empty when there is none.
vpwString ElementValue(const vpwXMLEntity* theElement, const char* thePath);
