/*
 * Builds, searches and writes the element tree. The children form a ring closed by the list head,
 * so walks over them go through Member, which turns the head into null. Owner links lead upward to
 * the document, which supplies indentation and escaping while writing, so an element must be
 * attached before it is written. The free functions at the end step down a path of child names and
 * read the text found there.
 */
#include "vpwXMLEntity.h"

#include "vpwError.h"
#include "vpwFile.h"
#include "vpwText.h"
#include "vpwXMLDocument.h"
#include "vpwXMLName.h"

#include <cctype>
#include <cstring>

vpwXMLEntity::vpwXMLEntity()
{
    Attributes.Owner = this;
}

vpwXMLEntity::~vpwXMLEntity()
{
    Clear();
}

void vpwXMLEntity::Clear()
{
    Attributes.Clear();
    if (Children != nullptr)
    {
        Children->Clear(); // a list head's destructor only unlinks: delete the members first
        delete Children;
        // AppendChild, FirstChild and Write take null as "no children"; a stale pointer here would
        // be used as a live list.
        Children = nullptr;
    }
}

// [SECTION] Children

vpwXMLEntity* vpwXMLEntity::Member(vpwList* theLink) const
{
    // The link after the last child is the head itself, which is not an entity and must not be
    // cast to one.
    return theLink == Children ? nullptr : static_cast<vpwXMLEntity*>(theLink);
}

void vpwXMLEntity::AppendChild(vpwXMLEntity* theChild)
{
    if (Children == nullptr)
    {
        Children = new vpwNamedList();
        // Ties the list to this element, a link in the Owner chain that Document() climbs.
        Children->Owner = this;
    }
    Children->AddTail(theChild);
}

vpwXMLEntity* vpwXMLEntity::AddChild(const char* theName)
{
    vpwXMLEntity* child = new vpwXMLEntity();
    child->Name = theName;
    AppendChild(child);
    return child;
}

vpwXMLEntity* vpwXMLEntity::AddChild(const char* theName, const char* theValue)
{
    vpwXMLEntity* child = AddChild(theName);
    child->AddText(theValue);
    return child;
}

vpwXMLEntity* vpwXMLEntity::AddText(const vpwString& theText)
{
    vpwXMLEntity* text = new vpwXMLEntity();
    text->Kind = KIND_TEXT;
    text->Name = theText;
    AppendChild(text);
    return text;
}

vpwXMLEntity* vpwXMLEntity::ReplaceChild(const char* theName, const char* theValue)
{
    // Deleting null does nothing, so a missing child is simply added. The new child goes to the
    // end rather than to the old position, and further children of that name stay.
    delete FirstChild(theName);
    return AddChild(theName, theValue);
}

vpwXMLEntity* vpwXMLEntity::FindChild(vpwList* theAfter, const char* theName) const
{
    // theAfter is either the list head, whose Next is the first child, or a child to continue
    // after. A null name accepts text nodes too, while a given name accepts elements only.
    for (vpwXMLEntity* child = Member(theAfter->Next); child != nullptr; child = Member(child->Next))
        if (theName == nullptr || (child->IsElement() && child->Name.Equals(theName)))
            return child;
    return nullptr;
}

vpwXMLEntity* vpwXMLEntity::FirstChild(const char* theName) const
{
    return Children != nullptr ? FindChild(Children, theName) : nullptr;
}

vpwXMLEntity* vpwXMLEntity::NextChild(const vpwXMLEntity* Child, const char* theName) const
{
    VPW_ASSERT(Children);
    VPW_ASSERT(Child);
    return FindChild(const_cast<vpwXMLEntity*>(Child), theName);
}

vpwXMLEntity* vpwXMLEntity::FindOrAddPath(const char* thePath)
{
    // Handles one segment per call: for "a/b/c" this call finds or adds "a", and the recursion
    // continues from there with "b/c".
    const char* separator = std::strchr(thePath, '/');
    vpwString segment = separator != nullptr ? vpwString(thePath, static_cast<int32_t>(separator - thePath))
                                             : vpwString(thePath);
    // The check comes before the lookup, so nothing is added under an invalid name. Segments
    // already handled stay, however: "a//b" finds or adds "a" and then throws at the empty
    // segment.
    if (!vpwXMLName::IsValid(segment.Text()))
        throw vpwError(__FILE__, __LINE__, ERR_XML_INVALID_ID_STRING, segment);

    vpwXMLEntity* found = nullptr;
    for (vpwXMLEntity* child = FirstChild(); child != nullptr; child = Member(child->Next))
        if (child->IsElement() && child->Name.SameAs(segment))
        {
            found = child;
            break;
        }
    if (found == nullptr)
        found = AddChild(segment.Text());
    return separator != nullptr ? found->FindOrAddPath(separator + 1) : found;
}

