// Helpers for the XML tests: an exact dump of a tree, and parse-or-describe.
#pragma once

#include "vpwError.h"
#include "vpwXMLDocument.h"

#include <string>

// Every name, attribute and text as stored, nothing normalised:
// <name a=[value]>{text}<child></></>
inline std::string Dump(const vpwXMLEntity* theElement)
{
    if (theElement->IsText())
        return "{" + std::string(theElement->Name.Text()) + "}";
    std::string out = "<" + std::string(theElement->Name.Text());
    for (const vpwXMLAttribute* a = theElement->Attributes.First(); a != nullptr;
         a = theElement->Attributes.Next(a))
        out += " " + std::string(a->Name.Text()) + "=[" + a->Value.Text() + "]";
    out += ">";
    for (const vpwXMLEntity* child = theElement->FirstChild(); child != nullptr;
         child = theElement->NextChild(child))
        out += Dump(child);
    return out + "</>";
}
