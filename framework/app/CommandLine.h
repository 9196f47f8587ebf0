// CommandLine: splits the program's parameters into switches (name and
// value) and interprets the application's switches. Parameters are cut at
// spaces outside double quotes; a name ends at the first "="; quotes are
// dropped.
//
//     CommandLine line; if (!line.Parse(args)) show line.Error();
#pragma once

#include "vpwString.h"

#include <cstdint>
#include <vector>

namespace Rada
{

class CommandLine
{
public:
    struct Switch
    {
        vpwString Name;
        vpwString Value;
        bool HasValue = false;
    };

    static constexpr int32_t DEFAULT_DEMO_FILES = 5;

    // The parameters of a whole command text ("prog" a b="c d"): the program
    // name (quoted or not) is skipped.
    static std::vector<vpwString> SplitCommandText(const char* theText);
    // The parameters of one text without a program name.
    static std::vector<vpwString> SplitParameters(const char* theText);
    static Switch SplitSwitch(const vpwString& theParameter);

    // Interprets every parameter; false at the first unknown one, with
    // Error() "Invalid Command Line Param: " + the parameter.
    bool Parse(const std::vector<vpwString>& theParameters);
    // Handles one switch; false when it is not one of ours.
    bool HandleSwitch(const Switch& theSwitch);
    const vpwString& Error() const { return mError; }

    bool Play = false;
    bool Record = false;
    // Number of rotating demo files for recording (0 when not rotating).
    int32_t RecordFiles = 0;
    // Demo file number to play (counted from 1; 0 when not given).
    int32_t PlayNumber = 0;
    vpwString DemoFile;
    bool Crash = false;
    bool ScreenSaver = false;

private:
    vpwString mError;
};

} // namespace Rada
