/*
 * The data folder is first sought beside the executable, and the installed folder takes over only
 * if one was given.
 */
#include "app/ProgramFolders.h"

#include <filesystem>
#include <system_error>

namespace Rada
{

std::string ProgramFolder;
std::string PropertiesFolder;

namespace
{
std::string WithSlash(std::string theFolder)
{
    if (theFolder.empty() || theFolder.back() != '/')
        theFolder += '/';
    return theFolder;
}
} // namespace

void SetProgramFolder(const std::string& theFolder, const std::string& theInstalledFolder)
{
    ProgramFolder = WithSlash(theFolder);
    PropertiesFolder = ProgramFolder + "properties/";
    std::error_code error;
    // The error_code overload reports failure without throwing, so an unreadable folder counts as
    // absent.
    if (!theInstalledFolder.empty() && !std::filesystem::is_directory(PropertiesFolder, error))
        PropertiesFolder = WithSlash(std::filesystem::path(theInstalledFolder).lexically_normal().string());
}

} // namespace Rada
