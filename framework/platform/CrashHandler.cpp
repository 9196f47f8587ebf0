/*
 * Prepares crash handling while the process is healthy and spends that preparation when a fatal
 * signal arrives. Install fills static buffers with the report path, the executable path, its
 * arguments and an environment. Handler then writes the report from those buffers and replaces the
 * process with a new run of the same executable. The new run finds the report through
 * PendingReport, which reads the two variables that Install placed in the environment.
 */
#include "platform/CrashHandler.h"

#include "app/CrashReport.h"
#include "platform/Desktop.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace Rada
{

namespace
{

const int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Everything the handler needs, prepared at install time: it must not allocate.
char gReportFile[4096];
char gExecutable[4096];
// Larger than gReportFile so that the variable's name fits in front of a full path: 20 characters
// of "TOMOMA_CRASH_REPORT=" plus 4095 of path and the final zero need 4116 bytes.
char gReportVariable[4200];
char gDemoVariable[4200];
char* gArguments[2];
char* gEnvironment[512];
volatile sig_atomic_t gHandling = 0;

// Loops because write may take only part of the text; an error ends the attempt, and the rest of
// the text is dropped.
void WriteText(int theFile, const char* theText)
{
    size_t length = std::strlen(theText);
    while (length > 0)
    {
        ssize_t n = write(theFile, theText, length);
        if (n <= 0)
            return;
        theText += n;
        length -= static_cast<size_t>(n);
    }
}

void Handler(int theSignal, siginfo_t* theInfo, void*)
{
    // Nonzero when another fatal signal arrives while a report is being written, for instance from
    // a second thread; the process then ends with 128 plus the signal, 139 for SIGSEGV (11).
    if (gHandling != 0)
        _exit(128 + theSignal);
    gHandling = 1;
    for (int fatal : FATAL_SIGNALS)
        signal(fatal, SIG_DFL);

    int file = open(gReportFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file >= 0)
    {
        char line[256];
        // Only faults raised by the processor carry an address; a signal sent by
        // a process (si_code <= 0) does not.
        uint64_t address =
            theInfo != nullptr && theInfo->si_code > 0 ? reinterpret_cast<uintptr_t>(theInfo->si_addr) : 0;
        CrashReport::FaultLine(line, sizeof line, CrashHandler::SignalName(theSignal), theSignal, address,
                               Desktop::ThreadId());
        WriteText(file, line);
        WriteText(file, "\r\nBacktrace:\r\n");
        void* frames[64];
        int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, file);
        close(file);
    }
    // Show the report from a fresh process: nothing in this one can be trusted.
    if (gExecutable[0] != 0)
        execve(gExecutable, gArguments, gEnvironment);
    raise(theSignal);
    _exit(128 + theSignal);
}

// Joins prefix and text, cutting whatever does not fit, and terminates the result in every case,
// which strncpy alone does not. With a size of 8, "AB=" and "123456" give "AB=1234".
void CopyText(char* theTarget, size_t theSize, const char* thePrefix, const char* theText)
{
    std::strncpy(theTarget, thePrefix, theSize - 1);
    theTarget[theSize - 1] = 0;
    size_t used = std::strlen(theTarget);
    std::strncpy(theTarget + used, theText, theSize - 1 - used);
    theTarget[theSize - 1] = 0;
}

} // namespace

const char* CrashHandler::SignalName(int theSignal)
{
    switch (theSignal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return nullptr;
    }
}

void CrashHandler::Install(const char* theReportFile, const char* theDemoFile)
{
    CopyText(gReportFile, sizeof gReportFile, "", theReportFile);
    ssize_t length = readlink("/proc/self/exe", gExecutable, sizeof gExecutable - 1);
    // readlink adds no final zero, hence the byte kept free above. On failure the name becomes
    // empty, and Handler skips the restart.
    gExecutable[length > 0 ? length : 0] = 0;
    CopyText(gReportVariable, sizeof gReportVariable, "TOMOMA_CRASH_REPORT=", theReportFile);
    CopyText(gDemoVariable, sizeof gDemoVariable,
             "TOMOMA_CRASH_DEMO=", theDemoFile != nullptr ? theDemoFile : "");
    gArguments[0] = gExecutable;
    gArguments[1] = nullptr;
    // The reporter inherits this environment (display, XDG folders) plus the two variables.
    size_t count = 0;
    gEnvironment[count++] = gReportVariable;
    gEnvironment[count++] = gDemoVariable;
    // Drops inherited TOMOMA_CRASH_ variables, so the two set above are the only ones with that
    // prefix. Stopping at 511 leaves the last slot for the null that ends the list.
    for (char** variable = environ; *variable != nullptr && count < 511; ++variable)
        if (std::strncmp(*variable, "TOMOMA_CRASH_", 13) != 0)
            gEnvironment[count++] = *variable;
    gEnvironment[count] = nullptr;

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void* frame[1];
    backtrace(frame, 1);

    struct sigaction action
    {
    };
    action.sa_sigaction = Handler;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int fatal : FATAL_SIGNALS)
        sigaction(fatal, &action, nullptr);
}

bool CrashHandler::PendingReport(std::string& theReportFile, std::string& theDemoFile)
{
    const char* report = std::getenv(REPORT_VARIABLE);
    if (report == nullptr || *report == 0)
        return false;
    // Copied before unsetenv, since getenv returns a pointer into the environment.
    theReportFile = report;
    const char* demo = std::getenv(DEMO_VARIABLE);
    theDemoFile = demo != nullptr ? demo : "";
    unsetenv(REPORT_VARIABLE);
    unsetenv(DEMO_VARIABLE);
    return true;
}

void CrashHandler::CrashNow()
{
    raise(SIGSEGV);
    // Reached only when the signal was blocked or ignored.
    std::abort();
}

} // namespace Rada
