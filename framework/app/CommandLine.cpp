/*
 * Cuts the program's parameter text into strings, each string into a name and a value, and each
 * known name into a field. SplitCommandText steps over the program name and leaves the rest to
 * SplitParameters. Parse runs SplitSwitch and HandleSwitch on one parameter after another, so of
 * two switches that set the same field the later one wins.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Rada
{

namespace
{

// A whole decimal number, or 0 when the text is not one or does not fit.
int32_t SwitchNumber(const vpwString& theText)
{
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(theText.Text(), &end, 10);
    if (end == theText.Text() || *end != 0 || errno == ERANGE || value > INT32_MAX || value < INT32_MIN)
        return 0;
    return static_cast<int32_t>(value);
}

} // namespace

std::vector<vpwString> CommandLine::SplitParameters(const char* theText)
{
    std::vector<vpwString> parameters;
    vpwString current;
    bool inQuotes = false, started = false;
    for (const char* c = theText != nullptr ? theText : ""; *c != 0; ++c)
    {
        if (*c == '"')
        {
            // A quote marks the parameter as started, so "" gives an empty parameter, while a run
            // of spaces gives none.
            inQuotes = !inQuotes;
            started = true;
        }
        else if (*c == ' ' && !inQuotes)
        {
            if (started)
                parameters.push_back(current);
            current = "";
            started = false;
        }
        else
        {
            current.Append(*c);
            started = true;
        }
    }
    if (started)
        parameters.push_back(current);
    return parameters;
}

std::vector<vpwString> CommandLine::SplitCommandText(const char* theText)
{
    const char* rest = theText != nullptr ? theText : "";
    while (*rest == ' ')
        ++rest;
    if (*rest == '"')
    {
        const char* close = rest + 1;
        while (*close != 0 && *close != '"')
            ++close;
        // Without a closing quote the name runs to the end of the text and no parameters are left.
        rest = *close != 0 ? close + 1 : close;
    }
    else
        while (*rest != 0 && *rest != ' ')
            ++rest;
    return SplitParameters(rest);
}

CommandLine::Switch CommandLine::SplitSwitch(const vpwString& theParameter)
{
    Switch result;
    const char* text = theParameter.Text();
    const char* equals = text;
    while (*equals != 0 && *equals != '=')
        ++equals;
    // Only the first "=" cuts: "-demofile=a=b" gives the name "-demofile" and the value "a=b".
    result.Name = vpwString(text, static_cast<int32_t>(equals - text));
    if (*equals == '=')
    {
        result.Value = equals + 1;
        result.HasValue = true;
    }
    return result;
}

bool CommandLine::HandleSwitch(const Switch& theSwitch)
{
    const vpwString& name = theSwitch.Name;
    if (name.Equals("-play"))
        Play = true;
    else if (name.Equals("-record"))
        Record = true;
    else if (name.Equals("-recnum"))
    {
        Record = true;
        RecordFiles = SwitchNumber(theSwitch.Value);
        // "-recnum", "-recnum=0" and "-recnum=x" all read as 0 and so give 5 files.
        if (RecordFiles <= 0)
            RecordFiles = DEFAULT_DEMO_FILES;
    }
    else if (name.Equals("-playnum"))
    {
        Play = true;
        PlayNumber = SwitchNumber(theSwitch.Value);
        if (PlayNumber <= 0)
            PlayNumber = 1;
    }
    else if (name.Equals("-demofile"))
        DemoFile = theSwitch.Value;
    else if (name.Equals("-crash"))
        Crash = true;
    else if (name.Equals("-screensaver"))
        ScreenSaver = true;
    else
        return false;
    return true;
}

bool CommandLine::Parse(const std::vector<vpwString>& theParameters)
{
    for (const vpwString& parameter : theParameters)
        if (!HandleSwitch(SplitSwitch(parameter)))
        {
            // Switches before the unknown one have already taken effect.
            mError = vpwString("Invalid Command Line Param") + ": " + parameter;
            return false;
        }
    return true;
}

} // namespace Rada
