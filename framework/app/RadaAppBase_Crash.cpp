// RadaAppBase, crash report: after a crash the next start shows the report
// and, when a report host is set, offers to send it with the demo of the run.
#include "app/RadaAppBase.h"

#include "app/CrashReport.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Rada
{

namespace
{

// A file that can't be opened gives an empty string, not an error. Binary mode leaves the bytes
// untranslated, which the demo data depends on.
std::string ReadWholeFile(const std::string& theFileName)
{
    std::ifstream file(theFileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Shows the report first and sends it after the user agrees; when the report can't be sent or the
// user declines, the method ends before a form is built.
void RadaAppBase::RunCrashReporter(const std::string& theReportFile, const std::string& theDemoFile)
{
    std::string report = ReadWholeFile(theReportFile);
    bool canSend = !mReportHost.IsEmpty() && CrashReport::IsValidHost(mReportHost.Text());
    std::vector<const char*> buttons;
    if (canSend)
        buttons.push_back("Send Report");
    buttons.push_back("Close Now");
    vpwString text = TranslateText("The program has crashed. Details:") + "\r\n" + report.c_str();
    int32_t chosen = mPlatform->ShowMessageBox(text.Text(), "Fatal Error!", MessageIcon::Error, buttons,
                                               static_cast<int32_t>(buttons.size()) - 1);
    // The answer is an index into buttons. Index 0 means "Send Report" when canSend is true but
    // "Close Now" otherwise, so both tests are needed.
    if (!canSend || chosen != 0)
        return;
    mPlatform->ShowMessageBox(
        TranslateText("Please help out by providing as much information as you can about this crash.").Text(),
        "Send Report", MessageIcon::Information, {"OK"}, 0);
    CrashReport::Form form;
    form.Product = mProductName;
    form.Version = mProductVersion;
    form.ErrorTitle = "Fatal Error!";
    form.ErrorText = report;
    if (!theDemoFile.empty())
    {
        form.HasDemo = true;
        form.DemoBytes = ReadWholeFile(theDemoFile);
    }
    std::fprintf(stderr, "Submitting Report: Please Wait\n");
    std::string reply;
    std::string request = CrashReport::BuildRequest(mReportHost.Text(), CrashReport::BuildBody(form));
    if (!Desktop::PostToHost(mReportHost.Text(), request, 10000, reply))
        mPlatform->ShowMessageBox(TranslateText("Connection Failed").Text(), "Send Report",
                                  MessageIcon::Error, {"OK"}, 0);
}

} // namespace Rada
