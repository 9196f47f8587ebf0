// Helpers shared by the XML fuzz target and the unit tests: writing a document
// to text, and a canonical form of a parsed tree to compare two trees by.
#pragma once

#include "vpwBuffer.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "vpwXMLDocument.h"

#include <cctype>
#include <string>
#include <vector>

namespace XmlRoundTrip
{
// Writes theDocument through vpwFile into theScratchFile and returns the text.
inline std::string WriteToText(const vpwXMLDocument& theDocument, const std::string& theScratchFile)
{
    vpwFile out;
    VPW_CHECK(out.Create(theScratchFile.c_str()));
    theDocument.Write(out);
    VPW_CHECK(out.Close());
    vpwBuffer buffer;
    vpwFile in;
    VPW_CHECK(in.Load(&buffer, theScratchFile.c_str()));
    return std::string(buffer.Data(), static_cast<size_t>(buffer.Size() - 1));
}

inline bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The tree as text, with what the written form cannot keep taken out: the
// reader skips white space before a text, adjacent texts merge, and where an
// element has several children (written one per line) the indentation of the
// next line joins a text's end; so texts are merged and compared trimmed.
// (That a lone text keeps its trailing white space is a unit test of its own.)
inline void Canonical(const vpwXMLEntity* theElement, std::string& theOut)
{
    theOut += "<" + std::string(theElement->Name.Text());
    for (const vpwXMLAttribute* a = theElement->Attributes.First(); a != nullptr;
         a = theElement->Attributes.Next(a))
        theOut += " " + std::string(a->Name.Text()) + "=[" + a->Value.Text() + "]";
    theOut += ">";

    // Children with adjacent texts merged: an element, or a text when Element is null.
    struct Child
    {
        const vpwXMLEntity* Element;
        std::string Text;
    };
    std::vector<Child> children;
    for (const vpwXMLEntity* child = theElement->FirstChild(); child != nullptr;
         child = theElement->NextChild(child))
    {
        if (child->IsElement())
            children.push_back({child, ""});
        else if (!children.empty() && children.back().Element == nullptr)
            children.back().Text += child->Name.Text();
        else
            children.push_back({nullptr, child->Name.Text()});
    }
    for (const Child& child : children)
    {
        if (child.Element != nullptr)
        {
            Canonical(child.Element, theOut);
            continue;
        }
        const std::string& text = child.Text;
        size_t begin = 0, end = text.size();
        while (begin < end && IsSpace(text[begin]))
            ++begin;
        while (end > begin && IsSpace(text[end - 1]))
            --end;
        if (end > begin)
            theOut += "{" + text.substr(begin, end - begin) + "}";
    }
    theOut += "</>";
}

inline std::string Canonical(const vpwXMLDocument& theDocument)
{
    std::string out = theDocument.EncodingName();
    Canonical(theDocument.Root(), out);
    return out;
}
} // namespace XmlRoundTrip
