// Fuzz target for the XML reader: any input must give a document or a
// vpwError, never a crash, hang or bad memory access; and a document that
// parsed must survive being written and parsed again as the same tree.
#include "XmlRoundTrip.h"
#include "vpwError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
    static const std::string scratch = "/tmp/tomoma-fuzz-xml-" + std::to_string(std::rand()) + ".xml";
    std::string text(reinterpret_cast<const char*>(theData), theSize); // NUL-terminated copy
    vpwXMLDocument document;
    try
    {
        document.Parse(text.c_str());
    }
    catch (const vpwError& error)
    {
        (void)error.Describe();
        return 0;
    }

    std::string written = XmlRoundTrip::WriteToText(document, scratch);
    vpwXMLDocument again;
    try
    {
        again.Parse(written.c_str());
    }
    catch (const vpwError& error)
    {
        std::fprintf(stderr, "written form does not parse: %s\n%s\n", error.Describe().Text(),
                     written.c_str());
        std::abort();
    }
    if (XmlRoundTrip::Canonical(document) != XmlRoundTrip::Canonical(again))
    {
        std::fprintf(stderr, "round trip changed the tree:\n%s\n%s\n",
                     XmlRoundTrip::Canonical(document).c_str(), XmlRoundTrip::Canonical(again).c_str());
        std::abort();
    }
    return 0;
}
