// CommandLineHelp: the text `tomoma --help` prints, one line per switch the
// application accepts (the framework's and the game's), and the test for the
// help switches themselves, which are answered before the application starts.
#pragma once

namespace Rada
{

const char* CommandLineHelp();
// True for --help, -help, -h and -?.
bool IsHelpSwitch(const char* theParameter);

} // namespace Rada
