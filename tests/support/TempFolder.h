// TempFolder: a fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        mPath = std::filesystem::temp_directory_path() / ("tomoma-test-" + std::to_string(seed()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() { std::filesystem::remove_all(mPath); }

    std::string File(const std::string& theName) const { return (mPath / theName).string(); }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};
