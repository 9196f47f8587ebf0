/*
 * Composes the program's folder and file paths from environment variables, with fallbacks below
 * the home folder, and finds the running executable through /proc. No state is kept, so each call
 * reads the environment again. The data folder is created on request, while a settings path is
 * only composed and its folder is not created here.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Rada
{

namespace
{

std::string AbsoluteEnv(const char* theName)
{
    const char* value = std::getenv(theName);
    if (value == nullptr || value[0] != '/')
        return std::string();
    return value;
}

std::string Home()
{
    std::string home = AbsoluteEnv("HOME");
    return home.empty() ? std::string("/tmp") : home;
}

} // namespace

vpwString UserFolders::ConfigHome()
{
    std::string path = AbsoluteEnv("XDG_CONFIG_HOME");
    return (path.empty() ? Home() + "/.config" : path).c_str();
}

vpwString UserFolders::DataHome()
{
    std::string path = AbsoluteEnv("XDG_DATA_HOME");
    return (path.empty() ? Home() + "/.local/share" : path).c_str();
}

vpwString UserFolders::RuntimeDir()
{
    return AbsoluteEnv("XDG_RUNTIME_DIR").c_str();
}

bool UserFolders::MakeFolders(const char* thePath)
{
    std::error_code error;
    std::filesystem::create_directories(thePath, error);
    // create_directories also returns false for a folder that already exists, so success is judged
    // by looking at the folder itself.
    return std::filesystem::is_directory(thePath, error);
}

vpwString UserFolders::DataFolder(const char* theProduct)
{
    vpwString folder = DataHome() + "/" + COMPANY + "/" + theProduct;
    MakeFolders(folder.Text());
    return folder;
}

vpwString UserFolders::SettingsFile(const char* theKey)
{
    if (theKey == nullptr || *theKey == 0)
        return vpwString();
    std::string key(theKey);
    for (char& c : key)
        if (c == '\\')
            c = '/';
    // The key names a place below the configuration folder, never above it.
    for (const auto& part : std::filesystem::path(key))
        if (part == "..")
            return vpwString();
    // Leading slashes go, so the key \Foo\Bar ends as ~/.config/Foo/Bar/settings.xml when
    // XDG_CONFIG_HOME is unset.
    while (!key.empty() && key.front() == '/')
        key.erase(0, 1);
    if (key.empty())
        return vpwString();
    return (std::string(ConfigHome().Text()) + "/" + key + "/settings.xml").c_str();
}

vpwString UserFolders::ExecutablePath()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? vpwString() : vpwString(path.string().c_str());
}

vpwString UserFolders::ExecutableFolder()
{
    // The parent of an empty path is empty, so a failed link read gives an empty folder too.
    std::filesystem::path path(ExecutablePath().Text());
    return path.parent_path().string().c_str();
}

} // namespace Rada
