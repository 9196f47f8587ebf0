// Crash report: the exact bytes of the form post, the host check that keeps
// the settings from changing the request, and the fault line.
#include "app/CrashReport.h"

#include <gtest/gtest.h>

namespace
{

using Rada::CrashReport;

// Runs BuildBody twice on one form, first without and then with a demo, so the second result shows
// that the demo part is added after the five text parts and changes none of them.
TEST(CrashReport, BodyHasEveryPartInOrder)
{
    CrashReport::Form form;
    form.Product = "Tomoma deluxe";
    form.Version = "v0.9";
    form.UserText = "clicked";
    form.ErrorTitle = "Fatal Error!";
    form.ErrorText = "Exception: SIGSEGV";
    // The delimiter is the boundary named in the request header with two more dashes in front, as
    // multipart bodies require; changing one without the other makes the body unreadable.
    const std::string b = "-----------------------------7d3e1f30eec";
    std::string expected =
        b + "\r\nContent-Disposition: form-data; name=\"prod\"\r\n\r\nTomoma deluxe\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"version\"\r\n\r\nv0.9\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"usertext\"\r\n\r\nclicked\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"errortitle\"\r\n\r\nFatal Error!\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"errortext\"\r\n\r\nException: SIGSEGV\r\n";
    // The closing delimiter is kept out of expected, because the demo part has to go in before it.
    EXPECT_EQ(CrashReport::BuildBody(form), expected + b + "--\r\n");

    form.HasDemo = true;
    // The explicit length of 16 keeps the zero byte and the 0xff behind it; without it the string
    // would end after 14 bytes.
    form.DemoBytes = std::string("tomoma-demo 1\n\0\xff", 16);
    std::string withDemo =
        expected + b +
        "\r\nContent-Disposition: form-data; name=\"demofile\"; filename=\"veruvi.dmo\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        form.DemoBytes + "\r\n" + b + "--\r\n";
    EXPECT_EQ(CrashReport::BuildBody(form), withDemo);
}

TEST(CrashReport, RequestHeadersCarryHostAndLength)
{
    std::string body = "0123456789";
    EXPECT_EQ(CrashReport::BuildRequest("reports.example.org", body),
              "POST /vavuze_error.php HTTP/1.1\r\n"
              "Content-Type: multipart/form-data; boundary=---------------------------7d3e1f30eec\r\n"
              "User-Agent: Mozilla/4.0 (compatible; veruvi)\r\n"
              "Host: reports.example.org\r\n"
              "Content-Length: 10\r\n"
              "Connection: close\r\n\r\n0123456789");
}

TEST(CrashReport, OnlyPlainHostNamesAreAccepted)
{
    // Ports run from 1 to 65535, so 0 and 65536 fail on either side. A line break in the host
    // would start a header of its own.
    struct Case
    {
        const char* Host;
        bool Valid;
    } cases[] = {
        {"reports.example.org", true},
        {"10.0.0.2:8080", true},
        {"a-b.c", true},
        {"", false},
        {"host\r\nX-Evil: 1", false},
        {"host name", false},
        {"host:", false},
        {":80", false},
        {"host:0", false},
        {"host:65536", false},
        {"host/path", false},
        {"host:80:81", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrashReport::IsValidHost(c.Host), c.Valid) << c.Host;
}

TEST(CrashReport, FaultLineNamesTheSignal)
{
    char line[160];
    // The code is in hex (11 is b) and the address is padded to eight digits, while the thread is
    // not padded.
    EXPECT_STREQ(CrashReport::FaultLine(line, sizeof line, "SIGSEGV", 11, 0x1234, 0xBEEF),
                 "Exception: SIGSEGV (code 0xb) at address 00001234 in thread BEEF\r\n");
    EXPECT_STREQ(CrashReport::FaultLine(line, sizeof line, nullptr, 99, 0x7FFF12345678ull, 1),
                 "Unknown exception: (code 0x63) at address 7FFF12345678 in thread 1\r\n");
    char small[12];
    // Twelve bytes hold the 11 characters of "Exception: " and the terminator, so a long line is
    // cut, not overrun.
    EXPECT_STREQ(CrashReport::FaultLine(small, sizeof small, "SIGSEGV", 11, 0, 0), "Exception: ");
}

} // namespace