vpwXMLDocument* vpwXMLEntity::Document() const
{
    vpwList* xParent = Owner;
    while (xParent != nullptr)
    {
        if (vpwXMLDocument* document = dynamic_cast<vpwXMLDocument*>(xParent))
            return document;
        xParent = xParent->Owner;
    }
    VPW_ASSERT(xParent);
    return nullptr;
}

// [SECTION] Writing

void vpwXMLEntity::Write(vpwFile& Dst, int32_t Indent) const
{
    // The check texts name the calls as written here; keep the calls unformatted.
    // clang-format off
    const vpwXMLDocument* xDoc = Document();
    VPW_CHECK(Dst.printf("%s<%s",xDoc->CharSpaces(Indent),(char *)Name));
    for (const vpwXMLAttribute* attribute = Attributes.First(); attribute != nullptr;
         attribute = Attributes.Next(attribute))
    {
        // This Name hides the element's own until the loop ends; the closing tag below uses the
        // element's again.
        const vpwString& Name = attribute->Name;
        const vpwString& Value = attribute->Value;
        // The encoded temporary lives until the whole printf expression is done, so the pointer
        // taken from it stays valid for the call.
        VPW_CHECK(Dst.printf(" %s=\"%s\"",(char *)Name,(char *)xDoc->EncodeValueString(Value)));
    }
    // Chooses between three forms: without a child list the tag closes itself, a lone text stays
    // on one line between its tags, and everything else puts the closing tag on an indented line
    // of its own.
    vpwXMLEntity* only = FirstChild();
    if (Children == nullptr)
    {
        VPW_CHECK(Dst.printf(" />\n"));
    }
    else if (only != nullptr && only->IsText() && Member(only->Next) == nullptr)
    {
        VPW_CHECK(Dst.printf(">"));
        WriteText(Dst,xDoc,only->Name);
        VPW_CHECK(Dst.printf("</%s>\n",(char *)Name));
    }
    else
    {
        VPW_CHECK(Dst.printf(">\n"));
        // Texts among several children go out without indentation or a line break of their own,
        // because added characters would become part of the text when read back.
        for (vpwXMLEntity* child = only; child != nullptr; child = Member(child->Next))
            if (child->IsText())
                WriteText(Dst,xDoc,child->Name);
            else
                child->Write(Dst, Indent + 2);
        VPW_CHECK(Dst.printf("%s</%s>\n",xDoc->CharSpaces(Indent),(char *)Name));
    }
    // clang-format on
}

void vpwXMLEntity::WriteText(vpwFile& Dst, const vpwXMLDocument* xDoc, vpwString Name)
{
    // A text that starts with "/", "?" or "[" would read back as markup (or be
    // rejected), and the reader skips white space before a text: such a first
    // character goes out as a character reference.
    char first = *Name.Text();
    // For example, "/tmp" goes out as "&#x2f;" followed by "tmp". The cast is needed because
    // isspace is undefined for negative values, which bytes above 0x7F become where char is
    // signed.
    if (first == '/' || first == '?' || first == '[' ||
        (first != 0 && std::isspace(static_cast<unsigned char>(first))))
    {
        VPW_CHECK(Dst.printf("&#x%02x;", first));
        // Name is a by-value parameter, so dropping its first character leaves the node's text
        // unchanged.
        Name = Name.Mid(1, -1);
    }
    // clang-format off
    VPW_CHECK(Dst.printf("%s",(char *)xDoc->EncodeValueString(Name)));
    // clang-format on
}

// [SECTION] Paths

vpwXMLEntity* FindElement(const vpwXMLEntity* theElement, const char* thePath)
{
    if (theElement == nullptr)
        return nullptr;
    vpwNamedList parts;
    Split(thePath, "/", parts);
    const vpwXMLEntity* element = theElement;
    // Each step takes the first matching child and does not go back: if the first "a" has no "b",
    // the path "a/b" gives null even when a later "a" has one. An empty path still splits into one
    // empty part, so it looks for a child with an empty name instead of staying at theElement.
    for (vpwNamedList* part = parts.FirstMember(); part != nullptr && element != nullptr;
         part = parts.NextMember(part))
        element = element->FirstChild(part->Name.Equals("@") ? nullptr : part->Name.Text());
    parts.Clear(); // a list head does not delete its members by itself
    return const_cast<vpwXMLEntity*>(element);
}

vpwString ElementValue(const vpwXMLEntity* theElement, const char* thePath)
{
    // Only a null path means the element itself; an empty one goes through FindElement and takes a
    // step.
    const vpwXMLEntity* element = thePath != nullptr ? FindElement(theElement, thePath) : theElement;
    const vpwXMLEntity* first = element != nullptr ? element->FirstChild() : nullptr;
    return first != nullptr ? first->Name : vpwString();
}
