// OwnUserFolders: for a test that runs the real application in its process,
// player and settings folders of its own (emptied afterwards), and the
// program folder put back, so that the tests after it in the same process
// still see a first start.
#pragma once

#include "app/ProgramFolders.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace GameTest
{

class OwnUserFolders
{
public:
    OwnUserFolders() : mProgramFolder(Rada::ProgramFolder), mPropertiesFolder(Rada::PropertiesFolder)
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        {
            const char* value = std::getenv(name);
            mSaved.emplace_back(name, value != nullptr ? value : "");
            setenv(name, mFolder.File(name).c_str(), 1);
        }
    }
    ~OwnUserFolders()
    {
        for (const auto& [name, value] : mSaved)
            setenv(name.c_str(), value.c_str(), 1);
        Rada::ProgramFolder = mProgramFolder;
        Rada::PropertiesFolder = mPropertiesFolder;
    }
    OwnUserFolders(const OwnUserFolders&) = delete;
    OwnUserFolders& operator=(const OwnUserFolders&) = delete;

    // Where the application keeps players.xml.
    std::filesystem::path DataFolder() const
    {
        return mFolder.Path() / "XDG_DATA_HOME" / "Verdant Pixel Works" / "Tomoma deluxe";
    }

private:
    TempFolder mFolder;
    std::string mProgramFolder;
    std::string mPropertiesFolder;
    std::vector<std::pair<std::string, std::string>> mSaved;
};

} // namespace GameTest
