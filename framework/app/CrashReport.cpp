/*
 * Builds the bytes of a crash report's form post and the one-line description of a fault.
 * BuildBody joins the fields into a multipart body, and BuildRequest puts the HTTP headers in
 * front of it; both use BOUNDARY, which must be the same in the header and between the parts.
 * IsValidHost is the check for the host name, which BuildRequest copies into its Host line
 * unchanged.
 */
#include "app/CrashReport.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Rada
{

namespace
{

void AddPart(std::string& theBody, const char* theName, const std::string& theValue)
{
    // A part is "--" and the boundary, its header, a blank line and the value; the line end after
    // the value belongs to the next delimiter.
    theBody += "--";
    theBody += CrashReport::BOUNDARY;
    theBody += "\r\nContent-Disposition: form-data; name=\"";
    theBody += theName;
    theBody += "\"\r\n\r\n";
    theBody += theValue;
    theBody += "\r\n";
}

} // namespace

std::string CrashReport::BuildBody(const Form& theForm)
{
    std::string body;
    AddPart(body, "prod", theForm.Product.Text());
    AddPart(body, "version", theForm.Version.Text());
    AddPart(body, "usertext", theForm.UserText.Text());
    AddPart(body, "errortitle", theForm.ErrorTitle.Text());
    AddPart(body, "errortext", theForm.ErrorText);
    if (theForm.HasDemo)
    {
        body += "--";
        body += BOUNDARY;
        body += "\r\nContent-Disposition: form-data; name=\"demofile\"; filename=\"";
        body += DEMO_FILE_NAME;
        body += "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        // Appended by the string's length, so zero bytes in the demo are kept.
        body += theForm.DemoBytes;
        body += "\r\n";
    }
    body += "--";
    body += BOUNDARY;
    // The "--" after the boundary marks the end of the whole body.
    body += "--\r\n";
    return body;
}

std::string CrashReport::BuildRequest(const char* theHost, const std::string& theBody)
{
    std::string request = "POST ";
    request += PATH;
    request += " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=";
    request += BOUNDARY;
    request += "\r\nUser-Agent: Mozilla/4.0 (compatible; veruvi)\r\nHost: ";
    request += theHost;
    request += "\r\nContent-Length: ";
    // Counts the body alone, without the headers.
    request += std::to_string(theBody.size());
    request += "\r\nConnection: close\r\n\r\n";
    request += theBody;
    return request;
}

bool CrashReport::IsValidHost(const char* theHost)
{
    if (theHost == nullptr || *theHost == 0 || std::strlen(theHost) > 253)
        return false;
    const char* colon = std::strchr(theHost, ':');
    // Checks the part before the colon, or the whole text when there is none. The cast matters
    // because isalnum is undefined for negative char values.
    for (const char* c = theHost; c != (colon != nullptr ? colon : theHost + std::strlen(theHost)); ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '.')
            return false;
    if (colon == theHost)
        return false;
    if (colon != nullptr)
    {
        const char* port = colon + 1;
        size_t digits = std::strlen(port);
        // Five digits at most, so the number below can't overflow. A second colon fails the digit
        // test, as in "a:80:1".
        if (digits == 0 || digits > 5)
            return false;
        for (const char* c = port; *c != 0; ++c)
            if (!std::isdigit(static_cast<unsigned char>(*c)))
                return false;
        long value = std::strtol(port, nullptr, 10);
        if (value < 1 || value > 65535)
            return false;
    }
    return true;
}

const char* CrashReport::FaultLine(char* theBuffer, size_t theSize, const char* theSignalName,
                                   int32_t theCode, uint64_t theAddress, uint64_t theThread)
{
    // The code is printed as unsigned, so -1 shows as 0xffffffff. The address is padded to eight
    // digits, and a longer one keeps all of its digits.
    if (theSignalName != nullptr && *theSignalName != 0)
        std::snprintf(theBuffer, theSize,
                      "Exception: %s (code 0x%x) at address %08" PRIX64 " in thread %" PRIX64 "\r\n",
                      theSignalName, static_cast<unsigned>(theCode), theAddress, theThread);
    else
        std::snprintf(theBuffer, theSize,
                      "Unknown exception: (code 0x%x) at address %08" PRIX64 " in thread %" PRIX64 "\r\n",
                      static_cast<unsigned>(theCode), theAddress, theThread);
    return theBuffer;
}

} // namespace Rada
