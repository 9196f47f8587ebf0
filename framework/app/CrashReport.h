// CrashReport: the texts of a crash report. The fault line and the report
// file are written by the platform's fatal-signal handler; the form post that
// "Send Report" sends is built here, so that its exact bytes can be tested.
//
// Rules: the post goes only to a host named in the settings ("ReportHost");
// there is none by default, and then "Send Report" is not offered.
#pragma once

#include "vpwString.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Rada
{

class CrashReport
{
public:
    static constexpr const char* BOUNDARY = "---------------------------7d3e1f30eec";
    static constexpr const char* PATH = "/vavuze_error.php";
    static constexpr const char* DEMO_FILE_NAME = "veruvi.dmo";

    struct Form
    {
        vpwString Product;
        vpwString Version;
        vpwString UserText;
        vpwString ErrorTitle;
        std::string ErrorText;
        bool HasDemo = false;
        std::string DemoBytes;
    };

    // The multipart form-data body: prod, version, usertext, errortitle,
    // errortext and, when a demo was recorded, demofile.
    static std::string BuildBody(const Form& theForm);
    // The whole HTTP request (headers and body) for theHost.
    static std::string BuildRequest(const char* theHost, const std::string& theBody);
    // Whether a host name from the settings may be used: letters, digits,
    // "-", "." and one optional ":port"; nothing that could change the
    // request's headers.
    static bool IsValidHost(const char* theHost);
    // The fault line: "Exception: SIGSEGV (code 0xb) at address 00000000 in thread 1F2A\r\n",
    // or "Unknown exception: (code 0x...) ..." when the signal has no name.
    // Writes into theBuffer (cut to theSize) without allocating, so that a
    // signal handler may call it; returns theBuffer.
    static const char* FaultLine(char* theBuffer, size_t theSize, const char* theSignalName, int32_t theCode,
                                 uint64_t theAddress, uint64_t theThread);
};

} // namespace Rada
