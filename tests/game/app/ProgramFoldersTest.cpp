// Where the program finds its data: beside the executable (a build folder),
// else in the installed data folder.
#include "app/ProgramFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Rada;

TEST(ProgramFoldersTest, DataBesideTheExecutableElseTheInstalledFolder)
{
    const std::string savedProgram = ProgramFolder, savedProperties = PropertiesFolder;
    TempFolder root;
    const std::string build = root.File("build"), prefix = root.File("prefix");
    std::filesystem::create_directories(build + "/properties");
    std::filesystem::create_directories(prefix + "/bin");
    std::filesystem::create_directories(prefix + "/share/tomoma");

    struct Case
    {
        std::string Executable, Installed, Expected;
    };
    const Case cases[] = {
        // A build folder keeps its own data even when an installed copy exists.
        {build, prefix + "/bin/../share/tomoma", build + "/properties/"},
        // An installed program: the share folder, with the ".." resolved.
        {prefix + "/bin", prefix + "/bin/../share/tomoma", prefix + "/share/tomoma/"},
        // Without an installed folder the program looks beside itself, as before.
        {prefix + "/bin", "", prefix + "/bin/properties/"},
    };
    for (const Case& c : cases)
    {
        SetProgramFolder(c.Executable, c.Installed);
        EXPECT_EQ(ProgramFolder, c.Executable + "/") << c.Executable;
        EXPECT_EQ(PropertiesFolder, c.Expected) << c.Executable << " " << c.Installed;
    }
    ProgramFolder = savedProgram;
    PropertiesFolder = savedProperties;
}
