// ProgramFolder and PropertiesFolder: where the program and its data files
// are. The process entry sets them once, before the application exists
// (SetProgramFolder); afterwards they are only read, from any thread. Every
// XML data file except the player file is read from PropertiesFolder.
#pragma once

#include <string>

namespace Rada
{

// The folder of the executable, ending in "/".
extern std::string ProgramFolder;
// The folder of the data files, ending in "/": ProgramFolder + "properties/",
// or theInstalledFolder when the program folder has no properties folder.
extern std::string PropertiesFolder;

// Sets both from the executable's folder; theInstalledFolder (may be empty)
// is the installed data folder used when none lies beside the executable
// (".." parts are resolved, so that messages show a plain path).
void SetProgramFolder(const std::string& theFolder, const std::string& theInstalledFolder);

} // namespace Rada
