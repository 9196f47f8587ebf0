// CrashHandler: turns a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT) into a crash report. The handler writes crash.txt (the fault line
// and a backtrace with symbols) using only async-signal-safe calls, then
// starts the program afresh in reporter mode (the environment variable
// TOMOMA_CRASH_REPORT names the report), where the application shows
// "Fatal Error!" and may send the report. A second fault inside the handler
// ends the process at once.
//
//     CrashHandler::Install(dataFolder + "/crash.txt", demoFileName);
//     if (CrashHandler::PendingReport(report, demo)) ... show it ...
#pragma once

#include "vpwString.h"

#include <string>

namespace Rada
{

class CrashHandler
{
public:
    static constexpr const char* REPORT_VARIABLE = "TOMOMA_CRASH_REPORT";
    static constexpr const char* DEMO_VARIABLE = "TOMOMA_CRASH_DEMO";

    // Installs the handlers; theDemoFile may be empty (no demo recorded).
    static void Install(const char* theReportFile, const char* theDemoFile);
    // The report and demo file this process was started to show, if any;
    // clears the variables so that programs started later do not see them.
    static bool PendingReport(std::string& theReportFile, std::string& theDemoFile);
    // Raises a fault on purpose ("-crash").
    [[noreturn]] static void CrashNow();
    // The signal's name ("SIGSEGV"), or null for an unknown one.
    static const char* SignalName(int theSignal);
};

} // namespace Rada
